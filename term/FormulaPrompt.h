// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "Face.h"
#include "Modal.h"

namespace quorvel::term {

/// How the formula prompt ended.
struct FormulaPromptEnd {
  ModalEnd End;
  std::string Weight;  ///< the weight to type ("58.440"), or empty when nothing is to be typed
};

/// The formula prompt under the display line `display` of `face`: the user types a chemical
/// formula and sees its weight (or why it is no formula) at each key. Enter ends it with the
/// weight, Esc without one; F1 shows the help on formulas.
FormulaPromptEnd AskFormula(Face& face, std::string_view display);

}  // namespace quorvel::term
