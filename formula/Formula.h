// SPDX-License-Identifier: MIT
// Formula weights from chemical formulas: "CuSO4·5H2O" is 249.677 g/mol, 1 Cu, 1 S, 9 O, 10 H.
// The faces call this library to let the user type a formula where the calculator asks for a
// formula weight; it knows nothing of the calculator or of any GUI.
//
//   const quorvel::formula::FormulaResult result = quorvel::formula::ParseFormula(text);
//   if (result.Ok()) {
//     TypeKeys(result.WeightText());                  // "249.677"
//     for (const auto& c : result.Composition())      // Cu 1 25.451, S 1 12.841, ...
//       AddRow(c.Atom->Symbol, c.Count, c.Percent.Text());
//   } else {
//     ShowMessage(result.Message());                  // "at 7: expected a formula part after ..."
//   }
//
// Syntax (case matters):
// - Element symbols: a capital and an optional small letter; CO is carbon and oxygen, Co cobalt.
//   D and T are hydrogen-2 and hydrogen-3.
// - Counts follow an element or a closing bracket: whole numbers from 1 to 1000000, in ASCII or
//   in subscript digits (H₂O).
// - Groups: ( ) [ ] { }, nested to any depth, each closed by its own kind, each with an optional
//   count: K4[Fe(CN)6].
// - Parts: separated by · • ∙ ⋅ . or * (CuSO4·5H2O); each part may start with a multiplier (5H2O)
//   and weighs that many times its formula. Spaces may stand around a separator and after a
//   multiplier (CuSO4 · 5 H2O), and before and after the formula, nowhere else.
// - A charge may end a part and does not change the weight: ^2- or ^+ (SO4^2-), superscripts
//   (SO₄²⁻), or a bare sign after an element or a group (NH4+, NO3-, OH-). A bare sign right
//   after a count that could be the charge is refused as ambiguous: Fe3+, SO42-, [Fe(CN)6]4-.
// - Text is UTF-8; a lone ISO 8859-1 byte 0xB7 (the batch command's keys) is the middle dot.
// - Refused although they could be read, because they would be read as something else:
//   an oxidation state after an element (Cu(II)SO4, not CuI2SO4); a count of two or more
//   digits before an H2O that ends the formula (CuSO45H2O, a hydrate whose dot was forgotten;
//   C12H22O11 is fine); a dash before a multiplied part (CuSO4-5H2O). The message gives the
//   formula as meant.
//
// Weights are summed exactly in units of 10^-9 g/mol (the table's finest digit) and rounded to
// three decimals, halves away from zero. A formula must weigh less than 10^9 g/mol.
//
// Cost: a parse reads the text once and returns everything by value inside the result; it
// allocates nothing unless the formula has more than 64 element symbols or 32 open brackets.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Elements.h"

namespace quorvel::formula {

/// The largest count, multiplier or charge.
inline constexpr std::uint64_t kMaxCount = 1'000'000;
/// Formula weights must stay below this, in weight units (10^9 g/mol).
inline constexpr std::int64_t kWeightLimit = 1'000'000'000 * kWeightScale;

/// A non-negative number rounded to three decimals, exact as thousandths, with its text.
class Decimal3 {
 public:
  constexpr Decimal3() = default;
  explicit Decimal3(std::int64_t thousandths);

  /// The value times 1000: 249677 for 249.677.
  std::int64_t Thousandths() const { return Milli; }
  /// Always three decimals, a point, no sign: "249.677", "58.440", "0.000". Lives as long as
  /// this object.
  std::string_view Text() const { return {Chars.data(), Length}; }
  /// The double nearest to Text().
  double Value() const;

 private:
  std::int64_t Milli = 0;
  std::array<char, 24> Chars{};
  std::uint8_t Length = 0;
};

/// `value` / `whole` as a percentage with three decimals, rounded halves away from zero.
/// Needs 0 <= value <= whole and 0 < whole <= kWeightLimit.
Decimal3 Percent(std::int64_t value, std::int64_t whole);

/// `units` (kWeightScale per g/mol, not negative) rounded to three decimals, halves away from
/// zero.
Decimal3 RoundWeight(std::int64_t units);

/// One element of a formula's composition.
struct Component {
  const Element* Atom;  ///< the row of Elements()
  std::uint64_t Count;  ///< atoms in one formula unit, every part and multiplier counted
  std::int64_t Mass;    ///< Count times the atomic weight, in weight units
  Decimal3 Percent;     ///< share of the formula weight in percent
};

/// A formula's elements in the order they first appear, each once. A view into its
/// FormulaResult, like a span: it must not outlive it. Each Component is made when asked for, so
/// a face that wants only the weight pays nothing for the percentages.
class Composition {
 public:
  /// Walks the components; yields each by value.
  class Iterator {
   public:
    Iterator() = default;
    Component operator*() const { return Make(Rows[Index], Counts[Index], Total); }
    Iterator& operator++() {
      ++Index;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++Index;
      return before;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.Index == b.Index; }

