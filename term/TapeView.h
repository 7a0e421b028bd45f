// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

#include "Modal.h"
#include "Record.h"
#include "Tape.h"

namespace quorvel::term {

/// The tape's footer in the longest wording that fits `width`.
std::string_view TapeFooter(int width);

/// How the tape view ended, and the record to correct when r chose one.
struct TapeViewEnd {
  ModalEnd End = ModalEnd::Closed;
  std::optional<tape::Record> Correct;
};

/// Shows the tape full-screen (F3), a row per record and the newest last, until q or Esc: Up,
/// Down, PgUp, PgDn, Home and End choose a record; Enter shows it whole; c copies it as text to
/// the terminal's clipboard; n adds a note to it (a new record that replaces it); r goes back to
/// the calculator to correct it (or says why it cannot be corrected).
TapeViewEnd ShowTape(tape::Tape& tape);

}  // namespace quorvel::term
