// SPDX-License-Identifier: MIT
// Units as a chemist types them: the micro sign, and the unit words of each question, each
// accepted word with the kind and scale it names, each refused word with the number it keeps.
#include "KeyCase.h"

namespace quorvel::testing {
namespace {

constexpr const char* kKinds = " M,N,%,WV,PPM,IPPM";

// Every word of the concentration table at "CONC DESIRED ?" of the dilution, which keeps the
// number as the word leaves it ("/" is no key, so mg/mL arrives as MGML).
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    ConcWords, KeyCaseTest,
    ::testing::Values(
        KeyCase{"Millimolar", "D\nY\n1L\n5millimolar\n", " ORIG CONC ?",
                {{"Conc", 0.005}, {"ConcUnit", 'M'}, {"Step", steps::kOrigConc}}},
        KeyCase{"Micromolar", "D\nY\n1L\n5micromolar\n", " ORIG CONC ?",
                {{"Conc", 5e-6}, {"ConcUnit", 'M'}}},
        KeyCase{"Nanomolar", "D\nY\n1L\n5nanomolar\n", " ORIG CONC ?",
                {{"Conc", 5e-9}, {"ConcUnit", 'M'}}},
        KeyCase{"Millinormal", "D\nY\n1L\n5millinormal\n", " ORIG CONC ?",
                {{"Conc", 0.005}, {"ConcUnit", 'N'}}},
        KeyCase{"MilligramRefused", "D\nY\n1L\n5milligram\n", kKinds,
                {{"Conc", 5}, {"ConcUnit", 'M'}, {"Step", steps::kConcDesired}}},
        KeyCase{"MicrogramRefused", "D\nY\n1L\n5microgram\n", kKinds,
                {{"Conc", 5}, {"ConcUnit", 'M'}}},
        KeyCase{"NanogramRefused", "D\nY\n1L\n5nanogram\n", kKinds,
                {{"Conc", 5}, {"ConcUnit", 'N'}}},
        KeyCase{"MgPerMl", "D\nY\n1L\n5mg/mL\n", " ORIG CONC ?",
                {{"Conc", 0.5}, {"ConcUnit", 'W'}}},
        KeyCase{"MgPerLitre", "D\nY\n1L\n5mg/L\n", " ORIG CONC ?",
                {{"Conc", 5e-4}, {"ConcUnit", 'W'}}},
        KeyCase{"UgPerMl", "D\nY\n1L\n5ug/mL\n", " ORIG CONC ?",
                {{"Conc", 5e-4}, {"ConcUnit", 'W'}}},
        KeyCase{"UgPerLitre", "D\nY\n1L\n5ug/L\n", " ORIG CONC ?",
                {{"Conc", 5e-7}, {"ConcUnit", 'W'}}},
        KeyCase{"GramPerLitre", "D\nY\n1L\n5g/L\n", " ORIG CONC ?",
                {{"Conc", 0.5}, {"ConcUnit", 'W'}}},
        KeyCase{"MgRefused", "D\nY\n1L\n5mg\n", kKinds, {{"Conc", 5}, {"ConcUnit", 'M'}}},
        KeyCase{"UgRefused", "D\nY\n1L\n5ug\n", kKinds, {{"Conc", 5}, {"ConcUnit", 'U'}}},
        KeyCase{"McgPerMlRefused", "D\nY\n1L\n5mcg/mL\n", kKinds,
                {{"Conc", 5}, {"ConcUnit", 'M'}}},
        KeyCase{"NgRefused", "D\nY\n1L\n5ng/mL\n", kKinds, {{"Conc", 5}, {"ConcUnit", 'N'}}},
        KeyCase{"KgRefused", "D\nY\n1L\n5kg/L\n", kKinds, {{"Conc", 5}, {"ConcUnit", 'K'}}},
        KeyCase{"Milliequivalent", "D\nY\n1L\n5mEq/L\n", " ORIG CONC ?",
                {{"Conc", 0.005}, {"ConcUnit", 'N'}}},
        KeyCase{"MilliM", "D\nY\n1L\n5mM\n", " ORIG CONC ?", {{"Conc", 0.005}, {"ConcUnit", 'M'}}},
        KeyCase{"MicroM", "D\nY\n1L\n5uM\n", " ORIG CONC ?", {{"Conc", 5e-6}, {"ConcUnit", 'M'}}},
        KeyCase{"NanoM", "D\nY\n1L\n5nM\n", " ORIG CONC ?", {{"Conc", 5e-9}, {"ConcUnit", 'M'}}},
        KeyCase{"MilliN", "D\nY\n1L\n5mN\n", " ORIG CONC ?", {{"Conc", 0.005}, {"ConcUnit", 'N'}}},
        KeyCase{"Ppb", "D\nY\n1L\n500ppb\n", " ORIG CONC ?", {{"Conc", 0.5}, {"ConcUnit", 'P'}}},
        KeyCase{"PptRefused", "D\nY\n1L\n5ppt\n", kKinds, {{"Conc", 5}, {"ConcUnit", 'P'}}},
        KeyCase{"PercentSpeltOut", "D\nY\n1L\n5percent\n", " ORIG CONC ?",
                {{"Conc", 5}, {"ConcUnit", '%'}}},
        KeyCase{"PercentWv", "D\nY\n1L\n5%w/v\n", " ORIG CONC ?",
                {{"Conc", 5}, {"ConcUnit", 'W'}}},
        KeyCase{"WeightPerWeight", "D\nY\n1L\n5w/w\n", " ORIG CONC ?",
                {{"Conc", 5}, {"ConcUnit", '%'}}},
        // No word begins the letters: the first letter decides, as before.
        KeyCase{"Molar", "D\nY\n1L\n5molar\n", " ORIG CONC ?", {{"Conc", 5}, {"ConcUnit", 'M'}}},
        KeyCase{"Normal", "D\nY\n1L\n5normal\n", " ORIG CONC ?", {{"Conc", 5}, {"ConcUnit", 'N'}}},
        KeyCase{"Ppm", "D\nY\n1L\n5ppm\n", " ORIG CONC ?", {{"Conc", 5}, {"ConcUnit", 'P'}}},
        KeyCase{"WeightPerVolume", "D\nY\n1L\n5w/v\n", " ORIG CONC ?",
                {{"Conc", 5}, {"ConcUnit", 'W'}}},
        KeyCase{"PercentWw", "D\nY\n1L\n5%w/w\n", " ORIG CONC ?",
                {{"Conc", 5}, {"ConcUnit", '%'}}},
        KeyCase{"MicroSignM", "D\nY\n1L\n5\xb5M\n", " ORIG CONC ?", {{"Conc", 5e-6}}}),
    RowName{});
// clang-format on

// The stock's question reads the same words; the divisor and the refusal work on OrigConc.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    StockWords, KeyCaseTest,
    ::testing::Values(
        KeyCase{"MilliM", "D\nY\n1L\n5uM\n2mM\n", " 2.5ML", {{"OrigConc", 0.002}}},
        KeyCase{"MgPerMlAgainstMolar", "D\nY\n1L\n0.1M\n2mg/mL\n", " FORMULA WT ?",
                {{"OrigConc", 0.2}, {"OrigConcUnit", 'W'}}},
        KeyCase{"RefusedKeepsNumber", "D\nY\n1L\n1mM\n2mg\n", kKinds,
                {{"OrigConc", 2}, {"OrigConcUnit", 'M'}, {"Step", steps::kOrigConc}}},
        KeyCase{"WordAfterRefusalScalesKeptNumber", "D\nY\n1L\n1mM\n2mg\nmM\n", " 500ML",
                {{"OrigConc", 0.002}}},
        KeyCase{"ZeroTestFirst", "D\nY\n1L\n1mM\n0mg\n", " ORIG CONC ?", {{"OrigConc", -1}}},
        KeyCase{"FindConcTakesTheWordsKind", "D\nN\nY\n10ML\n5mM\n", " VOL DESIRED ?",
                {{"OrigConc", 0.005}, {"ConcUnit", 'M'}, {"OrigConcUnit", 'M'}}},
        KeyCase{"FindConcResultInTheKind", "D\nN\nY\n10ML\n5mM\n1L\n", " 0.00005M"}),
    RowName{});
