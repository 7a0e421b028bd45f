// SPDX-License-Identifier: MIT
// The exact decimal value of a double comes from integer arithmetic (its significand times a
// power of two or of five); the shortest text is the first rounding of it that reads back the
// same, read by the calculator's own number reader.
#include "DecimalText.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "NumberText.h"

namespace quorvel::tape {
namespace {

constexpr int kMaxDigits = 17;  // every double round-trips with 17 significant digits

// An unsigned integer of any size, little-endian in 32-bit limbs.
class BigInt {
 public:
  explicit BigInt(std::uint64_t value) {
    Limbs = {static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)};
  }
  void Multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : Limbs) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) Limbs.push_back(static_cast<std::uint32_t>(carry));
  }
  /// Divides by `divisor` and returns the remainder.
  std::uint32_t Divide(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (auto limb = Limbs.rbegin(); limb != Limbs.rend(); ++limb) {
      const std::uint64_t part = (remainder << 32) | *limb;
      *limb = static_cast<std::uint32_t>(part / divisor);
      remainder = part % divisor;
    }
    while (!Limbs.empty() && Limbs.back() == 0) Limbs.pop_back();
    return static_cast<std::uint32_t>(remainder);
  }
  [[nodiscard]] bool IsZero() const { return Limbs.empty(); }
  /// The decimal digits, most significant first.
  std::string Digits() {
    while (!Limbs.empty() && Limbs.back() == 0) Limbs.pop_back();
    std::string reversed;
    while (!IsZero()) {
      std::uint32_t chunk = Divide(1'000'000'000);
      for (int i = 0; i < 9; ++i, chunk /= 10)
        reversed.push_back(static_cast<char>('0' + chunk % 10));
    }
    while (reversed.size() > 1 && reversed.back() == '0') reversed.pop_back();
    return {reversed.rbegin(), reversed.rend()};
  }

 private:
  std::vector<std::uint32_t> Limbs;
};

// The exact value of a positive finite double: its significant digits and how many of them
// stand before the point (zero or less for a value below 0.1).
struct Exact {
  std::string Digits;
  int Point = 0;
};

Exact ExactDecimal(double magnitude) {
  int exponent = 0;
  const double fraction = std::frexp(magnitude, &exponent);
  auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));  // exact
  exponent -= 53;
  const int zeros = std::countr_zero(significand);
  significand >>= zeros;
  exponent += zeros;
  BigInt number(significand);
  const int fives = exponent < 0 ? -exponent : 0;
  for (int i = 0; i < exponent; ++i) number.Multiply(2);
  for (int i = 0; i < fives; ++i) number.Multiply(5);  // m / 2^k = m * 5^k / 10^k
  Exact exact{number.Digits(), 0};
  exact.Point = static_cast<int>(exact.Digits.size()) - fives;
  return exact;
}

// `exact` rounded to `count` significant digits, halves to even.
Exact Round(const Exact& exact, std::size_t count) {
  if (exact.Digits.size() <= count) return exact;
  Exact rounded{exact.Digits.substr(0, count), exact.Point};
  const std::string_view rest = std::string_view(exact.Digits).substr(count);
  const bool above =
      rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string_view::npos);
  const bool half = rest[0] == '5' && !above;
  const bool odd = (rounded.Digits.back() - '0') % 2 == 1;
  if (above || (half && odd)) {
    std::size_t i = rounded.Digits.size();
    while (i > 0 && rounded.Digits[i - 1] == '9') rounded.Digits[--i] = '0';
    if (i == 0) {
      rounded.Digits.insert(rounded.Digits.begin(), '1');
      rounded.Digits.pop_back();
      ++rounded.Point;
    } else {
      ++rounded.Digits[i - 1];
    }
  }
  while (rounded.Digits.size() > 1 && rounded.Digits.back() == '0') rounded.Digits.pop_back();
  return rounded;
}

std::string Plain(const Exact& number, bool negative) {
  std::string text = negative ? "-" : "";
  const auto size = static_cast<int>(number.Digits.size());
  if (number.Point <= 0) {
    text.append("0.").append(static_cast<std::size_t>(-number.Point), '0').append(number.Digits);
  } else if (number.Point >= size) {
    text.append(number.Digits).append(static_cast<std::size_t>(number.Point - size), '0');
  } else {
    const auto point = static_cast<std::size_t>(number.Point);
    text.append(number.Digits, 0, point).append(".").append(number.Digits, point);
  }
  return text;
}

}  // namespace

std::string ShortestDecimal(double value) {
  if (value == 0.0) return std::signbit(value) ? "-0" : "0";
  if (!std::isfinite(value))
    return std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
  const bool negative = value < 0;
  const Exact exact = ExactDecimal(std::fabs(value));
  for (std::size_t count = 1; count < kMaxDigits; ++count) {
    const std::string text = Plain(Round(exact, count), negative);
    if (ParseEntry(text) == value) return text;
  }
  return Plain(Round(exact, kMaxDigits), negative);
}

}  // namespace quorvel::tape
