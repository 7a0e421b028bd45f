// SPDX-License-Identifier: MIT
#pragma once
// What assistive technology sees of the window's own widgets: every line edit (the display, the
// formula line) answers text queries itself (every character, word and line boundary at once,
// and its font as attributes), and the calculator and help windows are windows, not fillers.

namespace quorvel {

/// Puts the interfaces in place for every widget made from now on. Call once per process,
/// before any window exists.
void InstallAccessibleInterfaces();

}  // namespace quorvel
