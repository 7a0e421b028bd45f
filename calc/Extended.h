// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "FloatError.h"

namespace quorvel {

/// An 80-bit extended-precision value with the exact semantics of the x87 format: a sign, a 15-bit
/// biased exponent and a 64-bit significand with an explicit integer bit. Every + - * / rounds to
/// nearest, ties to even, at 64 bits. Written in portable integer code so that results are the same
/// on every platform, whatever `long double` is there.
///
/// Division by zero, invalid operations (0/0) and overflow raise FloatError; underflow, denormals
/// and inexact results are quietly rounded, as with the x87 control word the formulas assume.
/// Values are always finite: no operation ever yields an infinity or a NaN.
class Extended {
 public:
  constexpr Extended() = default;  ///< +0

  /// A value from its fields, as the x87 stores them (bit 15 of signExponent is the sign).
  static constexpr Extended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
    Extended e;
    e.Se = signExponent;
    e.Mant = significand;
    return e;
  }
  /// The exact value of a finite double.
  static Extended FromDouble(double value) noexcept;
  /// Rounded to the nearest double (ties to even, denormals kept). Raises Overflow beyond the
  /// double range.
  [[nodiscard]] double ToDouble() const;

  [[nodiscard]] constexpr std::uint16_t SignExponent() const { return Se; }
  [[nodiscard]] constexpr std::uint64_t Significand() const { return Mant; }
  [[nodiscard]] constexpr bool IsZero() const { return Mant == 0; }

  friend Extended operator+(Extended a, Extended b);
  friend Extended operator-(Extended a, Extended b);
  friend Extended operator*(Extended a, Extended b);
  friend Extended operator/(Extended a, Extended b);
  friend constexpr bool operator==(Extended a, Extended b) {
    return (a.IsZero() && b.IsZero()) || (a.Se == b.Se && a.Mant == b.Mant);
  }

 private:
  std::uint64_t Mant = 0;
  std::uint16_t Se = 0;
};

}  // namespace quorvel
