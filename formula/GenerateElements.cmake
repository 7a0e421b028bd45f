# SPDX-License-Identifier: MIT
# Turns the atomic-weight table into the rows of a C++ array, one per element:
#   {"Cu", 29, "copper", Units("63.546")},
# so the table is written once, in res/. Comment lines (#) and the header row are skipped; a row
# that does not have the expected shape stops the build.
# Usage: cmake -DIN=atomic-weights.tsv -DOUT=AtomicWeights.inc -P GenerateElements.cmake
file(STRINGS "${IN}" lines ENCODING UTF-8)
set(rows "")
foreach(line IN LISTS lines)
  if(line MATCHES "^#" OR line MATCHES "^symbol\t")
    continue()
  endif()
  if(NOT line MATCHES "^([A-Z][a-z]?)\t([1-9][0-9]*)\t([a-z]+)\t([0-9]+(\\.[0-9]+)?)\t[^\t]+$")
    message(FATAL_ERROR "${IN}: not a row of symbol, Z, name, weight, published: '${line}'")
  endif()
  string(APPEND rows
    "    {\"${CMAKE_MATCH_1}\", ${CMAKE_MATCH_2}, \"${CMAKE_MATCH_3}\", Units(\"${CMAKE_MATCH_4}\")},\n")
endforeach()
file(WRITE "${OUT}.tmp" "// Generated from ${IN} at build time; do not edit.\n${rows}")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
