// SPDX-License-Identifier: MIT
// The density questions and the formulas of the kinds by weight.
#include "KeyCase.h"

namespace quorvel::testing {
namespace {

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Densities, KeyCaseTest,
    ::testing::Values(
        KeyCase{"ZeroAsksAgain", "V\n10G\n10%\nY\n0\n", " D FINAL SOLUTION",
                {{"FinalDensity", -1}, {"Step", steps::kFinalDensity}}},
        KeyCase{"AfterZeroReadFresh", "V\n10G\n10%\nY\n0\n1.07\n", " 93.4579439252ML"},
        KeyCase{"VolumeOfSolution", "V\n10G\n10%\nY\n1.07\n", " 93.4579439252ML"},
        KeyCase{"WeightOfSolution", "W\n1L\n10%\nY\n1.07\n", " 107G"},
        KeyCase{"WeightOfSolutionIon", "W\n1L\n1000I\n58.44\n35.45\n1\nY\n1\n", " 1.6485190409G"},
        KeyCase{"VolumeOfSolutionIon", "V\n1G\n1000I\n58.44\n35.45\n1\nY\n1\n", " 606.605065024ML"},
        KeyCase{"ConcPercent", "C\n1G\n1L\n%\n1\n", " 0.1%", {{"Conc", 0.1}}},
        KeyCase{"ConcPpm", "C\n1G\n1L\nP\n1\n", " 1000PPM"},
        KeyCase{"ConcIonAsksFormulaWt", "C\n1G\n1L\nI\n1\n", " FORMULA WT ?",
                {{"Conc", 1000}, {"Mode", modes::kFindConc}}},
        KeyCase{"DensityCommandWeight", "H\nW\n2L\n1.2\n", " 2.4KG", {{"Weight", 2.4}}},
        KeyCase{"DensityCommandVolume", "H\nV\n500G\n1.25\n", " 400ML"},
        KeyCase{"StockZeroAsksAgain", "H\nV\n500G\n0\n", " D ORIG SOLUTION",
                {{"OrigDensity", -1}}},
        KeyCase{"DilutionConcPercent", "D\nN\nY\n0.1L\n37%\n1L\n1.18\n1.02\n", " 4.2803921569%"},
        KeyCase{"DilutionPercentStockMolarDesired", "D\nY\n1L\n1M\n10%\n1.2\n", " FORMULA WT ?"},
        KeyCase{"DilutionMolarStockPercentDesired", "D\nY\n1L\n1%\n1M\n1.05\n", " FORMULA WT ?"},
        KeyCase{"DilutionNormalStockPercentDesired", "D\nY\n1L\n1%\n1N\n1.05\n",
                " EQUIVALENT WT ?"},
        KeyCase{"DilutionPpmStockPercentDesired", "D\nY\n1L\n1%\n10000P\n1\n1\n", " 1L"}),
    RowName{});

// The same kind by weight: the stock's density is asked first, then the final one.
INSTANTIATE_TEST_SUITE_P(
    Densities, DialogueTest,
    ::testing::Values(
        DialogueCase{"DilutionVolumeSameKindPercent", "D\nY\n1L\n10%\n37%\n1.18\n1.07\n",
                     {" F DIL VOL Y/N", " VOL DESIRED ?", " CONC DESIRED ?", " ORIG CONC ?",
                      " D ORIG SOLUTION", " D FINAL SOLUTION", " 245.0755840586ML"},
                     {{"OrigDensity", 1.18}, {"FinalDensity", 1.07}}}),
    RowName{});
// clang-format on

}  // namespace
}  // namespace quorvel::testing
