// SPDX-License-Identifier: MIT
// The concentration questions: "CONC DESIRED ?" (also "CONC. UNITS ?") and "ORIG CONC ?".
#include "Arith.h"
#include "Calc.h"
#include "Kinds.h"
#include "UnitWords.h"

namespace quorvel {
namespace {

// An answer's kind is taken unless it is refused; then a word's divisor scales the number held in
// `field`, before anything else is done with it.
bool AcceptKind(const ConcReading& reading, double& field) {
  if (reading.Refused || !IsKind(reading.Letter)) return false;
  if (reading.Divisor != 1.0) field = Store(X(field) / X(reading.Divisor));
  return true;
}

}  // namespace

void TCalcDlg::StepConcDesired() {
  if (ReadsNumberInto(Conc)) ReadEntry(Conc);
  Digits.Clear();
  const ConcReading reading = ReadConcWord(UnitLetters());
  ConcUnit = reading.Letter;
  // Every path of the volume command divides by the desired concentration: a 0 here would trap
  // the user in a division error that no answer can leave, so it is refused like other zeros.
  if (Mode == modes::kFindVolume && Conc == 0.0) {
    AskFor(Str::ConcDesired, steps::kConcDesired);
    Conc = kNotEntered;
    return;
  }
  if (!AcceptKind(reading, Conc)) {
    AskFor(Str::ConcKinds, steps::kConcDesired);
    return;
  }
  if (Mode == modes::kDilution) {
    AskFor(Str::OrigConc, steps::kOrigConc);
    return;
  }
  const bool volumeOrWeight = Mode == modes::kFindVolume || Mode == modes::kFindWeight;
  switch (ConcUnit) {
    case '%':
    case 'P':
      if (!volumeOrWeight) {
        AskFor(Str::DFinalSolution, steps::kFinalDensity);
        break;
      }
      if (ConcUnit == 'P') Conc = Store(X(Conc) / X(TenThousand));
      AskFor(Str::VIsSolution, steps::kVIsSolution);
      break;
    case 'I':
      if (!volumeOrWeight) {
        AskFor(Str::DFinalSolution, steps::kFinalDensity);
        break;
      }
      Conc = Store(X(Conc) / X(TenThousand));
      AskFor(Str::FormulaWt, steps::kFormulaWt);
      break;
    case 'M': AskFor(Str::FormulaWt, steps::kFormulaWt); break;
    case 'N': AskFor(Str::EquivalentWt, steps::kEquivWt); break;
    case 'W':
      if (Mode == modes::kFindVolume) {
        Volume = Store(X(Weight) / (X(Conc) * X(Ten)));
      } else if (Mode == modes::kFindWeight) {
        Weight = Store((X(Conc) * X(Ten)) * X(Volume));
      } else {
        Conc = Store(X(Weight) / (X(Volume) * X(Ten)));
      }
      ShowResult();
      break;
    default: break;
  }
}

void TCalcDlg::StepOrigConc() {
  if (!TakeNumber(OrigConc, ReadWhen::NotEntered, Str::OrigConc, steps::kOrigConc)) return;
  const ConcReading reading = ReadConcWord(UnitLetters());
  OrigConcUnit = reading.Letter;
  if (!AcceptKind(reading, OrigConc)) {
    AskFor(Str::ConcKinds, steps::kOrigConc);
    return;
  }
  if (FindDilConc) {
    ConcUnit = OrigConcUnit;  // the result is given in the stock's kind
    AskFor(Str::VolDesired, steps::kVolDesired);
    return;
  }
  const bool sameKind = ConcUnit == OrigConcUnit;
  if (sameKind && IsByVolume(ConcUnit)) {
    Volume = Store((X(Conc) * X(Volume)) / X(OrigConc));
    ShowResult();
  } else if (IsByWeight(OrigConcUnit)) {
    AskFor(Str::DOrigSolution, steps::kOrigDensity);
  } else if (IsByWeight(ConcUnit)) {
    AskFor(Str::DFinalSolution, steps::kFinalDensity);
  } else if (ConcUnit == 'N' || OrigConcUnit == 'N') {
    AskFor(Str::EquivalentWt, steps::kEquivWt);
  } else {
    AskFor(Str::FormulaWt, steps::kFormulaWt);
  }
}

}  // namespace quorvel
