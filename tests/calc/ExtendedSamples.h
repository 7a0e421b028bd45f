// SPDX-License-Identifier: MIT
#pragma once
// Random operands that reach the awkward corners of the arithmetic: every magnitude of double,
// denormals, values next to powers of two, integers, decimal fractions, few-bit values whose sums
// and products tie, significands with ties at every position, and extended values near both ends
// of the range. A fixed seed keeps every run the same, on every platform: each draw is a statement
// of its own (the order in which a call's arguments are evaluated differs between compilers).

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>

#include "BitCast.h"
#include "Extended.h"
#include "U128.h"

namespace quorvel::testing {

class ExtendedSamples {
 public:
  explicit ExtendedSamples(std::uint64_t seed) : Rng(seed) {}

  /// Any finite double, of a randomly chosen kind.
  double AnyDouble() { return (this->*OneOf(kDoubleKinds))(); }
  /// Any finite, canonical or denormal extended value, of a randomly chosen kind.
  Extended AnyExtended() { return (this->*OneOf(kExtendedKinds))(); }
  /// A second operand related to `a` the ways that stress + and -: a nearby exponent, a nearly
  /// equal value (cancellation), a tie, low bits that fall out of the aligned sum (sticky), or
  /// any value.
  Extended PartnerOf(Extended a) {
    const auto aExp = static_cast<int>(a.SignExponent() & 0x7fff);
    switch (Below(5)) {
      case 0: {
        const int exp = aExp + Between(-70, 70);
        return WithExp(exp, Significand());
      }
      case 1: {
        const std::uint16_t se = Flip(a);
        const std::uint64_t bits = Bits();
        return Extended::FromBits(se, a.Significand() ^ (bits >> Between(1, 63)));
      }
      case 2: {
        const std::uint16_t se = Flip(a);
        return Extended::FromBits(se, TieAt(Significand()));
      }
      case 3: {
        const int exp = aExp - Between(62, 66);
        return WithExp(exp, (1ULL << 63) | Below(4));  // sticky bits only
      }
      default: return AnyExtended();
    }
  }
  /// A dividend and divisor whose quotient lies just above half way between two extended values:
  /// only the remainder beyond the second quotient word tells it from a tie.
  std::pair<Extended, Extended> NearTieQuotient() {
    for (;;) {
      const std::uint64_t divisor = Bits() | 1ULL << 63 | 1U;
      // dividend * 2^64 = quot * divisor + (divisor + 1) / 2 needs quot = -(divisor + 1) / 2 /
      // divisor modulo 2^64; Newton's iteration finds the inverse of the odd divisor.
      std::uint64_t inverse = divisor;
      for (int i = 0; i < 5; ++i) inverse *= 2 - divisor * inverse;
      const std::uint64_t halfUp = divisor / 2 + 1;
      const std::uint64_t quot = (0 - halfUp) * inverse;
      const U128 product = U128::Mul(quot, divisor) + U128{0, halfUp};
      const std::uint64_t dividend = product.Hi;
      if (quot >> 63 != 0 && dividend >> 63 != 0 && dividend < divisor) {
        const auto exp = static_cast<int>(Below(0x7ffe)) + 1;
        return {WithExp(exp, dividend), WithExp(exp + Between(-64, 64), divisor)};
      }
    }
  }
  /// Near the double range and its denormals, for the conversion back.
  Extended NearDoubleRange() {
    constexpr std::array kCentres{16383 + 1023, 16383 + 1024, 16383 - 1022, 16383 - 1050,
                                  16383 - 1075};
    const int centre = kCentres[Index(kCentres.size())];
    const int exp = centre + Between(-3, 3);
    return WithExp(exp, TieAt(Significand()));
  }
  /// A uniform integer below `n`. The standard distributions differ between standard libraries;
  /// this rule (multiply, reject the biased few) draws the same operands on every platform.
  std::uint64_t Below(std::uint64_t n) {
    U128 product = U128::Mul(Rng(), n);
    if (product.Lo < n) {
      const std::uint64_t biased = (0 - n) % n;
      while (product.Lo < biased) product = U128::Mul(Rng(), n);
    }
    return product.Hi;
  }
  /// A uniform index into a table of `size` entries.
  std::size_t Index(std::size_t size) { return static_cast<std::size_t>(Below(size)); }
  /// One element of a table, any one alike.
  template <class Table>
  const typename Table::value_type& OneOf(const Table& table) {
    return table[Index(table.size())];
  }
  int Between(int lo, int hi) {
    return lo + static_cast<int>(Below(static_cast<std::uint64_t>(hi - lo) + 1));
  }

 private:
  using DoubleKind = double (ExtendedSamples::*)();
  using ExtendedKind = Extended (ExtendedSamples::*)();

