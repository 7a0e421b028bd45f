// SPDX-License-Identifier: MIT
#pragma once
// Buffered output for the batch command and line mode. Lines gather in memory and go out in one
// write when the program is about to wait for input, at the end, or when the buffer is full:
// never one write per line.

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string_view>
#include <utility>

namespace quorvel::term {

class Output {
 public:
  /// Takes all of the bytes somewhere; false when that failed.
  using Drain = std::function<bool(std::string_view)>;

  explicit Output(Drain drain) : Sink(std::move(drain)) {}
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  /// A drain that writes to a file descriptor, all of it or an error.
  static Drain ToFile(int fd);

  void Put(std::string_view text) {
    if (text.size() > Buffer.size() - Used) {
      PutLarge(text);
      return;
    }
    std::memcpy(Buffer.data() + Used, text.data(), text.size());
    Used += text.size();
  }
  void Put(char c) {
    if (Used == Buffer.size()) Flush();
    Buffer[Used++] = c;
  }

  /// Hands what is buffered to the drain. False once any write has failed.
  bool Flush();
  [[nodiscard]] bool Failed() const { return Broken; }

 private:
  void PutLarge(std::string_view text);

  Drain Sink;
  std::size_t Used = 0;
  bool Broken = false;
  std::array<char, std::size_t{64} * 1024> Buffer{};
};

}  // namespace quorvel::term
