// SPDX-License-Identifier: MIT
// Number text: reading a typed answer, and writing a result in the calculator's display form.
// Both are exact and locale-free: the window's toolkit sets the user's locale, and a decimal
// comma must not turn 58.44 into 58.
#include "NumberText.h"

#include <fast_float/fast_float.h>

#include <cmath>

#include "Calc.h"
#include "U128.h"

namespace quorvel {
namespace {

constexpr std::uint64_t kTenPow10 = 10'000'000'000ULL;
constexpr double kRefused = 1e15;  // 16 integer digits no longer fit the display

/// round(frac * 10^10), halves away from zero, for 0 <= frac < 1, exactly.
std::uint64_t ScaledFraction(double frac) {
  if (frac == 0.0) return 0;
  int exp = 0;
  const double m = std::frexp(frac, &exp);  // frac = m * 2^exp, 0.5 <= m < 1
  const auto mant = static_cast<std::uint64_t>(std::ldexp(m, 53));  // exact: 53-bit integer
  const int shift = 53 - exp;                       // frac = mant / 2^shift, shift >= 54
  const U128 product = U128::Mul(mant, kTenPow10);  // < 2^87
  if (shift >= 88) return 0;                        // below one half
  const U128 whole = product.Shr(static_cast<unsigned>(shift));
  const bool half = product.Bit(static_cast<unsigned>(shift - 1));
  return whole.Lo + (half ? 1U : 0U);
}

void AppendDecimal(FixedText& out, std::uint64_t value, int minDigits) {
  char buf[24];
  int n = 0;
  do {
    buf[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0 || n < minDigits);
  while (n > 0) out.Append(buf[--n]);
}

}  // namespace

bool FormatFixed10(double value, FixedText& out) {
  out.Clear();
  const double magnitude = std::fabs(value);
  if (!(magnitude < kRefused)) return false;
  double whole = std::trunc(magnitude);
  std::uint64_t ip = static_cast<std::uint64_t>(whole);
  std::uint64_t frac = ScaledFraction(magnitude - whole);  // the subtraction is exact
  if (frac == kTenPow10) {
    ++ip;
    frac = 0;
  }
  if (ip >= 1'000'000'000'000'000ULL) return false;
  if (value < 0) out.Append('-');
  AppendDecimal(out, ip, 1);
  out.Append('.');
  AppendDecimal(out, frac, 10);
  return true;
}

double ParseEntry(std::string_view text) {
  if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  bool negative = false;
  if (!text.empty() && text.front() == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  double value = 0.0;
  const char* end = text.data() + text.size();
  // fast_float: correctly rounded and locale-free like std::from_chars, and present on every
  // platform's library (the WebAssembly one has no floating-point from_chars).
  const auto [ptr, ec] =
      fast_float::from_chars(text.data(), end, value, fast_float::chars_format::fixed);
  if (ec != std::errc{} || ptr != end) return 0.0;  // not a number: the answer counts as missing
  return negative ? -value : value;
}

void TCalcDlg::ReadEntry(double& field) const {
  ShortString<16> entry;
  entry.Append(Sign);
  entry.Append(Digits.View());
  field = ParseEntry(entry.View());
}

void TCalcDlg::ShowNumber(double value) {
  FixedText text;
  if (!FormatFixed10(value, text)) {
    ShowError();
    return;
  }
  std::string_view body = text.View();
  Sign = ' ';
  if (body.front() == '-') {
    Sign = '-';
    body.remove_prefix(1);
  }
  // Trailing zeros go, then a bare point; the point stops the trimming.
  while (body.back() == '0') body.remove_suffix(1);
  if (body.back() == '.') body.remove_suffix(1);
  Digits.Assign(body);  // keeps the first 15 characters: cut, not rounded
}

}  // namespace quorvel
