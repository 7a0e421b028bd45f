// SPDX-License-Identifier: MIT
#include "Folders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace quorvel::tape {

// Calls mkdir on each part of a path that ends before a slash, so "/a/b/c" gives "/a" and "/a/b"
// but never "c", and reads environment variables, an unset one giving an empty string.
bool MakeFolders(const std::string& path, std::string& why) {
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    const std::string folder = path.substr(0, slash);
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
      why = "cannot make the folder " + folder + " (" + std::strerror(errno) + ")";
      return false;
    }
  }
  return true;
}

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace quorvel::tape
