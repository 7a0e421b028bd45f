// SPDX-License-Identifier: MIT
#pragma once
// The question still waiting for an answer, for the faces' error messages.

#include <string_view>

#include "Calc.h"

namespace quorvel {

/// The prompt of the pending question (`Step`), as the prompt table words it: "V=SOLVENT Y/N" at
/// step 8. Empty when no question is pending (the main prompt, a result).
std::string_view PendingPrompt(const TCalcDlg& calc);

}  // namespace quorvel
