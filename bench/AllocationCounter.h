// SPDX-License-Identifier: MIT
#pragma once

namespace quorvel::bench {

/// Allocations made through operator new since the process started.
long AllocationCount();

}  // namespace quorvel::bench
