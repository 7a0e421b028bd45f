// SPDX-License-Identifier: MIT
// The concentration questions: kinds by command, refusals, the same-kind dilution.
#include "KeyCase.h"

namespace quorvel::testing {
namespace {

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Desired, KeyCaseTest,
    ::testing::Values(
        KeyCase{"VolumeWeightPerVolume", "V\n10G\n5WV\n", " 200ML", {{"Volume", 200}}},
        KeyCase{"WeightWeightPerVolume", "W\n0.5L\n2WV\n", " 10G", {{"Weight", 10}}},
        KeyCase{"ConcWeightPerVolume", "C\n10G\n0.2L\nWV\n", " 5W/V%", {{"Conc", 5}}},
        KeyCase{"ConcMolarAsksFormulaWt", "C\n10G\n0.2L\nM\n", " FORMULA WT ?",
                {{"Step", steps::kFormulaWt}}},
        KeyCase{"ConcNormalAsksEquivWt", "C\n10G\n0.2L\nN\n", " EQUIVALENT WT ?",
                {{"Step", steps::kEquivWt}}},
        KeyCase{"ConcPercentAsksDensity", "C\n10G\n0.2L\n%\n", " D FINAL SOLUTION",
                {{"Step", steps::kFinalDensity}}},
        KeyCase{"ConcPpmAsksDensity", "C\n10G\n0.2L\nP\n", " D FINAL SOLUTION"},
        KeyCase{"ConcIonAsksDensity", "C\n10G\n0.2L\nI\n", " D FINAL SOLUTION"},
        KeyCase{"VolumePercent", "V\n1G\n5%\n", " V=SOLUTION Y/N",
                {{"Conc", 5}, {"Step", steps::kVIsSolution}}},
        KeyCase{"VolumePpmToPercent", "V\n1G\n20PPM\n", " V=SOLUTION Y/N", {{"Conc", 0.002}}},
        KeyCase{"VolumeIonToPercent", "V\n1G\n20IPPM\n", " FORMULA WT ?",
                {{"Conc", 0.002}, {"ConcUnit", 'I'}}},
        KeyCase{"WeightPpmToPercent", "W\n1L\n20P\n", " V=SOLUTION Y/N", {{"Conc", 0.002}}},
        KeyCase{"VolumeMolar", "V\n1G\n1M\n", " FORMULA WT ?", {{"ConcUnit", 'M'}}},
        KeyCase{"VolumeNormal", "V\n1G\n1N\n", " EQUIVALENT WT ?"},
        KeyCase{"DilutionPpmStaysPpm", "D\nY\n1L\n20PPM\n", " ORIG CONC ?",
                {{"Conc", 20}, {"Step", steps::kOrigConc}}},
        KeyCase{"DilutionEveryKindAsksStock", "D\nY\n1L\n20W\n", " ORIG CONC ?"},
        KeyCase{"UnknownKindAsksKindList", "V\n1G\n5X\n", " M,N,%,WV,PPM,IPPM",
                {{"Conc", 5}, {"ConcUnit", 'X'}, {"Step", steps::kConcDesired}}},
        KeyCase{"KindAfterListUsesStoredNumber", "V\n1G\n5X\nM\n", " FORMULA WT ?",
                {{"Conc", 5}}},
        KeyCase{"NoLettersAsksKindList", "V\n1G\n5\n", " M,N,%,WV,PPM,IPPM"},
        KeyCase{"ZeroAcceptedInWeightCommand", "W\n1L\n0M\n", " FORMULA WT ?", {{"Conc", 0}}},
        KeyCase{"ZeroAcceptedInDilution", "D\nY\n1L\n0M\n2M\n", " 0UL", {{"Volume", 0}}},
        // A zero desired concentration in the volume command would divide by zero at every
        // later step, with no way out: it is refused like the other zero answers.
        KeyCase{"ZeroRefusedInVolumeCommand", "V\n1G\n0M\n", " CONC DESIRED ?",
                {{"Conc", -1}, {"Step", steps::kConcDesired}, {"ConcUnit", 'M'}}},
        KeyCase{"ZeroWeightPerVolumeRefusedInVolumeCommand", "V\n1G\n0WV\n", " CONC DESIRED ?",
                {{"Conc", -1}, {"Mode", modes::kFindVolume}}},
        KeyCase{"AfterZeroReadFresh", "V\n1G\n0M\n0.1M\n", " FORMULA WT ?", {{"Conc", 0.1}}}),
    RowName{});
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Stock, KeyCaseTest,
    ::testing::Values(
        KeyCase{"SameKindMolar", "D\nY\n1L\n0.5M\n2M\n", " 250ML", {{"Volume", 250}}},
        KeyCase{"SameKindWeightPerVolume", "D\nY\n2L\n1W\n4W\n", " 500ML"},
        KeyCase{"PercentStockAsksStockDensity", "D\nY\n1L\n1%\n10%\n", " D ORIG SOLUTION"},
        KeyCase{"PercentDesiredAsksFinalDensity", "D\nY\n1L\n1%\n2M\n", " D FINAL SOLUTION"},
        KeyCase{"NormalAndMolarAskEquivWt", "D\nY\n1L\n1N\n2M\n", " EQUIVALENT WT ?"},
        KeyCase{"MolarAndWeightPerVolumeAskFormulaWt", "D\nY\n1L\n1M\n2WV\n", " FORMULA WT ?"},
        KeyCase{"ZeroAsksAgain", "D\nY\n1L\n1M\n0M\n", " ORIG CONC ?",
                {{"OrigConc", -1}, {"Step", steps::kOrigConc}}},
        KeyCase{"UnknownKindKeepsNumber", "D\nY\n1L\n1M\n2X\n", " M,N,%,WV,PPM,IPPM",
                {{"OrigConc", 2}, {"Step", steps::kOrigConc}}},
        KeyCase{"KindAfterList", "D\nY\n1L\n0.5M\n2X\nM\n", " 250ML"},
        KeyCase{"FindConcTakesStockKind", "D\nN\nY\n1L\n2M\n", " VOL DESIRED ?",
                {{"ConcUnit", 'M'}, {"OrigConcUnit", 'M'}, {"Step", steps::kVolDesired}}}),
    RowName{});
// clang-format on

}  // namespace
}  // namespace quorvel::testing
