// SPDX-License-Identifier: MIT
// Formula text, one character at a time: UTF-8 decoding and the classes the grammar needs.
#include "Scanner.h"

#include <array>

namespace quorvel::formula::detail {
namespace {

constexpr std::uint8_t kLoneMiddleDot = 0xB7;

constexpr Token Ascii(char c) {
  const auto u = static_cast<std::uint32_t>(static_cast<unsigned char>(c));
  if (c >= 'A' && c <= 'Z') return {Kind::Capital, u, 1};
  if (c >= 'a' && c <= 'z') return {Kind::Small, u, 1};
  if (c >= '0' && c <= '9') return {Kind::Digit, u - '0', 1};
  switch (c) {
    case '(': return {Kind::Open, 0, 1};
    case '[': return {Kind::Open, 1, 1};
    case '{': return {Kind::Open, 2, 1};
    case ')': return {Kind::Close, 0, 1};
    case ']': return {Kind::Close, 1, 1};
    case '}': return {Kind::Close, 2, 1};
    case '.':
    case '*': return {Kind::Separator, u, 1};
    case ' ': return {Kind::Space, u, 1};
    case '^': return {Kind::Caret, u, 1};
    case '+':
    case '-': return {Kind::Sign, u, 1};
    default: return {Kind::Other, u, 1};
  }
}

// The class of a character beyond ASCII.
Kind Classify(std::uint32_t cp) {
  switch (cp) {
    case 0x00B7:  // middle dot
    case 0x2022:  // bullet
    case 0x2219:  // bullet operator
    case 0x22C5:  // dot operator
      return Kind::Separator;
    case 0x00B2:
    case 0x00B3:
    case 0x00B9:
    case 0x2070: return Kind::Superscript;
    case 0x207A:
    case 0x207B: return Kind::SuperSign;
    default: break;
  }
  if (cp >= 0x2074 && cp <= 0x2079) return Kind::Superscript;
  if (cp >= 0x2080 && cp <= 0x2089) return Kind::Digit;
  return Kind::Other;
}

std::uint32_t SuperscriptValue(std::uint32_t cp) {
  switch (cp) {
    case 0x00B9: return 1;
    case 0x00B2: return 2;
    case 0x00B3: return 3;
    default: return cp - 0x2070;
  }
}

// The length of the well-formed UTF-8 sequence at `offset`, or 0 (Unicode's table of
// well-formed byte sequences: no overlong forms, no surrogates, nothing past U+10FFFF).
std::size_t SequenceLength(std::string_view text, std::size_t offset) {
  const auto byte = [&](std::size_t i) -> unsigned {
    return offset + i < text.size() ? static_cast<unsigned char>(text[offset + i]) : 0u;
  };
  const unsigned lead = byte(0);
  const auto tail = [&](std::size_t i) { return (byte(i) & 0xC0) == 0x80; };
  std::size_t length = 0;
  unsigned low = 0x80;
  unsigned high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!tail(i)) return 0;
  }
  return length;
}

// Formulas are mostly ASCII: one table look-up per character.
constexpr auto kAsciiTokens = [] {
  std::array<Token, 128> tokens{};
  for (std::size_t c = 0; c < tokens.size(); ++c) tokens[c] = Ascii(static_cast<char>(c));
  return tokens;
}();

}  // namespace

Token Scan(std::string_view text, std::size_t offset) {
  if (offset >= text.size()) return {};
  const auto lead = static_cast<unsigned char>(text[offset]);
  if (lead < 0x80) return kAsciiTokens[lead];
  const std::size_t length = SequenceLength(text, offset);
  if (length == 0) {
    // The batch command's keys are ISO 8859-1, where 0xB7 is the middle dot.
    if (lead == kLoneMiddleDot) return {Kind::Separator, 0x00B7, 1};
    return {Kind::Invalid, lead, 1};
  }
  std::uint32_t cp = lead & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) {
    cp = (cp << 6) | (static_cast<unsigned char>(text[offset + i]) & 0x3Fu);
  }
  const auto size = static_cast<std::uint8_t>(length);
  switch (const Kind kind = Classify(cp)) {
    case Kind::Digit: return {kind, cp - 0x2080, size, false};
    case Kind::Superscript: return {kind, SuperscriptValue(cp), size};
    default: return {kind, cp, size};
  }
}

}  // namespace quorvel::formula::detail
