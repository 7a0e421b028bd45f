// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

namespace quorvel::term {

class TapeWatcher;

/// The calculator full-screen on the terminal of standard input and output, until the user
/// leaves; then, when the display shows a result, that line is printed on the restored terminal.
/// Returns the exit status, or nothing, having drawn nothing, when the terminal cannot draw the
/// face (an unknown TERM, or one without cursor addressing such as TERM=dumb). With `tape`, the
/// calculations are recorded, F3 shows the tape, and the first start asks for the initials.
std::optional<int> RunFullScreen(TapeWatcher* tape);

}  // namespace quorvel::term
