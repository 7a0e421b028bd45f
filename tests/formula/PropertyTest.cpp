// SPDX-License-Identifier: MIT
// Seeded random formulas, built with their expected atom counts: the parser must find those
// counts, the weight must be the sum over the composition, and a hydrate must weigh its salt
// plus n times water.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <string_view>

#include "Formula.h"

namespace quorvel::formula {
namespace {

// Draws random formulas and adds each atom to the caller's map in the same recursive pass that
// writes the text, so input and expectation come from one source. The tests parse that text and
// compare counts, masses and weights as integers, which leaves no floating-point tolerance to
// choose. Each test owns a generator with its own seed, kSeed plus 0, 1 or 2, so one test's draws
// do not shift another's. Any added, removed or reordered draw changes the formulas that follow
// it.
constexpr std::uint32_t kSeed = 20260412;
constexpr int kFormulas = 3000;

constexpr std::array<std::string_view, 6> kSeparators = {"·", "•", "∙", "⋅", ".", "*"};
constexpr std::array<std::string_view, 10> kSubscripts = {"₀", "₁", "₂", "₃", "₄",
                                                          "₅", "₆", "₇", "₈", "₉"};
constexpr std::string_view kOpenings = "([{";
constexpr std::string_view kClosings = ")]}";

using Counts = std::map<std::string_view, std::uint64_t>;  // symbol to atoms

class FormulaDraw {
 public:
  explicit FormulaDraw(std::uint32_t seed) : Random(seed) {}

  // A formula of one to `maxParts` parts, and the atoms it holds.
  std::string Formula(Counts& counts, int maxParts = 3) {
    std::string text;
    const int parts = Between(1, maxParts);
    for (int i = 0; i < parts; ++i) {
      if (i > 0) text += Spaces() + std::string(kSeparators[Index(kSeparators.size())]) + Spaces();
      const std::uint64_t multiplier = Chance(3) ? static_cast<std::uint64_t>(Between(2, 12)) : 1;
      // The first part's multiplier is set apart, as it could otherwise be a mass number (13C).
      if (multiplier > 1) text += std::to_string(multiplier) + (i == 0 ? " " : Spaces());
      const int units = Between(1, 4);
      for (int u = 0; u < units; ++u) text += Unit(counts, multiplier, 0);
    }
    return text;
  }

 private:
  std::string Unit(Counts& counts, std::uint64_t factor, int depth) {
    const std::uint64_t count = Chance(2) ? static_cast<std::uint64_t>(Between(2, 20)) : 1;
    std::string text;
    if (depth < 3 && Chance(4)) {
      std::size_t bracket = Index(kOpenings.size());
      std::string inner;
      const int units = Between(1, 3);
      for (int u = 0; u < units; ++u) inner += Unit(counts, factor * count, depth + 1);
      // Iodine and vanadium alone in round brackets would read as an oxidation state, Cu(IV).
      if (bracket == 0 && inner.find_first_not_of("IV") == std::string::npos) bracket = 1;
      text += kOpenings[bracket] + inner + kClosings[bracket];
    } else {
      const Element& element = Elements()[Index(Elements().size())];
      text += element.Symbol;
      counts[element.Symbol] += factor * count;
    }
    if (count > 1) text += Count(count);
    return text;
  }

  std::string Count(std::uint64_t count) {
    const std::string digits = std::to_string(count);
    // One count in four is written in subscripts; a single count does not mix the two styles.
    if (!Chance(4)) return digits;
    std::string subscript;
    for (char d : digits) subscript += kSubscripts[static_cast<std::size_t>(d - '0')];
    return subscript;
  }
  std::string Spaces() { return Chance(4) ? " " : ""; }

  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(Random); }
  // `size` must be at least 1, because size - 1 would wrap around for 0.
  std::size_t Index(std::size_t size) {
    return std::uniform_int_distribution<std::size_t>(0, size - 1)(Random);
  }
  bool Chance(int oneIn) { return Between(1, oneIn) == 1; }

  std::mt19937 Random;
};

std::int64_t Weight(std::string_view text) {
  const FormulaResult result = ParseFormula(text);
  EXPECT_TRUE(result.Ok()) << text << ": " << result.Message();
  return result.ExactWeight();
}

TEST(FormulaProperty, FindsTheAtomsAndSumsTheirWeights) {
  FormulaDraw draw(kSeed);
  for (int i = 0; i < kFormulas; ++i) {
    Counts expected;
    const std::string text = draw.Formula(expected);
    const FormulaResult result = ParseFormula(text);
    // Stops the test here on a refusal, before the composition is read.
    ASSERT_TRUE(result.Ok()) << text << ": " << result.Message();

    Counts found;
    std::int64_t sum = 0;
    std::int64_t percent = 0;
    for (const Component& component : result.Composition()) {
      // Assigns on purpose: an element split over two entries with positive counts would keep just
      // the last one and fail the comparison with `expected`.
      found[component.Atom->Symbol] = component.Count;
      EXPECT_EQ(component.Mass,
                static_cast<std::int64_t>(component.Count) * component.Atom->Weight);
      sum += component.Mass;
      // Summed in thousandths, so a full composition lands near 100'000. The tolerance grows with
      // the number of elements: three of them allow 3 / 2 + 1 = 2.
      percent += component.Percent.Thousandths();
    }
    ASSERT_EQ(found, expected) << text;
    EXPECT_EQ(result.ExactWeight(), sum) << text;
    EXPECT_EQ(result.Weight().Thousandths(), RoundWeight(sum).Thousandths()) << text;
    // Each percentage is off by at most half a thousandth.
    EXPECT_LE(std::abs(percent - 100'000), static_cast<std::int64_t>(found.size()) / 2 + 1) << text;
  }
}

TEST(FormulaProperty, HydrateWeighsSaltPlusWater) {
  FormulaDraw draw(kSeed + 1);
  const std::int64_t water = Weight("H2O");
  for (int i = 0; i < kFormulas / 10; ++i) {
    Counts unused;
    const std::string salt = draw.Formula(unused);
    // The 1 matters because the generator leaves such a multiplier out, so this is where an
    // explicit one is parsed.
    for (std::int64_t n : {1, 5, 12}) {
      // The salt can have several parts itself; the water is appended as one more part and must
      // leave the others unchanged.
      const std::string hydrate = salt + "·" + std::to_string(n) + "H2O";
      EXPECT_EQ(Weight(hydrate), Weight(salt) + n * water) << hydrate;
    }
  }
}

TEST(FormulaProperty, MultiplierAndChargeKeepTheirMeaning) {
  FormulaDraw draw(kSeed + 2);
  for (int i = 0; i < kFormulas / 10; ++i) {
    Counts unused;
    const std::string part = draw.Formula(unused, 1);
    if (part.front() >= '0' && part.front() <= '9') continue;  // has its own multiplier
    EXPECT_EQ(Weight("3 " + part), 3 * Weight(part)) << part;  // 3H, 3He... are mass numbers
    EXPECT_EQ(Weight(part + "^2-"), Weight(part)) << part;
  }
}

}  // namespace
}  // namespace quorvel::formula
