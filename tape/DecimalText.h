// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace quorvel::tape {

/// The decimal of fewest significant digits that reads back as exactly `value` (the closest one
/// where several are as short), in plain notation without an exponent: 0.1, 855.5783709787817,
/// -2500, 51464910496047860000. The same text on every platform and in every locale.
std::string ShortestDecimal(double value);

}  // namespace quorvel::tape