  std::uint64_t Bits() { return Rng(); }
  std::uint16_t Sign() { return (Bits() & 1U) != 0 ? 0x8000 : 0; }
  std::uint16_t Flip(Extended a) { return static_cast<std::uint16_t>(Sign() ^ a.SignExponent()); }
  double Signed(double v) { return Sign() != 0 ? -v : v; }
  /// A significand with the integer bit: random, a run of ones, or few bits.
  std::uint64_t Significand() {
    const std::uint64_t top = 1ULL << 63;
    switch (Below(4)) {
      case 0: {
        const std::uint64_t run = ~0ULL >> Between(1, 63);
        return top | run << Between(0, 62);
      }
      case 1: {
        const std::uint64_t bit = 1ULL << Between(0, 62);
        return top | bit | (1ULL << Between(0, 62));
      }
      default: return top | Bits();
    }
  }
  /// `mant` with the bits below a random position made exactly half way, or one off half way.
  std::uint64_t TieAt(std::uint64_t mant) {
    const int k = Between(1, 63);
    const std::uint64_t half = 1ULL << (k - 1);
    const std::uint64_t tied = (mant & ~((half << 1) - 1)) | half;
    const std::uint64_t nudged = tied + static_cast<std::uint64_t>(Between(-1, 1));
    return (nudged >> 63) == (mant >> 63) ? nudged : tied;  // keep the integer bit as it was
  }
  /// A random sign with this biased exponent, clamped to the finite range; exponent 0 makes a
  /// denormal (or, with the integer bit, a pseudo-denormal).
  Extended WithExp(int biased, std::uint64_t mant) {
    const int clamped = biased < 0 ? 0 : (biased > 0x7ffe ? 0x7ffe : biased);
    if (clamped == 0 && (Bits() & 3U) != 0) mant >>= Between(1, 63);
    return Extended::FromBits(static_cast<std::uint16_t>(Sign() | clamped), mant);
  }

  double RandomBits() {
    const std::uint64_t bits = Bits();
    return (bits >> 52 & 0x7ff) == 0x7ff ? 1.5 : BitCast<double>(bits);
  }
  double Denormal() { return BitCast<double>((Bits() & 0x800fffffffffffffULL) >> Between(0, 51)); }
  double NearPowerOfTwo() {
    double v = std::ldexp(1.0, Between(-1074, 1023));
    for (int steps = Between(-3, 3); steps != 0; steps += steps < 0 ? 1 : -1) {
      v = std::nextafter(v, steps < 0 ? 0.0 : 1e308);
    }
    return Signed(v);
  }
  double Integer() { return Signed(static_cast<double>(Bits() >> Between(1, 63))); }
  double Decimal() {
    constexpr std::array kTens{1.0, 10.0, 100.0, 1000.0, 1e4, 1e5, 1e6};
    const auto whole = static_cast<double>(Bits() >> Between(40, 63));
    return Signed(whole / kTens[Index(kTens.size())]);
  }
  double FewBits() {
    const auto bits = static_cast<double>(1 + Below(15));
    return Signed(std::ldexp(bits, Between(-80, 80)));
  }
  double Moderate() {
    const double mantissa = 1.0 + static_cast<double>(Bits() >> 12) * 0x1p-52;
    return Signed(std::ldexp(mantissa, Between(-40, 40)));
  }

  Extended FromDouble() { return Extended::FromDouble(AnyDouble()); }
  Extended Anywhere() { return NearExp(0, 0, 0x7ffe); }
  Extended NearOne() { return NearExp(16383, -70, 70); }
  Extended Tied() {
    const int exp = 16383 + Between(-70, 70);
    return WithExp(exp, TieAt(Significand()));
  }
  Extended NearBottom() { return NearExp(0, -64, 70); }
  Extended NearTop() { return NearExp(0x7ffe, -70, 0); }
  /// A random significand with a biased exponent from centre + lo to centre + hi.
  Extended NearExp(int centre, int lo, int hi) {
    const int exp = centre + Between(lo, hi);
    return WithExp(exp, Significand());
  }

  static constexpr std::array<DoubleKind, 7> kDoubleKinds{
      &ExtendedSamples::RandomBits, &ExtendedSamples::Denormal, &ExtendedSamples::NearPowerOfTwo,
      &ExtendedSamples::Integer,    &ExtendedSamples::Decimal,  &ExtendedSamples::FewBits,
      &ExtendedSamples::Moderate};
  static constexpr std::array<ExtendedKind, 6> kExtendedKinds{
      &ExtendedSamples::FromDouble, &ExtendedSamples::Anywhere,   &ExtendedSamples::NearOne,
      &ExtendedSamples::Tied,       &ExtendedSamples::NearBottom, &ExtendedSamples::NearTop};

  std::mt19937_64 Rng;
};

}  // namespace quorvel::testing
