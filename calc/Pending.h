// SPDX-License-Identifier: MIT
#pragma once
// Which question is waiting: after an error box, a face tells the user where they are.

#include <string_view>

#include "Calc.h"

namespace quorvel {

/// What follows the pending question's prompt in the faces' error messages.
inline constexpr std::string_view kStillWaiting = " is still waiting for an answer.";

/// The prompt of the question that is pending (by Step), or empty when none is.
std::string_view PendingPrompt(const TCalcDlg& calc);

}  // namespace quorvel
