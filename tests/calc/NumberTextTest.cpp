// SPDX-License-Identifier: MIT
// Reading typed answers and writing results in the display form.
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "NumberText.h"
#include "Typing.h"

namespace quorvel::testing {
namespace {

// One row of the display table. Value goes into ShowNumber, while Sign and Digits are what the
// dialog must hold afterwards. The sign is kept apart from the digits, so -2 is expected as '-'
// and "2".
struct ShowCase {
  const char* Name;
  double Value;
  char Sign;
  const char* Digits;
};

class ShowNumberTest : public ::testing::TestWithParam<ShowCase> {};

// The rows fix an order of work: round to ten decimals, drop trailing zeros, then cut to 15
// characters without rounding again. 1234567890.100001 has no trailing zeros left to drop, so the
// cut gives "1234567890.1000" and its zeros stay. 12345.678901234567 first becomes
// 12345.6789012346, then loses its last digit.
TEST_P(ShowNumberTest, SetsSignAndDigits) {
  TCalcDlg calc;
  // No row expects '?', so a ShowNumber that left the sign alone for positive values would fail.
  calc.Sign = '?';
  calc.ShowNumber(GetParam().Value);
  EXPECT_EQ(calc.Sign, GetParam().Sign);
  EXPECT_EQ(calc.Digits.View(), GetParam().Digits);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Values, ShowNumberTest,
    ::testing::Values(
        ShowCase{"Half", 0.5, ' ', "0.5"},
        ShowCase{"TrailingZerosGo", 1234.5, ' ', "1234.5"},
        ShowCase{"NegativeInteger", -2, '-', "2"},
        ShowCase{"IntegerZerosStay", 100, ' ', "100"},
        ShowCase{"Zero", 0, ' ', "0"},
        ShowCase{"OneTenth", 0.1, ' ', "0.1"},
        ShowCase{"TwoThirdsRoundUp", 2.0 / 3.0, ' ', "0.6666666667"},
        ShowCase{"BelowHalfUlpIsZero", 0.00000000004, ' ', "0"},
        ShowCase{"ExactHalfAwayFromZero", 0.00048828125, ' ', "0.0004882813"},
        ShowCase{"HalfAtEleventhDecimalUp", 0.00000000005, ' ', "0.0000000001"},
        ShowCase{"NegativeRoundingToZeroKeepsMinus", -0.00000000001, '-', "0"},
        ShowCase{"CarryIntoInteger", 99999.99999999999, ' ', "100000"},
        ShowCase{"CutNotRounded", 12345.678901234567, ' ', "12345.678901234"},
        ShowCase{"CutKeepsZeros", 1234567890.100001, ' ', "1234567890.1000"},
        ShowCase{"CutLeavesPoint", 12345678901234.5, ' ', "12345678901234."},
        ShowCase{"TenToTheFourteen", 1e14, ' ', "100000000000000"},
        ShowCase{"LargestShown", 999999999999999.875, ' ', "999999999999999"},
        ShowCase{"NegativeLargestShown", -999999999999999.875, '-', "999999999999999"},
        ShowCase{"TenToTheFifteenIsError", 1e15, ' ', "ERROR"},
        ShowCase{"NegativeTenToTheFifteenIsError", -1e15, ' ', "ERROR"},
        ShowCase{"TenToTheTwentyIsError", 1e20, ' ', "ERROR"},
        ShowCase{"TenToTheFortyIsError", 1e40, ' ', "ERROR"},
        ShowCase{"LargestDoubleIsError", DBL_MAX, ' ', "ERROR"},
        ShowCase{"NegativeZeroHasNoMinus", -0.0, ' ', "0"},
        ShowCase{"SmallestDenormalIsZero", 4.9406564584124654e-324, ' ', "0"}),
    RowName{});
// clang-format on

TEST(ShowNumber, ErrorSetsTheErrorState) {
  TCalcDlg calc;
  // Stops at the concentration question with 5 g stored, so the weight has a real value for the
  // error to wipe.
  Type(calc, "V\n5G\n");
  calc.Letters.Assign("KG");
  // The smallest magnitude that gives ERROR. The next double below it, 999999999999999.875, still
  // shows as 15 digits.
  calc.ShowNumber(1e15);
  EXPECT_EQ(calc.EntryState, entry::kError);
  EXPECT_EQ(calc.Mode, modes::kCommand);
  EXPECT_EQ(calc.Step, steps::kNone);
  // -1 is the value of a quantity without an answer; a refused zero leaves the same value behind.
  EXPECT_EQ(calc.Weight, -1.0);
  EXPECT_EQ(calc.Conc, -1.0);
  EXPECT_EQ(calc.Letters.View(), "KG");  // the label stays
}

// Our rounding agrees with the C library's exact %.10f everywhere but on exact ties, where it
// rounds away from zero instead of to even.
TEST(FormatFixed10, MatchesExactExpansionOnRandomValues) {
  // The fixed seed repeats the same values on each run with the same standard library, so a
  // failure can be reproduced.
  std::mt19937_64 rng(20261216);
  // Drawing the exponent rather than the value spreads the sample evenly over the magnitudes, from
  // values that round to zero up to the display limit.
  std::uniform_real_distribution<double> exponent(-40, 15);
  // Must hold the longest "%.1100f" text: a minus, 15 integer digits, the point, 1100 decimals and
  // the terminator.
  char ref[2048];
  for (int i = 0; i < 200000; ++i) {
    double v = std::pow(10.0, exponent(rng)) * (rng() % 2 ? 1 : -1);
    // Every fourth value is moved to a multiple of 1e-11, so that its eleventh decimal is often a
    // 5. Magnitudes below half of 1e-11 become zero here and are skipped by the next line.
    if (i % 4 == 0) v = std::round(v * 1e11) / 1e11;  // near ties
    if (v == 0 || std::fabs(v) >= 1e15) continue;     // -0 shows without a minus
    FixedText ours;
    ASSERT_TRUE(FormatFixed10(v, ours));
    std::snprintf(ref, sizeof ref, "%.10f", v);
    if (ours.View() == ref) continue;
    // Only an exact tie may differ: the exact expansion is ...5 followed by zeros only.
    std::snprintf(ref, sizeof ref, "%.1100f", v);
    // One past the point is the first decimal, so 11 past it is the eleventh, the first one
    // rounded away. 1100 decimals show a double in full, since none needs more than 1074. For
    // 0.00048828125 the tail is "5000...": we give 0.0004882813, the C library 0.0004882812.
    const char* tail = std::strchr(ref, '.') + 11;
    ASSERT_EQ(*tail, '5') << v;
    for (const char* p = tail + 1; *p != '\0'; ++p) ASSERT_EQ(*p, '0') << v;
  }
}

// One row for ReadEntry: Sign and Digits are put into the dialog as if typed, and Value is the
// number they must yield.
struct ReadCase {
  const char* Name;
  char Sign;
  const char* Digits;
  double Value;
};

class ReadEntryTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadEntryTest, Reads) {
  TCalcDlg calc;
  calc.Sign = GetParam().Sign;
  calc.Digits.Assign(GetParam().Digits);
  // A value no row expects, so that the rows reading zero prove the field was written and not
  // merely left alone.
  double field = 99;
  calc.ReadEntry(field);
  // Compared exactly, without a tolerance: "0.1" must give the very double that the compiler makes
  // of the literal 0.1.
  EXPECT_EQ(field, GetParam().Value);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Entries, ReadEntryTest,
    ::testing::Values(ReadCase{"Plain", ' ', "58.44", 58.44},
                      ReadCase{"EmptyIsZero", ' ', "", 0},
                      ReadCase{"PointLast", ' ', "12.", 12},
                      ReadCase{"PointFirst", ' ', ".5", 0.5},
                      ReadCase{"Minus", '-', "2", -2},
                      ReadCase{"NotANumberIsZero", ' ', "ERROR", 0},
                      ReadCase{"FifteenDigits", ' ', "999999999999999", 999999999999999.0},
                      ReadCase{"NearestDouble", ' ', "0.1", 0.1},
                      ReadCase{"TinyFraction", ' ', "0.000000000001", 1e-12}),
    RowName{});
// clang-format on

TEST(ReadEntry, LettersOnlyAnswerReadsZero) {
  TCalcDlg calc;
  Type(calc, "V\nG\n");
  EXPECT_EQ(Display(calc), " WT DESIRED ?");  // zero is refused
  EXPECT_EQ(calc.Weight, -1.0);
}

// The window's toolkit sets the user's locale; a decimal comma must change nothing.
TEST(NumberText, IndependentOfTheProcessLocale) {
  const char* locales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "C.UTF-8"};
  const char* set = nullptr;
  for (const char* name : locales) {
    // setlocale returns null and changes nothing when a locale is not installed, so the loop goes
    // on to the next name and stops at the first that works.
    if ((set = std::setlocale(LC_ALL, name)) != nullptr) break;
  }
  TCalcDlg calc;
  Type(calc, "V\n5G\n0.1M\n58.44\n");
  // The locale belongs to the whole process. It is put back before the check because other tests
  // here depend on it, such as the search for '.' in snprintf's output.
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(Display(calc), " 855.5783709788ML") << (set ? set : "no other locale here");
}

}  // namespace
}  // namespace quorvel::testing
