// SPDX-License-Identifier: MIT
// Hand-picked cases of the extended arithmetic where rounding, cancellation, gradual underflow and
// the faults go wrong first. Values are written as their x87 fields: (sign and exponent,
// significand).
#include <gtest/gtest.h>

#include <string>

#include "Extended.h"
#include "ExtendedOutcome.h"

namespace quorvel::testing {
namespace {

// The x87 format stores the leading 1 of the significand explicitly, in bit 63. This pattern is
// therefore exactly 1.0 times the power of two, and kTop | 1 is one unit in the last place above
// it.
constexpr std::uint64_t kTop = 1ULL << 63;
// The largest significand, 2 - 2^-63. One more unit carries into the exponent, which the carry and
// overflow rows rely on.
constexpr std::uint64_t kOnes = ~0ULL;

// The top bit of signExponent is the sign; the other 15 hold the exponent plus 16383. So 0x3fff
// means 2^0, and E(0xc000, kTop) is -2.
constexpr Extended E(std::uint16_t signExponent, std::uint64_t significand) {
  return Extended::FromBits(signExponent, significand);
}
constexpr Extended kOne = E(0x3fff, kTop);
constexpr Extended kTwo = E(0x4000, kTop);
constexpr Extended kHalf = E(0x3ffe, kTop);
constexpr Extended kZero = E(0, 0);
// Differs from kZero in the sign bit alone; the signed-zero rows depend on Outcome telling the two
// apart.
constexpr Extended kMinusZero = E(0x8000, 0);
// Exponent field 1 means 2^(1 - 16383) = 2^-16382. Halving it gives the denormal V(0, kTop >> 1).
constexpr Extended kMinNormal = E(0x0001, kTop);
// Field 0 uses the same power of two as field 1 but without the leading bit, so the last bit is
// worth 2^(-16382 - 63) = 2^-16445.
constexpr Extended kMinDenormal = E(0, 1);
// 0x7ffe is the last finite exponent, since 0x7fff is kept for infinities and NaNs. Rounding past
// this value must give the Overflow fault.
constexpr Extended kMax = E(0x7ffe, kOnes);

// Builds the expected column from raw fields, so that a row states the exact bits and no decimal
// conversion takes part in the comparison.
Outcome V(std::uint16_t signExponent, std::uint64_t significand) {
  return Outcome::Of(E(signExponent, significand));
}
// Lets a row expect a fault in the column where other rows expect a value.
Outcome Fault(FloatFault fault) {
  return Outcome::Of(fault);
}

// Turns the operator character of a row into the real operator. Division is the default branch, so
// a new operator needs its own case or it would divide.
Extended Apply(char op, Extended a, Extended b) {
  switch (op) {
    case '+': return a + b;
    case '-': return a - b;
    case '*': return a * b;
    default: return a / b;
  }
}

// One table row: A Op B must give Expected, be it a value or a fault.
struct ArithmeticCase {
  const char* Name;
  Extended A;
  char Op;
  Extended B;
  Outcome Expected;
  // GoogleTest finds this through argument-dependent lookup and prints the row's name in failure
  // messages instead of its raw bytes.
  friend void PrintTo(const ArithmeticCase& row, std::ostream* out) { *out << row.Name; }
};

// Empty, but needed as a type of its own: GoogleTest ties each table to the tests of its fixture
// class.
class ArithmeticCaseTest : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(ArithmeticCaseTest, GivesTheX87Result) {
  const ArithmeticCase& c = GetParam();
  // The operation runs inside the lambda so that Outcome::Run can turn a fault into something
  // comparable. In AddTieStaysEven the second operand is 2^(0x3fbf - 0x3fff) = 2^-64, half a unit
  // in the last place of 1, so the even neighbour 1 wins. In SumOverflowsByRounding the same half
  // unit meets the odd significand of kMax, rounds up and overflows.
  EXPECT_EQ(Outcome::Run([&] { return Apply(c.Op, c.A, c.B); }), c.Expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Extended, ArithmeticCaseTest,
    ::testing::Values(
        // Rounding at 64 bits: exact half ulps go to the even neighbour, more than half goes up.
        ArithmeticCase{"AddTieStaysEven", kOne, '+', E(0x3fbf, kTop), V(0x3fff, kTop)},
        ArithmeticCase{"AddTieRoundsUpToEven", E(0x3fff, kTop | 1), '+', E(0x3fbf, kTop),
                       V(0x3fff, kTop | 2)},
        ArithmeticCase{"AddAboveTieRoundsUp", kOne, '+', E(0x3fbf, kTop | 1), V(0x3fff, kTop | 1)},
        ArithmeticCase{"AddCarriesOutOfRounding", E(0x3fff, kOnes), '+', E(0x3fbf, kTop),
                       V(0x4000, kTop)},
        ArithmeticCase{"AddFarBelowIsLost", kOne, '+', E(0x3000, kOnes), V(0x3fff, kTop)},
        ArithmeticCase{"MulTieStaysEven", E(0x3fff, kTop | 1ULL << 31), '*',
                       E(0x3fff, kTop | 1ULL << 31), V(0x3fff, kTop | 1ULL << 32)},
        ArithmeticCase{"MulTieRoundsUpToEven", E(0x3fff, kTop | 1), '*',
                       E(0x3fff, 0xc000000000000000), V(0x3fff, 0xc000000000000002)},
        ArithmeticCase{"DivOneThird", kOne, '/', E(0x4000, 0xc000000000000000),
                       V(0x3ffd, 0xaaaaaaaaaaaaaaab)},
        ArithmeticCase{"DivTwoThirdsNegative", E(0xc000, kTop), '/', E(0x4000, 0xc000000000000000),
                       V(0xbffe, 0xaaaaaaaaaaaaaaab)},
        ArithmeticCase{"DivJustAboveTie", E(0x3fff, 0xba31ea5fdb50834e), '/',
                       E(0x3fff, 0xd7210dff076ce2ef), V(0x3ffe, 0xdd91a1534621b9f9)},
        ArithmeticCase{"DivLargestSignificands", E(0x3fff, kOnes), '/', E(0x3fff, kOnes - 1),
                       V(0x3fff, kTop | 1)},
        // Subtraction: cancellation is exact; a borrow from sticky bits decides the last bit.
        ArithmeticCase{"SubMassiveCancellation", E(0x3fff, kTop | 1), '-', kOne, V(0x3fc0, kTop)},
        ArithmeticCase{"SubCancelsToNormalBelow", E(0x4000, kTop), '-', E(0x3fff, kOnes),
                       V(0x3fc0, kTop)},
        ArithmeticCase{"SubBorrowTieToEven", kOne, '-', E(0x3fbe, kTop), V(0x3fff, kTop)},
        ArithmeticCase{"SubBorrowAboveTie", kOne, '-', E(0x3fbe, kTop | 1), V(0x3ffe, kOnes)},
        ArithmeticCase{"SubBorrowBelowTie", kOne, '-', E(0x3fbd, kTop), V(0x3fff, kTop)},
        // Signed zeros as the x87 rounds to nearest.
        ArithmeticCase{"SelfMinusSelfIsPlusZero", E(0xc123, kTop | 0x9abc), '-',
                       E(0xc123, kTop | 0x9abc), V(0, 0)},
        ArithmeticCase{"ZeroPlusMinusZero", kZero, '+', kMinusZero, V(0, 0)},
        ArithmeticCase{"MinusZeroPlusMinusZero", kMinusZero, '+', kMinusZero, V(0x8000, 0)},
        ArithmeticCase{"MinusZeroMinusZero", kMinusZero, '-', kZero, V(0x8000, 0)},
        ArithmeticCase{"ValuePlusZero", E(0x8005, kTop | 7), '+', kMinusZero, V(0x8005, kTop | 7)},
        ArithmeticCase{"ZeroTimesNegative", kZero, '*', E(0xc000, kTop), V(0x8000, 0)},
        ArithmeticCase{"ZeroOverNegative", kZero, '/', E(0xc000, kTop), V(0x8000, 0)},
        // Gradual underflow: rounded at the denormal position, into the normals and down to zero.
        ArithmeticCase{"HalfOfSmallestNormal", kMinNormal, '*', kHalf, V(0, kTop >> 1)},
        ArithmeticCase{"DenormalDifference", E(0x0001, kTop | 1), '-', kMinNormal, V(0, 1)},
        ArithmeticCase{"DenormalTieDown", E(0, 5), '/', kTwo, V(0, 2)},
        ArithmeticCase{"DenormalTieUp", E(0, 7), '/', kTwo, V(0, 4)},
        ArithmeticCase{"DenormalRoundsIntoNormal", E(0x0001, kOnes), '*', kHalf, V(0x0001, kTop)},
        ArithmeticCase{"PseudoDenormalOperand", E(0, kTop), '+', kZero, V(0x0001, kTop)},
        ArithmeticCase{"UnderflowTieToZero", kMinDenormal, '*', kHalf, V(0, 0)},
        ArithmeticCase{"UnderflowKeepsSign", kMinDenormal, '*', E(0xbffe, kTop), V(0x8000, 0)},
        ArithmeticCase{"UnderflowRoundsUpToSmallest", kMinDenormal, '*',
                       E(0x3ffe, 0xc000000000000000), V(0, 1)},
        ArithmeticCase{"FarUnderflow", kMinNormal, '*', kMinNormal, V(0, 0)},
        ArithmeticCase{"DenormalQuotientOfNormals", kMinNormal, '/', E(0x403e, kTop), V(0, 1)},
        // The faults.
        ArithmeticCase{"DivideByZero", kOne, '/', kZero, Fault(FloatFault::ZeroDivide)},
        ArithmeticCase{"DivideByMinusZero", E(0xbfff, kTop), '/', kMinusZero,
                       Fault(FloatFault::ZeroDivide)},
        ArithmeticCase{"DenormalByZero", kMinDenormal, '/', kZero, Fault(FloatFault::ZeroDivide)},
        ArithmeticCase{"ZeroByZero", kZero, '/', kZero, Fault(FloatFault::Invalid)},
        ArithmeticCase{"MinusZeroByZero", kMinusZero, '/', kZero, Fault(FloatFault::Invalid)},
        ArithmeticCase{"UnnormalOperand", E(0x3fff, kTop >> 1), '+', kOne,
                       Fault(FloatFault::Invalid)},
        ArithmeticCase{"InfinityOperand", E(0x7fff, kTop), '*', kOne, Fault(FloatFault::Invalid)},
        ArithmeticCase{"ProductOverflows", kMax, '*', kTwo, Fault(FloatFault::Overflow)},
        ArithmeticCase{"QuotientOverflows", kMax, '/', kHalf, Fault(FloatFault::Overflow)},
        ArithmeticCase{"SumOverflowsByRounding", kMax, '+', E(0x7fbe, kTop),
                       Fault(FloatFault::Overflow)},
        ArithmeticCase{"SumJustBelowOverflow", kMax, '+', E(0x7fbd, kOnes), V(0x7ffe, kOnes)}),
    CaseName{});
// clang-format on

struct ToDoubleCase {
  const char* Name;
  Extended Value;
  // Built with D for a double or with Fault, so that a NaN and a value beyond the double range fit
  // the same table.
  Outcome Expected;
  friend void PrintTo(const ToDoubleCase& row, std::ostream* out) { *out << row.Name; }
};

class ToDoubleCaseTest : public ::testing::TestWithParam<ToDoubleCase> {};

// A double keeps 53 of the 64 significand bits, so near 1 its unit is 0x800 and a tie is 0x400.
// Rounding must happen once, at the final position: in NoDoubleRoundingToZero, rounding to 53 bits
// first would drop the 0x10 and leave an exact tie that goes to zero, whereas the right answer is
// the smallest denormal.
TEST_P(ToDoubleCaseTest, RoundsOnceToDouble) {
  EXPECT_EQ(Outcome::Run([&] { return GetParam().Value.ToDouble(); }), GetParam().Expected);
}

// Takes the bit pattern of a double, not its numeric value: D(1) is the smallest denormal,
// 2^-1074, and D(0x8000000000000000) is minus zero.
Outcome D(std::uint64_t bits) {
  return Outcome::Of(BitCast<double>(bits));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Extended, ToDoubleCaseTest,
    ::testing::Values(
        ToDoubleCase{"One", kOne, D(0x3ff0000000000000)},
        ToDoubleCase{"MinusZero", kMinusZero, D(0x8000000000000000)},
        ToDoubleCase{"TieStaysEven", E(0x3fff, kTop | 0x400), D(0x3ff0000000000000)},
        ToDoubleCase{"TieRoundsUpToEven", E(0x3fff, kTop | 0xc00), D(0x3ff0000000000002)},
        ToDoubleCase{"AboveTieRoundsUp", E(0x3fff, kTop | 0x401), D(0x3ff0000000000001)},
        ToDoubleCase{"CarryIntoExponent", E(0xbfff, kOnes), D(0xc000000000000000)},
        // The top of the range: DBL_MAX, the last value that rounds to it, the first that does not.
        ToDoubleCase{"Largest", E(0x43fe, 0xfffffffffffff800), D(0x7fefffffffffffff)},
        ToDoubleCase{"JustBelowRoundingBoundary", E(0x43fe, 0xfffffffffffffbff),
                     D(0x7fefffffffffffff)},
        ToDoubleCase{"RoundingBoundaryOverflows", E(0x43fe, 0xfffffffffffffc00),
                     Fault(FloatFault::Overflow)},
        ToDoubleCase{"NegativeBoundaryOverflows", E(0xc3fe, 0xfffffffffffffc00),
                     Fault(FloatFault::Overflow)},
        ToDoubleCase{"PowerBeyondRange", E(0x43ff, kTop), Fault(FloatFault::Overflow)},
        ToDoubleCase{"LargestExtended", kMax, Fault(FloatFault::Overflow)},
        // Double denormals: rounded once, at the denormal position.
        ToDoubleCase{"SmallestDenormal", E(0x3bcd, kTop), D(1)},
        ToDoubleCase{"HalfSmallestTiesToZero", E(0x3bcc, kTop), D(0)},
        ToDoubleCase{"NegativeHalfSmallestTiesToMinusZero", E(0xbbcc, kTop), D(0x8000000000000000)},
        ToDoubleCase{"AboveHalfSmallestRoundsUp", E(0x3bcc, kTop | 1), D(1)},
        ToDoubleCase{"NoDoubleRoundingToZero", E(0x3bcc, kTop | 0x10), D(1)},
        ToDoubleCase{"DenormalTieRoundsUpToEven", E(0x3bcd, 0xc000000000000000), D(2)},
        ToDoubleCase{"DenormalTieStaysEven", E(0x3bce, 0xa000000000000000), D(2)},
        ToDoubleCase{"LargestDenormal", E(0x3c00, 0xfffffffffffff000), D(0x000fffffffffffff)},
        ToDoubleCase{"DenormalRoundsIntoNormal", E(0x3c00, kOnes), D(0x0010000000000000)},
        ToDoubleCase{"FarBelowIsZero", kMinNormal, D(0)},
        ToDoubleCase{"ExtendedDenormalIsZero", E(0x8000, 1), D(0x8000000000000000)},
        ToDoubleCase{"Infinity", E(0x7fff, kTop), Fault(FloatFault::Overflow)},
        ToDoubleCase{"NotANumber", E(0x7fff, 0xc000000000000000), Fault(FloatFault::Invalid)}),
    CaseName{});
// clang-format on

struct FromDoubleCase {
  const char* Name;
  // Hexadecimal literals name a double exactly. The decimal 0.1 is already rounded by the
  // compiler, and the expected 0xccccccccccccd000 is that rounded significand shifted left by 11
  // bits.
  double Value;
  Outcome Expected;
  friend void PrintTo(const FromDoubleCase& row, std::ostream* out) { *out << row.Name; }
};

class FromDoubleCaseTest : public ::testing::TestWithParam<FromDoubleCase> {};

// Widening never rounds: 64 significand bits hold the 53 of a double, and the larger exponent
// range turns double denormals into normal numbers. The smallest one, 2^-1074, gets the exponent
// field 16383 - 1074 = 0x3bcd, or 0xbbcd with the sign, and the significand kTop.
TEST_P(FromDoubleCaseTest, IsExact) {
  // Outcome::Of suffices here, without Outcome::Run, because the rows hold finite doubles and none
  // of them expects a fault.
  EXPECT_EQ(Outcome::Of(Extended::FromDouble(GetParam().Value)), GetParam().Expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Extended, FromDoubleCaseTest,
    ::testing::Values(
        FromDoubleCase{"MinusZero", -0.0, V(0x8000, 0)},
        FromDoubleCase{"OneTenth", 0.1, V(0x3ffb, 0xccccccccccccd000)},
        FromDoubleCase{"Largest", 0x1.fffffffffffffp1023, V(0x43fe, 0xfffffffffffff800)},
        FromDoubleCase{"SmallestNormal", 0x1p-1022, V(0x3c01, kTop)},
        FromDoubleCase{"LargestDenormal", 0x0.fffffffffffffp-1022, V(0x3c00, 0xfffffffffffff000)},
        FromDoubleCase{"SmallestDenormal", -0x0.0000000000001p-1022, V(0xbbcd, kTop)}),
    CaseName{});
// clang-format on

}  // namespace
}  // namespace quorvel::testing
