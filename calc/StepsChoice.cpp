// SPDX-License-Identifier: MIT
// The yes/no questions: what a volume means ("V=SOLUTION Y/N", "V=SOLVENT Y/N") and what a
// dilution finds ("F DIL VOL Y/N", "F DIL CONC Y/N"). 'N' at one question of a pair asks the
// other; anything but 'Y' or 'N' asks the same question again.
#include "Arith.h"
#include "Calc.h"

namespace quorvel {

void TCalcDlg::StepVIsSolution() {
  Digits.Clear();
  switch (FirstLetter()) {
    case 'Y': AskFor(Str::DFinalSolution, steps::kFinalDensity); break;
    case 'N': AskFor(Str::VIsSolvent, steps::kVIsSolvent); break;
    default: AskFor(Str::VIsSolution, steps::kVIsSolution); break;
  }
}

void TCalcDlg::StepVIsSolvent() {
  Digits.Clear();
  switch (FirstLetter()) {
    case 'Y': break;
    case 'N': AskFor(Str::VIsSolution, steps::kVIsSolution); return;
    default: AskFor(Str::VIsSolvent, steps::kVIsSolvent); return;
  }
  // The solvent weighs 1000 g per litre; Conc is grams of solute in 100 g of solution.
  double conc = Conc;
  if (ConcUnit == 'I') {
    conc = Store(X(Conc) * X(FormulaWt) / (X(IonAtomicWt) * X(AtomsPerMole)));
  }
  // The converted value is kept only together with a result: were it stored before a formula
  // that faults, the next 'Y' would convert it a second time.
  if (Mode == modes::kFindVolume) {
    Volume = Store((xconst::kHundred - X(conc)) * X(Weight) / (X(conc) * X(Thousand)));
  } else if (Mode == modes::kFindWeight) {
    Weight = Store(X(Volume) * X(conc) * X(Thousand) / (xconst::kHundred - X(conc)));
  }
  Conc = conc;
  ShowResult();
}

void TCalcDlg::StepFindDilVol() {
  Digits.Clear();
  switch (FirstLetter()) {
    case 'Y':
      FindDilConc = false;
      AskFor(Str::VolDesired, steps::kVolDesired);
      break;
    case 'N': AskFor(Str::FDilConc, steps::kFindDilConc); break;
    default: AskFor(Str::FDilVol, steps::kFindDilVol); break;
  }
}

void TCalcDlg::StepFindDilConc() {
  Digits.Clear();
  switch (FirstLetter()) {
    case 'Y':
      FindDilConc = true;
      AskFor(Str::OrigVol, steps::kOrigVol);
      break;
    case 'N': AskFor(Str::FDilVol, steps::kFindDilVol); break;
    default: AskFor(Str::FDilConc, steps::kFindDilConc); break;
  }
}

}  // namespace quorvel
