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
        KeyCase{"McgPerMl", "D\nY\n1L\n5mcg/mL\n", " ORIG CONC ?",
                {{"Conc", 5e-4}, {"ConcUnit", 'W'}}},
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
        // A whole answer typed again at the list is read whole, its number with its word.
        KeyCase{"AnswerAfterRefusedWord", "W\n1L\n0.5mol/kg\n2mmol/mL\n58.44\n", " 116.88G",
                {{"Conc", 2}}},
        KeyCase{"StockAnswerAfterRefusedWord", "D\nY\n1L\n1mM\n2mg\n2mM\n", " 500ML",
                {{"OrigConc", 0.002}}},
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
        // Each question has its own words: at a volume question MCG is a weight, refused.
        KeyCase{"McgAtVolumeRefused", "W\n50mcg\n", " UL,ML,L,OZ,QT,GAL", {{"Volume", 50}}},
        KeyCase{"Mcl", "W\n250mcL\n", " CONC DESIRED ?", {{"Volume", 0.00025}}},
        KeyCase{"Microlitre", "W\n250microliter\n", " CONC DESIRED ?", {{"Volume", 0.00025}}},
        KeyCase{"MicroSignLitre", "W\n250\xb5L\n", " CONC DESIRED ?", {{"Volume", 0.00025}}},
        KeyCase{"Utf8MicroSignLitre", "W\n250\xc2\xb5L\n", " CONC DESIRED ?",
                {{"Volume", 0.00025}}},
        KeyCase{"StockVolumeWord", "D\nN\nY\n250\xb5L\n", " ORIG CONC ?",
                {{"OrigVolume", 0.00025}}},
        KeyCase{"MclAtWeightRefused", "V\n50mcL\n", " UG,MG,G,KG,OZ,LB", {{"Weight", 50}}},
        // The display shows the micro sign as the U it types.
        KeyCase{"MicroSignShownAsU", "V\n5\xb5", " 5U"},
        KeyCase{"Utf8MicroSignShownAsU", "V\n5\xc2\xb5", " 5U"}),
    RowName{});
// clang-format on

