// SPDX-License-Identifier: MIT
// Editing rules of the key handler and the display line.
#include <gtest/gtest.h>

#include "Typing.h"

namespace quorvel::testing {
namespace {

// Digits and letters are expected separately because the line shows digits first whatever the
// typing order: MG12 ends as 12 and MG, shown as 12MG.
struct EditCase {
  const char* Name;
  const char* Keys;  // typed at a fresh question ("WT DESIRED ?")
  // Empty and "0" are different outcomes: erasing the last digit leaves "0", while erasing letters
  // that had no digits before them leaves this empty.
  const char* Digits;
  const char* Letters;
};

class EditingTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditingTest, LeavesEntry) {
  TCalcDlg calc;
  Type(calc, "V\n");
  // Stops the case here if the weight question was not reached, since the keys would then edit
  // some other entry.
  ASSERT_EQ(Display(calc), " WT DESIRED ?");
  Type(calc, GetParam().Keys);
  EXPECT_EQ(calc.Digits.View(), GetParam().Digits);
  EXPECT_EQ(calc.Letters.View(), GetParam().Letters);
  // The blank in front is Sign. Checking the joined line as well as the two fields catches a key
  // that changes the entry without redrawing it.
  EXPECT_EQ(Display(calc), std::string(" ") + GetParam().Digits + GetParam().Letters);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Keys, EditingTest,
    ::testing::Values(
        EditCase{"LeadingZerosDropped", "007", "7", ""},
        EditCase{"PointFirstGetsZero", ".5", "0.5", ""},
        EditCase{"ZeroPointZeroSeven", "0.07", "0.07", ""},
        EditCase{"SecondPointIgnored", "1.2.3", "1.23", ""},
        EditCase{"SixteenDigitsKeepFifteen", "1234567890123456", "123456789012345", ""},
        EditCase{"PointDroppedWhenFull", "123456789012345.", "123456789012345", ""},
        EditCase{"ThirtyOneLettersKeepThirty", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDE", "",
                 "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD"},
        EditCase{"LowerCaseUpper", "mg", "", "MG"},
        EditCase{"NumberBeforeLetters", "MG12", "12", "MG"},
        EditCase{"LetterThenDigit", "G5", "5", "G"},
        EditCase{"BackspaceLettersFirst", "12MG\b", "12", "M"},
        EditCase{"BackspaceToLastDigit", "12MG\b\b\b", "1", ""},
        EditCase{"BackspaceLastDigitIsZero", "12MG\b\b\b\b", "0", ""},
        EditCase{"BackspaceZeroStaysZero", "12MG\b\b\b\b\b", "0", ""},
        EditCase{"LessThanErases", "12<", "1", ""},
        EditCase{"LettersOnlyErasedLeaveDigitsEmpty", "G\b\b", "", ""},
        EditCase{"PercentAndQuestionAreLetters", "%?", "", "%?"},
        EditCase{"OtherCharactersIgnored", "1 -2", "12", ""},
        EditCase{"CommaIsThePoint", "1,5", "1.5", ""},
        EditCase{"CommaAfterPointIgnored", "1.5,2", "1.52", ""},
        EditCase{"CommaFirstGetsZero", ",25", "0.25", ""},
        EditCase{"Latin1IsNoKey", "1\xe9\xc0" "2", "12", ""},
        EditCase{"MicroSignIsU", "5\xb5L", "5", "UL"},
        EditCase{"Utf8MicroSignIsU", "5\xc2\xb5L", "5", "UL"}),
    RowName{});
// clang-format on

struct ReplaceCase {
  const char* Name;
  const char* Before;  // keys typed from a fresh calculator
  // May carry unit letters, as in 5G. An empty answer leaves the typed entry as it was.
  const char* Answer;  // handed over as the answer
  const char* Display;
  // Shows which number was really read: 5 g at 0.1 M gives 5 / (0.1 * 58.44) = 0.85558 L with the
  // answer handed over, but 5 / (0.1 * 58) = 0.86207 L with the typed 58.
  const char* AfterEnter;  // the line after a further Enter
};

class ReplaceAnswerTest : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceAnswerTest, TypesInPlaceOfTheAnswer) {
  TCalcDlg calc;
  Type(calc, GetParam().Before);
  // A true result would mean that a key raised a FloatError.
  EXPECT_FALSE(PressAnswer(calc, GetParam().Answer));
  EXPECT_EQ(Display(calc), GetParam().Display);
  // Enter does nothing at a fresh question, so this also proves that the answer became an entry
  // being edited and not just text on the line.
  Type(calc, "\n");
  EXPECT_EQ(Display(calc), GetParam().AfterEnter);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Answers, ReplaceAnswerTest,
    ::testing::Values(
        ReplaceCase{"AfterDigits", "V\n5G\n0.1M\n58", "58.440", " 58.440", " 855.5783709788ML"},
        ReplaceCase{"AfterDigitsAndLetters", "V\n5G\n0.1M\n5MG", "58.440", " 58.440",
                    " 855.5783709788ML"},
        ReplaceCase{"AtFreshQuestion", "V\n5G\n0.1M\n", "58.440", " 58.440",
                    " 855.5783709788ML"},
        ReplaceCase{"AfterBackspacedLetters", "V\nG\b", "5G", " 5G", " CONC DESIRED ?"},
        ReplaceCase{"OverAShownResult", "V\n5G\n0.1M\n58.44\n", "58.440", " 58.440",
                    " FIND V,W,DIL,CNC"},
        ReplaceCase{"EmptyChangesNothing", "V\n5G\n0.1M\n58", "", " 58", " 862.0689655172ML"}),
    RowName{});
