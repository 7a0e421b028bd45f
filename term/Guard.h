// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace quorvel::term {

/// Runs the program's work so that no exception leaves it: one that escapes is reported on
/// standard error as an internal error, after the stack was unwound (which gives a full-screen
/// terminal back), and the status is kExitInternal. A program asked to end by a signal while it
/// worked (Leaving.h) then dies of that signal.
int Guarded(const std::function<int()>& work);

}  // namespace quorvel::term
