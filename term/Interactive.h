// SPDX-License-Identifier: MIT
#pragma once

namespace quorvel::term {

/// The calculator on a full terminal screen; returns the exit code.
int RunInteractive();

}  // namespace quorvel::term
