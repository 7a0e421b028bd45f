// SPDX-License-Identifier: MIT
// Text that a strict reading would weigh as something its writer did not mean, or refuse for
// the wrong reason: an oxidation state in brackets, Cu(II)SO4, read as two iodines; a hydrate
// whose dot was forgotten, CuSO45H2O, read as 45 oxygens; a dash for the dot, CuSO4-5H2O, read
// as a charge; an isotope's mass number, 13C6H12O6, read as 13 glucoses; water written with a
// zero, CuSO4·5H20, read as twenty hydrogens. Each is refused with the
// formula as it was meant.
#include <array>

#include "Parser.h"

namespace quorvel::formula::detail {
namespace {

// Oxidation states as they are written after an element.
constexpr std::array<std::string_view, 8> kRomanNumerals = {"I", "II", "III", "IV",
                                                            "V", "VI", "VII", "VIII"};
constexpr std::array<std::string_view, 8> kSmallRomanNumerals = {"i", "ii", "iii", "iv",
                                                                 "v", "vi", "vii", "viii"};
constexpr std::size_t kLongestNumeral = 4;

constexpr std::array<std::string_view, 2> kWaters = {"H2O", "H₂O"};

bool IsAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}

template <std::size_t N>
bool IsOneOf(const std::array<std::string_view, N>& words, std::string_view text) {
  for (std::string_view word : words) {
    if (word == text) return true;
  }
  return false;
}

}  // namespace

// Formula text quoted in a message stays UTF-8 whatever follows the place that was refused: the
// lone ISO 8859-1 middle dot as "·", a byte that is no UTF-8 as U+FFFD.
void Parser::AppendQuoted(std::string_view text) {
  std::size_t kept = 0;
  for (std::size_t at = 0; at < text.size();) {
    const Token token = Scan(text, at);
    const bool loneDot = token.What == Kind::Separator && token.Value == 0xB7 && token.Size == 1;
    if (token.What == Kind::Invalid || loneDot) {
      Result.ErrorText.Append(text.substr(kept, at - kept));
      Result.ErrorText.Append(loneDot ? "·" : "\uFFFD");
      kept = at + token.Size;
    }
    at += token.Size;
  }
  Result.ErrorText.Append(text.substr(kept));
}

// "(II)" right after an element symbol: its length, brackets included, or 0.
std::size_t Parser::OxidationStateAt(std::size_t at) const {
  if (at <= Start || at >= Text.size() || Text[at] != '(' || !IsAsciiLetter(Text[at - 1])) {
    return 0;
  }
  const std::size_t close = Text.find(')', at + 1);
  if (close == std::string_view::npos || close - at - 1 > kLongestNumeral) return 0;
  const std::string_view numeral = Text.substr(at + 1, close - at - 1);
  if (!IsOneOf(kRomanNumerals, numeral) && !IsOneOf(kSmallRomanNumerals, numeral)) return 0;
  return close + 1 - at;
}

bool Parser::FailOxidationState(std::size_t length) {
  Fail(Here(), "the oxidation state ", Text.substr(Offset, length),
       " is not part of a formula; write ");
  std::size_t kept = Start;  // the formula with every oxidation state left out
  for (std::size_t at = Start; at < Text.size(); ++at) {
    if (const std::size_t state = OxidationStateAt(at); state != 0) {
      AppendQuoted(Text.substr(kept, at - kept));
      kept = at + state;
    }
  }
  AppendQuoted(Text.substr(kept));
  return false;
}

// After a count of two or more ASCII digits that only H2O follows: where the dot was forgotten,
// before the first digit that could start the number of waters (not a 0), or 0 when there is
// none. CuSO45H2O is CuSO4·5H2O; C10H2O stays a formula.
std::size_t Parser::HydrateSplit() const {
  const std::size_t first = LastCount.Start.Offset;
  // The count ends where the text goes on; one byte a digit when all are ASCII.
  if (LastCount.Digits < 2 || Offset - first != LastCount.Digits ||
      !IsOneOf(kWaters, Text.substr(Offset))) {
    return 0;
  }
  for (std::size_t at = first + 1; at < Offset; ++at) {
    if (Text[at] != '0') return at;
  }
  return 0;
}

