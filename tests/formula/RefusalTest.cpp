// SPDX-License-Identifier: MIT
// Text the library refuses, each with the message the user reads: where, and what was expected.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "Formula.h"

namespace quorvel::formula {
namespace {

// Gives ParseFormula text it has to refuse and compares the complete message that comes back. Each
// row of this struct becomes one test: the value table hands it to RefusalTest, whose body parses
// Text, requires a failed result and matches Message to the last character. Apart from the one for
// an empty formula, the messages begin with a column, counted from 1 in characters and from the
// start of the text, leading blanks included. The last test sets that column beside the byte
// offset of the same error.
struct Refused {
  // Ends the name of the test, so GoogleTest needs it unique within the table and made of letters,
  // digits or underscores.
  const char* Name;
  // Raw bytes, not always UTF-8: some rows hold a lone 0xB7, 0xE9 or 0x80. Where a hex escape
  // stands before a digit the literal is split in two, because \xB7 followed directly by 5 would
  // be read as one longer escape. The view is built from a C string, so a NUL would cut the row
  // short.
  std::string_view Text;
  // Owns its characters, since some rows join a column to a shared text at run time and a view of
  // that temporary would dangle.
  std::string Message;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// the struct. The bytes go out unchanged, even where the row is not valid UTF-8.
void PrintTo(const Refused& c, std::ostream* os) {
  *os << c.Text;
}

// The empty fixture ties the test body to the value table, so both macros have to name it. A row
// then runs as, for example, Inputs/RefusalTest.SaysWhereAndWhatWasExpected/Empty.
class RefusalTest : public ::testing::TestWithParam<Refused> {};

// Bad syntax is not the only ground for refusal: text that could be weighed but probably means
// something else fails too, with a rewrite in the message. 2H2O is refused because 2 may be a mass
// number of hydrogen, while 2 H2O with its space and 2NaCl are accepted. H20 is refused as
// mistyped water, while C10H20 is accepted.
TEST_P(RefusalTest, SaysWhereAndWhatWasExpected) {
  const FormulaResult result = ParseFormula(GetParam().Text);
  // Fatal, so no message is compared for text that was accepted. The weight is streamed only when
  // the check fails, which is when the result has one.
  ASSERT_FALSE(result.Ok()) << result.WeightText();
  // The suggested formula is part of the comparison, so a change of wording in the parser has to
  // be repeated in the rows.
  EXPECT_EQ(result.Message(), GetParam().Message);
}

// Carries no column, unlike the other messages. Blanks around a formula are no part of it, so
// blanks alone end up here as well.
constexpr std::string_view kEmpty = "the formula is empty; write one such as NaCl or CuSO4·5H2O";
// Applies to the space character; a tab inside a formula is named as U+0009 in the message for
// unexpected characters. The rows put the column in front.
constexpr std::string_view kSpaces =
    "unexpected space; spaces may stand only around a separator and after a multiplier";

// A count run into the final water is split after its first digit, 318 into 3·18, but zeros stay
// with the count because a multiplier cannot start with 0: 1005 gives 100·5. With several digits
// before a sign, the last is offered as the charge: SO42- may be SO4^2- or a count of 42. Two
// parts of 600 * 1008000 = 604800000 each fit the limit but their sum does not, so column 15,
// where the second starts, is reported. In the nested row the inner count at column 12 already
// fails, before the outer one multiplies further.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RefusalTest,
    ::testing::Values(
        Refused{"Empty", "", std::string(kEmpty)},
        Refused{"BlanksAlone", " \t ", std::string(kEmpty)},
        // Element symbols.
        Refused{"UnknownElement", "Xx", "at 1: unknown element 'Xx'"},
        Refused{"UnknownAfterKnown", "NaXx", "at 3: unknown element 'Xx'"},
        Refused{"OldPlaceholderSymbol", "Uuo", "at 1: unknown element 'Uu'"},
        Refused{"AllLowerCase", "nacl",
                "at 1: expected an element symbol with a capital letter, not 'n'"},
        Refused{"AllCapitals", "NACL", "at 2: unknown element 'A'"},
        Refused{"LowerCaseAfterCount", "H2o",
                "at 3: expected an element symbol with a capital letter, not 'o'"},
        Refused{"LetterAsMultiplier", "CuSO4·xH2O",
                "at 7: expected a number of molecules, such as 5 in 5H2O, not 'x'"},
        // Brackets.
        Refused{"Unclosed", "(NH4", "at 5: expected ')' to close the '(' at 1"},
        Refused{"UnclosedBeforeSeparator", "[Fe(CN)6·3H2O",
                "at 9: expected ']' to close the '[' at 1"},
        Refused{"ClosedByAnotherKind", "(NH4]2SO4",
                "at 5: expected ')' to close the '(' at 1, not ']'"},
        Refused{"InnerClosedByOuterKind", "K4[Fe(CN]6)",
                "at 9: expected ')' to close the '(' at 6, not ']'"},
        Refused{"NeverOpened", "NH4)2", "at 4: ')' closes no bracket"},
        Refused{"EmptyBrackets", "Ca()2", "at 4: expected an element or a bracket, not ')'"},
        // Counts.
        Refused{"ZeroCount", "H0", "at 2: a count of 0; counts run from 1 to 1000000"},
        Refused{"ZeroMultiplier", "CuSO4·0H2O", "at 7: a count of 0; counts run from 1 to 1000000"},
        Refused{"LeadingZero", "H02",
                "at 2: a count starting with 0; counts run from 1 to 1000000"},
        Refused{"CountOverTheCap", "H1000001",
                "at 2: a count over 1000000; counts run from 1 to 1000000"},
        Refused{"MultiplierOverTheCap", "1000001H2O",
                "at 1: a count over 1000000; counts run from 1 to 1000000"},
        Refused{"VeryLongCount", "O123456789012345678901234567890",
                "at 2: a count over 1000000; counts run from 1 to 1000000"},
        Refused{"CountWithoutUnit", "Na(5Cl)",
                "at 4: a number here; counts follow an element or a closing bracket"},
        Refused{"FractionalMultiplier", "CaSO4·0.5H2O",
                "at 8: a fraction; multipliers are whole numbers (2CaSO4·H2O, not CaSO4·0.5H2O)"},
        Refused{"WeightOverTheLimit", "(H1000000)1000",
                "at 11: the formula weight must stay below 1000000000"},
        Refused{"NestedWeightOverTheLimit", "((C1000000)1000000)1000000",
                "at 12: the formula weight must stay below 1000000000"},
        Refused{"PartsTogetherOverTheLimit", "(H1000000)600·(H1000000)600",
                "at 15: the formula weight must stay below 1000000000"},
        // Parts.
        Refused{"EmptyLastPart", "CuSO4·", "at 7: expected a formula part after the separator"},
        Refused{"EmptyPartBetweenSeparators", "H2O··",
                "at 5: expected a formula part after the separator"},
        Refused{"EmptyFirstPart", "·5H2O", "at 1: expected a formula part before the separator"},
        Refused{"OnlySpacesAfterSeparator", "CuSO4· ",
                "at 7: expected a formula part after the separator"},
        Refused{"NumberAlone", "5",
                "at 2: expected an element or a bracket after the number, not the end"},
        Refused{"MultiplierAlone", "CuSO4·5",
                "at 8: expected an element or a bracket after the number, not the end"},
        // Spaces.
        Refused{"SpaceInsidePart", "Na Cl", "at 3: " + std::string(kSpaces)},
        Refused{"PlacesCountFromTheTextsStart", "  Na Cl", "at 5: " + std::string(kSpaces)},
        Refused{"SpaceAsSeparator", "CuSO4 5H2O", "at 6: " + std::string(kSpaces)},
        Refused{"SpaceInsideSecondPart", "CuSO4·5H2 O", "at 10: " + std::string(kSpaces)},
        Refused{"SpaceInsideBrackets", "( NH4)2SO4", "at 2: " + std::string(kSpaces)},
        Refused{
            "Tab", "Na\tCl",
            "at 3: expected an element, a bracket, a count, a charge or a separator, not U+0009"},
        // Charges.
        Refused{
            "AmbiguousElementCharge", "Fe3+",
            "at 3: 'Fe3+' is ambiguous: write Fe^3+ for the charge 3+, or Fe3^+ for the count 3"},
        Refused{"AmbiguousTwoDigits", "SO42-",
                "at 3: 'SO42-' is ambiguous: write SO4^2- for the charge 2-, or SO42^- for the "
                "count 42"},
        Refused{"AmbiguousGroupCharge", "[Fe(CN)6]4-",
                "at 10: '[Fe(CN)6]4-' is ambiguous: write [Fe(CN)6]^4- for the charge 4-, or "
                "[Fe(CN)6]4^- for the count 4"},
        Refused{"AmbiguousAfterMultiplier", "2O2-",
                "at 3: 'O2-' is ambiguous: write O^2- for the charge 2-, or O2^- for the count 2"},
        Refused{"AmbiguousLongFormulaQuotesItsEnd", "CH3CH2CH2CH2CH2CH2CH2CH2PO42-",
                "at 27: '…CH2CH2CH2CH2CH2CH2CH2PO42-' is ambiguous: write "
                "…CH2CH2CH2CH2CH2CH2CH2PO4^2- for the charge 2-, or …CH2CH2CH2CH2CH2CH2CH2PO42^- "
                "for the count 42"},
        Refused{"ChargeInsideBrackets", "(NH4+)2SO4",
                "at 5: a charge inside brackets; write it after the last closing bracket"},
        Refused{"SomethingAfterCharge", "NH4+Cl",
                "at 5: expected a separator or the end after the charge"},
        Refused{"SignBeforeDigits", "Fe+3",
                "at 4: expected a separator or the end after the charge"},
        Refused{"CaretWithoutSign", "SO4^2", "at 6: expected a charge such as ^2- or ^+"},
        Refused{"CaretZero", "Cu^0+", "at 4: expected a charge such as ^2- or ^+"},
        Refused{"SuperscriptWithoutSign", "SO₄²", "at 5: expected a charge such as ²⁻ or ⁺"},
        Refused{"ChargeAlone", "+", "at 1: expected an element or a bracket, not '+'"},
        // Characters that are no part of a formula.
        Refused{"OtherCharacter", "Na&Cl",
                "at 3: expected an element, a bracket, a count, a charge or a separator, not '&'"},
        Refused{"OtherCharacterAtStart", "Ω", "at 1: expected an element or a bracket, not 'Ω'"},
        Refused{"Latin1DotNamedInUtf8", "(\xB7H2O)",
                "at 2: expected an element or a bracket, not '·'"},
        Refused{"NotUtf8", "Na\xE9", "at 3: the byte 0xE9 is not UTF-8 text"},
        Refused{"StrayContinuationByte", "Na\x80", "at 3: the byte 0x80 is not UTF-8 text"},
        Refused{"PositionsCountCharactersNotBytes", "H₂O·Xx", "at 5: unknown element 'Xx'"},
        // Formulas that would be weighed as something else than their writer meant.
        Refused{"OxidationState", "Cu(II)SO4",
                "at 3: the oxidation state (II) is not part of a formula; write CuSO4"},
        Refused{"OxidationStateThree", "Fe(III)Cl3",
                "at 3: the oxidation state (III) is not part of a formula; write FeCl3"},
        Refused{"OxidationStateFour", "Mn(IV)O2",
                "at 3: the oxidation state (IV) is not part of a formula; write MnO2"},
        Refused{"OxidationStateInSmallLetters", "Cu(ii)SO4",
                "at 3: the oxidation state (ii) is not part of a formula; write CuSO4"},
        Refused{"EveryOxidationStateLeftOut", " Fe(II)Fe(III)2O4·5H2O",
                "at 4: the oxidation state (II) is not part of a formula; write FeFe2O4·5H2O"},
        Refused{"OxidationStateQuotesTheRestAsUtf8",
                "Cu(II)SO4\xB7"
                "5H2O\xE9",
                "at 3: the oxidation state (II) is not part of a formula; write CuSO4·5H2O\uFFFD"},
        Refused{"DashQuotesTheRestAsUtf8", "CuSO4-5H2O\xE9",
                "at 6: a dash between the parts; for the hydrate, write CuSO4·5H2O\uFFFD"},
        Refused{"ForgottenHydrateDot", "CuSO45H2O",
                "at 5: a count of 45 right before the water at the end; for the hydrate, write "
                "CuSO4·5H2O"},
        Refused{"ForgottenDotTwoDigitWater", "Na2B4O710H2O",
                "at 7: a count of 710 right before the water at the end; for the hydrate, write "
                "Na2B4O7·10H2O"},
        Refused{"ForgottenDotAfterBracket", "Al2(SO4)318H2O",
                "at 9: a count of 318 right before the water at the end; for the hydrate, write "
                "Al2(SO4)3·18H2O"},
        Refused{"ForgottenDotWatersStartAfterZeros", "Ca1005H2O",
                "at 3: a count of 1005 right before the water at the end; for the hydrate, write "
                "Ca100·5H2O"},
        Refused{"ForgottenDotSubscriptWater", "CuSO45H₂O",
                "at 5: a count of 45 right before the water at the end; for the hydrate, write "
                "CuSO4·5H₂O"},
        Refused{"DashForTheDot", "CuSO4-5H2O",
                "at 6: a dash between the parts; for the hydrate, write CuSO4·5H2O"},
        // Water typed with a zero for the O.
        Refused{"WaterWithZero", "CuSO4·5H20",
                "at 8: H20 has twenty hydrogens and no oxygen; for water, write CuSO4·5H2O"},
        Refused{"WaterWithZeroAlone", "H20",
                "at 1: H20 has twenty hydrogens and no oxygen; for water, write H2O"},
        // A mass number, as isotopes are written, is no multiplier.
        Refused{"CarbonThirteen", "13C6H12O6",
                "at 1: the 13 before C6H12O6 may be a mass number, and isotopes other than D and T "
                "are not weighed; for 13 times the formula, write 13 C6H12O6"},
        Refused{"NitrogenFifteen", "15NH4Cl",
                "at 1: the 15 before NH4Cl may be a mass number, and isotopes other than D and T "
                "are not weighed; for 15 times the formula, write 15 NH4Cl"},
        Refused{"HydrogenTwo", "2H2O",
                "at 1: the 2 before H2O may be a mass number, and isotopes other than D and T "
                "are not weighed; for 2 times the formula, write 2 H2O"},
        Refused{"IodineHundredThirtyOne", "131I",
                "at 1: the 131 before I may be a mass number, and isotopes other than D and T are "
                "not weighed; for 131 times the formula, write 131 I"},
        Refused{"DashAfterBracket", "K4[Fe(CN)6]-3H2O",
                "at 12: a dash between the parts; for the hydrate, write K4[Fe(CN)6]·3H2O"},
        Refused{"DashBeforeDigitsAlone", "CuSO4-5",
                "at 7: expected a separator or the end after the charge"}),
    [](const auto& row) { return std::string(row.param.Name); });

// One error has two places: the column counts characters from 1, as the messages show it, and the
// offset counts bytes from 0, as an index into the text. They drift apart once a character before
// the error takes more than one byte.
TEST(Refusal, GivesTheByteOffsetAndTheColumn) {
  const FormulaResult result = ParseFormula("H₂O·Xx");
  // H, ₂, O and · are four characters, which makes X the fifth.
  EXPECT_EQ(result.ErrorColumn(), 5u);
  // The bytes before X add up to 1 + 3 + 1 + 2 = 7. Index 5, taken from the column by mistake,
  // would point at the separator.
  EXPECT_EQ(result.ErrorOffset(), 7u);  // ₂ and · take 3 and 2 bytes
}

}  // namespace
}  // namespace quorvel::formula
