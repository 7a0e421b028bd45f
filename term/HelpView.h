// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "Modal.h"

namespace quorvel::term {

/// The help view's footer in the longest wording that fits `width`.
std::string_view HelpFooter(int width);

/// Shows the Markdown document full-screen at the heading `topic` until q or Esc; arrows,
/// PgUp/PgDn, Home/End, Space and the mouse wheel scroll; / searches (n for the next match).
ModalEnd ShowHelp(std::string_view markdown, std::string_view topic);

}  // namespace quorvel::term
