// SPDX-License-Identifier: MIT
// The yes/no questions: what a volume means ("V=SOLUTION Y/N", "V=SOLVENT Y/N") and what a
// dilution finds ("F DIL VOL Y/N", "F DIL CONC Y/N"). 'N' at one question of a pair asks the
// other; anything but 'Y' or 'N' asks the same question again.
#include "Arith.h"
#include "Calc.h"

namespace quorvel {

void TCalcDlg::StepVIsSolution() {
  if (!AnswerYesNo(Str::VIsSolution, steps::kVIsSolution, Str::VIsSolvent, steps::kVIsSolvent)) {
    return;
  }
  AskFor(Str::DFinalSolution, steps::kFinalDensity);
}

void TCalcDlg::StepVIsSolvent() {
  if (!AnswerYesNo(Str::VIsSolvent, steps::kVIsSolvent, Str::VIsSolution, steps::kVIsSolution)) {
    return;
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
  if (!AnswerYesNo(Str::FDilVol, steps::kFindDilVol, Str::FDilConc, steps::kFindDilConc)) return;
  FindDilConc = false;
  AskFor(Str::VolDesired, steps::kVolDesired);
}

void TCalcDlg::StepFindDilConc() {
  if (!AnswerYesNo(Str::FDilConc, steps::kFindDilConc, Str::FDilVol, steps::kFindDilVol)) return;
  FindDilConc = true;
  AskFor(Str::OrigVol, steps::kOrigVol);
}

}  // namespace quorvel
