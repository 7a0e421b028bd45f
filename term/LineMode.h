// SPDX-License-Identifier: MIT
#pragma once

#include "KeyFeed.h"

namespace quorvel::term {

/// The calculator as a plain dialogue on file descriptors `in` and `out`, for terminals that
/// cannot draw the face: prints the display line, reads a line of answer, types it and its
/// Enter, prints the new display line; until the end of input. `watcher`, if any, sees every
/// key. Returns the exit status.
int RunLineMode(int in, int out, KeyWatcher* watcher = nullptr);

}  // namespace quorvel::term
