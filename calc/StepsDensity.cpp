// SPDX-License-Identifier: MIT
// The density command's choice "FIND V,W,DEN ?" and the density questions "D FINAL SOLUTION" and
// "D ORIG SOLUTION", with the formulas that tie a concentration by weight to a volume.
#include "Arith.h"
#include "Calc.h"
#include "Kinds.h"
#include "UnitWords.h"

namespace quorvel {

void TCalcDlg::StepFindDensityTarget() {
  Digits.Clear();
  // OrigConcUnit holds the sought quantity here, not a concentration kind; the later steps and
  // ShowResult branch on it.
  OrigConcUnit = FirstLetter();
  switch (OrigConcUnit) {
    case 'D':
    case 'V': AskFor(Str::WtDesired, steps::kWtDesired); break;
    case 'W': AskFor(Str::VolDesired, steps::kVolDesired); break;
    default: AskFor(Str::FindVWDen, steps::kFindDensityTarget); break;
  }
}

void TCalcDlg::StepFinalDensity() {
  // FinalDensity starts at 1.0 rather than at the not-entered mark, so it is read at every answer;
  // an empty answer reads as 0 and is asked again.
  if (!TakeNumber(FinalDensity, ReadWhen::EveryAnswer, Str::DFinalSolution, steps::kFinalDensity,
                  DensityRefused))
    return;
  switch (Mode) {
    case modes::kFindVolume:
      // Conc is in percent by now, even for the ppm kinds: 10 g at 5 percent and density 1 need 10
      // / (1 * 5 * 10) = 0.2 L.
      Volume = Store(X(Weight) / (X(FinalDensity) * X(Conc) * X(Ten)));
      if (ConcUnit == 'I') {
        // Conc counts the ion alone but Weight the whole compound, so the volume shrinks by the
        // ion's share of the formula weight.
        Volume = Store(X(Volume) * X(IonAtomicWt) * X(AtomsPerMole) / X(FormulaWt));
      }
      ShowResult();
      break;
    case modes::kFindWeight:
      Weight = Store(X(Conc) * X(Volume) * X(FinalDensity) * X(Ten));
      if (ConcUnit == 'I') {
        Weight = Store(X(Weight) * X(FormulaWt) / (X(AtomsPerMole) * X(IonAtomicWt)));
      }
      ShowResult();
      break;
    case modes::kFindConc:
      Conc = Store(X(Weight) / (X(Volume) * X(FinalDensity) * X(Ten)));  // percent
      if (IsPpm(ConcUnit)) Conc = Store(X(Conc) * X(TenThousand));
      if (ConcUnit == 'I') {
        AskFor(Str::FormulaWt, steps::kFormulaWt);  // the ion ppm follows at "ATOMS / MOLE ?"
      } else {
        ShowResult();
      }
      break;
    case modes::kDilution:
      if (FindDilConc) {
        // Both concentrations are of one kind, so ppm needs no scaling: 0.1 L at 10 and density
        // 1.2, brought to 0.5 L at density 1, gives 2.4.
        Conc = Store(X(OrigConc) * X(OrigDensity) * X(OrigVolume) / (X(Volume) * X(FinalDensity)));
        ShowResult();
      } else {
        AskPropertyForKinds();
      }
      break;
    default: break;
  }
}

void TCalcDlg::StepOrigDensity() {
  if (!TakeNumber(OrigDensity, ReadWhen::EveryAnswer, Str::DOrigSolution, steps::kOrigDensity,
                  DensityRefused))
    return;
  if (Mode == modes::kDensity) {
    if (OrigConcUnit == 'W') {
      // 0.5 L at density 1.2 weighs 0.5 * 1.2 * 1000 = 600 g; the volume formula below is the
      // inverse.
      Weight = Store(X(Volume) * X(OrigDensity) * X(Thousand));
    } else if (OrigConcUnit == 'V') {
      Volume = Store(X(Weight) / (X(OrigDensity) * X(Thousand)));
    }
    ShowResult();
  } else if (Mode == modes::kDilution) {
    if (FindDilConc || IsByWeight(ConcUnit)) {
      AskFor(Str::DFinalSolution, steps::kFinalDensity);
    } else {
      AskPropertyForKinds();
    }
  }
}

}  // namespace quorvel
