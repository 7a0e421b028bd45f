// SPDX-License-Identifier: MIT
#include "Schema.h"

#include <array>
#include <string_view>

#include "Sqlite.h"

namespace quorvel::tape {
namespace {

// migration[i] takes a file of version i to version i + 1.
constexpr std::array<std::string_view, kSchemaVersion> kMigrations = {
    "CREATE TABLE record(seq INTEGER PRIMARY KEY, utc TEXT NOT NULL, json TEXT NOT NULL);"
    "CREATE INDEX record_utc ON record(utc);"
    "PRAGMA application_id = 1364612176;",
};
// The SQL above spells the id in decimal; changing the constant alone stops the build here.
static_assert(kApplicationId == 1364612176);

// Takes the first column of the first row. Without a row `ok` is false and the 0 returned means
// nothing.
int Pragma(sqlite3* db, std::string_view sql, bool& ok) {
  Statement query(db, sql);
  ok = query.Step() == SQLITE_ROW;
  return ok ? static_cast<int>(query.Integer(0)) : 0;
}

bool Run(sqlite3* db, const std::string& sql, std::string& why) {
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  why = ErrorWords(db);
  return false;
}

}  // namespace

bool Inspect(sqlite3* db, int& version, bool& empty, std::string& why) {
  bool ok = false;
  version = Pragma(db, "PRAGMA user_version", ok);
  const int id = ok ? Pragma(db, "PRAGMA application_id", ok) : 0;
  // Each query runs only if the one before it succeeded.
  const int tables = ok ? Pragma(db, "SELECT count(*) FROM sqlite_schema", ok) : 0;
  if (!ok) {
    why = ErrorWords(db);
    return false;
  }
  empty = tables == 0;
  // A new file has no application_id yet, so the id is compared only once the schema holds
  // something.
  if (!empty && id != kApplicationId) {
    why = "it is a database of another program, not a tape";
    return false;
  }
  if (version > kSchemaVersion) {
    why = "it was written by a newer version of Quorvel (schema " + std::to_string(version) +
          "; this one reads up to " + std::to_string(kSchemaVersion) + ")";
    return false;
  }
  return true;
}

bool Migrate(sqlite3* db, std::string& why) {
  int version = 0;
  bool empty = false;
  if (!Inspect(db, version, empty, why)) return false;
  // A file already up to date is left without taking the write lock.
  if (version == kSchemaVersion) return true;
  // Another program may be migrating the same file: the version is read again under the lock.
  if (!Run(db, "BEGIN IMMEDIATE", why)) return false;
  // If another program has migrated the file meanwhile, `version` is now current, the loop runs no
  // step and an empty transaction is committed.
  bool ok = Inspect(db, version, empty, why);
  for (int v = version; ok && v < kSchemaVersion; ++v) {
    // For version 0 this runs kMigrations[0] and then sets user_version to 1. Both belong to the
    // open transaction, so a failure undoes them together.
    ok = Run(db, std::string(kMigrations[static_cast<std::size_t>(v)]), why) &&
         Run(db, "PRAGMA user_version = " + std::to_string(v + 1), why);
  }
  if (ok && Run(db, "COMMIT", why)) return true;
  // The result is ignored so that `why` keeps the words of the failure that led here.
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

}  // namespace quorvel::tape
