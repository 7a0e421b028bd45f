// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "KeyFeed.h"

namespace quorvel::term {

/// One JSON object (one line, no newline) with the key, its outcome and every state field.
std::string TraceLine(const TCalcDlg& calc, const KeyOutcome& outcome);

}  // namespace quorvel::term
