// SPDX-License-Identifier: MIT
// TEMPORARY: hardware-backed stand-in (x86-64 only) until the portable implementation lands.
#include "Extended.h"

#include <cfloat>
#include <cmath>
#include <cstring>

namespace quorvel {
namespace {
long double ToLd(Extended e) {
  long double v = 0;
  unsigned char b[sizeof(long double)] = {};
  std::uint64_t m = e.Significand();
  std::uint16_t se = e.SignExponent();
  std::memcpy(b, &m, 8);
  std::memcpy(b + 8, &se, 2);
  std::memcpy(&v, b, sizeof v);
  return v;
}
Extended FromLd(long double v) {
  if (std::isinf(v)) throw FloatError(FloatFault::Overflow);
  if (std::isnan(v)) throw FloatError(FloatFault::Invalid);
  unsigned char b[sizeof(long double)];
  std::memcpy(b, &v, sizeof v);
  std::uint64_t m;
  std::uint16_t se;
  std::memcpy(&m, b, 8);
  std::memcpy(&se, b + 8, 2);
  return Extended::FromBits(se, m);
}
}  // namespace

Extended Extended::FromDouble(double value) noexcept { return FromLd(static_cast<long double>(value)); }
double Extended::ToDouble() const {
  long double v = ToLd(*this);
  if (std::fabs(v) > static_cast<long double>(DBL_MAX)) {
    double d = static_cast<double>(v);
    if (std::isinf(d)) throw FloatError(FloatFault::Overflow);
    return d;
  }
  return static_cast<double>(v);
}
Extended operator+(Extended a, Extended b) { return FromLd(ToLd(a) + ToLd(b)); }
Extended operator-(Extended a, Extended b) { return FromLd(ToLd(a) - ToLd(b)); }
Extended operator*(Extended a, Extended b) { return FromLd(ToLd(a) * ToLd(b)); }
Extended operator/(Extended a, Extended b) {
  if (b.IsZero()) throw FloatError(a.IsZero() ? FloatFault::Invalid : FloatFault::ZeroDivide);
  return FromLd(ToLd(a) / ToLd(b));
}
}  // namespace quorvel
