// SPDX-License-Identifier: MIT
// The state's shared operations: reset, the error display, the first letter, asking a question.
#include "Arith.h"
#include "Calc.h"
#include "UnitWords.h"

namespace quorvel {

TCalcDlg::TCalcDlg() {
  ResetCalculator();
  ComposeDisplay();
}

void TCalcDlg::ResetCalculator() {
  EntryState = entry::kFresh;
  Mode = modes::kCommand;
  FindDilConc = false;
  Step = steps::kNone;
  Letters.Assign(LoadStr(Str::FindVWDilCnc));
  Digits.Clear();
  Sign = ' ';
  ConcUnit = '\0';
  Ten = 10.0;
  Thousand = 1000.0;
  TenThousand = Store(X(Thousand) * X(Ten));
  Million = Store(X(Thousand) * X(Thousand));
  Weight = kNotEntered;
  Conc = kNotEntered;
  Volume = kNotEntered;
  OrigConc = kNotEntered;
  FinalDensity = 1.0;
  OrigDensity = 1.0;
}

void TCalcDlg::ShowError() {
  EntryState = entry::kError;
  Mode = modes::kCommand;
  Step = steps::kNone;
  Digits.Assign(LoadStr(Str::Error));
  Sign = ' ';
  ConcUnit = '\0';
  Weight = kNotEntered;
  Conc = kNotEntered;
}

char TCalcDlg::FirstLetter() const {
  return Letters.empty() ? '\0' : Letters[0];
}

void TCalcDlg::AskFor(std::string_view text, std::uint8_t step) {
  Letters.Assign(text);
  Asked.Assign(text);
  Step = step;
}

// The common start of the number questions: read the typed number (the weight, volume and
// concentration questions only while their field is not entered, or when the answer has a number
// of its own), empty Digits, refuse zero, and a unit that `refused` names, by asking again with
// the field back at not entered. False when the question was asked again.
bool TCalcDlg::TakeNumber(double& field, ReadWhen when, Str prompt, std::uint8_t step,
                          UnitRefused refused) {
  if (when == ReadWhen::EveryAnswer || ReadsNumberInto(field)) ReadEntry(field);
  Digits.Clear();
  if (field == 0.0 || (refused != nullptr && refused(UnitLetters()))) {
    AskFor(prompt, step);
    field = kNotEntered;
    return false;
  }
  return true;
}

// The common start of the yes/no questions: digits are dropped; 'N' asks the other question of
// the pair, anything but 'Y' asks this one again. True for 'Y'.
bool TCalcDlg::AnswerYesNo(Str prompt, std::uint8_t step, Str otherPrompt, std::uint8_t otherStep) {
  Digits.Clear();
  switch (FirstLetter()) {
    case 'Y': return true;
    case 'N': AskFor(otherPrompt, otherStep); return false;
    default: AskFor(prompt, step); return false;
  }
}

// A number kept from an answer whose unit was refused stands while the letters alone answer the
// list; a number typed again replaces it, since it is what the user now means.
bool TCalcDlg::ReadsNumberInto(double field) const {
  return field == kNotEntered || OwnDigits;
}

}  // namespace quorvel
