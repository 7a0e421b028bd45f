// SPDX-License-Identifier: MIT
#pragma once
// A record as canonical JSON: members sorted by name, no blanks, every member always present.
// It is the text that is hashed, stored and exported as a line of JSON Lines.

#include <optional>
#include <string>
#include <string_view>

#include "Record.h"

namespace quorvel::tape {

enum class WithHash : bool { No, Yes };

/// The record's canonical JSON; without its hash, it is the text the hash is taken over.
std::string CanonicalJson(const Record& record, WithHash hash);

/// Reads a record from JSON (members in any order; unknown members are skipped). Nothing when the
/// text is no record.
std::optional<Record> ParseRecord(std::string_view json);

}  // namespace quorvel::tape
