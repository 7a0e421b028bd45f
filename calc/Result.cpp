// SPDX-License-Identifier: MIT
// Result presentation: pick the answer of the running command, label it, scale it, show it.
#include <array>

#include "Arith.h"
#include "Calc.h"

namespace quorvel {
namespace {

struct KindLabel {
  char Kind;
  std::string_view Label;
};

constexpr std::array<KindLabel, 6> kKindLabels = {{
    {'M', "M"},
    {'N', "N"},
    {'%', "%"},
    {'W', "W/V%"},
    {'P', "PPM"},
    {'I', "IPPM"},
}};

// The label of a concentration kind; a kind that is not set has none.
std::string_view ConcLabel(char kind) {
  for (const KindLabel& row : kKindLabels) {
    if (row.Kind == kind) return row.Label;
  }
  return {};
}

// A weight or volume below 1 is brought up by a thousand, at most twice, each step naming its
// unit; every new value is stored before the next test.
void ScaleUp(double& value, double thousand, ShortString<30>& letters, std::string_view milli,
             std::string_view micro) {
  for (std::string_view label : {milli, micro}) {
    if (value < 1) {
      value = Store(X(value) * X(thousand));
      letters.Assign(label);
    }
  }
}

}  // namespace

void TCalcDlg::ShowResult() {
  const bool density = Mode == modes::kDensity;
  const bool dilution = Mode == modes::kDilution;
  if (density && OrigConcUnit == 'D') {
    Letters.Assign("DENSITY");
    ShowNumber(FinalDensity);
  } else if (Mode == modes::kFindWeight || (density && OrigConcUnit == 'W')) {
    Letters.Assign("G");
    if (!(Weight < Thousand)) {
      Weight = Store(X(Weight) / X(Thousand));
      Letters.Assign("KG");
    }
    ScaleUp(Weight, Thousand, Letters, "MG", "UG");
    ShowNumber(Weight);
  } else if (Mode == modes::kFindConc || (dilution && FindDilConc)) {
    Letters.Assign(ConcLabel(ConcUnit));
    ShowNumber(Conc);
  } else if (Mode == modes::kFindVolume || (dilution && !FindDilConc) ||
             (density && OrigConcUnit == 'V')) {
    Letters.Assign("L");
    ScaleUp(Volume, Thousand, Letters, "ML", "UL");
    ShowNumber(Volume);
  }
  EntryState = entry::kEditing;
  Mode = modes::kResultShown;
  Step = steps::kNone;
  ConcUnit = '\0';
  OrigConcUnit = '\0';
}

}  // namespace quorvel
