// SPDX-License-Identifier: MIT
#pragma once
// The tape as the faces list it: a row per record, oldest first, each its one sentence, a
// corrected record naming the record that corrects it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Store.h"

namespace quorvel::tape {

struct ListRow {
  std::int64_t Seq = 0;
  std::optional<std::string> Sentence;      ///< nothing where the record cannot be read
  std::optional<std::int64_t> CorrectedBy;  ///< the newest record that corrects it
};

/// Every record of the store in `rows`. False, with `why`, when the file could not be read (the
/// rows read until then are there).
bool ListTape(const Store& store, std::vector<ListRow>& rows, std::string& why);

}  // namespace quorvel::tape
