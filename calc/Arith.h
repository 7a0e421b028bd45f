// SPDX-License-Identifier: MIT
#pragma once
// The arithmetic layer every formula goes through: fields are doubles, intermediates Extended.
// A formula reads `Volume = Store(X(Weight) / (X(Conc) * X(FormulaWt)))`, evaluated in the order
// it is written; a fault throws before the field is assigned, so a failing formula stores nothing.

#include "Extended.h"

namespace quorvel {

/// A double field as an extended intermediate (exact).
inline Extended X(double field) {
  return Extended::FromDouble(field);
}
/// An extended result stored into a double field; raises Overflow beyond the double range.
inline double Store(Extended value) {
  return value.ToDouble();
}

/// The decimal constants of the formulas, as the nearest extended values.
namespace xconst {
/// 28.35: grams in an ounce.
inline constexpr Extended kOunceGrams = Extended::FromBits(0x4003, 0xe2cccccccccccccdULL);
/// 453.6: grams in a pound.
inline constexpr Extended kPoundGrams = Extended::FromBits(0x4007, 0xe2cccccccccccccdULL);
/// 0.029574: litres in a US fluid ounce.
inline constexpr Extended kFlOunceLitres = Extended::FromBits(0x3ff9, 0xf2452c59fb1e18f0ULL);
/// 0.94635: litres in a US quart.
inline constexpr Extended kQuartLitres = Extended::FromBits(0x3ffe, 0xf243fe5c91d14e3cULL);
/// 3.7854: litres in a US gallon.
inline constexpr Extended kGallonLitres = Extended::FromBits(0x4000, 0xf243fe5c91d14e3cULL);
/// 0.1: the tenth of the cross-kind conversions.
inline constexpr Extended kOneTenth = Extended::FromBits(0x3ffb, 0xcccccccccccccccdULL);
/// 100: the whole, in percent.
inline constexpr Extended kHundred = Extended::FromBits(0x4005, 0xc800000000000000ULL);
}  // namespace xconst

}  // namespace quorvel
