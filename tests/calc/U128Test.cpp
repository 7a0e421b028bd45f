// SPDX-License-Identifier: MIT
// The 128-bit helper, whichever path this build takes, against the compiler's own 128-bit type.
// The digit-wise division is the path of compilers without one, so it is checked here directly.
#include <gtest/gtest.h>

#include <random>

#include "U128.h"

namespace quorvel::testing {
namespace {

#if defined(__SIZEOF_INT128__)
__extension__ using Native = unsigned __int128;

Native Wide(U128 x) {
  return (static_cast<Native>(x.Hi) << 64) | x.Lo;
}

/// Random operands, biased towards the edges where carries, borrows and digit corrections happen.
class U128Test : public ::testing::Test {
 protected:
  std::uint64_t Word() {
    switch (Rng() % 4) {
      case 0: return ~0ULL >> (Rng() % 64);
      case 1: return (1ULL << (Rng() % 64)) + (Rng() % 3) - 1;
      default: return Rng();
    }
  }
  std::mt19937_64 Rng{0x128};
};

TEST_F(U128Test, ArithmeticMatchesNative) {
  for (int i = 0; i < 200'000; ++i) {
    const U128 a{Word(), Word()}, b{Word(), Word()};
    const std::uint64_t x = Word(), y = Word();
    ASSERT_EQ(Wide(a + b), Wide(a) + Wide(b));
    ASSERT_EQ(Wide(a - b), Wide(a) - Wide(b));
    ASSERT_EQ(Wide(U128::Mul(x, y)), static_cast<Native>(x) * y);
    ASSERT_EQ(a.CountlZero(), a.Hi != 0   ? __builtin_clzll(a.Hi)
                              : a.Lo != 0 ? 64 + __builtin_clzll(a.Lo)
                                          : 128);
  }
}

TEST_F(U128Test, DivisionMatchesNative) {
  for (int i = 0; i < 200'000; ++i) {
    const std::uint64_t d = Word() | 1ULL << (Rng() % 64);  // never zero
    const U128 n{Word() % d, Word()};                       // the quotient fits in 64 bits
    const Native quot = Wide(n) / d;
    const auto rem = static_cast<std::uint64_t>(Wide(n) % d);
    for (const U128::QuotRem qr : {U128::DivRem(n, d), U128::DivRemDigits(n, d)}) {
      ASSERT_EQ(qr.Quot, quot) << std::hex << n.Hi << ':' << n.Lo << " / " << d;
      ASSERT_EQ(qr.Rem, rem) << std::hex << n.Hi << ':' << n.Lo << " / " << d;
    }
  }
}
#else
TEST(U128Test, NeedsANative128BitType) {
  GTEST_SKIP() << "no compiler 128-bit type to compare with";
}
#endif

}  // namespace
}  // namespace quorvel::testing
