// SPDX-License-Identifier: MIT
#pragma once
// The stored tape written out in a format, a piece at a time, oldest record first.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Formats.h"
#include "Store.h"

namespace quorvel::tape {

/// Writes the records from the UTC time `sinceUtc` on (empty: all) in `format`, handing the text
/// to `write` in pieces; `write` returns false to stop. False, with `why`, when the tape could
/// not be read, a record was unreadable (the others are written) or `write` stopped.
bool Export(const Store& store, Format format, std::string_view sinceUtc,
            const std::function<bool(std::string_view)>& write, std::string& why);

}  // namespace quorvel::tape
