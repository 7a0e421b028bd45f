// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Face.h"
#include "Modal.h"

namespace quorvel::term {

/// How the formula prompt ended.
struct FormulaPromptEnd {
  ModalEnd End;
  std::string Weight;  ///< the weight to type ("58.440"), or empty when nothing is to be typed
};

/// The formulas whose weights were typed, oldest first, for Up and Down to bring back.
using FormulaHistory = std::vector<std::u32string>;

/// The formula prompt under the display line `display` of `face`: the user types a chemical
/// formula and sees its weight (or why it is no formula) at each key. Left, Right, Home, End,
/// Backspace, Delete and Ctrl-U edit the line; Up and Down bring back the formulas of `history`.
/// Enter ends it with the weight (and adds the formula to `history`), Esc without one; F1 shows
/// the help on formulas.
FormulaPromptEnd AskFormula(Face& face, std::string_view display, FormulaHistory& history);

}  // namespace quorvel::term
