// SPDX-License-Identifier: MIT
// The dilution between two different kinds: bring both concentrations to one kind, then compute
// the volume of stock solution that makes the desired volume.
#include <array>

#include "Arith.h"
#include "Calc.h"
#include "Kinds.h"

namespace quorvel {
namespace {

// A factor of a conversion formula: a state field, or a constant when `field` is null.
struct Operand {
  double TCalcDlg::*Field = nullptr;
  Extended Constant{};
};

constexpr Operand F(double TCalcDlg::*field) {
  return {field, {}};
}
constexpr Operand kTenth{nullptr, xconst::kOneTenth};

// target := a × b [× c] [÷ divisor], left to right; an absent operand has neither field nor value.
struct PairRule {
  char Conc;  // ConcUnit
  char Orig;  // OrigConcUnit
  double TCalcDlg::*Target;
  Operand A, B, C, Divisor;
};

using T = TCalcDlg;
// A percent concentration is converted with the density of its own solution; between M and N the
// molar one becomes normal; M and N become W.
constexpr std::array<PairRule, 12> kPairRules = {{
    {'M', 'N', &T::Conc, F(&T::Conc), F(&T::FormulaWt), {}, F(&T::EquivWt)},
    {'M', 'W', &T::Conc, F(&T::Conc), F(&T::FormulaWt), kTenth, {}},
    {'M', '%', &T::OrigConc, F(&T::OrigConc), F(&T::OrigDensity), F(&T::Ten), F(&T::FormulaWt)},
    {'N', 'M', &T::OrigConc, F(&T::OrigConc), F(&T::FormulaWt), {}, F(&T::EquivWt)},
    {'N', 'W', &T::Conc, F(&T::Conc), F(&T::EquivWt), kTenth, {}},
    {'N', '%', &T::OrigConc, F(&T::OrigConc), F(&T::OrigDensity), F(&T::Ten), F(&T::EquivWt)},
    {'W', 'M', &T::OrigConc, F(&T::FormulaWt), F(&T::OrigConc), kTenth, {}},
    {'W', 'N', &T::OrigConc, F(&T::OrigConc), F(&T::EquivWt), kTenth, {}},
    {'W', '%', &T::OrigConc, F(&T::OrigConc), F(&T::OrigDensity), {}, {}},
    {'%', 'M', &T::Conc, F(&T::Conc), F(&T::FinalDensity), F(&T::Ten), F(&T::FormulaWt)},
    {'%', 'N', &T::Conc, F(&T::Conc), F(&T::FinalDensity), F(&T::Ten), F(&T::EquivWt)},
    {'%', 'W', &T::Conc, F(&T::Conc), F(&T::FinalDensity), {}, {}},
}};

bool Present(const Operand& op) {
  return op.Field != nullptr || !op.Constant.IsZero();
}

Extended Value(const TCalcDlg& calc, const Operand& op) {
  return op.Field != nullptr ? X(calc.*op.Field) : op.Constant;
}

double Evaluate(const TCalcDlg& calc, const PairRule& rule) {
  Extended x = Value(calc, rule.A) * Value(calc, rule.B);
  if (Present(rule.C)) x = x * Value(calc, rule.C);
  if (Present(rule.Divisor)) x = x / Value(calc, rule.Divisor);
  return Store(x);
}

}  // namespace

void TCalcDlg::ConvertAndDilute() {
  // Ion ppm to ppm of the compound, then ppm to percent.
  if (ConcUnit == 'I') Conc = Store(X(Conc) * X(IonFactor));
  if (OrigConcUnit == 'I') OrigConc = Store(X(OrigConc) * X(IonFactor));
  if (IsPpm(ConcUnit)) {
    Conc = Store(X(Conc) / X(TenThousand));
    ConcUnit = '%';
  }
  if (IsPpm(OrigConcUnit)) {
    OrigConc = Store(X(OrigConc) / X(TenThousand));
    OrigConcUnit = '%';
  }
  for (const PairRule& rule : kPairRules) {
    if (rule.Conc == ConcUnit && rule.Orig == OrigConcUnit) {
      this->*rule.Target = Evaluate(*this, rule);
      break;
    }
  }
  if (ConcUnit == '%' && OrigConcUnit == '%') {
    DiluteByWeight();
    return;
  }
  Volume = Store(X(Conc) * X(Volume) / X(OrigConc));
  ShowResult();
}

// The dilution volume once the densities are known: the same kind is diluted at once; otherwise
// the substance properties that the pair of kinds needs are asked before the conversion.
void TCalcDlg::AskPropertyForKinds() {
  if (ConcUnit == OrigConcUnit) {
    DiluteByWeight();
  } else if (ConcUnit == 'N' || OrigConcUnit == 'N') {
    AskFor(Str::EquivalentWt, steps::kEquivWt);
  } else if (IsMolarOrIon(ConcUnit) || IsMolarOrIon(OrigConcUnit)) {
    AskFor(Str::FormulaWt, steps::kFormulaWt);
  } else {
    ConvertAndDilute();
  }
}

// Two concentrations of one kind by weight: the masses of solution, not the volumes, carry it.
void TCalcDlg::DiluteByWeight() {
  Volume = Store(X(Conc) * X(FinalDensity) * X(Volume) / (X(OrigConc) * X(OrigDensity)));
  ShowResult();
}

}  // namespace quorvel
