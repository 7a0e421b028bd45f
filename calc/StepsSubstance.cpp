// SPDX-License-Identifier: MIT
// The substance questions: "FORMULA WT ?", "EQUIVALENT WT ?", "ION ATOMIC WT ?", "ATOMS / MOLE ?".
#include "Arith.h"
#include "Calc.h"
#include "Kinds.h"

namespace quorvel {
void TCalcDlg::StepFormulaWt() {
  if (!TakeNumber(FormulaWt, ReadWhen::EveryAnswer, Str::FormulaWt, steps::kFormulaWt)) return;
  if (ConcUnit == 'I') {
    AskFor(Str::IonAtomicWt, steps::kIonAtomicWt);
    return;
  }
  switch (Mode) {
    case modes::kFindVolume:
      Volume = Store(X(Weight) / (X(Conc) * X(FormulaWt)));
      ShowResult();
      break;
    case modes::kFindWeight:
      Weight = Store(X(Volume) * X(FormulaWt) * X(Conc));
      ShowResult();
      break;
    case modes::kDilution:
      if (OrigConcUnit == 'I') {
        AskFor(Str::IonAtomicWt, steps::kIonAtomicWt);
      } else {
        ConvertAndDilute();
      }
      break;
    case modes::kFindConc:
      Conc = Store(X(Weight) / (X(FormulaWt) * X(Volume)));
      ShowResult();
      break;
    default: break;
  }
}

void TCalcDlg::StepEquivWt() {
  if (!TakeNumber(EquivWt, ReadWhen::EveryAnswer, Str::EquivalentWt, steps::kEquivWt)) return;
  switch (Mode) {
    case modes::kFindVolume:
      Volume = Store(X(Weight) / (X(Conc) * X(EquivWt)));
      ShowResult();
      break;
    case modes::kFindWeight:
      Weight = Store(X(Volume) * X(EquivWt) * X(Conc));
      ShowResult();
      break;
    case modes::kDilution:
      // Between N and M (or I) the conversion needs the formula weight as well.
      if (IsMolarOrIon(ConcUnit) || IsMolarOrIon(OrigConcUnit)) {
        AskFor(Str::FormulaWt, steps::kFormulaWt);
      } else {
        ConvertAndDilute();
      }
      break;
    case modes::kFindConc:
      Conc = Store(X(Weight) / (X(EquivWt) * X(Volume)));
      ShowResult();
      break;
    default: break;
  }
}

void TCalcDlg::StepIonAtomicWt() {
  if (!TakeNumber(IonAtomicWt, ReadWhen::EveryAnswer, Str::IonAtomicWt, steps::kIonAtomicWt))
    return;
  AskFor(Str::AtomsPerMole, steps::kAtomsPerMole);
}

void TCalcDlg::StepAtomsPerMole() {
  if (!TakeNumber(AtomsPerMole, ReadWhen::EveryAnswer, Str::AtomsPerMole, steps::kAtomsPerMole))
    return;
  switch (Mode) {
    case modes::kFindVolume:
    case modes::kFindWeight: AskFor(Str::VIsSolution, steps::kVIsSolution); break;
    case modes::kDilution:
      IonFactor = Store(X(FormulaWt) / (X(AtomsPerMole) * X(IonAtomicWt)));
      ConvertAndDilute();
      break;
    case modes::kFindConc:
      Conc = Store(X(Conc) * X(AtomsPerMole) * X(IonAtomicWt) / X(FormulaWt));
      ShowResult();
      break;
    default: break;
  }
}

}  // namespace quorvel
