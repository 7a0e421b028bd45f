// SPDX-License-Identifier: MIT
// Pieces of the refusal messages: places, numbers and the character that was found.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Scanner.h"

namespace quorvel::formula::detail {

/// A place in the text: its byte offset and its 1-based character column.
struct Place {
  std::size_t Offset = 0;
  std::size_t Column = 1;
};

/// A few characters held in place, for one piece of a message.
class Snippet {
 public:
  void Append(std::string_view text);
  std::string_view View() const { return {Chars.data(), Size}; }

 private:
  std::array<char, 24> Chars{};
  std::size_t Size = 0;
};

/// "42".
Snippet NumberText(std::uint64_t value);
/// "0xE9".
Snippet ByteText(std::uint32_t byte);
/// The character `token` found at `offset` of `text`, as a message names it: 'x', "the end",
/// "a space", "U+0009" for a control character, "the byte 0xE9".
Snippet Describe(std::string_view text, std::size_t offset, const Token& token);

}  // namespace quorvel::formula::detail
