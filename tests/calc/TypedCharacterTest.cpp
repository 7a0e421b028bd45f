// SPDX-License-Identifier: MIT
// The keys that characters beyond ISO 8859-1 send, from every face that reads Unicode text.
#include <gtest/gtest.h>

#include "TypedCharacter.h"

namespace quorvel {
namespace {

// One row of the table: a code point and the single byte expected for it. Several code points may
// share a byte, as U+2070 and U+2075 both give 0xb2.
struct CharacterKey {
  // Becomes the suffix of the test's name, so it must be unique in the table and hold only ASCII
  // letters and digits.
  const char* Name;
  char32_t Code;
  // An ISO 8859-1 byte, or 0x7f where the character is no key.
  char Key;
};

class TypedCharacterTest : public ::testing::TestWithParam<CharacterKey> {};

TEST_P(TypedCharacterTest, SendsItsKey) {
  // Bytes such as 0xb5 are negative where char is signed, so both sides must have the same
  // signedness to compare equal.
  EXPECT_EQ(KeyOfCharacter(GetParam().Code), GetParam().Key);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Characters, TypedCharacterTest,
    ::testing::Values(
        CharacterKey{"Ascii", U'5', '5'},
        CharacterKey{"Latin1MicroSign", U'\u00b5', '\xb5'},
        CharacterKey{"Latin1Superscript", U'\u00b3', '\xb3'},
        CharacterKey{"GreekMu", U'\u03bc', '\xb5'},
        CharacterKey{"FullWidthFirst", U'\uff01', '!'},
        CharacterKey{"FullWidthDigit", U'\uff15', '5'},
        CharacterKey{"FullWidthLetter", U'\uff4d', 'm'},
        CharacterKey{"FullWidthLast", U'\uff5e', '~'},
        CharacterKey{"ArabicIndicDigit", U'\u0665', '5'},
        CharacterKey{"ExtendedArabicIndicDigit", U'\u06f9', '9'},
        CharacterKey{"ArabicDecimalSeparator", U'\u066b', '.'},
        CharacterKey{"NarrowNoBreakSpace", U'\u202f', ' '},
        CharacterKey{"IdeographicSpace", U'\u3000', ' '},
        CharacterKey{"MinusSign", U'\u2212', '-'},
        CharacterKey{"EnDash", U'\u2013', '-'},
        CharacterKey{"FractionSlash", U'\u2044', '/'},
        CharacterKey{"SuperscriptZero", U'\u2070', '\xb2'},
        CharacterKey{"SuperscriptFive", U'\u2075', '\xb2'},
        CharacterKey{"SuperscriptMinus", U'\u207b', '\xb2'},
        CharacterKey{"VulgarFraction", U'\u2153', '\xbd'},
        CharacterKey{"ScriptSmallL", U'\u2113', 'L'},
        CharacterKey{"DotOperator", U'\u22c5', '*'},
        // Everything else is no key: not a letter, not "?".
        CharacterKey{"GreekEpsilon", U'\u03b5', '\x7f'},
        CharacterKey{"CyrillicIe", U'\u0435', '\x7f'},
        CharacterKey{"SquareMl", U'\u3396', '\x7f'},
        CharacterKey{"FullWidthSpaceNeighbour", U'\uff5f', '\x7f'},
        CharacterKey{"BeyondBasicPlane", U'\U0001d7d3', '\x7f'},
        CharacterKey{"Surrogate", U'\xd800', '\x7f'}),
    [](const ::testing::TestParamInfo<CharacterKey>& row) { return row.param.Name; });
// clang-format on

}  // namespace
}  // namespace quorvel
