// SPDX-License-Identifier: MIT
// Values in full precision: the fewest significant digits that read back as the same double, in
// plain notation, checked against the standard library's own shortest form.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>

#include "DecimalText.h"
#include "Typing.h"

namespace quorvel::tape {
namespace {

// Tests ShortestDecimal in two ways: a table of chosen values with their exact texts, and 20000
// pseudo-random doubles. For the random ones std::to_chars supplies the expected digits in
// scientific form, and PlainOfScientific moves the point to give the plain notation that
// ShortestDecimal must match.
struct DecimalCase {
  const char* Name;
  double Value;
  const char* Text;
};

// 4.9406564584124654e-324 is the smallest double; it reads back from its first digit.
const char* const kDenormal =
    "0."
    "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "000000000000000000000000000000000000000005";

class ShortestDecimalTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(ShortestDecimalTest, Text) {
  EXPECT_EQ(ShortestDecimal(GetParam().Value), GetParam().Text);
}

// 9007199254740993 is 2^53 + 1, which no double holds; the literal rounds to the even neighbour,
// hence the text ending in 2. LargeInteger shows zeros filling the places after the shortest
// digits, not the double's exact integer value.
INSTANTIATE_TEST_SUITE_P(
    Values, ShortestDecimalTest,
    ::testing::Values(DecimalCase{"Zero", 0.0, "0"}, DecimalCase{"OneTenth", 0.1, "0.1"},
                      DecimalCase{"Result", 855.5783709787817, "855.5783709787817"},
                      DecimalCase{"Third", 1.0 / 3, "0.3333333333333333"},
                      DecimalCase{"Negative", -2500.0, "-2500"},
                      DecimalCase{"Small", 1e-7, "0.0000001"},
                      DecimalCase{"Large", 1e21, "1000000000000000000000"},
                      DecimalCase{"TwoToThe53", 9007199254740993.0, "9007199254740992"},
                      DecimalCase{"LargeInteger", 51464910496047857664.0, "51464910496047860000"},
                      DecimalCase{"Denormal", 5e-324, kDenormal}),
    quorvel::testing::RowName());

// The standard library's shortest scientific form ("5.146491049604786e+19") in plain notation.
std::string PlainOfScientific(const std::string& text) {
  const bool negative = text.front() == '-';
  const std::size_t e = text.find('e');
  std::string digits = text.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
  // A one-digit mantissa such as "1e-07" has no point to erase.
  if (digits.size() > 1) digits.erase(1, 1);  // the point
  // The point's place counted in digits from the left: "2.5e+03" gives digits "25" and point 4, so
  // two zeros follow and the text is 2500.
  int point = std::stoi(text.substr(e + 1)) + 1;
  std::string plain;
  if (point <= 0) {
    // For "1e-07" the point is -6: six zeros, then the 1, make 0.0000001.
    plain = "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
  } else if (point >= static_cast<int>(digits.size())) {
    plain = digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
  } else {
    plain = digits.substr(0, static_cast<std::size_t>(point)) + "." +
            digits.substr(static_cast<std::size_t>(point));
  }
  return negative ? "-" + plain : plain;
}

TEST(ShortestDecimal, SameDigitsAsTheStandardLibrarysShortestForm) {
  // The fixed seed gives the same values in each run, so a failure can be repeated.
  std::mt19937_64 random(23);
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t bits = random();
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    // NaN compares false with both bounds, so it needs the isfinite test. Values out of range are
    // replaced by the top 53 bits, which a double holds exactly, scaled down by up to 2^89; this
    // keeps the plain texts short.
    if (!std::isfinite(value) || std::fabs(value) > 1e30 || std::fabs(value) < 1e-30) {
      value = std::ldexp(static_cast<double>(bits >> 11), -static_cast<int>(bits % 90));
    }
    char text[64];
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
    // to_chars writes no terminating NUL, so the string is built from both ends of the text.
    ASSERT_EQ(ShortestDecimal(value), PlainOfScientific(std::string(text, end))) << "bits " << bits;
  }
}

}  // namespace
}  // namespace quorvel::tape
