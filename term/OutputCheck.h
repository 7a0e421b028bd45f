// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>

namespace quorvel::term {

/// Flushes `out` and tells whether everything written to it arrived: `status` when it did, else
/// kExitIoError after a message on standard error naming `what` ("standard output") and why.
/// A full disk or a closed pipe must not pass for success: scripts read our output.
int CheckedOutput(std::FILE* out, const char* what, int status);

}  // namespace quorvel::term