// clang-format on

TEST(Keys, BackspaceAndEnterDoNothingAtFreshQuestion) {
  TCalcDlg calc;
  // Backspace comes before Enter on purpose: had it opened an entry, the Enter would submit an
  // empty answer.
  Type(calc, "V\n\b\n");
  EXPECT_EQ(Display(calc), " WT DESIRED ?");
  EXPECT_EQ(calc.Step, steps::kWtDesired);
  EXPECT_EQ(calc.EntryState, entry::kFresh);
}

TEST(Keys, NulAndEmptyCaptionChangeNothing) {
  TCalcDlg calc;
  // The explicit length matters: a view made from the bare literal would stop at the NUL and only
  // repeat the empty caption below.
  calc.SpeedButton1Click(std::string_view("\0", 1));
  calc.SpeedButton1Click("");
  EXPECT_EQ(Display(calc), " FIND V,W,DIL,CNC");
  EXPECT_EQ(calc.EntryState, entry::kFresh);
}

TEST(Keys, KeypadCaptions) {
  TCalcDlg calc;
  calc.SpeedButton1Click("V");
  // The caption counts as one key. Read as the letter E, it would leave V in the line and the
  // checks below would fail.
  calc.SpeedButton1Click("Enter");
  calc.SpeedButton1Click("1");
  calc.SpeedButton1Click("2");
  calc.SpeedButton1Click("<-");
  EXPECT_EQ(Display(calc), " 1");
  calc.SpeedButton1Click("\b");
  EXPECT_EQ(Display(calc), " 0");
}

TEST(State, StartValues) {
  TCalcDlg calc;
  EXPECT_EQ(calc.Mode, modes::kCommand);
  EXPECT_EQ(calc.EntryState, entry::kFresh);
  EXPECT_EQ(calc.Step, steps::kNone);
  // -1 stands for an amount not given yet; a refused zero weight goes back to it as well.
  for (double f : {calc.Volume, calc.Weight, calc.Conc, calc.OrigConc}) EXPECT_EQ(f, -1.0);
  // Densities start at 1 instead, so their value cannot tell whether they were asked for.
  EXPECT_EQ(calc.FinalDensity, 1.0);
  EXPECT_EQ(calc.OrigDensity, 1.0);
  EXPECT_EQ(calc.TenThousand, 10000.0);
  EXPECT_EQ(calc.Million, 1000000.0);
  EXPECT_EQ(calc.Sign, ' ');
  EXPECT_EQ(Display(calc), " FIND V,W,DIL,CNC");
}

TEST(State, AskForCutsAtThirtyAndKeepsEntry) {
  TCalcDlg calc;
  Type(calc, "12");
  // The text has 36 characters, so the 26 letters and the digits 0 to 3 fit. Only Letters and Step
  // change: the entry stays in editing, and digits already typed stay in front of the new
  // question.
  calc.AskFor("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", steps::kVIsSolution);
  EXPECT_EQ(calc.Letters.View(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
  EXPECT_EQ(calc.Step, steps::kVIsSolution);
  EXPECT_EQ(calc.Digits.View(), "12");
  EXPECT_EQ(calc.EntryState, entry::kEditing);
}

TEST(State, FirstLetterOfDigitsOnlyIsNul) {
  TCalcDlg calc;
  Type(calc, "V\n5");
  // The first digit replaced the prompt, so its W must not be returned as if it had been typed.
  EXPECT_EQ(calc.FirstLetter(), '\0');
}

}  // namespace
}  // namespace quorvel::testing