   private:
    friend class Composition;
    Iterator(const Composition& of, std::size_t index)
        : Rows(of.Rows), Counts(of.Counts), Total(of.Total), Index(index) {}

    const std::uint8_t* Rows = nullptr;
    const std::uint32_t* Counts = nullptr;
    std::int64_t Total = 0;
    std::size_t Index = 0;
  };

  Composition() = default;
  std::size_t Size() const { return Length; }
  bool Empty() const { return Length == 0; }
  /// The i-th element, for i below Size().
  Component operator[](std::size_t i) const { return Make(Rows[i], Counts[i], Total); }
  Iterator begin() const { return {*this, 0}; }
  Iterator end() const { return {*this, Length}; }

 private:
  friend class FormulaResult;
  Composition(const std::uint8_t* rows, const std::uint32_t* counts, std::size_t length,
              std::int64_t total)
      : Rows(rows), Counts(counts), Length(length), Total(total) {}

  // `count` atoms of the table's row `row` in a formula of `total` weight units.
  static Component Make(std::uint8_t row, std::uint32_t count, std::int64_t total);

  const std::uint8_t* Rows = nullptr;
  const std::uint32_t* Counts = nullptr;
  std::size_t Length = 0;
  std::int64_t Total = 0;
};

namespace detail {
class Parser;
}

/// What ParseFormula returns: the weight and composition of a formula, or why it was refused.
/// About 1 kB, held by value; it points into nothing outside itself.
class FormulaResult {
 public:
  /// True when the text is a formula; then the weight and composition are set, else the message.
  bool Ok() const { return ErrorText.Empty(); }

  /// The exact sum in weight units (kWeightScale per g/mol).
  std::int64_t ExactWeight() const { return Exact; }
  /// The weight rounded to three decimals.
  const Decimal3& Weight() const { return Rounded; }
  /// The weight as the calculator takes it: "249.677".
  std::string_view WeightText() const { return Rounded.Text(); }
  /// The elements in the order they first appear, each once.
  formula::Composition Composition() const { return {Rows.data(), Counts.data(), Distinct, Exact}; }

  /// Why the text was refused: "at 7: expected a formula part after the separator". The number
  /// after "at" is ErrorColumn(). An empty text (or blanks alone) has no place to name: "the
  /// formula is empty; write one such as NaCl or CuSO4·5H2O".
  std::string_view Message() const { return ErrorText.View(); }
  /// Where the refusal points, as a byte offset into the text (the text's size for its end).
  std::size_t ErrorOffset() const { return Offset; }
  /// The same place as a 1-based count of characters (each invalid byte is one character).
  std::size_t ErrorColumn() const { return Column; }

 private:
  friend class detail::Parser;

  // A message in place, cut at its capacity.
  class Text {
   public:
    bool Empty() const { return Size == 0; }
    std::string_view View() const { return {Chars.data(), Size}; }
    void Append(std::string_view text);

   private:
    std::array<char, 240> Chars{};
    std::size_t Size = 0;
  };

  std::int64_t Exact = 0;
  Decimal3 Rounded;
  // The composition: table rows and atom counts. A count fits 32 bits: every atom weighs at
  // least 1 g/mol and the formula less than 10^9 g/mol.
  std::array<std::uint8_t, kElementCount> Rows{};
  std::array<std::uint32_t, kElementCount> Counts{};
  std::size_t Distinct = 0;
  Text ErrorText;
  std::size_t Offset = 0;
  std::size_t Column = 0;
};

/// `text` without the blanks (spaces and tabs) before and after it, which are no part of a
/// formula.
std::string_view WithoutBlanks(std::string_view text);

/// Reads a formula and sums its weight. Never throws; every refusal but the empty formula's
/// names its place.
FormulaResult ParseFormula(std::string_view text);

}  // namespace quorvel::formula
