// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "Modal.h"
#include "Tape.h"

namespace quorvel::term {

/// The tape's footer in the longest wording that fits `width`.
std::string_view TapeFooter(int width);

/// Shows the tape full-screen (F3), a row per record and the newest last, until q or Esc: Up,
/// Down, PgUp, PgDn, Home and End choose a record; Enter shows it whole; c copies it as text to
/// the terminal's clipboard; n adds a note to it (a new record that replaces it).
ModalEnd ShowTape(tape::Tape& tape);

}  // namespace quorvel::term
