// SPDX-License-Identifier: MIT
// For the tests' copy of the core module: the allocations made so far (through operator new,
// counted by the benchmarks' replacement), so a test can show that typing keys makes none.
#include "AllocationCounter.h"

extern "C" long QuorvelAllocations() {
  return quorvel::bench::AllocationCount();
}
