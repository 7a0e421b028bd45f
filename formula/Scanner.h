// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quorvel::formula::detail {

/// What a character of formula text is.
enum class Kind : std::uint8_t {
  End,          ///< no more text
  Capital,      ///< A to Z
  Small,        ///< a to z
  Digit,        ///< 0 to 9 or a subscript digit ₀ to ₉
  Superscript,  ///< ⁰ to ⁹
  SuperSign,    ///< ⁺ or ⁻
  Open,         ///< ( [ {
  Close,        ///< ) ] }
  Separator,    ///< · • ∙ ⋅ . * (and a lone ISO 8859-1 byte 0xB7)
  Space,        ///< ' '
  Caret,        ///< ^
  Sign,         ///< + or -
  Other,        ///< any other character
  Invalid,      ///< a byte that does not start a UTF-8 character
};

/// One character of formula text.
struct Token {
  Kind What = Kind::End;
  /// Capital, Small, Sign, Separator, Other: the code point; Digit, Superscript: 0 to 9;
  /// Open, Close: 0 for round, 1 for square, 2 for curly; Invalid: the byte.
  std::uint32_t Value = 0;
  std::uint8_t Size = 0;  ///< bytes it takes
  bool Ascii = true;      ///< Digit: written in ASCII, not as a subscript
};

/// The character that starts at byte `offset` of `text`.
Token Scan(std::string_view text, std::size_t offset);

/// The bracket characters by Token::Value.
inline constexpr char kOpenings[] = "([{";
inline constexpr char kClosings[] = ")]}";

}  // namespace quorvel::formula::detail
