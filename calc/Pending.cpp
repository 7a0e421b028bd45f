// SPDX-License-Identifier: MIT
#include "Pending.h"

#include <array>

namespace quorvel {
namespace {

// The question of each step, indexed by `Step`; step 0 has none.
constexpr std::array<Str, steps::kLast + 1> kStepPrompts = {
    Str::FindVWDilCnc,  Str::WtDesired,    Str::ConcDesired, Str::FormulaWt,  Str::EquivalentWt,
    Str::IonAtomicWt,   Str::AtomsPerMole, Str::VIsSolution, Str::VIsSolvent, Str::DFinalSolution,
    Str::VolDesired,    Str::FDilVol,      Str::FDilConc,    Str::OrigVol,    Str::OrigConc,
    Str::DOrigSolution, Str::FindVWDen,
};

}  // namespace

std::string_view PendingPrompt(const TCalcDlg& calc) {
  if (calc.Step == steps::kNone || calc.Step > steps::kLast) return {};
  // The concentration command asks for the kind alone at the concentration step.
  if (calc.Step == steps::kConcDesired && calc.Mode == modes::kFindConc) {
    return LoadStr(Str::ConcUnits);
  }
  return LoadStr(kStepPrompts[calc.Step]);
}

}  // namespace quorvel