// Words that a first letter alone would misread: read as meant, or refused with the number kept.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    ConcWordsNotMisread, KeyCaseTest,
    ::testing::Values(
        KeyCase{"PicoM", "D\nY\n1L\n5pM\n", " ORIG CONC ?", {{"Conc", 5e-12}, {"ConcUnit", 'M'}}},
        KeyCase{"Picomolar", "D\nY\n1L\n5picomolar\n", " ORIG CONC ?",
                {{"Conc", 5e-12}, {"ConcUnit", 'M'}}},
        KeyCase{"EquivalentPerLitre", "D\nY\n1L\n5eq/L\n", " ORIG CONC ?",
                {{"Conc", 5}, {"ConcUnit", 'N'}}},
        KeyCase{"MmolPerMlIsMolar", "D\nY\n1L\n2mmol/mL\n", " ORIG CONC ?",
                {{"Conc", 2}, {"ConcUnit", 'M'}}},
        KeyCase{"UmolPerMl", "D\nY\n1L\n2umol/mL\n", " ORIG CONC ?",
                {{"Conc", 0.002}, {"ConcUnit", 'M'}}},
        KeyCase{"NmolPerMl", "D\nY\n1L\n2nmol/mL\n", " ORIG CONC ?",
                {{"Conc", 2e-6}, {"ConcUnit", 'M'}}},
        KeyCase{"MeqPerMlIsNormal", "D\nY\n1L\n2mEq/mL\n", " ORIG CONC ?",
                {{"Conc", 2}, {"ConcUnit", 'N'}}},
        KeyCase{"MolPerMlRefused", "D\nY\n1L\n2mol/mL\n", kKinds, {{"Conc", 2}}},
        KeyCase{"EqPerMlRefused", "D\nY\n1L\n2eq/mL\n", kKinds, {{"Conc", 2}}},
        KeyCase{"McgPerLitre", "D\nY\n1L\n5mcg/L\n", " ORIG CONC ?",
                {{"Conc", 5e-7}, {"ConcUnit", 'W'}}},
        KeyCase{"WtPercentIsByWeight", "D\nY\n1L\n5wt%\n", " ORIG CONC ?",
                {{"Conc", 5}, {"ConcUnit", '%'}}},
        KeyCase{"WtPerVol", "D\nY\n1L\n5wt/vol%\n", " ORIG CONC ?",
                {{"Conc", 5}, {"ConcUnit", 'W'}}},
        KeyCase{"PercentWtPerVol", "D\nY\n1L\n5%wt/vol\n", " ORIG CONC ?",
                {{"Conc", 5}, {"ConcUnit", 'W'}}},
        KeyCase{"MassPerVolume", "D\nY\n1L\n5m/v\n", " ORIG CONC ?",
                {{"Conc", 5}, {"ConcUnit", 'W'}}},
        KeyCase{"PercentMassPerVolume", "D\nY\n1L\n5%m/v\n", " ORIG CONC ?",
                {{"Conc", 5}, {"ConcUnit", 'W'}}},
        KeyCase{"Pct", "D\nY\n1L\n5pct\n", " ORIG CONC ?", {{"Conc", 5}, {"ConcUnit", '%'}}},
        KeyCase{"PpmWeightPerVolume", "D\nY\n1L\n10 ppm w/v\n", " ORIG CONC ?",
                {{"Conc", 0.001}, {"ConcUnit", 'W'}}},
        KeyCase{"PpbWeightPerVolume", "D\nY\n1L\n10ppb(w/v)\n", " ORIG CONC ?",
                {{"Conc", 1e-6}, {"ConcUnit", 'W'}}},
        KeyCase{"PpmByVolumeRefused", "D\nY\n1L\n10ppmv\n", kKinds, {{"Conc", 10}}},
        KeyCase{"PercentByVolumeRefused", "D\nY\n1L\n5%v/v\n", kKinds,
                {{"Conc", 5}, {"ConcUnit", '%'}, {"Step", steps::kConcDesired}}},
        KeyCase{"MolPerKgRefused", "D\nY\n1L\n5mol/kg\n", kKinds, {{"Conc", 5}}},
        KeyCase{"MmolPerKgRefused", "D\nY\n1L\n5mmol/kg\n", kKinds, {{"Conc", 5}}},
        KeyCase{"MolalRefused", "D\nY\n1L\n5molal\n", kKinds, {{"Conc", 5}}},
        KeyCase{"MgPerKgRefused", "D\nY\n1L\n5mg/kg\n", kKinds, {{"Conc", 5}}},
        KeyCase{"MolePercentRefused", "D\nY\n1L\n5mol%\n", kKinds, {{"Conc", 5}}},
        KeyCase{"MilliosmolarRefused", "D\nY\n1L\n5mOsm\n", kKinds, {{"Conc", 5}}},
        // The stock's question reads the same table.
        KeyCase{"StockPicoM", "D\nY\n1L\n5nM\n10pM\n", " 500L", {{"OrigConc", 1e-11}}},
        KeyCase{"StockMolalRefused", "D\nY\n1L\n1mM\n2molal\n", kKinds,
                {{"OrigConc", 2}, {"Step", steps::kOrigConc}}}),
    RowName{});
// clang-format on

