// SPDX-License-Identifier: MIT
// Placeholder until the full-screen terminal face lands: types standard input as in batch mode.
#include "Interactive.h"

#include <cstdio>

#include "Batch.h"

namespace quorvel::term {

int RunInteractive() { return RunBatch({}, false, stdin, stdout); }

}  // namespace quorvel::term
