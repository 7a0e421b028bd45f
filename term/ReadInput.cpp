// SPDX-License-Identifier: MIT
#include "ReadInput.h"

#include <unistd.h>

#include <array>
#include <cerrno>

namespace quorvel::term {

// Alternates flushing and reading until end of input; the view given to type points into chunk, so
// its bytes last only until the next read.
bool ReadInput(int fd, Output& out, const std::function<void(std::string_view)>& type) {
  std::array<char, std::size_t{64} * 1024> chunk;
  for (;;) {
    out.Flush();
    const ssize_t n = read(fd, chunk.data(), chunk.size());
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    type(std::string_view(chunk.data(), static_cast<std::size_t>(n)));
  }
}

}  // namespace quorvel::term