// A weight question refuses a volume's or an amount's word, and a volume question a weight's or an
// amount's, keeping the number (the stock's volume question keeps none).
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    AmountWordsNotMisread, KeyCaseTest,
    ::testing::Values(
        KeyCase{"LitreAtWeightRefused", "V\n5L\n", " UG,MG,G,KG,OZ,LB",
                {{"Weight", 5}, {"Step", steps::kWtDesired}}},
        KeyCase{"LitreWordAtWeightRefused", "V\n5litres\n", " UG,MG,G,KG,OZ,LB", {{"Weight", 5}}},
        KeyCase{"PoundsAtWeight", "V\n5lbs\n", " CONC DESIRED ?", {{"Weight", 2268}}},
        KeyCase{"MlAtWeightRefused", "V\n5mL\n", " UG,MG,G,KG,OZ,LB", {{"Weight", 5}}},
        KeyCase{"UlAtWeightRefused", "V\n5uL\n", " UG,MG,G,KG,OZ,LB", {{"Weight", 5}}},
        KeyCase{"MicrolitreAtWeightRefused", "V\n5microlitre\n", " UG,MG,G,KG,OZ,LB"},
        KeyCase{"MillilitreAtWeightRefused", "V\n5millilitre\n", " UG,MG,G,KG,OZ,LB"},
        KeyCase{"MgPerMlAtWeightRefused", "V\n5mg/mL\n", " UG,MG,G,KG,OZ,LB"},
        KeyCase{"GramPerLitreAtWeightRefused", "V\n5g/L\n", " UG,MG,G,KG,OZ,LB"},
        KeyCase{"MmolAtWeightRefused", "V\n5mmol\n", " UG,MG,G,KG,OZ,LB", {{"Weight", 5}}},
        KeyCase{"MolAtWeightRefused", "V\n5mol\n", " UG,MG,G,KG,OZ,LB"},
        KeyCase{"MeqAtWeightRefused", "V\n5mEq\n", " UG,MG,G,KG,OZ,LB"},
        KeyCase{"UnitAfterRefusedWord", "V\n5mL\nmg\n", " CONC DESIRED ?", {{"Weight", 0.005}}},
        KeyCase{"GramAtVolumeRefused", "W\n5g\n", " UL,ML,L,OZ,QT,GAL",
                {{"Volume", 5}, {"Step", steps::kVolDesired}}},
        KeyCase{"MgAtVolumeRefused", "W\n5mg\n", " UL,ML,L,OZ,QT,GAL", {{"Volume", 5}}},
        KeyCase{"UgAtVolumeRefused", "W\n5ug\n", " UL,ML,L,OZ,QT,GAL"},
        KeyCase{"MilligramAtVolumeRefused", "W\n5milligrams\n", " UL,ML,L,OZ,QT,GAL"},
        KeyCase{"MicrogramAtVolumeRefused", "W\n5micrograms\n", " UL,ML,L,OZ,QT,GAL"},
        KeyCase{"MmolAtVolumeRefused", "W\n5mmol\n", " UL,ML,L,OZ,QT,GAL"},
        KeyCase{"GallonsAtVolume", "W\n2gallons\n", " CONC DESIRED ?", {{"Volume", 7.5708}}},
        KeyCase{"FluidOunces", "W\n2fl oz\n", " CONC DESIRED ?", {{"Volume", 0.059148}}},
        KeyCase{"MgAtStockVolumeRefused", "D\nN\nY\n5mg\n", " UL,ML,L,OZ,QT,GAL",
                {{"Volume", -1}, {"Step", steps::kOrigVol}}}),
    RowName{});
// clang-format on

