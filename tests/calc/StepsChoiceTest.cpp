// SPDX-License-Identifier: MIT
// The yes/no questions: solution or solvent basis, and what a dilution finds.
#include "KeyCase.h"

namespace quorvel::testing {
namespace {

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Answers, KeyCaseTest,
    ::testing::Values(
        KeyCase{"YesAsksFinalDensity", "V\n10G\n10%\nY\n", " D FINAL SOLUTION",
                {{"Step", steps::kFinalDensity}}},
        KeyCase{"YesWordCounts", "V\n10G\n10%\nYES\n", " D FINAL SOLUTION"},
        KeyCase{"NoAsksSolvent", "V\n10G\n10%\nNO\n", " V=SOLVENT Y/N",
                {{"Step", steps::kVIsSolvent}}},
        KeyCase{"NoAgainAlternates", "V\n10G\n10%\nN\nN\n", " V=SOLUTION Y/N",
                {{"Step", steps::kVIsSolution}}},
        KeyCase{"OtherLetterAsksAgain", "V\n10G\n10%\nX\n", " V=SOLUTION Y/N",
                {{"Step", steps::kVIsSolution}}},
        KeyCase{"DigitAsksAgain", "V\n10G\n10%\nN\n5\n", " V=SOLVENT Y/N",
                {{"Step", steps::kVIsSolvent}}},
        KeyCase{"SolventVolume", "V\n10G\n10%\nN\nY\n", " 90ML", {{"Conc", 10}}},
        KeyCase{"SolventWeight", "W\n0.9L\n10%\nN\nY\n", " 100G"},
        KeyCase{"SolventVolumeAtHundredPercent", "V\n10G\n100%\nN\nY\n", " 0UL"},
        KeyCase{"SolventAboveHundredIsNegative", "V\n10G\n200%\nN\nY\n", "-5000UL"},
        KeyCase{"SolventWeightAtHundredPercentFaults", "W\n1L\n100%\nN\nY\n", " Y",
                {{"Step", steps::kVIsSolvent}, {"Mode", modes::kFindWeight}, {"Weight", -1}},
                "Floating point division by zero"},
        KeyCase{"SolventWeightAtMillionPpmFaults", "W\n1L\n1000000P\nN\nY\n", " Y", {},
                "Floating point division by zero"},
        KeyCase{"AfterFaultSolutionPathWorks", "W\n1L\n100%\nN\nY\nN\nY\n1\n", " 1KG"},
        KeyCase{"SolventIonConverted", "V\n1G\n5000I\n58.44\n35.45\n1\nN\nY\n",
                " 120.3210130048ML", {{"Conc", 0.5 * 58.44 / 35.45}}},
        // The ion percent becomes exactly 100: the formula faults and the stored concentration
        // stays unconverted, so the solution path later converts it once.
        KeyCase{"IonConversionKeptOnlyWithResult", "W\n1L\n500000I\n2\n1\n1\nN\nY\n", " Y",
                {{"Conc", 50}, {"Step", steps::kVIsSolvent}}, "Floating point division by zero"},
        KeyCase{"IonConversionNotRepeatedAfterFault", "W\n1L\n500000I\n2\n1\n1\nN\nY\nN\nY\n1\n",
                " 1KG"},
        KeyCase{"DilutionFindVolume", "D\nY\n", " VOL DESIRED ?",
                {{"FindDilConc", 0}, {"Step", steps::kVolDesired}}},
        KeyCase{"DilutionFindConc", "D\nN\nY\n", " ORIG VOL ?",
                {{"FindDilConc", 1}, {"Step", steps::kOrigVol}}},
        KeyCase{"DilutionNoAlternates", "D\nN\nN\n", " F DIL VOL Y/N",
                {{"Step", steps::kFindDilVol}}},
        KeyCase{"DilutionOtherAsksAgain", "D\nN\nQ\n", " F DIL CONC Y/N",
                {{"Step", steps::kFindDilConc}}},
        KeyCase{"DilutionDigitsDropped", "D\n5\n", " F DIL VOL Y/N"}),
    RowName{});
// clang-format on

}  // namespace
}  // namespace quorvel::testing
