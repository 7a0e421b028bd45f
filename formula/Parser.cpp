// SPDX-License-Identifier: MIT
// The formula grammar, read left to right in one pass. Each bracket level sums the weight of
// what it holds; closing it multiplies by its count and adds to the level below, and a part's
// multiplier does the same for the whole part. Every product and sum is checked against the
// weight limit before it is made, so no input can overflow.
#include "Parser.h"

namespace quorvel::formula::detail {
namespace {

// Adds `add` to `sum` if the total stays below the limit.
bool AddWeight(std::int64_t& sum, std::int64_t add) {
  if (add >= kWeightLimit - sum) return false;
  sum += add;
  return true;
}

}  // namespace

void Parser::Run() {
  if (Next.What == Kind::End) {
    FailEmpty();
    return;
  }
  for (bool first = true;; first = false) {
    if (!ReadPart(first)) return;
    if (Next.What == Kind::End) break;
    Advance();  // the separator
    SkipSpaces();
  }
  Finish();
}

bool Parser::ReadPart(bool first) {
  Levels.Push({Terms.Size(), 0, Here(), 0});
  Number multiplier;
  if (Next.What == Kind::Digit) {
    ReadNumber(multiplier);
    if (Next.What == Kind::Separator && Next.Value == '.' &&
        Scan(Text, Offset + 1).What == Kind::Digit) {
      return Fail(Here(), "a fraction; multipliers are whole numbers (2CaSO4·H2O, not ",
                  "CaSO4·0.5H2O)");
    }
    if (!CheckCount(multiplier)) return false;
    if (first && MassNumberBefore(multiplier)) return FailMassNumber(multiplier);
    SkipSpaces();
  }
  UnitsStart = Offset;
  const Place units = Here();
  TopUnits = 0;
  if (!ReadUnits(first, multiplier.Digits > 0)) return false;
  if (IsWaterWithZero()) return FailWaterWithZero(units);
  if (multiplier.Digits == 0) multiplier.Value = 1;

  Level part = Levels.Top();
  Levels.Pop();
  if (!Multiply(part.Weight, multiplier.Value, part.FirstTerm) || !AddWeight(Total, part.Weight)) {
    return FailTooHeavy(multiplier.Digits > 0 ? multiplier.Start : part.Opening);
  }
  return true;
}

// The elements and groups of one part, up to its end (the text's end or a separator).
bool Parser::ReadUnits(bool firstPart, bool afterMultiplier) {
  bool needUnit = true;
  for (;;) {
    switch (Next.What) {
      case Kind::Capital:
        if (!ReadElement()) return false;
        break;
      case Kind::Open:
        if (const std::size_t state = OxidationStateAt(Offset); state != 0) {
          return FailOxidationState(state);
        }
        Levels.Push({Terms.Size(), 0, Here(), static_cast<std::uint8_t>(Next.Value)});
        Advance();
        needUnit = true;
        continue;
      case Kind::Close:
        if (needUnit) return FailUnit();
        if (!CloseGroup()) return false;
        break;
      case Kind::Sign:
      case Kind::Caret:
      case Kind::Superscript:
      case Kind::SuperSign:
        if (needUnit) return FailUnit();
        return ReadCharge() && EndPart(true);
      case Kind::End:
      case Kind::Separator:
      case Kind::Space:
        if (!needUnit) return EndPart(false);
        if (Levels.Size() == 1) return FailEmptyPart(firstPart, afterMultiplier);
        return FailUnit();
      case Kind::Small:
        // xH2O: a letter where the part's multiplier would stand.
        if (needUnit && Levels.Size() == 1 && !afterMultiplier) return FailLetterAsCount();
        return FailUnit();
      case Kind::Digit:
        return Fail(Here(), "a number here; counts follow an element or a closing bracket");
      default: return needUnit ? FailUnit() : FailAfterUnit();
    }
    needUnit = false;
    if (Levels.Size() == 1) ++TopUnits;
  }
}

bool Parser::ReadElement() {
  const Place start = Here();
  const std::size_t begin = Offset;
  Advance();
  if (Next.What == Kind::Small) Advance();
  const std::string_view symbol = Text.substr(begin, Offset - begin);
  const Element* element = FindElement(symbol);
  if (element == nullptr) return Fail(start, "unknown element '", symbol, "'");
  std::uint64_t count = 0;
  if (!ReadCount(count)) return false;
  const auto row = static_cast<std::uint8_t>(element - Elements().data());
  Terms.Push({static_cast<std::uint32_t>(count), row});
  // count <= 10^6 and a weight below 3 * 10^11 units: the product fits.
  if (!AddWeight(Levels.Top().Weight, element->Weight * static_cast<std::int64_t>(count))) {
    return FailTooHeavy(LastCount.Digits > 0 ? LastCount.Start : start);
  }
  return true;
}

bool Parser::CloseGroup() {
  const Place at = Here();
  const std::string_view found(&kClosings[Next.Value], 1);
  if (Levels.Size() == 1) return Fail(at, "'", found, "' closes no bracket");
  Level group = Levels.Top();
  if (found[0] != kClosings[group.Bracket]) return FailUnclosed(at, group, found);
  Advance();
  std::uint64_t count = 0;
  if (!ReadCount(count)) return false;
  Levels.Pop();
  if (!Multiply(group.Weight, count, group.FirstTerm) ||
      !AddWeight(Levels.Top().Weight, group.Weight)) {
    return FailTooHeavy(LastCount.Digits > 0 ? LastCount.Start : at);
  }
  return true;
}

// A count after an element or a closing bracket, or 1.
bool Parser::ReadCount(std::uint64_t& count) {
  LastCount = {};
  count = 1;
  if (Next.What != Kind::Digit) return true;
  ReadNumber(LastCount);
  count = LastCount.Value;
  if (!CheckCount(LastCount)) return false;
  if (const std::size_t split = HydrateSplit(); split != 0) {
    return FailForgottenDot(split);
  }
  return true;
}

void Parser::ReadNumber(Number& number, Kind digitKind) {
  number.Start = Here();
  number.LeadingZero = Next.Value == 0;
  while (Next.What == digitKind) {
    if (number.Value <= kMaxCount) number.Value = number.Value * 10 + Next.Value;
    ++number.Digits;
    number.LastDigit = Offset;
    number.LastAscii = Next.Ascii;
    Advance();
  }
}

bool Parser::CheckCount(const Number& number) {
  if (number.Value == 0) return Fail(number.Start, "a count of 0; counts run from 1 to 1000000");
  if (number.LeadingZero) {
    return Fail(number.Start, "a count starting with 0; counts run from 1 to 1000000");
  }
  if (number.Value > kMaxCount) {
    return Fail(number.Start, "a count over 1000000; counts run from 1 to 1000000");
  }
  return true;
}

// ^2-, ^+, ²⁻, ⁺, or a bare + or - right after an element, a count or a closing bracket.
bool Parser::ReadCharge() {
  if (DashBeforePart()) return FailDash();
  if (Levels.Size() > 1) {
    return Fail(Here(), "a charge inside brackets; write it after the last closing bracket");
  }
  if (Next.What == Kind::Sign) {
    // Fe3+, SO42-: the last digit may be the charge or part of the count.
    if (LastCount.Digits > 0 && LastCount.LastAscii && (LastCount.Digits > 1 || TopUnits == 1)) {
      return FailAmbiguous();
    }
    Advance();
    return true;
  }
  const bool superscript = Next.What != Kind::Caret;
  if (!superscript) Advance();
  Number digits;
  if (Next.What == (superscript ? Kind::Superscript : Kind::Digit)) {
    ReadNumber(digits, superscript ? Kind::Superscript : Kind::Digit);
  }
  const bool digitsFine = digits.Digits == 0 || (!digits.LeadingZero && digits.Value <= kMaxCount);
  if (Next.What != (superscript ? Kind::SuperSign : Kind::Sign) || !digitsFine) {
    return Fail(digitsFine ? Here() : digits.Start, superscript
                                                        ? "expected a charge such as ²⁻ or ⁺"
                                                        : "expected a charge such as ^2- or ^+");
  }
  Advance();
  return true;
}

// After the last unit or the charge: the end, or a separator with spaces before it.
bool Parser::EndPart(bool charged) {
  const Place end = Here();
  if (Next.What == Kind::Space) {
    SkipSpaces();
    if (Next.What != Kind::Separator) return FailSpace(end);
  } else if (Next.What != Kind::End && Next.What != Kind::Separator) {
    if (charged) return Fail(end, "expected a separator or the end after the charge");
    return FailAfterUnit();
  }
  if (Levels.Size() > 1) return FailUnclosed(end, Levels.Top(), {});
  return true;
}

// Multiplies `weight` by `count` if the product stays below the limit, and the atoms of the
// terms from `firstTerm` on with it.
bool Parser::Multiply(std::int64_t& weight, std::uint64_t count, std::size_t firstTerm) {
  if (count == 1) return true;
  const auto factor = static_cast<std::int64_t>(count);
  if (weight > (kWeightLimit - 1) / factor) return false;
  weight *= factor;
  // Long groups are merged first, so that multiplying them again and again costs at most their
  // elements each time, not their symbols; short ones cost less as they are.
  constexpr std::size_t kMergeAbove = 32;
  if (Terms.Size() - firstTerm > kMergeAbove) MergeTerms(firstTerm);
  for (std::size_t i = firstTerm; i < Terms.Size(); ++i) {
    Terms[i].Count *= static_cast<std::uint32_t>(count);
  }
  return true;
}

// Leaves one term per element from `firstTerm` on, in the order they first appear.
void Parser::MergeTerms(std::size_t firstTerm) {
  constexpr std::uint8_t kNoSlot = 0xFF;
  std::array<std::uint8_t, kElementCount> slots;  // merged index by table row
  slots.fill(kNoSlot);
  std::size_t merged = firstTerm;
  for (std::size_t i = firstTerm; i < Terms.Size(); ++i) {
    const Term term = Terms[i];
    std::uint8_t& slot = slots[term.Row];
    if (slot == kNoSlot) {
      slot = static_cast<std::uint8_t>(merged - firstTerm);
      Terms[merged++] = term;
    } else {
      Terms[firstTerm + slot].Count += term.Count;
    }
  }
  Terms.Truncate(merged);
}

// The composition, in the order the elements first appear.
void Parser::Finish() {
  MergeTerms(0);
  for (std::size_t i = 0; i < Terms.Size(); ++i) {
    Result.Rows[i] = Terms[i].Row;
    Result.Counts[i] = Terms[i].Count;
  }
  Result.Distinct = Terms.Size();
  Result.Exact = Total;
  Result.Rounded = RoundWeight(Total);
}

}  // namespace quorvel::formula::detail

namespace quorvel::formula {

std::string_view WithoutBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return text.substr(text.size());
  return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

FormulaResult ParseFormula(std::string_view text) {
  FormulaResult result;
  const std::string_view formula = WithoutBlanks(text);
  // Read in place, so that the places in messages count from the start of the text.
  const auto start = static_cast<std::size_t>(formula.data() - text.data());
  detail::Parser(text.substr(0, start + formula.size()), start, result).Run();
  return result;
}

}  // namespace quorvel::formula
