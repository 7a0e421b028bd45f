// SPDX-License-Identifier: MIT
// Exact decimal results: rounding weight units to thousandths, percentages by long division, and
// their text, all in integers so that no binary fraction ever touches a digit; and the
// composition's components, made from the counts when asked for.
#include <charconv>

#include "Formula.h"

namespace quorvel::formula {
namespace {

constexpr std::int64_t kUnitsPerThousandth = kWeightScale / 1000;

}  // namespace

Decimal3::Decimal3(std::int64_t thousandths) : Milli(thousandths) {
  char* const first = Chars.data();
  char* last = std::to_chars(first, first + Chars.size(), thousandths / 1000).ptr;
  const auto fraction = static_cast<int>(thousandths % 1000);
  *last++ = '.';
  *last++ = static_cast<char>('0' + fraction / 100);
  *last++ = static_cast<char>('0' + fraction / 10 % 10);
  *last++ = static_cast<char>('0' + fraction % 10);
  Length = static_cast<std::uint8_t>(last - first);
}

// Exact: the thousandths are below 2^53, and one division rounds correctly.
double Decimal3::Value() const {
  return static_cast<double>(Milli) / 1000.0;
}

Decimal3 RoundWeight(std::int64_t units) {
  const std::int64_t whole = units / kUnitsPerThousandth;
  const std::int64_t rest = units % kUnitsPerThousandth;
  return Decimal3(whole + (2 * rest >= kUnitsPerThousandth ? 1 : 0));
}

// value * 100000 / whole, digit by digit: each step's remainder is below `whole` (at most
// kWeightLimit, 10^18), so ten times it still fits in 64 unsigned bits.
Decimal3 Percent(std::int64_t value, std::int64_t whole) {
  const auto divisor = static_cast<std::uint64_t>(whole);
  std::uint64_t quotient = static_cast<std::uint64_t>(value) / divisor;
  std::uint64_t remainder = static_cast<std::uint64_t>(value) % divisor;
  for (int digit = 0; digit < 5; ++digit) {  // percent (2 digits) and three decimals
    remainder *= 10;
    quotient = quotient * 10 + remainder / divisor;
    remainder %= divisor;
  }
  if (remainder >= divisor - remainder) ++quotient;  // half or more: away from zero
  return Decimal3(static_cast<std::int64_t>(quotient));
}

Component Composition::Make(std::uint8_t row, std::uint32_t count, std::int64_t total) {
  const Element& atom = Elements()[row];
  const std::int64_t mass = count * atom.Weight;
  return {&atom, count, mass, Percent(mass, total)};
}

}  // namespace quorvel::formula
