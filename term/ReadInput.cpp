// SPDX-License-Identifier: MIT
#include "ReadInput.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace quorvel::term {
namespace {

// How long a wait for input goes before it looks at `stopped` again: a signal that came just
// before the wait began cuts no read short, and is seen this much later at most.
constexpr int kLookAgainMs = 200;

// Waits until `fd` can be read (or fails, which the read then tells), or `stopped` says so.
// False when stopped.
bool AwaitInput(int fd, bool (*stopped)()) {
  for (;;) {
    if (stopped()) return false;
    pollfd input{fd, POLLIN, 0};
    const int ready = poll(&input, 1, kLookAgainMs);
    if (ready > 0 || (ready < 0 && errno != EINTR)) return true;
  }
}

}  // namespace

bool ReadInput(int fd, Output& out, const std::function<void(std::string_view)>& type,
               bool (*stopped)()) {
  std::array<char, std::size_t{64} * 1024> chunk;
  for (;;) {
    out.Flush();
    if (stopped != nullptr && !AwaitInput(fd, stopped)) return true;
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
