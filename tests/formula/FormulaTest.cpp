// SPDX-License-Identifier: MIT
// Formulas the library accepts, one row per syntax rule, each with the weight the faces type.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "Formula.h"

namespace quorvel::formula {
namespace {

// Checks what ParseFormula returns for accepted text, which is the rounded weight, the composition
// and the exact total, then tries RoundWeight, Percent and FindElement on their own. Each row of
// this struct becomes one test: the value table hands it to AcceptedTest, whose body parses Text
// and compares the resulting weight text with Weight. Exact weights are integers in billionths,
// while the texts show thousandths rounded half away from zero. The tests share no state and need
// no order.
struct Accepted {
  const char* Name;
  std::string_view Text;
  // Compared as text, so trailing zeros count: 58.44 in place of 58.440 would fail.
  std::string_view Weight;
};

void PrintTo(const Accepted& c, std::ostream* os) {
  *os << c.Text;
}

class AcceptedTest : public ::testing::TestWithParam<Accepted> {};

TEST_P(AcceptedTest, Weighs) {
  const FormulaResult result = ParseFormula(GetParam().Text);
  // Fatal, so a refused formula stops here with its message and its weight is not read.
  ASSERT_TRUE(result.Ok()) << result.Message();
  EXPECT_EQ(result.WeightText(), GetParam().Weight);
}

// The lone byte 0xB7 (ISO 8859-1 middle dot) between parts, as the batch command's keys send it.
constexpr char kLatin1Hydrate[] =
    "CuSO4\xB7"
    "5H2O";

// Many rows have a refused neighbour in RefusalTest, so a change to a reading rule needs both
// tables. A multiplier covers its own part up to the next separator: 2CaSO4·H2O is 2 * 136.134 +
// 18.015 = 290.283. Nested counts multiply, so {[(H)2]3}4 holds 24 hydrogens and weighs 24.192.
// Plain and subscript digits join into one count: H10₂H₂O starts with 102 hydrogens. The weight
// 992 * 1008000 = 999936000 stays below the limit, where 993 would pass it.
INSTANTIATE_TEST_SUITE_P(
    Rules, AcceptedTest,
    ::testing::Values(
        // Element symbols and counts.
        Accepted{"TwoElements", "NaCl", "58.440"},
        Accepted{"SmallSecondLetterIsOneElement", "Co", "58.933"},
        Accepted{"TwoCapitalsAreTwoElements", "CO", "28.010"},
        Accepted{"Counts", "C6H12O6", "180.156"}, Accepted{"HeaviestElement", "Og", "294.000"},
        Accepted{"Deuterium", "D2O", "20.027"}, Accepted{"Tritium", "T2O", "22.031"},
        Accepted{"SubscriptDigits", "H₂O", "18.015"},
        Accepted{"SubscriptCountsInGroups", "Fe₂(SO₄)₃", "399.858"},
        Accepted{"LargestCount", "H1000000", "1008000.000"},
        // Groups.
        Accepted{"RoundGroupWithCount", "(NH4)2SO4", "132.134"},
        Accepted{"GroupWithoutCount", "Ca(OH)2", "74.092"},
        Accepted{"SquareAroundRound", "K4[Fe(CN)6]", "368.346"},
        Accepted{"CurlyAroundSquare", "K3{Fe[C2O4]3}", "437.194"},
        Accepted{"SquareComplex", "[Co(NH3)6]Cl3", "267.469"},
        Accepted{"NestedGroupsMultiply", "{[(H)2]3}4", "24.192"},
        Accepted{"DeepNesting", "((((((((H2O))))))))", "18.015"},
        // Hydrates and their separators.
        Accepted{"MiddleDot", "CuSO4·5H2O", "249.677"}, Accepted{"Bullet", "CuSO4•5H2O", "249.677"},
        Accepted{"BulletOperator", "CuSO4∙5H2O", "249.677"},
        Accepted{"DotOperator", "CuSO4⋅5H2O", "249.677"},
        Accepted{"FullStop", "CuSO4.5H2O", "249.677"},
        Accepted{"Asterisk", "CuSO4*5H2O", "249.677"},
        Accepted{"Latin1MiddleDot", kLatin1Hydrate, "249.677"},
        Accepted{"ComplexHydrate", "K4[Fe(CN)6]·3H2O", "422.391"},
        Accepted{"HydrateWithoutMultiplier", "Na2HPO4·12H2O", "358.137"},
        Accepted{"MultiplierOnFirstPart", "2CaSO4·H2O", "290.283"},
        Accepted{"ThreeParts", "CuSO4·H2O·4H2O", "249.677"},
        Accepted{"SpacesAroundSeparatorAndAfterMultiplier", "CuSO4 · 5 H2O", "249.677"},
        Accepted{"SpaceAfterSeparatorOnly", "CuSO4* 5H2O", "249.677"},
        Accepted{"SpacesBeforeSeparatorOnly", "CuSO4  .5H2O", "249.677"},
        Accepted{"SpaceAfterFirstMultiplier", "2 CaSO4·H2O", "290.283"},
        // A multiplier far from the element's mass numbers, or set apart by a space, multiplies.
        Accepted{"MultiplierBeforeHeavierElement", "2NaCl", "116.880"},
        Accepted{"SpacedMultiplierBeforeHydrogen", "2 H2O", "36.030"},
        Accepted{"MultiplierOnHydrateWater", "CuSO4·2H2O", "195.632"},
        Accepted{"TwentyHydrogensAmongOthers", "C10H20", "140.270"},
        // Charges do not change the weight.
        Accepted{"SignAfterCount", "NH4+", "18.039"},
        Accepted{"SignAfterOneDigitCountAmongOthers", "NO3-", "62.004"},
        Accepted{"SignAfterElement", "OH-", "17.007"},
        Accepted{"SignAfterSingleElement", "Cl-", "35.450"},
        Accepted{"SignAfterGroup", "[Fe(CN)6]-", "211.953"},
        Accepted{"SignAfterSubscriptCount", "NH₄+", "18.039"},
        Accepted{"CaretCharge", "SO4^2-", "96.056"}, Accepted{"CaretSignOnly", "NH4^+", "18.039"},
        Accepted{"CaretAfterGroup", "[Fe(CN)6]^4-", "211.953"},
        Accepted{"CaretAfterElementCount", "Hg2^2+", "401.184"},
        Accepted{"SuperscriptCharge", "SO₄²⁻", "96.056"},
        Accepted{"SuperscriptSignOnly", "Na⁺", "22.990"},
        Accepted{"ChargeBeforeSeparator", "NH4+ · H2O", "36.054"},
        // Rounding to three decimals, halves away from zero.
        Accepted{"ExactHalfRoundsUp", "Ne5", "100.899"},
        Accepted{"BelowHalfRoundsDown", "Na2SO4·10H2O", "322.186"},
        Accepted{"NearTheWeightLimit", "(H1000000)992", "999936000.000"},
        // Blanks around the formula are no part of it.
        Accepted{"BlanksAround", " \tNaCl \t", "58.440"},
        // Near the misreadings, and still formulas.
        Accepted{"CountBeforeWaterInsideFormula", "C10H2O6", "218.120"},
        Accepted{"TwoDigitCountNotBeforeFinalWater", "C12H22O11", "342.297"},
        Accepted{"OneDigitCountBeforeWater", "C6H12O6H2O", "198.171"},
        Accepted{"NoWaterCountAfterZeros", "C10H2O", "138.125"},
        Accepted{"SubscriptInCountBeforeWater", "H10₂H₂O", "120.831"},
        Accepted{"GroupOfIodineAfterCount", "K3(I)", "244.199"},
        Accepted{"RomanLettersInBracketsAfterAGroup", "[Fe(CN)6](IV)", "389.799"},
        Accepted{"ChargeAfterCountBeforeNothing", "CuSO4-", "159.602"}),
    [](const auto& row) { return std::string(row.param.Name); });

// An element gets one entry however many parts hold it: oxygen has 4 atoms from the sulfate and 5
// from the waters, 9 in all, at the place where it first appeared.
TEST(Composition, ListsElementsInOrderOfFirstAppearanceWithCountsAndPercent) {
  const FormulaResult result = ParseFormula("CuSO4·5H2O");
  ASSERT_TRUE(result.Ok());
  const auto parts = result.Composition();
  // Fatal because the loop runs to parts.Size() and would read past the four expected rows if
  // there were more.
  ASSERT_EQ(parts.Size(), 4u);
  const struct {
    std::string_view Symbol;
    std::uint64_t Count;
    std::string_view Percent;
  } expected[] = {{"Cu", 1, "25.451"}, {"S", 1, "12.841"}, {"O", 9, "57.671"}, {"H", 10, "4.037"}};
  for (std::size_t i = 0; i < parts.Size(); ++i) {
    EXPECT_EQ(parts[i].Atom->Symbol, expected[i].Symbol);
    EXPECT_EQ(parts[i].Count, expected[i].Count);
    EXPECT_EQ(parts[i].Percent.Text(), expected[i].Percent);
  }
}

// D has its own entry between H and O; merged into hydrogen it would leave only two. The size is
// checked before index 1 is read.
TEST(Composition, KeepsIsotopesApartFromHydrogen) {
  const FormulaResult result = ParseFormula("HDO");
  ASSERT_TRUE(result.Ok());
  ASSERT_EQ(result.Composition().Size(), 3u);
  EXPECT_EQ(result.Composition()[1].Atom->Name, "deuterium");
}

TEST(Weight, IsAlsoANumber) {
  const FormulaResult result = ParseFormula("NaCl");
  // Billionths keep the sum an exact integer; its 58439.76928 thousandths then round to 58440.
  EXPECT_EQ(result.ExactWeight(), 58'439'769'280);  // 22.98976928 + 35.45
  EXPECT_EQ(result.Weight().Thousandths(), 58'440);
  // EXPECT_EQ compares doubles exactly, so Value has to give the same double as the literal.
  EXPECT_EQ(result.Weight().Value(), 58.44);
}

// Units are billionths, so one thousandth is 1'000'000 of them and the half lies at 500'000.
struct Rounding {
  const char* Name;
  std::int64_t Units;
  std::string_view Text;
};

class RoundWeightTest : public ::testing::TestWithParam<Rounding> {};

TEST_P(RoundWeightTest, RoundsHalvesAwayFromZero) {
  EXPECT_EQ(RoundWeight(GetParam().Units).Text(), GetParam().Text);
}

// The largest weight rounds up to the limit itself, so a displayed 1000000000.000 can belong to an
// accepted weight just below it.
INSTANTIATE_TEST_SUITE_P(
    Units, RoundWeightTest,
    ::testing::Values(Rounding{"Zero", 0, "0.000"}, Rounding{"JustBelowHalf", 499'999, "0.000"},
                      Rounding{"Half", 500'000, "0.001"},
                      Rounding{"CarryIntoWhole", 999'500'000, "1.000"},
                      Rounding{"LargestWeight", kWeightLimit - 1, "1000000000.000"}),
    [](const auto& row) { return std::string(row.param.Name); });

TEST(Percent, RoundsHalvesAwayFromZero) {
  EXPECT_EQ(Percent(1, 3).Text(), "33.333");
  EXPECT_EQ(Percent(2, 3).Text(), "66.667");
  EXPECT_EQ(Percent(1, 200'000).Text(), "0.001");  // 0.0005 %
  // The part is about 10^18 here, so multiplying it by 100'000 in 64 bits before dividing would
  // overflow.
  EXPECT_EQ(Percent(kWeightLimit, kWeightLimit).Text(), "100.000");
}

// A miss gives a null pointer, for the empty text as well, so the result needs a test before use.
// CO is a miss although the parser reads it as carbon and oxygen, because the lookup takes one
// whole symbol.
TEST(Elements, SymbolsAreCaseSensitive) {
  ASSERT_NE(FindElement("Co"), nullptr);
  EXPECT_EQ(FindElement("Co")->Name, "cobalt");
  EXPECT_EQ(FindElement("CO"), nullptr);
  EXPECT_EQ(FindElement("co"), nullptr);
  EXPECT_EQ(FindElement("Uuo"), nullptr);
  EXPECT_EQ(FindElement(""), nullptr);
}

}  // namespace
}  // namespace quorvel::formula
