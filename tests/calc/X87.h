// SPDX-License-Identifier: MIT
#pragma once
// The x87 unit as the reference of the extended arithmetic: each operation of ours beside the
// hardware's, and the hardware's answer in our terms. The hardware side exists only where
// `long double` is the x87 format.

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "Arith.h"
#include "ExtendedOutcome.h"

namespace quorvel::testing {

struct Operation {
  char Symbol;
  Extended (*Ours)(Extended, Extended);
  long double (*Theirs)(long double, long double);
};
inline constexpr std::array kOperations{
    Operation{'+', [](Extended a, Extended b) { return a + b; },
              [](long double a, long double b) { return a + b; }},
    Operation{'-', [](Extended a, Extended b) { return a - b; },
              [](long double a, long double b) { return a - b; }},
    Operation{'*', [](Extended a, Extended b) { return a * b; },
              [](long double a, long double b) { return a * b; }},
    Operation{'/', [](Extended a, Extended b) { return a / b; },
              [](long double a, long double b) { return a / b; }},
};

#if defined(__x86_64__) || defined(__i386__)
#define QUORVEL_TEST_HAVE_X87 1

inline long double Hardware(Extended e) {
  long double v = 0;
  const std::uint64_t mant = e.Significand();
  const std::uint16_t se = e.SignExponent();
  std::memcpy(&v, &mant, 8);
  std::memcpy(reinterpret_cast<unsigned char*>(&v) + 8, &se, 2);
  return v;
}
inline Outcome Expected(long double v) {
  if (std::isinf(v)) return Outcome::Of(FloatFault::Overflow);
  if (std::isnan(v)) return Outcome::Of(FloatFault::Invalid);
  std::uint64_t mant = 0;
  std::uint16_t se = 0;
  std::memcpy(&mant, &v, 8);
  std::memcpy(&se, reinterpret_cast<const unsigned char*>(&v) + 8, 2);
  return Outcome::Of(Extended::FromBits(se, mant));
}
inline Outcome Expected(double v) {
  if (std::isinf(v)) return Outcome::Of(FloatFault::Overflow);
  if (std::isnan(v)) return Outcome::Of(FloatFault::Invalid);
  return Outcome::Of(v);
}

/// The x87 answer, except that a zero divisor is our own fault rather than an infinity or a NaN.
inline Outcome Expected(const Operation& op, Extended a, Extended b) {
  if (op.Symbol == '/' && b.IsZero()) {
    return Outcome::Of(a.IsZero() ? FloatFault::Invalid : FloatFault::ZeroDivide);
  }
  return Expected(op.Theirs(Hardware(a), Hardware(b)));
}
#endif

}  // namespace quorvel::testing
