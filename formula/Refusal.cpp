// SPDX-License-Identifier: MIT
// The refusal messages: where the text went wrong, what was expected there, and what was found.
#include "Refusal.h"

#include <algorithm>
#include <charconv>

#include "Formula.h"
#include "Parser.h"

namespace quorvel::formula {

// Turns a place in the formula and a few text pieces into one bounded message in the caller's
// result. The refusal methods choose the wording by what stands under the cursor and end in
// FailWith, which puts the column in front; FailEmpty writes its text directly. Their false
// travels up through the reading methods to Run, which then returns without calling Finish.
// Messages are only appended to, so one parse may refuse once.
void FormulaResult::Text::Append(std::string_view text) {
  // The room left caps the copy. With 1 byte free and the two-byte "·" to add, n starts at 1,
  // text[1] is a continuation byte, and n drops to 0: the dot is left out whole.
  std::size_t n = std::min(text.size(), Chars.size() - Size);
  // Cut before a whole character, so the message stays UTF-8.
  while (n < text.size() && n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  std::copy_n(text.data(), n, Chars.data() + Size);
  Size += n;
}

}  // namespace quorvel::formula

namespace quorvel::formula::detail {
namespace {

// Pads with zeros up to `width`: value 9 with width 4 gives one digit and three zeros, "U+0009".
// Eight digits hold any 32-bit value, so to_chars cannot run out of room.
Snippet Hex(std::string_view prefix, std::uint32_t value, int width) {
  std::array<char, 8> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr;
  std::string_view hex(digits.data(), static_cast<std::size_t>(end - digits.data()));
  Snippet snippet;
  snippet.Append(prefix);
  for (int i = static_cast<int>(hex.size()); i < width; ++i) snippet.Append("0");
  for (char c : hex) {
    const char upper = c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c;
    snippet.Append(std::string_view(&upper, 1));
  }
  return snippet;
}

// The control ranges on both sides of printable ASCII; quoted as they are, they would be invisible
// or break the message's line.
bool IsControl(std::uint32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp < 0xA0);
}

// Matches ASCII only, so a cut made here never lands inside a multi-byte character.
bool StartsUnit(char c) {
  return (c >= 'A' && c <= 'Z') || c == '(' || c == '[' || c == '{';
}

// How much of the formula an ambiguous charge quotes, before its count.
constexpr std::size_t kQuotedPrefix = 24;

}  // namespace

// Cuts at a plain byte count, with no step back to a whole character, so pieces must fit in the 24
// bytes. The longest number, 20 digits, does.
void Snippet::Append(std::string_view text) {
  const std::size_t n = std::min(text.size(), Chars.size() - Size);
  std::copy_n(text.data(), n, Chars.data() + Size);
  Size += n;
}

Snippet NumberText(std::uint64_t value) {
  std::array<char, 24> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  Snippet snippet;
  snippet.Append(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
  return snippet;
}

Snippet ByteText(std::uint32_t byte) {
  return Hex("0x", byte, 2);
}

Snippet Describe(std::string_view text, std::size_t offset, const Token& token) {
  Snippet snippet;
  switch (token.What) {
    case Kind::End: snippet.Append("the end"); break;
    case Kind::Space: snippet.Append("a space"); break;
    case Kind::Invalid:
      snippet.Append("the byte ");
      snippet.Append(ByteText(token.Value).View());
      break;
    default: {
      // Returns a fresh snippet, which is right only while nothing has been appended to the one
      // above.
      if (token.What == Kind::Other && IsControl(token.Value)) return Hex("U+", token.Value, 4);
      // A lone ISO 8859-1 middle dot is named in UTF-8, so that the message stays UTF-8.
      const bool loneDot = token.What == Kind::Separator && token.Value == 0xB7 && token.Size == 1;
      snippet.Append("'");
      snippet.Append(loneDot ? std::string_view("·") : text.substr(offset, token.Size));
      snippet.Append("'");
    }
  }
  return snippet;
}

bool Parser::FailWith(Place at, std::initializer_list<std::string_view> pieces) {
  Result.Offset = at.Offset;
  Result.Column = at.Column;
  Result.ErrorText.Append("at ");
  Result.ErrorText.Append(NumberText(at.Column).View());
  Result.ErrorText.Append(": ");
  for (std::string_view piece : pieces) Result.ErrorText.Append(piece);
  return false;
}

// Nothing to point at: the message says what to write.
bool Parser::FailEmpty() {
  Result.Offset = Offset;
  Result.Column = Column;
  Result.ErrorText.Append("the formula is empty; write one such as NaCl or CuSO4·5H2O");
  return false;
}

bool Parser::FailSpace(Place at) {
  return Fail(at, "unexpected space; spaces may stand only around a separator and after a ",
              "multiplier");
}

bool Parser::FailUnexpected(std::string_view expected) {
  // The first three cases ignore `expected`: they name the character's own problem, whichever
  // caller asked.
  switch (Next.What) {
    case Kind::Space: return FailSpace(Here());
    case Kind::Invalid:
      // Shown in hex, since copying the raw byte would make the message itself invalid UTF-8. The
      // view into the temporary snippet holds until Fail has copied it.
      return Fail(Here(), "the byte ", ByteText(Next.Value).View(), " is not UTF-8 text");
    case Kind::Small:
      return Fail(Here(), "expected an element symbol with a capital letter, not ",
                  Describe(Text, Offset, Next).View());
    default:
      return Fail(Here(), "expected ", expected, ", not ", Describe(Text, Offset, Next).View());
  }
}

bool Parser::FailUnit() {
  return FailUnexpected("an element or a bracket");
}

bool Parser::FailAfterUnit() {
  return FailUnexpected("an element, a bracket, a count, a charge or a separator");
}

// The multiplier is tested first: "5" alone is told what must follow the number. Otherwise "·H2O"
// fails before its separator and "NaCl·" after it.
bool Parser::FailEmptyPart(bool firstPart, bool afterMultiplier) {
  if (afterMultiplier) return FailUnexpected("an element or a bracket after the number");
  if (Next.What == Kind::Space) return FailSpace(Here());
  if (firstPart) return Fail(Here(), "expected a formula part before the separator");
  return Fail(Here(), "expected a formula part after the separator");
}

// xH2O: a small letter followed by an element or a bracket at the start of a part.
bool Parser::FailLetterAsCount() {
  // A small letter is one byte, so Offset + 1 is the next character. In "xH2O" it is H, and a
  // number is asked for; in "na" it is another small letter, and the usual message applies.
  const Kind after = Scan(Text, Offset + 1).What;
  if (after != Kind::Capital && after != Kind::Open) return FailUnit();
  return Fail(Here(), "expected a number of molecules, such as 5 in 5H2O, not ",
              Describe(Text, Offset, Next).View());
}

// An empty `found` means the part ended with the bracket open, as in "(OH"; "(OH]" passes "]" and
// gets the longer message.
bool Parser::FailUnclosed(Place at, const Level& open, std::string_view found) {
  const std::string_view closing(&kClosings[open.Bracket], 1);
  const std::string_view opening(&kOpenings[open.Bracket], 1);
  const Snippet column = NumberText(open.Opening.Column);
  if (found.empty()) {
    return Fail(at, "expected '", closing, "' to close the '", opening, "' at ", column.View());
  }
  return Fail(at, "expected '", closing, "' to close the '", opening, "' at ", column.View(),
              ", not '", found, "'");
}

bool Parser::FailTooHeavy(Place at) {
  return Fail(at, "the formula weight must stay below 1000000000");
}

// Fe3+, SO42-: quotes the formula up to the sign, and the two ways to write what it may mean.
bool Parser::FailAmbiguous() {
  // Starts after the part's multiplier, so "2Fe3+" quotes only "Fe3+".
  std::string_view before = Text.substr(UnitsStart, LastCount.Start.Offset - UnitsStart);
  std::string_view ellipsis;
  if (before.size() > kQuotedPrefix) {  // keep the end, from the start of a unit
    // Skips at least the excess, then moves on to the next capital or opening bracket. If there is
    // none, `before` ends up empty and only the ellipsis stands for it.
    std::size_t cut = before.size() - kQuotedPrefix;
    while (cut < before.size() && !StartsUnit(before[cut])) ++cut;
    before.remove_prefix(cut);
    ellipsis = "…";
  }
  const std::string_view digits =
      Text.substr(LastCount.Start.Offset, LastCount.LastDigit + 1 - LastCount.Start.Offset);
  // ReadCharge comes here only when the last digit is ASCII, so dropping one byte drops exactly
  // that digit. SO42- splits into count "4" and charge "2"; Fe3+ leaves the count empty.
  const std::string_view countDigits = digits.substr(0, digits.size() - 1);
  const std::string_view charge = Text.substr(LastCount.LastDigit, 1);
  const std::string_view sign = Text.substr(Offset, 1);
  // For SO42- this offers SO4^2- for the charge 2- or SO42^- for the count 42. The count is
  // printed from its value, so subscript digits come out as plain ones.
  return Fail(LastCount.Start, "'", ellipsis, before, digits, sign, "' is ambiguous: write ",
              ellipsis, before, countDigits, "^", charge, sign, " for the charge ", charge, sign,
              ", or ", ellipsis, before, digits, "^", sign, " for the count ",
              NumberText(LastCount.Value).View());
}

}  // namespace quorvel::formula::detail
