// SPDX-License-Identifier: MIT
// The weight and volume questions: units, refused answers and where each leads.
#include "KeyCase.h"

namespace quorvel::testing {
namespace {

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    WeightUnits, KeyCaseTest,
    ::testing::Values(
        KeyCase{"Microgram", "V\n5UG\n", " CONC DESIRED ?",
                {{"Weight", 5e-6}, {"Step", steps::kConcDesired}}},
        KeyCase{"Milligram", "V\n5MG\n", " CONC DESIRED ?", {{"Weight", 0.005}}},
        KeyCase{"Gram", "V\n5G\n", " CONC DESIRED ?", {{"Weight", 5}}},
        KeyCase{"Kilogram", "V\n5KG\n", " CONC DESIRED ?", {{"Weight", 5000}}},
        KeyCase{"Ounce", "V\n1OZ\n", " CONC DESIRED ?", {{"Weight", 28.35}}},
        KeyCase{"Pound", "V\n1LB\n", " CONC DESIRED ?", {{"Weight", 453.6}}},
        // A volume's word is refused, not read by its first letter as grams or pounds.
        KeyCase{"GalAtWeightRefused", "V\n2GAL\n", " UG,MG,G,KG,OZ,LB", {{"Weight", 2}}},
        KeyCase{"NoUnitAsksUnitList", "V\n5\n", " UG,MG,G,KG,OZ,LB",
                {{"Weight", 5}, {"Step", steps::kWtDesired}}},
        KeyCase{"UnitAfterListUsesStoredNumber", "V\n5\nKG\n", " CONC DESIRED ?",
                {{"Weight", 5000}}},
        // A number typed again at the list is what the user now means: it replaces the kept one.
        KeyCase{"NumberAtUnitListReplacesKept", "V\n5\n7MG\n", " CONC DESIRED ?",
                {{"Weight", 0.007}}},
        KeyCase{"ZeroAtUnitListAsksAgain", "V\n5\n0MG\n", " WT DESIRED ?", {{"Weight", -1}}},
        KeyCase{"ZeroAsksAgain", "V\n0G\n", " WT DESIRED ?",
                {{"Weight", -1}, {"Step", steps::kWtDesired}}},
        KeyCase{"AfterZeroReadFresh", "V\n0G\n3G\n", " CONC DESIRED ?", {{"Weight", 3}}},
        KeyCase{"ConcentrationCommandAsksVolume", "C\n5G\n", " VOL DESIRED ?",
                {{"Step", steps::kVolDesired}}},
        KeyCase{"DensityTargetDAsksVolume", "H\nD\n5G\n", " VOL DESIRED ?",
                {{"Step", steps::kVolDesired}}},
        KeyCase{"DensityTargetVAsksDensity", "H\nV\n5G\n", " D ORIG SOLUTION",
                {{"Step", steps::kOrigDensity}}}),
    RowName{});
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    VolumeUnits, KeyCaseTest,
    ::testing::Values(
        KeyCase{"Microlitre", "W\n250UL\n", " CONC DESIRED ?", {{"Volume", 0.00025}}},
        KeyCase{"Millilitre", "W\n250ML\n", " CONC DESIRED ?", {{"Volume", 0.25}}},
        KeyCase{"Litre", "W\n2L\n", " CONC DESIRED ?", {{"Volume", 2}}},
        KeyCase{"FluidOunce", "W\n1OZ\n", " CONC DESIRED ?", {{"Volume", 0.029574}}},
        KeyCase{"Quart", "W\n1QT\n", " CONC DESIRED ?", {{"Volume", 0.94635}}},
        KeyCase{"Gallon", "W\n2GAL\n", " CONC DESIRED ?", {{"Volume", 7.5708}}},
        // A weight's word is refused, not read by its first letter as litres or gallons.
        KeyCase{"LbAtVolumeRefused", "W\n2LB\n", " UL,ML,L,OZ,QT,GAL", {{"Volume", 2}}},
        KeyCase{"KgAtVolumeRefused", "W\n2KG\n", " UL,ML,L,OZ,QT,GAL", {{"Volume", 2}}},
        KeyCase{"LettersOnlyReadZero", "W\nML\n", " VOL DESIRED ?", {{"Volume", -1}}},
        KeyCase{"ConcentrationAsksUnits", "C\n5G\n1L\n", " CONC. UNITS ?",
                {{"Step", steps::kConcDesired}}},
        KeyCase{"DensityFromWeightAndVolume", "H\nD\n10G\n8ML\n", " 1.25DENSITY",
                {{"FinalDensity", 1.25}, {"Mode", modes::kResultShown}}},
        KeyCase{"DensityTargetWAsksDensity", "H\nW\n2L\n", " D ORIG SOLUTION",
                {{"Step", steps::kOrigDensity}}},
        KeyCase{"DensityRefusedUnitComputesNothing", "H\nD\n10G\n8\n", " UL,ML,L,OZ,QT,GAL",
                {{"FinalDensity", 1}, {"Mode", modes::kDensity}}},
        KeyCase{"DensityRefusedUnitThenUnit", "H\nD\n10G\n8\nML\n", " 1.25DENSITY"},
        KeyCase{"DilutionForVolumeAsksConc", "D\nY\n1L\n", " CONC DESIRED ?",
                {{"Step", steps::kConcDesired}}},
        KeyCase{"DilutionRefusedUnitThenUnit", "D\nY\n1\nL\n", " CONC DESIRED ?",
                {{"Volume", 1}}},
        KeyCase{"DilutionConcSameKindResult", "D\nN\nY\n0.1L\n2M\n1L\n", " 0.2M",
                {{"Conc", 0.2}}},
        KeyCase{"DilutionConcPercentAsksDensity", "D\nN\nY\n0.1L\n2%\n1L\n", " D ORIG SOLUTION",
                {{"Step", steps::kOrigDensity}}}),
    RowName{});
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    OrigVolume, KeyCaseTest,
    ::testing::Values(
        KeyCase{"NoUnitAsksUnitList", "D\nN\nY\n2\n", " UL,ML,L,OZ,QT,GAL",
                {{"Volume", -1}, {"Step", steps::kOrigVol}}},
        KeyCase{"NumberDoesNotSurviveRefusal", "D\nN\nY\n2\nML\n", " ORIG VOL ?",
                {{"Volume", -1}, {"Step", steps::kOrigVol}}},
        KeyCase{"StoredAsOrigVolume", "D\nN\nY\n2\nML\n2L\n", " ORIG CONC ?",
                {{"OrigVolume", 2}, {"Volume", -1}, {"Step", steps::kOrigConc}}},
        KeyCase{"Millilitres", "D\nN\nY\n250ML\n", " ORIG CONC ?", {{"OrigVolume", 0.25}}}),
    RowName{});
// clang-format on

}  // namespace
}  // namespace quorvel::testing
