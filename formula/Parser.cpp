// SPDX-License-Identifier: MIT
// The formula grammar, read left to right in one pass. Each bracket level sums the weight of
// what it holds; closing it multiplies by its count and adds to the level below, and a part's
// multiplier does the same for the whole part. Every product and sum is checked against the
// weight limit before it is made, so no input can overflow.
#include <algorithm>

#include "Formula.h"
#include "Refusal.h"
#include "Scanner.h"
#include "SmallStack.h"

namespace quorvel::formula::detail {
namespace {

// The atoms of one element symbol with its count so far; counts grow as enclosing groups and
// multipliers close.
struct Term {
  std::uint32_t Count;  // below 10^9, as the weight is below 10^9 g/mol
  std::uint8_t Row;     // index into Elements()
};

// An open part or bracket.
struct Level {
  std::size_t FirstTerm;
  std::int64_t Weight;  // weight units of what it holds so far
  Place Opening;        // where the bracket stands
  std::uint8_t Bracket;
};

bool StartsUnit(char c) {
  return (c >= 'A' && c <= 'Z') || c == '(' || c == '[' || c == '{';
}

constexpr std::string_view kSpaceRefused =
    "unexpected space; spaces may stand only around a separator and after a multiplier";
constexpr std::string_view kTooHeavy = "the formula weight must stay below 1000000000";

}  // namespace

class Parser {
 public:
  Parser(std::string_view text, FormulaResult& result)
      : Text(text), Result(result), Next(Scan(text, 0)) {}

  void Run() {
    if (Text.empty()) return Fail(Here(), {"expected a formula, such as NaCl or CuSO4·5H2O"});
    for (bool first = true;; first = false) {
      if (!ReadPart(first)) return;
      if (Next.What == Kind::End) break;
      Advance();  // the separator
      SkipSpaces();
    }
    Finish();
  }

 private:
  // What the count, multiplier or charge digits under the cursor say.
  struct Number {
    Place Start;
    std::size_t Digits = 0;
    std::uint64_t Value = 0;  // saturates just above kMaxCount
    bool LeadingZero = false;
    std::size_t LastDigit = 0;  // byte offset
    bool LastAscii = true;
  };

  Place Here() const { return {Offset, Column}; }
  void Advance() {
    Offset += Next.Size;
    ++Column;
    Next = Scan(Text, Offset);
  }
  void SkipSpaces() {
    while (Next.What == Kind::Space) Advance();
  }

  void Fail(Place at, std::initializer_list<std::string_view> pieces) {
    Result.Offset = at.Offset;
    Result.Column = at.Column;
    Result.ErrorText.Append("at ");
    Result.ErrorText.Append(NumberText(at.Column).View());
    Result.ErrorText.Append(": ");
    for (std::string_view piece : pieces) Result.ErrorText.Append(piece);
  }
  void FailUnexpected(std::string_view expected) {
    if (Next.What == Kind::Space) return Fail(Here(), {kSpaceRefused});
    if (Next.What == Kind::Invalid) {
      return Fail(Here(), {"the byte ", ByteText(Next.Value).View(), " is not UTF-8 text"});
    }
    if (Next.What == Kind::Small) {
      return Fail(Here(), {"expected an element symbol with a capital letter, not ",
                           Describe(Text, Offset, Next).View()});
    }
    Fail(Here(), {"expected ", expected, ", not ", Describe(Text, Offset, Next).View()});
  }

  void ReadNumber(Number& number) {
    number.Start = Here();
    number.LeadingZero = Next.Value == 0;
    while (Next.What == Kind::Digit) {
      if (number.Value <= kMaxCount) number.Value = number.Value * 10 + Next.Value;
      ++number.Digits;
      number.LastDigit = Offset;
      number.LastAscii = Next.Ascii;
      Advance();
    }
  }
  bool CheckCount(const Number& number) {
    if (number.Value == 0) {
      Fail(number.Start, {"a count of 0; counts run from 1 to 1000000"});
    } else if (number.LeadingZero) {
      Fail(number.Start, {"a count starting with 0; counts run from 1 to 1000000"});
    } else if (number.Value > kMaxCount) {
      Fail(number.Start, {"a count over 1000000; counts run from 1 to 1000000"});
    } else {
      return true;
    }
    return false;
  }

