// SPDX-License-Identifier: MIT
// The portable extended arithmetic against the x87 unit itself, bit for bit, over millions of
// random operands: on x86-64, and on 32-bit x86 (in the cross-architecture check, the emulator's
// x87). Where `long double` is not the x87 format the comparison cannot run.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>

#include "Arith.h"
#include "ExtendedOutcome.h"
#include "ExtendedSamples.h"
#include "X87.h"

namespace quorvel::testing {
namespace {

#if defined(__x86_64__) || defined(__i386__)
#if defined(__SANITIZE_ADDRESS__)
#define QUORVEL_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVEL_TEST_SANITIZED 1
#endif
#endif

#if defined(QUORVEL_TEST_EMULATED)
constexpr int kScaleDown = 10;  // under an emulator: seconds still, and 100,000s of operations
#elif defined(QUORVEL_TEST_SANITIZED)
constexpr int kScaleDown = 2;  // keeps the sanitizer run to seconds, still a million operations
#else
constexpr int kScaleDown = 1;
#endif
constexpr int Count(int full) {
  return full / kScaleDown;
}

constexpr int kReportedFailures = 10;

class HardwareTest : public ::testing::Test {
 protected:
  ExtendedSamples Samples{0x51a7e5eedULL};

  /// True while failures are few enough to go on; each failure is reported with its operands.
  bool Agree(const Outcome& ours, const Outcome& expected,
             const std::function<std::string()>& what) {
    if (ours == expected) return true;
    ADD_FAILURE() << what() << ": ours " << ours << ", the x87's " << expected;
    return ++Failures < kReportedFailures;
  }
  /// Compares one operation; false once too many have failed.
  bool AgreeOn(const Operation& op, Extended a, Extended b) {
    return Agree(Outcome::Run([&] { return op.Ours(a, b); }), Expected(op, a, b),
                 [&] { return Describe(a) + ' ' + op.Symbol + ' ' + Describe(b); });
  }
  bool AgreeOnToDouble(Extended e) {
    return Agree(Outcome::Run([&] { return e.ToDouble(); }),
                 Expected(static_cast<double>(Hardware(e))),
                 [&] { return "ToDouble(" + Describe(e) + ")"; });
  }
  static std::string Describe(Extended e) {
    std::ostringstream out;
    out << Outcome::Of(e);
    return out.str();
  }

 private:
  int Failures = 0;
};

TEST_F(HardwareTest, FromDoubleIsExact) {
  for (int i = 0; i < Count(1'000'000); ++i) {
    const double d = Samples.AnyDouble();
    if (!Agree(Outcome::Of(Extended::FromDouble(d)), Expected(static_cast<long double>(d)),
               [&] { return "FromDouble(" + std::to_string(d) + ")"; })) {
      return;
    }
  }
}

TEST_F(HardwareTest, ToDoubleRoundsOnce) {
  for (int i = 0; i < Count(1'000'000); ++i) {
    const Extended e = i % 2 == 0 ? Samples.NearDoubleRange() : Samples.AnyExtended();
    if (!AgreeOnToDouble(e)) return;
  }
}

TEST_F(HardwareTest, ArithmeticOnDoubles) {
  for (int i = 0; i < Count(500'000); ++i) {
    const Extended a = Extended::FromDouble(Samples.AnyDouble());
    const Extended b = Extended::FromDouble(Samples.AnyDouble());
    for (const Operation& op : kOperations) {
      if (!AgreeOn(op, a, b)) return;
    }
  }
}

TEST_F(HardwareTest, ArithmeticOnExtended) {
  for (int i = 0; i < Count(500'000); ++i) {
    const Extended a = Samples.AnyExtended();
    const Extended b = Samples.PartnerOf(a);
    for (const Operation& op : kOperations) {
      if (!AgreeOn(op, a, b) || !AgreeOn(op, b, a)) return;
    }
    const auto [dividend, divisor] = Samples.NearTieQuotient();
    if (!AgreeOn(kOperations.back(), dividend, divisor)) return;  // the division
  }
}

// Formulas chain steps: doubles in, the decimal constants, several operations, a double out.
TEST_F(HardwareTest, ChainsOfOperations) {
  constexpr std::array kConstants{
      xconst::kOunceGrams,   xconst::kPoundGrams, xconst::kFlOunceLitres, xconst::kQuartLitres,
      xconst::kGallonLitres, xconst::kOneTenth,   xconst::kHundred};
  for (int chain = 0; chain < Count(100'000); ++chain) {
    Extended x = Extended::FromDouble(Samples.AnyDouble());
    for (int step = 0; step < 8; ++step) {
      const Extended y = Samples.Below(3) == 0 ? Samples.OneOf(kConstants)
                                               : Extended::FromDouble(Samples.AnyDouble());
      const Operation& op = Samples.OneOf(kOperations);
      const Outcome expected = Expected(op, x, y);
      if (!AgreeOn(op, x, y)) return;
      if (expected.Faulted) break;
      x = Extended::FromBits(expected.SignExponent, expected.Bits);
    }
    if (!AgreeOnToDouble(x)) return;
  }
}

#else
TEST(HardwareTest, NeedsTheX87Format) {
  GTEST_SKIP() << "long double is not the x87 format here";
}
#endif

struct ConstantCase {
  const char* Name;
  Extended Value;
  long double Literal;
  friend void PrintTo(const ConstantCase& row, std::ostream* out) { *out << row.Name; }
};

class ConstantTest : public ::testing::TestWithParam<ConstantCase> {};

TEST_P(ConstantTest, IsTheNearestExtended) {
#if defined(__x86_64__) || defined(__i386__)
  EXPECT_EQ(Outcome::Of(GetParam().Value), Expected(GetParam().Literal));
#else
  GTEST_SKIP() << "long double is not the x87 format here";
#endif
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Arith, ConstantTest,
    ::testing::Values(ConstantCase{"OunceGrams", xconst::kOunceGrams, 28.35L},
                      ConstantCase{"PoundGrams", xconst::kPoundGrams, 453.6L},
                      ConstantCase{"FlOunceLitres", xconst::kFlOunceLitres, 0.029574L},
                      ConstantCase{"QuartLitres", xconst::kQuartLitres, 0.94635L},
                      ConstantCase{"GallonLitres", xconst::kGallonLitres, 3.7854L},
                      ConstantCase{"OneTenth", xconst::kOneTenth, 0.1L},
                      ConstantCase{"Hundred", xconst::kHundred, 100.0L}),
    CaseName{});
// clang-format on

}  // namespace
}  // namespace quorvel::testing
