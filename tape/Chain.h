// SPDX-License-Identifier: MIT
#pragma once
// The tape's chain checked from its first record to its last: each record's hash over its
// canonical JSON, and each record's prev the hash of the one before. A changed byte, a removed
// record and two records swapped each break it at a record that can be named.

#include <cstdint>
#include <string>

#include "Store.h"

namespace quorvel::tape {

struct Verdict {
  std::int64_t Records = 0;  ///< records read
  bool Intact = true;
  std::int64_t Broken = 0;  ///< the first record that breaks the chain (0: the file itself)
  std::string Why;          ///< what is wrong with it
};

Verdict Verify(const Store& store);

/// "12 records, chain intact", or "chain broken at record 7: ...".
std::string VerdictText(const Verdict& verdict);

}  // namespace quorvel::tape
