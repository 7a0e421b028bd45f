// SPDX-License-Identifier: MIT
// What an accepted Enter does: select a command, answer the pending question, or start over.
#include <array>

#include "Calc.h"

namespace quorvel {
namespace {

using Handler = void (TCalcDlg::*)();

// Indexed by Step; the step number alone chooses the handler.
constexpr std::array<Handler, steps::kLast + 1> kStepHandlers = {
    nullptr,
    &TCalcDlg::StepWtDesired,
    &TCalcDlg::StepConcDesired,
    &TCalcDlg::StepFormulaWt,
    &TCalcDlg::StepEquivWt,
    &TCalcDlg::StepIonAtomicWt,
    &TCalcDlg::StepAtomsPerMole,
    &TCalcDlg::StepVIsSolution,
    &TCalcDlg::StepVIsSolvent,
    &TCalcDlg::StepFinalDensity,
    &TCalcDlg::StepVolDesired,
    &TCalcDlg::StepFindDilVol,
    &TCalcDlg::StepFindDilConc,
    &TCalcDlg::StepOrigVol,
    &TCalcDlg::StepOrigConc,
    &TCalcDlg::StepOrigDensity,
    &TCalcDlg::StepFindDensityTarget,
};

struct Command {
  char Letter;
  std::uint8_t Mode;
  Str Prompt;
  std::uint8_t Step;
};

// C and V open with the same question and step, so from there on only Mode tells the two commands
// apart.
constexpr std::array<Command, 5> kCommands = {{
    {'C', modes::kFindConc, Str::WtDesired, steps::kWtDesired},
    {'D', modes::kDilution, Str::FDilVol, steps::kFindDilVol},
    {'H', modes::kDensity, Str::FindVWDen, steps::kFindDensityTarget},
    {'V', modes::kFindVolume, Str::WtDesired, steps::kWtDesired},
    {'W', modes::kFindWeight, Str::VolDesired, steps::kVolDesired},
}};

}  // namespace

void TCalcDlg::KeyEnter() {
  if (EntryState != entry::kEditing) return;
  EntryState = entry::kFresh;
  if (Mode == modes::kCommand) {
    SelectCommand();
  } else if (Mode >= modes::kFindVolume && Mode <= modes::kDensity) {
    if (NumberBroken()) {
      AskAgain();  // two numbers typed as one: neither is read
    } else if (Step >= 1 && Step <= steps::kLast) {
      (this->*kStepHandlers[Step])();
    }
  } else if (Mode == modes::kResultShown) {
    ResetCalculator();
    AskFor(Str::FindVWDilCnc, steps::kNone);
  }
}

void TCalcDlg::SelectCommand() {
  // The command's first letter decides, but for the two words that it would misread: HELP would
  // start the density command (H) and DENSITY the dilution (D).
  if (Letters.View().starts_with("DEN")) {
    Mode = modes::kDensity;
    AskFor(Str::FindVWDen, steps::kFindDensityTarget);
    return;
  }
  const char first = Letters == "HELP" ? '?' : FirstLetter();
  if (first == '?') {
    if (HelpJump) HelpJump(kHelpFile, kHelpContents);
    ResetCalculator();
    return;
  }
  if (first == 'C' && Letters == "CLEAR") {
    ResetCalculator();
    return;
  }
  for (const Command& command : kCommands) {
    if (command.Letter == first) {
      Mode = command.Mode;
      AskFor(command.Prompt, command.Step);
      return;
    }
  }
  ResetCalculator();
}

}  // namespace quorvel
