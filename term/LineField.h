// SPDX-License-Identifier: MIT
#pragma once
// A question answered by a line of text typed in a box (the operator's initials, a note): the
// characters as the terminal sends them, Backspace and Ctrl-U to erase, Enter to give the line,
// Esc to give none.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Face.h"
#include "Modal.h"

namespace quorvel::term {

struct LineQuestion {
  std::string_view Title;     ///< on the box's frame
  std::string Question;       ///< the line above the field
  std::string_view Label;     ///< before the typed text
  std::string_view Hint;      ///< the keys, under the field
  std::size_t MostChars = 0;  ///< the field takes no more characters than this
};

struct LineAnswer {
  ModalEnd End;
  std::optional<std::string> Text;  ///< what was typed (UTF-8), or nothing after Esc
};

/// Asks `question` in a box in `area`, drawn over whatever `paintBehind` paints first.
LineAnswer AskLine(const LineQuestion& question, const Area& area,
                   const std::function<void()>& paintBehind);

}  // namespace quorvel::term
