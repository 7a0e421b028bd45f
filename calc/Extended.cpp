// SPDX-License-Identifier: MIT
// Exact integer arithmetic on the x87 fields: each operation forms its result exactly (or exactly
// enough: every dropped bit is kept as a sticky bit) and rounds once.
#include "Extended.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "BitCast.h"
#include "U128.h"

namespace quorvel {
namespace {

constexpr int kBias = 16383;
constexpr int kMaxBiased = 0x7fff;  // infinities and NaNs, never produced
constexpr int kMaxBiasedDouble = 0x7ff;
constexpr std::uint16_t kSignBit = 0x8000;
constexpr std::uint64_t kIntegerBit = 1ULL << 63;

/// A finite operand as sign × Mant × 2^(Exp - 63), Mant normalised (integer bit set) unless zero.
struct Unpacked {
  bool Negative = false;
  int Exp = 0;
  std::uint64_t Mant = 0;
};

/// The value of an operand; an infinity, a NaN or an unnormal is an invalid operand to the x87.
Unpacked Unpack(Extended e) {
  const int biased = e.SignExponent() & 0x7fff;
  Unpacked u{(e.SignExponent() & kSignBit) != 0, biased - kBias, e.Significand()};
  if (biased == kMaxBiased) throw FloatError(FloatFault::Invalid);
  if (u.Mant == 0) return u;
  if (biased == 0) {  // denormal or pseudo-denormal: both scale like the smallest exponent
    const int lead = std::countl_zero(u.Mant);
    u.Mant <<= lead;
    u.Exp = 1 - kBias - lead;
  } else if ((u.Mant & kIntegerBit) == 0) {
    throw FloatError(FloatFault::Invalid);
  }
  return u;
}

Extended Zero(bool negative) {
  return Extended::FromBits(negative ? kSignBit : 0, 0);
}

/// x / 2^n rounded to nearest, ties to even; `sticky` stands for nonzero bits already below x.
U128 RoundShr(U128 x, unsigned n, bool sticky) {
  if (n > 128) return {};  // less than half: rounds to 0
  const U128 quot = n == 128 ? U128{} : x.Shr(n);
  const bool half = x.Bit(n - 1);
  const bool rest = sticky || x.AnyBelow(n - 1);
  return half && (rest || (quot.Lo & 1U) != 0) ? quot + U128{0, 1} : quot;
}

/// How much further right than normal a result with this biased exponent is rounded: its
/// distance below the smallest normal exponent, 0 for a normal result.
unsigned DenormalShift(int biased) {
  constexpr int kBeyondAnyWidth = 200;
  return biased >= 1 ? 0U : static_cast<unsigned>(std::min(1 - biased, kBeyondAnyWidth));
}

/// sign × sig × 2^(exp - 127) (sig normalised, plus a sticky bit below it) rounded to an Extended,
/// gradually below the normal range; Overflow beyond it.
Extended Pack(bool negative, int exp, U128 sig, bool sticky) {
  int biased = exp + kBias;
  const unsigned denormal = DenormalShift(biased);
  const U128 rounded = RoundShr(sig, 64 + denormal, sticky);
  std::uint64_t mant = rounded.Lo;
  if (rounded.Hi != 0) {  // carried out of the top bit: 1.111...1 rounded up to 10.000...0
    mant = kIntegerBit;
    ++biased;
  } else if (denormal != 0) {
    biased = (mant & kIntegerBit) != 0 ? 1 : 0;  // rounded up into the smallest normal
  }
  if (biased >= kMaxBiased) throw FloatError(FloatFault::Overflow);
  if (mant == 0) return Zero(negative);
  const auto se =
      static_cast<std::uint16_t>((negative ? kSignBit : 0U) | static_cast<unsigned>(biased));
  return Extended::FromBits(se, mant);
}

Extended Pack(const Unpacked& u) {
  return Pack(u.Negative, u.Exp, U128{u.Mant, 0}, false);
}

/// The significand at bits 126..63, leaving bit 127 free for the carry of an addition.
U128 AddendBits(std::uint64_t mant) {
  return U128{mant, 0}.Shr(1);
}

/// Shifted right by n, with any bit shifted out jammed into bit 0: enough for correct rounding
/// because the result keeps at least 60 bits below its rounding position.
U128 ShrJam(U128 x, unsigned n) {
  if (n >= 128) return U128{0, x.IsZero() ? 0U : 1U};
  U128 shifted = x.Shr(n);
  if (x.AnyBelow(n)) shifted.Lo |= 1U;
  return shifted;
}

Extended Add(Unpacked a, Unpacked b) {
  if (a.Mant == 0 && b.Mant == 0) return Zero(a.Negative && b.Negative);
  if (b.Mant == 0) return Pack(a);
  if (a.Mant == 0) return Pack(b);
  if (a.Exp < b.Exp || (a.Exp == b.Exp && a.Mant < b.Mant)) std::swap(a, b);  // |a| >= |b|
  const U128 x = AddendBits(a.Mant);
  const U128 y = ShrJam(AddendBits(b.Mant), static_cast<unsigned>(std::min(a.Exp - b.Exp, 128)));
  const U128 sum = a.Negative == b.Negative ? x + y : x - y;
  if (sum.IsZero()) return Zero(false);  // exact cancellation is +0 when rounding to nearest
  const unsigned lead = sum.CountlZero();
  return Pack(a.Negative, a.Exp + 1 - static_cast<int>(lead), sum.Shl(lead), false);
}

}  // namespace

Extended Extended::FromDouble(double value) noexcept {
  const auto bits = BitCast<std::uint64_t>(value);
  const auto sign = static_cast<std::uint16_t>(bits >> 63 != 0 ? kSignBit : 0U);
  const auto biased = static_cast<int>((bits >> 52) & 0x7ff);
  const std::uint64_t fraction = bits & ((1ULL << 52) - 1);
  if (biased == 0x7ff) {  // the x87 encodings of an infinity or a (quiet) NaN
    const std::uint64_t nanBits = fraction == 0 ? 0 : (fraction << 11) | (1ULL << 62);
    return FromBits(static_cast<std::uint16_t>(sign | kMaxBiased), kIntegerBit | nanBits);
  }
  if (biased == 0 && fraction == 0) return FromBits(sign, 0);
  int exp = biased - 1023;
  std::uint64_t mant = kIntegerBit | (fraction << 11);
  if (biased == 0) {  // double denormal: normalise, the extended range holds it
    const int lead = std::countl_zero(fraction);
    mant = fraction << lead;
    exp = -1022 - (lead - 11);
  }
  return FromBits(static_cast<std::uint16_t>(sign | (exp + kBias)), mant);
}

double Extended::ToDouble() const {
  if ((Se & 0x7fff) == kMaxBiased && Mant == kIntegerBit) throw FloatError(FloatFault::Overflow);
  const Unpacked u = Unpack(*this);
  const std::uint64_t sign = u.Negative ? 1ULL << 63 : 0;
  if (u.Mant == 0) return BitCast<double>(sign);
  const int biased = u.Exp + 1023;
  if (biased >= kMaxBiasedDouble) throw FloatError(FloatFault::Overflow);
  const unsigned denormal = DenormalShift(biased);
  const std::uint64_t rounded = RoundShr(U128{u.Mant, 0}, 64 + 11 + denormal, false).Lo;
  // A rounding carry runs from the fraction into the exponent field, as the format intends.
  const std::uint64_t bits =
      denormal != 0 ? rounded : (static_cast<std::uint64_t>(biased) << 52) + rounded - (1ULL << 52);
  if (bits >= std::uint64_t{kMaxBiasedDouble} << 52) throw FloatError(FloatFault::Overflow);
  return BitCast<double>(sign | bits);
}

Extended operator+(Extended a, Extended b) {
  return Add(Unpack(a), Unpack(b));
}

Extended operator-(Extended a, Extended b) {
  Unpacked negated = Unpack(b);
  negated.Negative = !negated.Negative;
  return Add(Unpack(a), negated);
}

Extended operator*(Extended a, Extended b) {
  const Unpacked x = Unpack(a), y = Unpack(b);
  const bool negative = x.Negative != y.Negative;
  if (x.Mant == 0 || y.Mant == 0) return Zero(negative);
  const U128 product = U128::Mul(x.Mant, y.Mant);  // 2^126 <= product < 2^128
  const unsigned lead = product.CountlZero();
  return Pack(negative, x.Exp + y.Exp + 1 - static_cast<int>(lead), product.Shl(lead), false);
}

Extended operator/(Extended a, Extended b) {
  const Unpacked x = Unpack(a), y = Unpack(b);
  if (y.Mant == 0) throw FloatError(x.Mant == 0 ? FloatFault::Invalid : FloatFault::ZeroDivide);
  const bool negative = x.Negative != y.Negative;
  if (x.Mant == 0) return Zero(negative);
  // Two 64-bit quotient digits of x.Mant / y.Mant and the remainder as sticky bit; halving the
  // dividend when it is not below the divisor makes the first digit fit and start with its top bit.
  const unsigned halve = x.Mant >= y.Mant ? 1U : 0U;
  const U128::QuotRem high = U128::DivRem(U128{x.Mant, 0}.Shr(halve), y.Mant);
  const U128::QuotRem low = U128::DivRem(U128{high.Rem, 0}, y.Mant);
  const int exp = x.Exp - y.Exp - 1 + static_cast<int>(halve);
  return Pack(negative, exp, U128{high.Quot, low.Quot}, low.Rem != 0);
}

}  // namespace quorvel
