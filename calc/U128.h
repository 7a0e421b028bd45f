// SPDX-License-Identifier: MIT
#pragma once
// A 128-bit unsigned integer for the exact arithmetic of the core: the compiler's own where it
// has one, a portable pair of 64-bit halves elsewhere (and when QUORVEL_PORTABLE_INT128 is set, so
// the portable path is tested on every machine).

#include <bit>
#include <cstdint>

#if defined(__SIZEOF_INT128__) && !defined(QUORVEL_PORTABLE_INT128)
#define QUORVEL_HAVE_INT128 1
#endif

namespace quorvel {

struct U128 {
  std::uint64_t Hi = 0;
  std::uint64_t Lo = 0;

  /// The full product of two 64-bit numbers.
  static constexpr U128 Mul(std::uint64_t a, std::uint64_t b) {
#ifdef QUORVEL_HAVE_INT128
    __extension__ using Native = unsigned __int128;
    const Native p = static_cast<Native>(a) * b;
    return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
#else
    const std::uint64_t aLo = a & 0xffffffffU, aHi = a >> 32;
    const std::uint64_t bLo = b & 0xffffffffU, bHi = b >> 32;
    const std::uint64_t ll = aLo * bLo, lh = aLo * bHi, hl = aHi * bLo, hh = aHi * bHi;
    const std::uint64_t mid = (ll >> 32) + (lh & 0xffffffffU) + (hl & 0xffffffffU);
    return {hh + (lh >> 32) + (hl >> 32) + (mid >> 32), (mid << 32) | (ll & 0xffffffffU)};
#endif
  }

  /// Shifted right by n (0 to 127) bits.
  [[nodiscard]] constexpr U128 Shr(unsigned n) const {
    if (n == 0) return *this;
    if (n >= 64) return {0, Hi >> (n - 64)};
    return {Hi >> n, (Lo >> n) | (Hi << (64 - n))};
  }
  /// Shifted left by n (0 to 127) bits; bits beyond 128 are lost.
  [[nodiscard]] constexpr U128 Shl(unsigned n) const {
    if (n == 0) return *this;
    if (n >= 64) return {Lo << (n - 64), 0};
    return {(Hi << n) | (Lo >> (64 - n)), Lo << n};
  }
  /// Bit n (0 to 127).
  [[nodiscard]] constexpr bool Bit(unsigned n) const {
    return n >= 64 ? ((Hi >> (n - 64)) & 1U) != 0 : ((Lo >> n) & 1U) != 0;
  }
  /// True when any of the low n (0 to 128) bits is set.
  [[nodiscard]] constexpr bool AnyBelow(unsigned n) const {
    if (n == 0) return false;
    if (n >= 128) return Hi != 0 || Lo != 0;
    if (n >= 64) return Lo != 0 || (n > 64 && (Hi << (128 - n)) != 0);
    return (Lo << (64 - n)) != 0;
  }
  [[nodiscard]] constexpr bool IsZero() const {
    return Hi == 0 && Lo == 0;
  }
  /// The number of leading zero bits (128 for zero).
  [[nodiscard]] constexpr unsigned CountlZero() const {
    return Hi != 0 ? static_cast<unsigned>(std::countl_zero(Hi))
                   : 64U + static_cast<unsigned>(std::countl_zero(Lo));
  }

  /// The sum modulo 2^128.
  friend constexpr U128 operator+(U128 a, U128 b) {
    const std::uint64_t low = a.Lo + b.Lo;
    return {a.Hi + b.Hi + (low < a.Lo ? 1U : 0U), low};
  }
  /// The difference modulo 2^128.
  friend constexpr U128 operator-(U128 a, U128 b) {
    return {a.Hi - b.Hi - (a.Lo < b.Lo ? 1U : 0U), a.Lo - b.Lo};
  }

  struct QuotRem {
    std::uint64_t Quot;
    std::uint64_t Rem;
  };
  /// n / d and n % d for n.hi < d, so that the quotient fits in 64 bits.
  static constexpr QuotRem DivRem(U128 n, std::uint64_t d) {
#ifdef QUORVEL_HAVE_INT128
    __extension__ using Native = unsigned __int128;
    const Native wide = (static_cast<Native>(n.Hi) << 64) | n.Lo;
    const auto quot = static_cast<std::uint64_t>(wide / d);
    return {quot, n.Lo - quot * d};
#else
    return DivRemDigits(n, d);
#endif
  }

  /// DivRem in 32-bit digits, the path without a compiler 128-bit type: normalise the divisor,
  /// estimate each quotient digit from the top digits and correct the estimate.
  static constexpr QuotRem DivRemDigits(U128 n, std::uint64_t d) {
    constexpr std::uint64_t kBase = 1ULL << 32;
    const auto shift = static_cast<unsigned>(std::countl_zero(d));
    const U128 un = n.Shl(shift);
    const std::uint64_t v = d << shift;
    const std::uint64_t un1 = un.Lo >> 32, un0 = un.Lo & 0xffffffffU;
    const std::uint64_t q1 = QuotientDigit(un.Hi, un1, v);
    const std::uint64_t un21 = un.Hi * kBase + un1 - q1 * v;  // modulo 2^64: the true value fits
    const std::uint64_t q0 = QuotientDigit(un21, un0, v);
    const std::uint64_t rem = un21 * kBase + un0 - q0 * v;
    return {q1 * kBase + q0, rem >> shift};
  }

  /// The digit (top * 2^32 + next) / v for a normalised v > top, which makes it fit in 32 bits.
  static constexpr std::uint64_t QuotientDigit(std::uint64_t top, std::uint64_t next,
                                               std::uint64_t v) {
    constexpr std::uint64_t kBase = 1ULL << 32;
    const std::uint64_t vHi = v >> 32, vLo = v & 0xffffffffU;
    std::uint64_t q = top / vHi;  // at most 2 too large
    std::uint64_t rHat = top - q * vHi;
    while (q >= kBase || q * vLo > kBase * rHat + next) {
      --q;
      rHat += vHi;
      if (rHat >= kBase) break;
    }
    return q;
  }

  friend constexpr bool operator==(U128 a, U128 b) {
    return a.Hi == b.Hi && a.Lo == b.Lo;
  }
};

}  // namespace quorvel
