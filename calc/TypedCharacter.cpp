// SPDX-License-Identifier: MIT
#include "TypedCharacter.h"

#include <array>

namespace quorvel {
namespace {

constexpr char kNoKey = '\x7f';
constexpr char kMicroSign = '\xb5';
constexpr char kPower = '\xb2';     // the superscript two: a power, which no answer reads
constexpr char kFraction = '\xbd';  // one half: a fraction, which no answer reads

// Characters First to Last type Key, or with Run the key as many places on as they are.
struct CharacterKeys {
  char32_t First;
  char32_t Last;
  char Key;
  bool Run;
};

// clang-format off
constexpr std::array<CharacterKeys, 22> kCharacterKeys = {{
    {0x03BC, 0x03BC, kMicroSign, false},  // Greek mu, what Greek keyboards type for the micro sign
    {0x0660, 0x0669, '0', true},          // Arabic-Indic digits
    {0x066B, 0x066B, '.', false},         // Arabic decimal separator
    {0x066C, 0x066C, ' ', false},         // Arabic thousands separator
    {0x06F0, 0x06F9, '0', true},          // extended Arabic-Indic digits
    {0x2000, 0x200B, ' ', false},         // spaces of every width
    {0x2010, 0x2015, '-', false},         // hyphens and dashes
    {0x202F, 0x202F, ' ', false},         // narrow no-break space, between thousands
    {0x2044, 0x2044, '/', false},         // fraction slash
    {0x205F, 0x205F, ' ', false},
    {0x2070, 0x2070, kPower, false},      // superscript digits, signs and brackets
    {0x2074, 0x207F, kPower, false},
    {0x2113, 0x2113, 'L', false},         // script small l, the litre
    {0x2150, 0x215F, kFraction, false},   // vulgar fractions
    {0x2189, 0x2189, kFraction, false},
    {0x2212, 0x2212, '-', false},         // minus sign
    {0x2215, 0x2215, '/', false},         // division slash
    {0x2217, 0x2217, '*', false},         // asterisk operator
    {0x22C5, 0x22C5, '*', false},         // dot operator
    {0x3000, 0x3000, ' ', false},         // ideographic space
    {0xFE63, 0xFE63, '-', false},         // small hyphen-minus
    {0xFF01, 0xFF5E, '!', true},          // full-width forms of ASCII
}};
// clang-format on

}  // namespace

char KeyOfCharacter(char32_t code) {
  if (code <= 0xFF) return static_cast<char>(code);
  for (const CharacterKeys& keys : kCharacterKeys) {
    if (code < keys.First || code > keys.Last) continue;
    if (!keys.Run) return keys.Key;
    return static_cast<char>(static_cast<char32_t>(keys.Key) + (code - keys.First));
  }
  return kNoKey;
}

}  // namespace quorvel
