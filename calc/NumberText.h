// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "ShortString.h"

namespace quorvel {

/// Room for a sign, 15 integer digits, the point and 10 decimals.
using FixedText = ShortString<27>;

/// Writes value in fixed-point with exactly 10 decimals, from its exact binary value rounded at
/// the tenth decimal with halves away from zero, and a minus sign for any negative value. Returns
/// false (and leaves out empty) when the text would need 16 or more integer digits.
bool FormatFixed10(double value, FixedText& out);

/// Reads an entry text: an optional leading blank, an optional minus sign, decimal digits with at
/// most one point (which may stand first or last). Rounded to the nearest double; anything that
/// is not such a number reads as 0.
double ParseEntry(std::string_view text);

}  // namespace quorvel
