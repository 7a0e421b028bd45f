// SPDX-License-Identifier: MIT
#include "TypedChars.h"

namespace quorvel::term {
namespace {

// Per sequence length: the smallest code it may carry (a longer form is refused) and the bits
// its lead byte keeps.
struct SequenceForm {
  char32_t Least;
  unsigned char LeadBits;
};
// Indexed by the sequence length itself; entry 0 only fills the place of a length that does not
// occur.
constexpr SequenceForm kForms[] = {
    {0, 0x7F}, {0, 0x7F}, {0x80, 0x1F}, {0x800, 0x0F}, {0x10000, 0x07}};
constexpr char32_t kLastCode = 0x10FFFF;

// These codes are halves of UTF-16 pairs and no characters by themselves.
bool IsSurrogate(char32_t code) {
  return code >= 0xD800 && code <= 0xDFFF;
}

}  // namespace

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// `size` indexes kForms, so it must not exceed 4. The bytes E0 80 80 carry code 0, below the 0x800
// that three bytes need, and are refused.
bool IsScalar(char32_t code, std::size_t size) {
  return code >= kForms[size].Least && code <= kLastCode && !IsSurrogate(code);
}

// 0xC0 and 0xC1 could start only overlong forms, and 0xF5 and above only codes past 0x10FFFF, so
// they count as single bytes.
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 1;
}

// Any failed check falls back to the first byte alone, so the bytes after it are read again. C2 B7
// gives 2 << 6 | 0x37 = 0xB7 with size 2; a lone B7 gives the same code with size 1.
TypedChar FirstTypedChar(std::span<const unsigned char> bytes) {
  const unsigned char lead = bytes[0];
  const TypedChar latin1{lead, 1};
  const std::size_t size = SequenceLength(lead);
  if (size == 1 || bytes.size() < size) return latin1;
  char32_t code = lead & kForms[size].LeadBits;
  for (std::size_t i = 1; i < size; ++i) {
    if (!IsContinuation(bytes[i])) return latin1;
    code = (code << 6) | (bytes[i] & 0x3FU);
  }
  if (!IsScalar(code, size)) return latin1;
  return {code, size};
}

std::u32string TypedChars(std::string_view text) {
  std::u32string chars;
  const std::span<const unsigned char> bytes(reinterpret_cast<const unsigned char*>(text.data()),
                                             text.size());
  // Size is at least 1, so the loop moves on even through malformed bytes.
  for (std::size_t at = 0; at < bytes.size();) {
    const TypedChar c = FirstTypedChar(bytes.subspan(at));
    chars.push_back(c.Code);
    at += c.Size;
  }
  return chars;
}

// The lead byte holds the length mark and the top bits, each later byte six more: 0x20AC becomes
// E2 82 AC.
void AppendUtf8(std::string& text, char32_t code) {
  const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
  if (code < 0x80) {
    text.push_back(byte(code));
  } else if (code < 0x800) {
    text.push_back(byte(0xC0 | (code >> 6)));
    text.push_back(byte(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    text.push_back(byte(0xE0 | (code >> 12)));
    text.push_back(byte(0x80 | ((code >> 6) & 0x3F)));
    text.push_back(byte(0x80 | (code & 0x3F)));
  } else {
    text.push_back(byte(0xF0 | (code >> 18)));
    text.push_back(byte(0x80 | ((code >> 12) & 0x3F)));
    text.push_back(byte(0x80 | ((code >> 6) & 0x3F)));
    text.push_back(byte(0x80 | (code & 0x3F)));
  }
}

}  // namespace quorvel::term
