// SPDX-License-Identifier: MIT
// The substance questions: "FORMULA WT ?", "EQUIVALENT WT ?", "ION ATOMIC WT ?", "ATOMS / MOLE ?".
#include "Arith.h"
#include "Calc.h"

namespace quorvel {
namespace {

bool IsMolarOrIon(char c) { return c == 'M' || c == 'I'; }

}  // namespace

// The common start of the substance and density questions: the number is read at every answer
// (no not-entered test), zero is refused.
// False when the question has been asked again.
bool TCalcDlg::TakeValue(double& field, Str prompt, std::uint8_t step) {
  ReadEntry(field);
  Digits.Clear();
  if (field == 0.0) {
    AskFor(prompt, step);
    field = kNotEntered;
    return false;
  }
  return true;
}

void TCalcDlg::StepFormulaWt() {
  if (!TakeValue(FormulaWt, Str::FormulaWt, steps::kFormulaWt)) return;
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
  if (!TakeValue(EquivWt, Str::EquivalentWt, steps::kEquivWt)) return;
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
  if (!TakeValue(IonAtomicWt, Str::IonAtomicWt, steps::kIonAtomicWt)) return;
  AskFor(Str::AtomsPerMole, steps::kAtomsPerMole);
}

void TCalcDlg::StepAtomsPerMole() {
  if (!TakeValue(AtomsPerMole, Str::AtomsPerMole, steps::kAtomsPerMole)) return;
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
