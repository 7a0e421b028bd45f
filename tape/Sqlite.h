// SPDX-License-Identifier: MIT
#pragma once
// A prepared SQLite statement that finalizes itself, and the words of SQLite's errors.

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel::tape {

class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(Handle); }

  [[nodiscard]] bool Ok() const { return Handle != nullptr; }
  void Bind(int index, std::int64_t value) { sqlite3_bind_int64(Handle, index, value); }
  void Bind(int index, std::string_view text) {
    sqlite3_bind_text(Handle, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  /// SQLITE_ROW, SQLITE_DONE or an error code.
  int Step() { return Handle != nullptr ? sqlite3_step(Handle) : SQLITE_ERROR; }
  [[nodiscard]] std::int64_t Integer(int column) const {
    return sqlite3_column_int64(Handle, column);
  }
  [[nodiscard]] std::string_view Text(int column) const;

 private:
  sqlite3_stmt* Handle = nullptr;
};

/// SQLite's message for the last error on `db`, with the system's where it has one: "unable to
/// open database file (Permission denied)".
std::string ErrorWords(sqlite3* db);

}  // namespace quorvel::tape