// A '-' that a multiplied part follows, as in CuSO4-5H2O: never a charge, which ends a part.
bool Parser::DashBeforePart() const {
  if (Next.What != Kind::Sign || Next.Value != '-') return false;
  std::size_t at = Offset + 1;
  if (at >= Text.size() || !IsAsciiDigit(Text[at])) return false;
  while (at < Text.size() && IsAsciiDigit(Text[at])) ++at;
  const Kind after = Scan(Text, at).What;
  return after == Kind::Capital || after == Kind::Open;
}

bool Parser::FailForgottenDot(std::size_t split) {
  const std::size_t first = LastCount.Start.Offset;
  return FailHydrate(
      LastCount.Start,
      {"a count of ", Text.substr(first, Offset - first), " right before the water at the end"},
      split, split);
}

bool Parser::FailDash() {
  return FailHydrate(Here(), {"a dash between the parts"}, Offset, Offset + 1);
}

// Why, then the formula with a middle dot between [Start, cut) and [resume, end).
bool Parser::FailHydrate(Place at, std::initializer_list<std::string_view> why, std::size_t cut,
                         std::size_t resume) {
  FailWith(at, why);
  Result.ErrorText.Append("; for the hydrate, write ");
  AppendQuoted(Text.substr(Start, cut - Start));
  Result.ErrorText.Append("·");
  AppendQuoted(Text.substr(resume));
  return false;
}

// A number right before the formula's first element, with no space, that could be the element's
// mass number: 13C, 15NH4Cl, 2H2O (hydrogen-2, or two waters?). Mass numbers lie within a third or
// so of the atomic weight, and a multiplier rarely does: 2CaSO4·H2O stays a formula.
bool Parser::MassNumberBefore(const Number& multiplier) const {
  if (Next.What != Kind::Capital || multiplier.Digits == 0) return false;
  const std::size_t begin = Offset;
  std::size_t end = begin + Next.Size;
  if (Scan(Text, end).What == Kind::Small) end += Scan(Text, end).Size;
  const std::string_view symbol = Text.substr(begin, end - begin);
  const Element* element = FindElement(symbol);
  if (element == nullptr || symbol == "D" || symbol == "T") return false;  // isotopes already
  const std::int64_t massNumber = static_cast<std::int64_t>(multiplier.Value) * kWeightScale;
  const std::int64_t weight = element->Weight;
  return massNumber * 4 >= weight * 3 && massNumber * 20 <= weight * 27 + 40 * kWeightScale;
}

bool Parser::FailMassNumber(const Number& multiplier) {
  const std::string_view digits =
      Text.substr(multiplier.Start.Offset, Offset - multiplier.Start.Offset);
  const std::string_view rest = Text.substr(Offset);
  Fail(multiplier.Start, "the ", digits, " before ");
  AppendQuoted(rest);
  Result.ErrorText.Append(
      " may be a mass number, and isotopes other than D and T are not weighed;");
  Result.ErrorText.Append(" for ");
  Result.ErrorText.Append(digits);
  Result.ErrorText.Append(" times the formula, write ");
  Result.ErrorText.Append(digits);
  Result.ErrorText.Append(" ");
  AppendQuoted(rest);
  return false;
}

// A part that is H20 alone, the water of CuSO4·5H20 typed with a zero: no one weighs twenty
// hydrogens and nothing else.
bool Parser::IsWaterWithZero() const {
  std::string_view part = Text.substr(UnitsStart, Offset - UnitsStart);
  while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
  return part == "H20";
}

bool Parser::FailWaterWithZero(Place units) {
  const std::size_t zero = units.Offset + 2;
  Fail(units, "H20 has twenty hydrogens and no oxygen; for water, write ");
  AppendQuoted(Text.substr(Start, zero - Start));
  Result.ErrorText.Append("O");
  AppendQuoted(Text.substr(zero + 1));
  return false;
}

}  // namespace quorvel::formula::detail
