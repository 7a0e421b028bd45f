// SPDX-License-Identifier: MIT
#pragma once
// The tape file's schema: its version in SQLite's user_version, and the steps that bring an older
// file up to date, each in the transaction that also sets the new version.

#include <sqlite3.h>

#include <string>

namespace quorvel::tape {

/// The schema this program writes.
inline constexpr int kSchemaVersion = 1;
/// SQLite's application_id of a tape file: "QVTP".
inline constexpr int kApplicationId = 0x51565450;

/// Brings the schema of `db` to kSchemaVersion. False, with `why`, for a file of a newer schema
/// or another program's database, or when it could not be written.
bool Migrate(sqlite3* db, std::string& why);

/// What the file is: its schema's version, and whether it is empty (a new file). False, with
/// `why`, for a file of a newer schema, another program's database, or one that is no database.
bool Inspect(sqlite3* db, int& version, bool& empty, std::string& why);

}  // namespace quorvel::tape