// clang-format on

// How the words meet the rest of each command.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    ConcWordsByMode, KeyCaseTest,
    ::testing::Values(
        // The divisor comes first, then a ppm is a percent as any ppm.
        KeyCase{"PpbInVolumeCommand", "V\n1G\n500ppb\n", " V=SOLUTION Y/N",
                {{"Conc", 0.00005}, {"ConcUnit", 'P'}}},
        KeyCase{"PpbInWeightCommand", "W\n1L\n500ppb\nY\n1\n", " 500UG"},
        KeyCase{"MicroMolarInVolumeCommand", "V\n5mg\n10uM\n58.44\n", " 8.5557837098L"},
        KeyCase{"GramPerLitreInVolumeCommand", "V\n5G\n2g/L\n", " 2.5L"},
        // A refused word keeps the number, and the next letters name its kind.
        KeyCase{"RefusedWordKeepsNumber", "W\n1L\n5mg\n", kKinds,
                {{"Conc", 5}, {"ConcUnit", 'M'}, {"Step", steps::kConcDesired}}},
        KeyCase{"KindAfterRefusedWord", "W\n1L\n5mg\nmM\n58.44\n", " 292.2MG",
                {{"Conc", 0.005}}},
        // Zero is refused in the volume command before the letters are looked at.
        KeyCase{"ZeroBeforeRefusedWord", "V\n1G\n0mg\n", " CONC DESIRED ?", {{"Conc", -1}}},
        KeyCase{"ZeroBeforeWord", "V\n1G\n0mM\n", " CONC DESIRED ?", {{"Conc", -1}}},
        // "CONC. UNITS ?" names the kind only: the result is in molar, or in W/V%.
        KeyCase{"ConcUnitsWordNamesKind", "C\n10G\n0.2L\nmM\n", " FORMULA WT ?",
                {{"ConcUnit", 'M'}, {"Step", steps::kFormulaWt}}},
        KeyCase{"ConcUnitsResultInKind", "C\n11.688G\n1L\nmM\n58.44\n", " 0.2M"},
        KeyCase{"ConcUnitsMgPerMl", "C\n10G\n0.2L\nmg/mL\n", " 5W/V%"},
        KeyCase{"ConcUnitsRefusedWord", "C\n10G\n0.2L\nmg\n", kKinds,
                {{"Step", steps::kConcDesired}}}),
    RowName{});
