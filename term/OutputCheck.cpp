// SPDX-License-Identifier: MIT
#include "OutputCheck.h"

#include <cerrno>
#include <cstring>

#include "ExitStatus.h"

namespace quorvel::term {

int CheckedOutput(std::FILE* out, const char* what, int status) {
  errno = 0;
  if (std::fflush(out) == 0 && std::ferror(out) == 0) return status;
  // An error of an earlier write may have left errno elsewhere by now.
  const char* why = errno != 0 ? std::strerror(errno) : "write error";
  std::fprintf(stderr, "quorvel-term: %s: %s\n", what, why);
  return kExitIoError;
}

}  // namespace quorvel::term
