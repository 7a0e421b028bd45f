// SPDX-License-Identifier: MIT
// An answer holds one number: digits split by letters or by a sign ("1E3", "5 m3", "1/2", "H2SO4")
// and a second point ("1,000.5") are asked again as the question was asked, with nothing read,
// instead of running the digits together a thousand times off.
#include "KeyCase.h"

namespace quorvel::testing {
namespace {

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    SplitNumbers, KeyCaseTest,
    ::testing::Values(
        KeyCase{"ExponentAtConc", "W\n1L\n1e-3M\n", " CONC DESIRED ?",
                {{"Conc", -1}, {"Step", steps::kConcDesired}}},
        KeyCase{"CapitalExponent", "W\n1L\n1E3M\n", " CONC DESIRED ?", {{"Conc", -1}}},
        KeyCase{"CubicMetres", "W\n5 m3\n", " VOL DESIRED ?",
                {{"Volume", -1}, {"Step", steps::kVolDesired}}},
        KeyCase{"CubicCentimetres", "W\n5cm3\n", " VOL DESIRED ?", {{"Volume", -1}}},
        KeyCase{"PerHundredMl", "W\n1L\n5 g/100mL\n", " CONC DESIRED ?", {{"Conc", -1}}},
        KeyCase{"FormulaAsFormulaWeight", "V\n1G\n1M\nH2SO4\n", " FORMULA WT ?",
                {{"Step", steps::kFormulaWt}}},
        KeyCase{"StockVolume", "D\nN\nY\n5m3\n", " ORIG VOL ?", {{"Volume", -1}}},
        KeyCase{"Density", "V\n1G\n5%\nY\n1g/1mL\n", " D FINAL SOLUTION",
                {{"Step", steps::kFinalDensity}}},
        // A sign that is no key between digits splits them as a letter does.
        KeyCase{"SlashedFraction", "W\n1/2L\n", " VOL DESIRED ?", {{"Volume", -1}}},
        KeyCase{"Power", "W\n10^6uL\n", " VOL DESIRED ?", {{"Volume", -1}}},
        KeyCase{"Range", "W\n5-10mL\n", " VOL DESIRED ?", {{"Volume", -1}}},
        KeyCase{"Product", "W\n2*3L\n", " VOL DESIRED ?", {{"Volume", -1}}},
        // Two points: digits grouped in thousands, with the comma that types the point.
        KeyCase{"GroupedWithComma", "W\n1,000.5mL\n", " VOL DESIRED ?", {{"Volume", -1}}},
        KeyCase{"GroupedWithPoint", "W\n1.000,5mL\n", " VOL DESIRED ?", {{"Volume", -1}}},
        KeyCase{"TwoPoints", "W\n1.2.3L\n", " VOL DESIRED ?", {{"Volume", -1}}},
        KeyCase{"DigitsAfterUnitsPoint", "W\n5 ml.5\n", " VOL DESIRED ?", {{"Volume", -1}}},
        // A power or a fraction (ISO 8859-1, or the last byte of its UTF-8) is no digit.
        KeyCase{"CubedUnit", "W\n5m\xb3\n", " VOL DESIRED ?", {{"Volume", -1}}},
        KeyCase{"Utf8CubedUnit", "W\n5m\xc2\xb3\n", " VOL DESIRED ?", {{"Volume", -1}}},
        KeyCase{"PowerOfTen", "W\n10\xb3mL\n", " VOL DESIRED ?", {{"Volume", -1}}},
        KeyCase{"Fraction", "W\n2\xbdL\n", " VOL DESIRED ?", {{"Volume", -1}}},
        // The question is asked as it was: a unit list keeps the number it holds.
        KeyCase{"AtUnitListKeepsNumber", "W\n5\n1e3L\n", " UL,ML,L,OZ,QT,GAL",
                {{"Volume", 5}, {"Step", steps::kVolDesired}}},
        KeyCase{"AtKindListKeepsNumber", "W\n1L\n5\n1e3M\n", " M,N,%,WV,PPM,IPPM",
                {{"Conc", 5}, {"Step", steps::kConcDesired}}},
        KeyCase{"ConcUnitsAskedAsAsked", "C\n1G\n1L\n1e3M\n", " CONC. UNITS ?",
                {{"Step", steps::kConcDesired}}},
        // The next answer is read afresh.
        KeyCase{"AnswerAfter", "W\n5 m3\n5L\n", " CONC DESIRED ?", {{"Volume", 5}}},
        KeyCase{"NextAnswerStartsUnbroken", "W\n5m3\nL5\n", " CONC DESIRED ?", {{"Volume", 5}}}),
    RowName{});
// clang-format on

// One number, whatever else stands around it: these are read as before.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    OneNumber, KeyCaseTest,
    ::testing::Values(
        KeyCase{"LettersFirst", "W\nmL25\n", " CONC DESIRED ?", {{"Volume", 0.025}}},
        KeyCase{"LettersAround", "W\nm25L\n", " CONC DESIRED ?", {{"Volume", 0.025}}},
        KeyCase{"BlanksInside", "W\n1 000 mL\n", " CONC DESIRED ?", {{"Volume", 1}}},
        KeyCase{"CommaPoint", "W\n0,5L\n", " CONC DESIRED ?", {{"Volume", 0.5}}},
        KeyCase{"SlashAfterNumber", "W\n1L\n2mg/mL\n", " 2G"},
        KeyCase{"SignBeforeNumber", "W\n-5L\n", " CONC DESIRED ?", {{"Volume", 5}}},
        KeyCase{"FormulaWeightWithUnit", "V\n1G\n1M\n58.44g/mol\n", " 17.1115674196ML"},
        // A point after the unit ends an abbreviation: not shown, not read.
        KeyCase{"PointAfterUnit", "W\n5 ml.\n", " CONC DESIRED ?", {{"Volume", 0.005}}},
        KeyCase{"PointInsideUnit", "W\n1L\n5 wt.%\n", " V=SOLUTION Y/N", {{"ConcUnit", '%'}}},
        // Digits typed with the command word stay in front of the first question, and digits
        // typed after the answer's letters join them (510G), as the keypad always did.
        KeyCase{"DigitsKeptFromCommand", "5V\nG10\n", " CONC DESIRED ?", {{"Weight", 510}}},
        // Erased back to digits alone, the number is read as it is shown.
        KeyCase{"LettersErased", "W\n1E3<L\n", " CONC DESIRED ?", {{"Volume", 13}}},
        KeyCase{"LetterBetweenErased", "W\n5M3<\n", " UL,ML,L,OZ,QT,GAL", {{"Volume", 53}}},
        KeyCase{"SignBetweenErased", "W\n1/2<5L\n", " CONC DESIRED ?", {{"Volume", 15}}},
        KeyCase{"LetterKeptStillSplits", "W\n1E3M<\n", " VOL DESIRED ?", {{"Volume", -1}}},
        KeyCase{"SecondPointErased", "W\n1.2.3<<<5L\n", " CONC DESIRED ?", {{"Volume", 15}}}),
    RowName{});
// clang-format on

// The display shows the digits and letters as the keypad always showed them; the second point is
// not shown.
TEST(OneNumber, DisplayUnchanged) {
  for (const auto& [keys, line] : {std::pair{"W\n1e3M", " 13EM"}, std::pair{"W\n1.2.3", " 1.23"}}) {
    TCalcDlg calc;
    Type(calc, keys);
    EXPECT_EQ(Display(calc), line) << keys;
  }
}

}  // namespace
}  // namespace quorvel::testing
