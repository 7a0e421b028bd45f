// SPDX-License-Identifier: MIT
#include "Output.h"

#include <unistd.h>

#include <cerrno>

namespace quorvel::term {

// Passes gathered bytes to the drain; after one failure Broken stays set and later bytes are
// dropped.
Output::Drain Output::ToFile(int fd) {
  return [fd](std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = write(fd, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
  };
}

bool Output::Flush() {
  if (Used > 0 && !Broken) Broken = !Sink(std::string_view(Buffer.data(), Used));
  Used = 0;
  return !Broken;
}

void Output::PutLarge(std::string_view text) {
  // Flushing first keeps the bytes in order and empties the buffer, so the Put below cannot come
  // back here.
  Flush();
  if (text.size() < Buffer.size()) {
    Put(text);
  } else if (!Broken) {
    Broken = !Sink(text);
  }
}

}  // namespace quorvel::term