  // Adds `add` to `sum` if the total stays below the limit.
  static bool AddWeight(std::int64_t& sum, std::int64_t add) {
    if (add >= kWeightLimit - sum) return false;
    sum += add;
    return true;
  }
  // Multiplies `weight` by `count` if the product stays below the limit, and the atoms of the
  // terms from `firstTerm` on with it.
  bool Multiply(std::int64_t& weight, std::uint64_t count, std::size_t firstTerm) {
    if (count == 1) return true;
    const auto factor = static_cast<std::int64_t>(count);
    if (weight > (kWeightLimit - 1) / factor) return false;
    weight *= factor;
    MergeTerms(firstTerm);
    for (std::size_t i = firstTerm; i < Terms.Size(); ++i) {
      Terms[i].Count *= static_cast<std::uint32_t>(count);
    }
    return true;
  }

  // Leaves one term per element from `firstTerm` on, in the order they first appear, so that a
  // group multiplied again and again costs its elements each time, not its symbols.
  void MergeTerms(std::size_t firstTerm) {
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

  bool ReadPart(bool first) {
    Levels.Push({Terms.Size(), 0, Here(), 0});
    Number multiplier;
    if (Next.What == Kind::Digit) {
      ReadNumber(multiplier);
      if (Next.What == Kind::Separator && Next.Value == '.' &&
          Scan(Text, Offset + 1).What == Kind::Digit) {
        Fail(Here(), {"a fraction; multipliers are whole numbers (2CaSO4·H2O, not CaSO4·0.5H2O)"});
        return false;
      }
      if (!CheckCount(multiplier)) return false;
      SkipSpaces();
    }
    UnitsStart = Offset;
    TopUnits = 0;
    if (!ReadUnits(first, multiplier.Digits > 0)) return false;
    if (multiplier.Digits == 0) multiplier.Value = 1;

    Level part = Levels.Top();
    Levels.Pop();
    if (!Multiply(part.Weight, multiplier.Value, part.FirstTerm) ||
        !AddWeight(Total, part.Weight)) {
      Fail(multiplier.Digits > 0 ? multiplier.Start : part.Opening, {kTooHeavy});
      return false;
    }
    return true;
  }

  // The elements and groups of one part, up to its end (the text's end or a separator).
  bool ReadUnits(bool firstPart, bool afterMultiplier) {
    bool needUnit = true;
    for (;;) {
      switch (Next.What) {
        case Kind::Capital:
          if (!ReadElement()) return false;
          break;
        case Kind::Open:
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
          if (needUnit && Levels.Size() == 1 && !afterMultiplier) {  // the part's start
            const Kind after = Scan(Text, Offset + 1).What;
            if (after == Kind::Capital || after == Kind::Open) {
              Fail(Here(), {"expected a number of molecules, such as 5 in 5H2O, not ",
                            Describe(Text, Offset, Next).View()});
              return false;
            }
          }
          return FailUnit();
        case Kind::Digit:
          Fail(Here(), {"a number here; counts follow an element or a closing bracket"});
          return false;
        default: return needUnit ? FailUnit() : FailAfterUnit();
      }
      needUnit = false;
      if (Levels.Size() == 1) ++TopUnits;
    }
  }

  bool FailUnit() {
    FailUnexpected("an element or a bracket");
    return false;
  }
  bool FailAfterUnit() {
    FailUnexpected("an element, a bracket, a count, a charge or a separator");
    return false;
  }
  bool FailEmptyPart(bool firstPart, bool afterMultiplier) {
    if (afterMultiplier) {
      FailUnexpected("an element or a bracket after the number");
    } else if (Next.What == Kind::Space) {
      Fail(Here(), {kSpaceRefused});
    } else if (firstPart) {
      Fail(Here(), {"expected a formula part before the separator"});
    } else {
      Fail(Here(), {"expected a formula part after the separator"});
    }
    return false;
  }

  // A count after an element or a closing bracket, or 1.
  bool ReadCount(std::uint64_t& count) {
    LastCount = {};
    count = 1;
    if (Next.What != Kind::Digit) return true;
    ReadNumber(LastCount);
    count = LastCount.Value;
    return CheckCount(LastCount);
  }

  bool ReadElement() {
    const Place start = Here();
    const std::size_t begin = Offset;
    Advance();
    if (Next.What == Kind::Small) Advance();
    const std::string_view symbol = Text.substr(begin, Offset - begin);
    const Element* element = FindElement(symbol);
    if (element == nullptr) {
      Fail(start, {"unknown element '", symbol, "'"});
      return false;
    }
    std::uint64_t count = 0;
    if (!ReadCount(count)) return false;
    const auto row = static_cast<std::uint8_t>(element - Elements().data());
    Terms.Push({static_cast<std::uint32_t>(count), row});
    // count <= 10^6 and a weight below 3 * 10^11 units: the product fits.
    if (!AddWeight(Levels.Top().Weight, element->Weight * static_cast<std::int64_t>(count))) {
      Fail(LastCount.Digits > 0 ? LastCount.Start : start, {kTooHeavy});
      return false;
    }
    return true;
  }

  bool CloseGroup() {
    const Place at = Here();
    const auto bracket = static_cast<std::uint8_t>(Next.Value);
    if (Levels.Size() == 1) {
      Fail(at, {"'", std::string_view(&kClosings[bracket], 1), "' closes no bracket"});
      return false;
    }
    Level group = Levels.Top();
    if (group.Bracket != bracket) {
      Fail(at, {"expected '", std::string_view(&kClosings[group.Bracket], 1), "' to close the '",
                std::string_view(&kOpenings[group.Bracket], 1), "' at ",
                NumberText(group.Opening.Column).View(), ", not '",
                std::string_view(&kClosings[bracket], 1), "'"});
      return false;
    }
    Advance();
    std::uint64_t count = 0;
    if (!ReadCount(count)) return false;
    Levels.Pop();
    if (!Multiply(group.Weight, count, group.FirstTerm) ||
        !AddWeight(Levels.Top().Weight, group.Weight)) {
      Fail(LastCount.Digits > 0 ? LastCount.Start : at, {kTooHeavy});
      return false;
    }
    return true;
  }

  // ^2-, ^+, ²⁻, ⁺, or a bare + or - right after an element, a count or a closing bracket.
  bool ReadCharge() {
    const Place at = Here();
    if (Levels.Size() > 1) {
      Fail(at, {"a charge inside brackets; write it after the last closing bracket"});
      return false;
    }
    if (Next.What == Kind::Sign) {
      if (LastCount.Digits > 0 && LastCount.LastAscii && (LastCount.Digits > 1 || TopUnits == 1)) {
        FailAmbiguous();
        return false;
      }
      Advance();
      return true;
    }
    const bool superscript = Next.What != Kind::Caret;
    if (!superscript) Advance();
    Number digits;
    const Kind digitKind = superscript ? Kind::Superscript : Kind::Digit;
    if (Next.What == digitKind) {
      digits.Start = Here();
      digits.LeadingZero = Next.Value == 0;
      while (Next.What == digitKind) {
        if (digits.Value <= kMaxCount) digits.Value = digits.Value * 10 + Next.Value;
        ++digits.Digits;
        Advance();
      }
    }
    const bool digitsFine =
        digits.Digits == 0 || (!digits.LeadingZero && digits.Value <= kMaxCount);
    if (Next.What != (superscript ? Kind::SuperSign : Kind::Sign) || !digitsFine) {
      Fail(digitsFine ? Here() : digits.Start,
           {superscript ? "expected a charge such as ²⁻ or ⁺"
                        : "expected a charge such as ^2- or ^+"});
      return false;
    }
    Advance();
    return true;
  }

  // Fe3+, SO42-: the last digit may be the charge or part of the count.
  void FailAmbiguous() {
    std::string_view before = Text.substr(UnitsStart, LastCount.Start.Offset - UnitsStart);
    std::string_view ellipsis;
    if (before.size() > kQuotedPrefix) {  // keep the end, from the start of a unit
      std::size_t cut = before.size() - kQuotedPrefix;
      while (cut < before.size() && !StartsUnit(before[cut])) ++cut;
      before.remove_prefix(cut);
      ellipsis = "…";
    }
    const std::size_t digitsEnd = LastCount.LastDigit + 1;
    const std::string_view digits =
        Text.substr(LastCount.Start.Offset, digitsEnd - LastCount.Start.Offset);
    const std::string_view countDigits = digits.substr(0, digits.size() - 1);
    const std::string_view charge = Text.substr(LastCount.LastDigit, 1);
    const std::string_view sign = Text.substr(Offset, 1);
    Fail(LastCount.Start, {"'",
                           ellipsis,
                           before,
                           digits,
                           sign,
                           "' is ambiguous: write ",
                           ellipsis,
                           before,
                           countDigits,
                           "^",
                           charge,
                           sign,
                           " for the charge ",
                           charge,
                           sign,
                           ", or ",
                           ellipsis,
                           before,
                           digits,
                           "^",
                           sign,
                           " for the count ",
                           NumberText(LastCount.Value).View()});
  }

  // After the last unit or the charge: the end, or a separator with spaces before it.
  bool EndPart(bool charged) {
    const Place end = Here();
    if (Next.What == Kind::Space) {
      SkipSpaces();
      if (Next.What != Kind::Separator) {
        Fail(end, {kSpaceRefused});
        return false;
      }
    } else if (Next.What != Kind::End && Next.What != Kind::Separator) {
      if (charged) {
        Fail(end, {"expected a separator or the end after the charge"});
      } else {
        FailAfterUnit();
      }
      return false;
    }
    if (Levels.Size() > 1) {
      const Level& open = Levels.Top();
      Fail(end, {"expected '", std::string_view(&kClosings[open.Bracket], 1), "' to close the '",
                 std::string_view(&kOpenings[open.Bracket], 1), "' at ",
                 NumberText(open.Opening.Column).View()});
      return false;
    }
    return true;
  }

  // The composition, in the order the elements first appear.
  void Finish() {
    constexpr std::uint8_t kNoSlot = 0xFF;
    std::array<std::uint8_t, kElementCount> slots;  // composition index by table row
    slots.fill(kNoSlot);
    std::size_t distinct = 0;
    for (std::size_t i = 0; i < Terms.Size(); ++i) {
      const Term& term = Terms[i];
      if (slots[term.Row] == kNoSlot) {
        slots[term.Row] = static_cast<std::uint8_t>(distinct);
        Result.Rows[distinct++] = term.Row;
      }
      Result.Counts[slots[term.Row]] += term.Count;
    }
    Result.Distinct = distinct;
    Result.Exact = Total;
    Result.Rounded = RoundWeight(Total);
  }

  static constexpr std::size_t kQuotedPrefix = 24;

  std::string_view Text;
  FormulaResult& Result;
  Token Next;
  std::size_t Offset = 0;
  std::size_t Column = 1;
  SmallStack<Term, 64> Terms;
  SmallStack<Level, 32> Levels;
  std::int64_t Total = 0;
  std::size_t UnitsStart = 0;  // byte offset of the current part's first unit
  int TopUnits = 0;            // units of the current part outside brackets
  Number LastCount;            // the count of the unit just read, if it had one
};

}  // namespace quorvel::formula::detail

namespace quorvel::formula {

FormulaResult ParseFormula(std::string_view text) {
  FormulaResult result;
  detail::Parser(text, result).Run();
  return result;
}

}  // namespace quorvel::formula
