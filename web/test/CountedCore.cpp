// SPDX-License-Identifier: MIT
// For the tests' copy of the core module: the allocations made so far (through operator new,
// counted by the benchmarks' replacement), so a test can show that typing keys makes none.
#include <emscripten/em_macros.h>

#include "AllocationCounter.h"

extern "C" EMSCRIPTEN_KEEPALIVE long QuorvelAllocations() {
  return quorvel::bench::AllocationCount();
}
