// SPDX-License-Identifier: MIT
// Enter at the main prompt and after a result: command selection, help, the density target.
#include <string>

#include "KeyCase.h"

namespace quorvel::testing {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Commands, KeyCaseTest,
    ::testing::Values(
        KeyCase{"EnterAloneDoesNothing", "\n", " FIND V,W,DIL,CNC", {{"EntryState", 0}}},
        KeyCase{"DigitsOnlyReset", "5\n", " FIND V,W,DIL,CNC", {{"Mode", 0}, {"EntryState", 0}}},
        KeyCase{"ClearResets", "CLEAR\n", " FIND V,W,DIL,CNC", {{"Mode", 0}}},
        KeyCase{"PartOfClearIsConcentration", "CLEA\n", " WT DESIRED ?", {{"Mode", 4}, {"Step", 1}}},
        KeyCase{"ClearPlusLetterIsConcentration", "CLEARS\n", " WT DESIRED ?", {{"Mode", 4}}},
        KeyCase{"CncIsConcentration", "CNC\n", " WT DESIRED ?", {{"Mode", 4}}},
        KeyCase{"Volume", "V\n", " WT DESIRED ?", {{"Mode", 1}, {"Step", 1}}},
        KeyCase{"Weight", "W\n", " VOL DESIRED ?", {{"Mode", 2}, {"Step", 10}}},
        KeyCase{"Dilution", "DIL\n", " F DIL VOL Y/N", {{"Mode", 3}, {"Step", 11}}},
        KeyCase{"Density", "H\n", " FIND V,W,DEN ?", {{"Mode", 5}, {"Step", 16}}},
        KeyCase{"UnknownLetterResets", "X\n", " FIND V,W,DIL,CNC", {{"Mode", 0}}},
        KeyCase{"PercentResets", "%\n", " FIND V,W,DIL,CNC", {{"Mode", 0}}},
        KeyCase{"LowerCaseCommand", "v\n", " WT DESIRED ?", {{"Mode", 1}}},
        KeyCase{"NumberWithCommandStaysShown", "5V\n", " 5WT DESIRED ?", {{"Mode", 1}}},
        KeyCase{"NumberWithCommandJoinsLetterAnswer", "5V\nG10\n", " CONC DESIRED ?",
                {{"Weight", 510}}},
        KeyCase{"NumberWithCommandDroppedByDigitAnswer", "5V\n7G\n", " CONC DESIRED ?",
                {{"Weight", 7}}},
        KeyCase{"ClearIsAnAnswerDuringACalculation", "V\n5CLEAR\n", " UG,MG,G,KG,OZ,LB",
                {{"Mode", 1}, {"Step", 1}}},
        KeyCase{"DensityTargetRefused", "H\nX\n", " FIND V,W,DEN ?",
                {{"Step", 16}, {"OrigConcUnit", 'X'}}},
        KeyCase{"DensityTargetDensity", "H\nDEN\n", " WT DESIRED ?",
                {{"Step", 1}, {"OrigConcUnit", 'D'}}},
        KeyCase{"DensityTargetVolume", "H\nV\n", " WT DESIRED ?", {{"OrigConcUnit", 'V'}}},
        KeyCase{"DensityTargetWeight", "H\nW\n", " VOL DESIRED ?",
                {{"Step", 10}, {"OrigConcUnit", 'W'}}},
        KeyCase{"DensityTargetDropsNumber", "H\n5W\n", " VOL DESIRED ?", {{"Volume", -1}}},
        KeyCase{"AfterResultEnterShowsPrompt", "V\n5G\n0.1M\n58.44\n3X\n", " FIND V,W,DIL,CNC",
                {{"Mode", 0}, {"Step", 0}, {"Weight", -1}}},
        KeyCase{"AfterResultTypingAppends", "V\n5G\n0.1M\n58.44\n3", " 855.57837097883ML"}),
    RowName{});

TEST(Help, QuestionMarkAsksForContentsThenResets) {
  TCalcDlg calc;
  std::string asked;
  calc.HelpJump = [&](std::string_view file, std::string_view topic) {
    asked = std::string(file) + "|" + std::string(topic);
  };
  Type(calc, "?\n");
  EXPECT_EQ(asked, "Quorvel.hlp|Contents");
  EXPECT_EQ(Display(calc), " FIND V,W,DIL,CNC");
  EXPECT_EQ(calc.Mode, 0);
}

TEST(Help, WithoutHookStillResets) {
  TCalcDlg calc;
  Type(calc, "?X\n");
  EXPECT_EQ(Display(calc), " FIND V,W,DIL,CNC");
}

TEST(Help, QuestionMarkAsAnAnswerIsNoHelp) {
  TCalcDlg calc;
  bool asked = false;
  calc.HelpJump = [&](std::string_view, std::string_view) { asked = true; };
  Type(calc, "V\n5?\n");
  EXPECT_FALSE(asked);
  EXPECT_EQ(Display(calc), " UG,MG,G,KG,OZ,LB");
}

TEST(Persistence, PropertiesSurviveTheReset) {
  TCalcDlg calc;
  Type(calc, "V\n58.44G\n1M\n58.44\n\n");
  EXPECT_EQ(calc.Mode, 0);
  EXPECT_EQ(calc.FormulaWt, 58.44);
  EXPECT_EQ(calc.FinalDensity, 1.0);
  EXPECT_EQ(calc.Volume, -1.0);
}

}  // namespace
}  // namespace quorvel::testing
