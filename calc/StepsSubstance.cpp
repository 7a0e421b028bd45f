// SPDX-License-Identifier: MIT
// The substance questions: "FORMULA WT ?", "EQUIVALENT WT ?", "ION ATOMIC WT ?", "ATOMS / MOLE ?".
#include "Arith.h"
#include "Calc.h"
#include "Kinds.h"
#include "UnitWords.h"

namespace quorvel {
void TCalcDlg::StepFormulaWt() {
  if (!TakeNumber(FormulaWt, ReadWhen::EveryAnswer, Str::FormulaWt, steps::kFormulaWt,
                  MolarMassRefused))
    return;
  if (ConcUnit == 'I') {
    AskFor(Str::IonAtomicWt, steps::kIonAtomicWt);
  } else if (Mode != modes::kDilution) {
    ShowByUnitWeight(FormulaWt);
  } else if (OrigConcUnit == 'I') {
    AskFor(Str::IonAtomicWt, steps::kIonAtomicWt);
  } else {
    ConvertAndDilute();
  }
}

void TCalcDlg::StepEquivWt() {
  if (!TakeNumber(EquivWt, ReadWhen::EveryAnswer, Str::EquivalentWt, steps::kEquivWt,
                  MolarMassRefused))
    return;
  if (Mode != modes::kDilution) {
    ShowByUnitWeight(EquivWt);
  } else if (IsMolarOrIon(ConcUnit) || IsMolarOrIon(OrigConcUnit)) {
    // Between N and M (or I) the conversion needs the formula weight as well.
    AskFor(Str::FormulaWt, steps::kFormulaWt);
  } else {
    ConvertAndDilute();
  }
}

// The molar and the normal answers are the same formulas, by the weight of one mole or of one
// equivalent.
void TCalcDlg::ShowByUnitWeight(double unitWeight) {
  switch (Mode) {
    case modes::kFindVolume: Volume = Store(X(Weight) / (X(Conc) * X(unitWeight))); break;
    case modes::kFindWeight: Weight = Store(X(Volume) * X(unitWeight) * X(Conc)); break;
    case modes::kFindConc: Conc = Store(X(Weight) / (X(unitWeight) * X(Volume))); break;
    default: return;
  }
  ShowResult();
}

void TCalcDlg::StepIonAtomicWt() {
  if (!TakeNumber(IonAtomicWt, ReadWhen::EveryAnswer, Str::IonAtomicWt, steps::kIonAtomicWt,
                  MolarMassRefused))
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
