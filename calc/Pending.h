// SPDX-License-Identifier: MIT
#pragma once
// Which question is waiting: after an error box, a face tells the user where they are.

#include <string_view>

#include "Calc.h"

namespace quorvel {

/// The prompt of the question that is pending (by Step), or empty when none is.
std::string_view PendingPrompt(const TCalcDlg& calc);

}  // namespace quorvel
