// SPDX-License-Identifier: MIT
// Enter at the main prompt and after a result: command selection, help, the density target.
#include <string>

#include "KeyCase.h"

namespace quorvel::testing {
namespace {

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Commands, KeyCaseTest,
    ::testing::Values(
        KeyCase{"EnterAloneDoesNothing", "\n", " FIND V,W,DIL,CNC",
                {{"EntryState", entry::kFresh}}},
        KeyCase{"DigitsOnlyReset", "5\n", " FIND V,W,DIL,CNC",
                {{"Mode", modes::kCommand}, {"EntryState", entry::kFresh}}},
        KeyCase{"ClearResets", "CLEAR\n", " FIND V,W,DIL,CNC", {{"Mode", modes::kCommand}}},
        KeyCase{"PartOfClearIsConcentration", "CLEA\n", " WT DESIRED ?",
                {{"Mode", modes::kFindConc}, {"Step", steps::kWtDesired}}},
        KeyCase{"ClearPlusLetterIsConcentration", "CLEARS\n", " WT DESIRED ?",
                {{"Mode", modes::kFindConc}}},
        KeyCase{"CncIsConcentration", "CNC\n", " WT DESIRED ?", {{"Mode", modes::kFindConc}}},
        KeyCase{"Volume", "V\n", " WT DESIRED ?",
                {{"Mode", modes::kFindVolume}, {"Step", steps::kWtDesired}}},
        KeyCase{"Weight", "W\n", " VOL DESIRED ?",
                {{"Mode", modes::kFindWeight}, {"Step", steps::kVolDesired}}},
        KeyCase{"Dilution", "DIL\n", " F DIL VOL Y/N",
                {{"Mode", modes::kDilution}, {"Step", steps::kFindDilVol}}},
        KeyCase{"Density", "H\n", " FIND V,W,DEN ?",
                {{"Mode", modes::kDensity}, {"Step", steps::kFindDensityTarget}}},
        // The words whose first letter names another command: DENSITY is not the dilution.
        KeyCase{"DensityWord", "DENSITY\n", " FIND V,W,DEN ?",
                {{"Mode", modes::kDensity}, {"Step", steps::kFindDensityTarget}}},
        KeyCase{"HelpWordIsNoCommand", "HELP\n", " FIND V,W,DIL,CNC", {{"Mode", modes::kCommand}}},
        KeyCase{"HelpAndMoreIsDensity", "HELPS\n", " FIND V,W,DEN ?", {{"Mode", modes::kDensity}}},
        KeyCase{"UnknownLetterResets", "X\n", " FIND V,W,DIL,CNC", {{"Mode", modes::kCommand}}},
        KeyCase{"PercentResets", "%\n", " FIND V,W,DIL,CNC", {{"Mode", modes::kCommand}}},
        KeyCase{"LowerCaseCommand", "v\n", " WT DESIRED ?", {{"Mode", modes::kFindVolume}}},
        KeyCase{"NumberWithCommandStaysShown", "5V\n", " 5WT DESIRED ?",
                {{"Mode", modes::kFindVolume}}},
        KeyCase{"NumberWithCommandJoinsLetterAnswer", "5V\nG10\n", " CONC DESIRED ?",
                {{"Weight", 510}}},
        KeyCase{"NumberWithCommandDroppedByDigitAnswer", "5V\n7G\n", " CONC DESIRED ?",
                {{"Weight", 7}}},
        KeyCase{"ClearIsAnAnswerDuringACalculation", "V\n5CLEAR\n", " UG,MG,G,KG,OZ,LB",
                {{"Mode", modes::kFindVolume}, {"Step", steps::kWtDesired}}},
        KeyCase{"DensityTargetRefused", "H\nX\n", " FIND V,W,DEN ?",
                {{"Step", steps::kFindDensityTarget}, {"OrigConcUnit", 'X'}}},
        KeyCase{"DensityTargetDensity", "H\nDEN\n", " WT DESIRED ?",
                {{"Step", steps::kWtDesired}, {"OrigConcUnit", 'D'}}},
        KeyCase{"DensityTargetVolume", "H\nV\n", " WT DESIRED ?", {{"OrigConcUnit", 'V'}}},
        KeyCase{"DensityTargetWeight", "H\nW\n", " VOL DESIRED ?",
                {{"Step", steps::kVolDesired}, {"OrigConcUnit", 'W'}}},
        KeyCase{"DensityTargetDropsNumber", "H\n5W\n", " VOL DESIRED ?", {{"Volume", -1}}},
        KeyCase{"AfterResultEnterShowsPrompt", "V\n5G\n0.1M\n58.44\n3X\n", " FIND V,W,DIL,CNC",
                {{"Mode", modes::kCommand}, {"Step", steps::kNone}, {"Weight", -1}}},
        KeyCase{"AfterResultTypingAppends", "V\n5G\n0.1M\n58.44\n3", " 855.57837097883ML"},
        KeyCase{"CommaAnswerIsDecimal", "V\n5G\n0,1M\n58,44\n", " 855.5783709788ML"}),
    RowName{});
// clang-format on

// Esc abandons whatever is under way, as CLEAR does at the main prompt: the substance properties
// of finished calculations stay, the answers of the abandoned one go.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Escape, KeyCaseTest,
    ::testing::Values(
        KeyCase{"AtMainPromptChangesNothing", "\x1b", " FIND V,W,DIL,CNC",
                {{"Mode", modes::kCommand}, {"EntryState", entry::kFresh}}},
        KeyCase{"WhileTypingACommand", "VO\x1b", " FIND V,W,DIL,CNC",
                {{"EntryState", entry::kFresh}}},
        KeyCase{"MidCalculation", "V\n5G\n0.1M\n\x1b", " FIND V,W,DIL,CNC",
                {{"Mode", modes::kCommand}, {"Step", steps::kNone}, {"Weight", -1}, {"Conc", -1},
                 {"ConcUnit", 0}}},
        KeyCase{"MidAnswer", "V\n5G\n0.1\x1b", " FIND V,W,DIL,CNC", {{"Weight", -1}}},
        KeyCase{"AfterResult", "V\n5G\n0.1M\n58.44\n\x1b", " FIND V,W,DIL,CNC",
                {{"Mode", modes::kCommand}, {"FormulaWt", 58.44}, {"Volume", -1}}},
        KeyCase{"AfterErrorStartsOver", "W\n1L\n100%\nN\nY\n\x1b" "V\n", " WT DESIRED ?",
                {{"Mode", modes::kFindVolume}, {"Step", steps::kWtDesired}}},
        KeyCase{"DensitiesBackToOne", "H\nV\n5G\n2\n\x1b", " FIND V,W,DIL,CNC",
                {{"OrigDensity", 1}, {"FinalDensity", 1}}}),
    RowName{});
