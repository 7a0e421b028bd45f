// SPDX-License-Identifier: MIT
// The formula parser: one object per ParseFormula call. Its reading is in Parser.cpp, its
// refusal messages in Refusal.cpp.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Formula.h"
#include "Refusal.h"
#include "Scanner.h"
#include "SmallStack.h"

namespace quorvel::formula::detail {

/// The atoms of one element symbol with its count so far; counts grow as enclosing groups and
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

class Parser {
 public:
  /// Reads `text` from byte `start` on, where its first character stands after the blanks.
  Parser(std::string_view text, std::size_t start, FormulaResult& result)
      : Text(text),
        Result(result),
        Next(Scan(text, start)),
        Start(start),
        Offset(start),
        Column(start + 1) {}

  /// Reads the whole text into the result: the weight and composition, or the refusal.
  void Run();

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

  // Reading (Parser.cpp).
  bool ReadPart(bool first);
  bool ReadUnits(bool firstPart, bool afterMultiplier);
  bool ReadElement();
  bool CloseGroup();
  bool ReadCount(std::uint64_t& count);
  void ReadNumber(Number& number, Kind digitKind = Kind::Digit);
  bool CheckCount(const Number& number);
  bool ReadCharge();
  bool EndPart(bool charged);
  bool Multiply(std::int64_t& weight, std::uint64_t count, std::size_t firstTerm);
  void MergeTerms(std::size_t firstTerm);
  void Finish();

  // Refusals (Refusal.cpp); each returns false, for `return FailUnit();`.
  template <typename... Pieces>
  bool Fail(Place at, const Pieces&... pieces) {
    return FailWith(at, {std::string_view(pieces)...});
  }
  bool FailWith(Place at, std::initializer_list<std::string_view> pieces);
  bool FailUnexpected(std::string_view expected);
  bool FailSpace(Place at);
  bool FailUnit();
  bool FailAfterUnit();
  bool FailEmptyPart(bool firstPart, bool afterMultiplier);
  bool FailLetterAsCount();
  bool FailAmbiguous();
  bool FailUnclosed(Place at, const Level& open, std::string_view found);
  bool FailTooHeavy(Place at);
  bool FailEmpty();

  // Text that reads as a formula, or fails as one, other than its writer meant (Misread.cpp).
  std::size_t OxidationStateAt(std::size_t at) const;
  bool FailOxidationState(std::size_t length);
  std::size_t HydrateSplit() const;
  bool DashBeforePart() const;
  bool FailForgottenDot(std::size_t split);
  bool FailDash();
  bool MassNumberBefore(const Number& multiplier) const;
  bool IsWaterWithZero() const;
  bool FailWaterWithZero(Place units);
  bool FailMassNumber(const Number& multiplier);
  bool FailHydrate(Place at, std::initializer_list<std::string_view> why, std::size_t cut,
                   std::size_t resume);
  void AppendQuoted(std::string_view text);

  std::string_view Text;
  FormulaResult& Result;
  Token Next;
  std::size_t Start;  // byte offset of the formula's first character
  std::size_t Offset;
  std::size_t Column;
  SmallStack<Term, 64> Terms;
  SmallStack<Level, 32> Levels;
  std::int64_t Total = 0;
  std::size_t UnitsStart = 0;  // byte offset of the current part's first unit
  int TopUnits = 0;            // units of the current part outside brackets
  Number LastCount;            // the count of the unit just read, if it had one
};

}  // namespace quorvel::formula::detail
