// SPDX-License-Identifier: MIT
// Formula weight, equivalent weight, ion atomic weight and atoms per mole.
#include "KeyCase.h"

namespace quorvel::testing {
namespace {

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Properties, KeyCaseTest,
    ::testing::Values(
        KeyCase{"OverviewExample", "V\n5G\n0.1M\n58.44\n", " 855.5783709788ML"},
        KeyCase{"ZeroAsksAgain", "V\n5G\n0.1M\n0\n", " FORMULA WT ?",
                {{"FormulaWt", -1}, {"Step", steps::kFormulaWt}}},
        KeyCase{"LettersIgnored", "V\n58.44G\n1M\nGM58.44\n", " 1L", {{"FormulaWt", 58.44}}},
        KeyCase{"ReadAtEveryAnswer", "V\n5G\n0.1M\n0\n58.44\n", " 855.5783709788ML"},
        KeyCase{"WeightNormal", "W\n2L\n0.5N\n49.04\n", " 49.04G", {{"Weight", 49.04}}},
        KeyCase{"VolumeNormal", "V\n49.04G\n0.5N\n49.04\n", " 2L"},
        KeyCase{"ConcMolar", "C\n5.844G\n0.1L\nM\n58.44\n", " 1M", {{"Conc", 1}}},
        KeyCase{"ConcNormal", "C\n4.904G\n0.1L\nN\n49.04\n", " 1N"},
        KeyCase{"WeightMolarZeroConc", "W\n1L\n0M\n58.44\n", " 0UG"},
        KeyCase{"IonZeroAtomsAsksAgain", "V\n1G\n1I\n58.44\n35.45\n0\n", " ATOMS / MOLE ?",
                {{"AtomsPerMole", -1}}},
        // 1 g in 1 L at density 1 is 1000 ppm of the compound; as ppm of the ion:
        KeyCase{"ConcIon", "C\n1G\n1L\nI\n1\n58.44\n35.45\n1\n", " 606.605065024IPPM"},
        KeyCase{"DilutionNormalAndWeightPerVolume", "D\nY\n1L\n0.1N\n10WV\n40\n", " 40ML"},
        KeyCase{"DilutionIonStockSetsIonFactor", "D\nY\n1L\n1M\n1000I\n1\n58.44\n35.45\n1\n",
                " 35.45L", {{"IonFactor", 58.44 / 35.45}}}),
    RowName{});

// Each text in the list is the display after one Enter, in order, so a question skipped or asked
// twice fails the row. For the molar stock, 98.08 / 49.04 = 2 equivalents per mole turn 2 M into 4
// N, the OrigConc expected, and 1 L of 1 N then takes 1 / 4 L, or 250 ML. For the ion stock, 1000
// ppm at density 1 is 1 g of ion per litre, or 1 / 35.45 mol with one atom per mole, so 1 L of 1 M
// takes 35.45 L.
INSTANTIATE_TEST_SUITE_P(
    Properties, DialogueTest,
    ::testing::Values(
        DialogueCase{"IonQuestionsInOrder", "V\n1G\n1I\n58.44\n35.45\n1\n",
                     {" WT DESIRED ?", " CONC DESIRED ?", " FORMULA WT ?", " ION ATOMIC WT ?",
                      " ATOMS / MOLE ?", " V=SOLUTION Y/N"},
                     {{"Step", steps::kVIsSolution}, {"Mode", modes::kFindVolume}}},
        // Between M and N the conversion needs both weights.
        DialogueCase{"DilutionMolarStockNormalDesired", "D\nY\n1L\n1N\n2M\n49.04\n98.08\n",
                     {" F DIL VOL Y/N", " VOL DESIRED ?", " CONC DESIRED ?", " ORIG CONC ?",
                      " EQUIVALENT WT ?", " FORMULA WT ?", " 250ML"},
                     {{"EquivWt", 49.04}, {"OrigConc", 4}}},
        DialogueCase{"DilutionIonStockAsksIonQuestions",
                     "D\nY\n1L\n1M\n1000I\n1\n58.44\n35.45\n1\n",
                     {" F DIL VOL Y/N", " VOL DESIRED ?", " CONC DESIRED ?", " ORIG CONC ?",
                      " D ORIG SOLUTION", " FORMULA WT ?", " ION ATOMIC WT ?", " ATOMS / MOLE ?",
                      " 35.45L"}}),
    RowName{});
// clang-format on

}  // namespace
}  // namespace quorvel::testing
