// SPDX-License-Identifier: MIT
#pragma once
// A 128-bit unsigned integer for the exact arithmetic of the core: the compiler's own where it
// has one, a portable pair of 64-bit halves elsewhere (and when QUORVEL_PORTABLE_INT128 is set, so
// the portable path is tested on every machine).

#include <cstdint>

#if defined(__SIZEOF_INT128__) && !defined(QUORVEL_PORTABLE_INT128)
#define QUORVEL_HAVE_INT128 1
#endif

namespace quorvel {

struct U128 {
  std::uint64_t hi = 0;
  std::uint64_t lo = 0;

  /// The full product of two 64-bit numbers.
  static constexpr U128 Mul(std::uint64_t a, std::uint64_t b) {
#ifdef QUORVEL_HAVE_INT128
    __extension__ using u128 = unsigned __int128;
    const u128 p = static_cast<u128>(a) * b;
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
    if (n >= 64) return {0, hi >> (n - 64)};
    return {hi >> n, (lo >> n) | (hi << (64 - n))};
  }
  /// Shifted left by n (0 to 127) bits; bits beyond 128 are lost.
  [[nodiscard]] constexpr U128 Shl(unsigned n) const {
    if (n == 0) return *this;
    if (n >= 64) return {lo << (n - 64), 0};
    return {(hi << n) | (lo >> (64 - n)), lo << n};
  }
  /// Bit n (0 to 127).
  [[nodiscard]] constexpr bool Bit(unsigned n) const {
    return n >= 64 ? ((hi >> (n - 64)) & 1U) != 0 : ((lo >> n) & 1U) != 0;
  }
  /// True when any of the low n (0 to 128) bits is set.
  [[nodiscard]] constexpr bool AnyBelow(unsigned n) const {
    if (n == 0) return false;
    if (n >= 128) return hi != 0 || lo != 0;
    if (n >= 64) return lo != 0 || (n > 64 && (hi << (128 - n)) != 0);
    return (lo << (64 - n)) != 0;
  }
  [[nodiscard]] constexpr bool IsZero() const { return hi == 0 && lo == 0; }
  friend constexpr bool operator==(U128 a, U128 b) { return a.hi == b.hi && a.lo == b.lo; }
};

}  // namespace quorvel