// clang-format on

TEST(Help, QuestionMarkAsksForContentsThenResets) {
  // A question mark at the main prompt has two effects that are checked apart: the hook receives
  // the contents topic, and the dialog is back at its prompt afterwards.
  TCalcDlg calc;
  std::string asked;
  // Set before any key is typed, because the jump is requested while the keys are handled. The
  // string views own no text, so the hook copies both into a string that outlives the call.
  calc.HelpJump = [&](std::string_view file, std::string_view topic) {
    asked = std::string(file) + "|" + std::string(topic);
  };
  Type(calc, "?\n");
  // Joining file and topic with a bar lets one comparison check both. If the hook never ran, the
  // string would still be empty and could not match.
  EXPECT_EQ(asked, std::string(kHelpFile) + "|Contents");
  EXPECT_EQ(Display(calc), " FIND V,W,DIL,CNC");
  EXPECT_EQ(calc.Mode, 0);
}

// The word must stand alone to ask for help: HELPS in the command table goes to the density
// calculation instead. Typing it in lower case also shows that case does not matter here.
TEST(Help, HelpWordAsksForContents) {
  TCalcDlg calc;
  std::string asked;
  calc.HelpJump = [&](std::string_view file, std::string_view topic) {
    asked = std::string(file) + "|" + std::string(topic);
  };
  Type(calc, "help\n");
  EXPECT_EQ(asked, std::string(kHelpFile) + "|Contents");
}

// HelpJump stays unset here, so the request for help has nobody to answer it and the dialog must
// still return to its prompt.
TEST(Help, WithoutHookStillResets) {
  TCalcDlg calc;
  // The letter after the question mark names no command, and the expected prompt is the same as
  // for the question mark alone.
  Type(calc, "?X\n");
  EXPECT_EQ(Display(calc), " FIND V,W,DIL,CNC");
}

// Help is recognised only where a command is expected. V starts a volume calculation that asks for
// the weight, so the next line is read as an answer.
TEST(Help, QuestionMarkAsAnAnswerIsNoHelp) {
  TCalcDlg calc;
  // A flag is enough, since a call with whatever arguments would fail the test.
  bool asked = false;
  calc.HelpJump = [&](std::string_view, std::string_view) { asked = true; };
  Type(calc, "V\n5?\n");
  EXPECT_FALSE(asked);
  // The question mark takes the place of a unit after the 5 and is not a weight unit, so the
  // dialog lists the units it accepts, just as it does for 5CLEAR in the command table.
  EXPECT_EQ(Display(calc), " UG,MG,G,KG,OZ,LB");
}

// Separates what a reset keeps from what it drops: the formula weight of a finished calculation
// stays, the computed volume does not.
TEST(Persistence, PropertiesSurviveTheReset) {
  TCalcDlg calc;
  // The numbers give a round result: 58.44 g at 1 mol/L with a formula weight of 58.44 is 58.44 /
  // (58.44 * 1) = 1 L. The fourth newline completes that answer, and the fifth, on an empty line,
  // leaves the result for the main prompt.
  Type(calc, "V\n58.44G\n1M\n58.44\n\n");
  EXPECT_EQ(calc.Mode, 0);
  // Exact equality works because the typed text and the literal should give the same double, and
  // nothing may recompute the stored value.
  EXPECT_EQ(calc.FormulaWt, 58.44);
  // No density was entered in this run, so 1 is the neutral value and not a kept answer; the
  // DensitiesBackToOne row covers a density of 2 that is set back.
  EXPECT_EQ(calc.FinalDensity, 1.0);
  // -1 marks a quantity with no value, so the 1 L result must be gone before the next calculation
  // starts.
  EXPECT_EQ(calc.Volume, -1.0);
}

}  // namespace
}  // namespace quorvel::testing