// The substance typed after the unit, as a protocol writes it: after a blank it is a second word,
// whose letters do not make the unit another (M NACL is not millinormal) and whose digits are not
// the number's; a second word that goes on naming the unit (W/V, / ML) is part of it.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    SubstanceAfterUnit, KeyCaseTest,
    ::testing::Values(
        KeyCase{"MolarThenSalt", "W\n1L\n0.1 M NaCl\n", " FORMULA WT ?",
                {{"Conc", 0.1}, {"ConcUnit", 'M'}, {"Step", steps::kFormulaWt}}},
        KeyCase{"MolarThenSugar", "W\n1L\n0.1 M glucose\n", " FORMULA WT ?",
                {{"Conc", 0.1}, {"ConcUnit", 'M'}}},
        KeyCase{"MillimolarThenBuffer", "W\n1L\n10 mM MES\n", " FORMULA WT ?",
                {{"Conc", 0.01}, {"ConcUnit", 'M'}}},
        KeyCase{"FormulaDigitsNotTheNumber", "W\n1L\n1 M MgCl2\n", " FORMULA WT ?",
                {{"Conc", 1}}},
        KeyCase{"MgPerLitreThenSalt", "W\n1L\n5 mg/L LiCl\n", " 5MG"},
        KeyCase{"StockThenSalt", "D\nY\n1L\n1 mM NaCl\n0.1 M NaCl\n", " 10ML"},
        KeyCase{"BasisAfterBlank", "W\n1L\n5 % w/v\n", " 50G"},
        KeyCase{"PerVolumeAfterBlanks", "W\n1L\n5 mg / mL\n", " 5G"},
        KeyCase{"MassPerMassAfterBlank", "W\n1L\n5 % m/m\n", " V=SOLUTION Y/N",
                {{"ConcUnit", '%'}}},
        KeyCase{"MolesSpeltOut", "D\nY\n1L\n10 umoles/L\n", " ORIG CONC ?", {{"Conc", 1e-5}}},
        // Run into the unit without a blank, a substance would change a symbol: refused.
        KeyCase{"SymbolRunIntoSalt", "W\n1L\n0.1MNaCl\n", kKinds, {{"Conc", 0.1}}},
        KeyCase{"SymbolRunIntoBuffer", "W\n1L\n10mMMES\n", kKinds, {{"Conc", 10}}},
        KeyCase{"MolarRunIntoSugar", "W\n1L\n0.1Mglucose\n", kKinds, {{"Conc", 0.1}}},
        KeyCase{"PerVolumeRunIntoProtein", "W\n1L\n1mg/mLBSA\n", kKinds, {{"Conc", 1}}},
        KeyCase{"SubstanceAloneIsNoKind", "W\n1L\n5 glucose\n", kKinds, {{"Conc", 5}}},
        // At weights and volumes.
        KeyCase{"GramsThenSalt", "V\n5 g NaCl\n", " CONC DESIRED ?", {{"Weight", 5}}},
        KeyCase{"MillilitresThenWater", "W\n500 mL H2O\n", " CONC DESIRED ?", {{"Volume", 0.5}}},
        KeyCase{"LitresThenBroth", "W\n5 L LB\n", " CONC DESIRED ?", {{"Volume", 5}}},
        // Erased back to the first word, the entry has no second one.
        KeyCase{"SecondWordErased", "W\n5 mL X<2\n", " VOL DESIRED ?", {{"Volume", -1}}},
        // Digits right after the blank, with no letters between, are the number's: two numbers.
        KeyCase{"NumberAfterUnit", "W\n5 mL 5\n", " VOL DESIRED ?", {{"Volume", -1}}}),
    RowName{});
// clang-format on

// A density in another unit than g/mL, or a molar mass in kDa, is asked again, not read as if in
// g/mL or g/mol; units of the same value, and other letters (a formula), are not looked at.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    PropertyWords, KeyCaseTest,
    ::testing::Values(
        KeyCase{"DensityInGramsPerLitre", "V\n5G\n10ppm\nY\n1000 g/L\n", " D FINAL SOLUTION",
                {{"FinalDensity", -1}, {"Step", steps::kFinalDensity}}},
        KeyCase{"DensityInPoundsPerGallon", "V\n5G\n10ppm\nY\n8.3 lb/gal\n", " D FINAL SOLUTION"},
        KeyCase{"StockDensityInGramsPerLitre", "H\nV\n10G\n1200g/L\n", " D ORIG SOLUTION",
                {{"OrigDensity", -1}}},
        KeyCase{"DensityInGramsPerMl", "H\nV\n10G\n1.25 g/mL\n", " 8ML"},
        KeyCase{"DensityInKgPerLitre", "H\nV\n10G\n1.25kg/L\n", " 8ML"},
        KeyCase{"DensityPerCc", "H\nV\n10G\n1.25g/cc\n", " 8ML"},
        KeyCase{"SpecificGravity", "H\nV\n10G\n1.25 SG\n", " 8ML"},
        KeyCase{"FormulaWeightInKilodaltons", "V\n5G\n1M\n66.5 kDa\n", " FORMULA WT ?",
                {{"FormulaWt", -1}, {"Step", steps::kFormulaWt}}},
        KeyCase{"EquivalentWeightInKgPerMol", "V\n5G\n1N\n49kg/eq\n", " EQUIVALENT WT ?"},
        KeyCase{"FormulaWeightWithFormula", "V\n5G\n1M\n74.55 KCl\n", " 67.0690811536ML"}),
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