// clang-format on

// The weight and volume words, and the micro sign in ISO 8859-1 and in UTF-8 (0xC2 is no key).
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    AmountWords, KeyCaseTest,
    ::testing::Values(
        KeyCase{"Mcg", "V\n50mcg\n", " CONC DESIRED ?", {{"Weight", 50e-6}}},
        KeyCase{"Microgram", "V\n50micrograms\n", " CONC DESIRED ?", {{"Weight", 50e-6}}},
        KeyCase{"MicroSignGram", "V\n50\xb5g\n", " CONC DESIRED ?", {{"Weight", 50e-6}}},
        KeyCase{"Utf8MicroSignGram", "V\n50\xc2\xb5g\n", " CONC DESIRED ?", {{"Weight", 50e-6}}},
        KeyCase{"MilligramByFirstLetter", "V\n50milligram\n", " CONC DESIRED ?",
                {{"Weight", 0.05}}},
        // Each question has its own words: at a volume question MCG is read by its first letter.
        KeyCase{"McgAtVolumeByFirstLetter", "W\n50mcg\n", " CONC DESIRED ?", {{"Volume", 0.05}}},
        KeyCase{"Mcl", "W\n250mcL\n", " CONC DESIRED ?", {{"Volume", 0.00025}}},
        KeyCase{"Microlitre", "W\n250microliter\n", " CONC DESIRED ?", {{"Volume", 0.00025}}},
        KeyCase{"MicroSignLitre", "W\n250\xb5L\n", " CONC DESIRED ?", {{"Volume", 0.00025}}},
        KeyCase{"Utf8MicroSignLitre", "W\n250\xc2\xb5L\n", " CONC DESIRED ?",
                {{"Volume", 0.00025}}},
        KeyCase{"StockVolumeWord", "D\nN\nY\n250\xb5L\n", " ORIG CONC ?",
                {{"OrigVolume", 0.00025}}},
        KeyCase{"MclAtWeightByFirstLetter", "V\n50mcL\n", " CONC DESIRED ?", {{"Weight", 0.05}}},
        // The display shows the micro sign as the U it types.
        KeyCase{"MicroSignShownAsU", "V\n5\xb5", " 5U"},
        KeyCase{"Utf8MicroSignShownAsU", "V\n5\xc2\xb5", " 5U"}),
    RowName{});
// clang-format on

// The examples a technician types, whole.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Preparations, DialogueTest,
    ::testing::Values(
        DialogueCase{"WeightForMillimolar", "W\n100ML\n10mM\n58.44\n",
                     {" VOL DESIRED ?", " CONC DESIRED ?", " FORMULA WT ?", " 58.44MG"}},
        DialogueCase{"VolumeForMgPerMl", "V\n5G\n2mg/mL\n",
                     {" WT DESIRED ?", " CONC DESIRED ?", " 2.5L"}},
        DialogueCase{"DilutionMicromolarFromMillimolar", "D\nY\n10ML\n5\xb5M\n1mM\n",
                     {" F DIL VOL Y/N", " VOL DESIRED ?", " CONC DESIRED ?", " ORIG CONC ?",
                      " 50UL"}},
        DialogueCase{"MilligramIsNoConcentration", "W\n1L\n5mg\n",
                     {" VOL DESIRED ?", " CONC DESIRED ?", kKinds}}),
    RowName{});
// clang-format on

}  // namespace
}  // namespace quorvel::testing
