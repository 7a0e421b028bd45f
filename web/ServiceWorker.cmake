# SPDX-License-Identifier: MIT
# Writes the service worker: the list of the site's files, and a cache name that changes whenever
# any of them does, so a new site replaces the old one's cache.
# -DSITE=dir -DFILES=name,name,... -DTEMPLATE=sw.js.in
string(REPLACE "," ";" names "${FILES}")
set(hashes "")
set(listed "  './',\n")
foreach(name ${names})
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND hashes "${hash} ${name}\n")
  string(APPEND listed "  './${name}',\n")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 VERSION)
set(FILE_LIST "${listed}")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
