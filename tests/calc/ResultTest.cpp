// SPDX-License-Identifier: MIT
// Result labels and scaling, and the ERROR display.
#include "KeyCase.h"

namespace quorvel::testing {
namespace {

// One finished calculation, described by its state instead of by keys. Mode, Target and FindConc
// together choose the quantity shown: mode 3 shows a volume, or a concentration when FindConc is
// set, and mode 5 follows Target. Kind supplies the label of a concentration.
struct ResultCase {
  const char* Name;
  std::uint8_t Mode;
  char Target;  // OrigConcUnit: the density command's target
  char Kind;    // ConcUnit
  bool FindConc;
  double Value;  // into Weight, Volume, Conc or FinalDensity as the case shows it
  const char* Display;
};

class ResultTest : public ::testing::TestWithParam<ResultCase> {};

// Weights and volumes are scaled to a fitting unit, densities and concentrations are not. Grams
// from 1000 up are divided once, so 2500000 shows as 2500KG. Zero and negative amounts take the
// smallest unit: -5 g becomes -5000000UG. The limit applies after scaling: 1e18 g is 1e15 kg,
// hence ERROR with its KG label.
TEST_P(ResultTest, LabelsAndScales) {
  const ResultCase& row = GetParam();
  TCalcDlg calc;
  calc.Mode = row.Mode;
  calc.Step = 3;
  calc.OrigConcUnit = row.Target;
  calc.ConcUnit = row.Kind;
  calc.FindDilConc = row.FindConc;
  // All four quantities get the value, so a row need not say which of them its mode reads.
  calc.Weight = calc.Volume = calc.Conc = calc.FinalDensity = row.Value;
  calc.ShowResult();
  calc.SpeedButton1Click(" ");  // no key: only composes the line
  EXPECT_EQ(Display(calc), row.Display);
  EXPECT_EQ(calc.Mode, modes::kResultShown);
  EXPECT_EQ(calc.Step, steps::kNone);
  // Holds for the ERROR rows too, although ShowNumber by itself leaves kError behind.
  EXPECT_EQ(calc.EntryState, entry::kEditing);
  // The label of a concentration comes from ConcUnit, so the kinds may be cleared only after it
  // has been chosen.
  EXPECT_EQ(calc.ConcUnit, '\0');
  EXPECT_EQ(calc.OrigConcUnit, '\0');
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultTest,
    ::testing::Values(
        ResultCase{"Kilogram", 2, 0, 0, false, 1000, " 1KG"},
        ResultCase{"JustBelowKilogram", 2, 0, 0, false, 999.9, " 999.9G"},
        ResultCase{"KilogramsDivideOnce", 2, 0, 0, false, 2500000, " 2500KG"},
        ResultCase{"Milligram", 2, 0, 0, false, 0.5, " 500MG"},
        ResultCase{"Microgram", 2, 0, 0, false, 0.0005, " 500UG"},
        ResultCase{"FractionOfMicrogram", 2, 0, 0, false, 0.0000005, " 0.5UG"},
        ResultCase{"ZeroWeight", 2, 0, 0, false, 0, " 0UG"},
        ResultCase{"NegativeWeight", 2, 0, 0, false, -5, "-5000000UG"},
        ResultCase{"DensityCommandWeight", 5, 'W', 0, false, 2400, " 2.4KG"},
        ResultCase{"WeightOfAnExaGramIsError", 2, 0, 0, false, 1e18, " ERRORKG"},
        ResultCase{"Litre", 1, 0, 0, false, 1, " 1L"},
        ResultCase{"Millilitre", 1, 0, 0, false, 0.25, " 250ML"},
        ResultCase{"Microlitre", 1, 0, 0, false, 0.00025, " 250UL"},
        ResultCase{"ManyLitresStayLitres", 1, 0, 0, false, 5000, " 5000L"},
        ResultCase{"ZeroVolume", 1, 0, 0, false, 0, " 0UL"},
        ResultCase{"NegativeVolume", 1, 0, 0, false, -0.5, "-500000UL"},
        ResultCase{"HugeVolumeIsError", 1, 0, 0, false, 1e15, " ERRORL"},
        ResultCase{"DilutionVolume", 3, 0, 'M', false, 0.25, " 250ML"},
        ResultCase{"DensityCommandVolume", 5, 'V', 0, false, 0.4, " 400ML"},
        ResultCase{"Density", 5, 'D', 0, false, 1.25, " 1.25DENSITY"},
        ResultCase{"DensityNotScaled", 5, 'D', 0, false, 0.0005, " 0.0005DENSITY"},
        ResultCase{"Molar", 4, 0, 'M', false, 0.5, " 0.5M"},
        ResultCase{"Normal", 4, 0, 'N', false, 0.5, " 0.5N"},
        ResultCase{"Percent", 4, 0, '%', false, 0.5, " 0.5%"},
        ResultCase{"WeightPerVolume", 4, 0, 'W', false, 0.5, " 0.5W/V%"},
        ResultCase{"Ppm", 4, 0, 'P', false, 0.5, " 0.5PPM"},
        ResultCase{"IonPpm", 4, 0, 'I', false, 0.5, " 0.5IPPM"},
        ResultCase{"DilutionConcentration", 3, 0, 'M', true, 0.2, " 0.2M"}),
    RowName{});
// clang-format on

TEST(Result, InResultModeLeavesTheDisplayAlone) {
  TCalcDlg calc;
  Type(calc, "V\n5G\n0.1M\n58.44\n");
  // Mode is already kResultShown, which names no quantity as modes 1 to 5 do, so this second call
  // has nothing to show.
  calc.ShowResult();
  EXPECT_EQ(calc.Letters.View(), "ML");
  EXPECT_EQ(calc.Digits.View(), "855.5783709788");
  EXPECT_EQ(calc.Mode, modes::kResultShown);
}

TEST(Result, ErrorDisplayThenEnterStartsOver) {
  TCalcDlg calc;
  // About 1e18 g at a tiny weight per volume needs far more than 1e15 litres, so the volume cannot
  // be displayed.
  Type(calc, "V\n999999999999999KG\n0.0000000000001WV\n");
  EXPECT_EQ(Display(calc), " ERRORL");
  EXPECT_EQ(calc.Mode, modes::kResultShown);
  EXPECT_EQ(calc.EntryState, entry::kEditing);
  // One Enter is enough to reach the main prompt, as the error counts as a shown result.
  Type(calc, "\n");
  EXPECT_EQ(Display(calc), " FIND V,W,DIL,CNC");
}

}  // namespace
}  // namespace quorvel::testing
