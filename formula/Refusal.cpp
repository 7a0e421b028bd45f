// SPDX-License-Identifier: MIT
#include "Refusal.h"

#include <algorithm>
#include <charconv>

#include "Formula.h"

namespace quorvel::formula {

void FormulaResult::Text::Append(std::string_view text) {
  std::size_t n = std::min(text.size(), Chars.size() - Size);
  // Cut before a whole character, so the message stays UTF-8.
  while (n < text.size() && n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  std::copy_n(text.data(), n, Chars.data() + Size);
  Size += n;
}

}  // namespace quorvel::formula

namespace quorvel::formula::detail {
namespace {

Snippet Hex(std::string_view prefix, std::uint32_t value, int width) {
  std::array<char, 8> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr;
  std::string_view hex(digits.data(), static_cast<std::size_t>(end - digits.data()));
  Snippet snippet;
  snippet.Append(prefix);
  for (int i = static_cast<int>(hex.size()); i < width; ++i) snippet.Append("0");
  for (char c : hex) {
    const char upper = c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c;
    snippet.Append(std::string_view(&upper, 1));
  }
  return snippet;
}

bool IsControl(std::uint32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp < 0xA0);
}

}  // namespace

void Snippet::Append(std::string_view text) {
  const std::size_t n = std::min(text.size(), Chars.size() - Size);
  std::copy_n(text.data(), n, Chars.data() + Size);
  Size += n;
}

Snippet NumberText(std::uint64_t value) {
  std::array<char, 24> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  Snippet snippet;
  snippet.Append(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
  return snippet;
}

Snippet ByteText(std::uint32_t byte) {
  return Hex("0x", byte, 2);
}

Snippet Describe(std::string_view text, std::size_t offset, const Token& token) {
  Snippet snippet;
  switch (token.What) {
    case Kind::End: snippet.Append("the end"); break;
    case Kind::Space: snippet.Append("a space"); break;
    case Kind::Invalid:
      snippet.Append("the byte ");
      snippet.Append(ByteText(token.Value).View());
      break;
    default: {
      if (token.What == Kind::Other && IsControl(token.Value)) return Hex("U+", token.Value, 4);
      // A lone ISO 8859-1 middle dot is named in UTF-8, so that the message stays UTF-8.
      const bool loneDot = token.What == Kind::Separator && token.Value == 0xB7 && token.Size == 1;
      snippet.Append("'");
      snippet.Append(loneDot ? std::string_view("·") : text.substr(offset, token.Size));
      snippet.Append("'");
    }
  }
  return snippet;
}

}  // namespace quorvel::formula::detail
