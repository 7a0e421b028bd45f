// SPDX-License-Identifier: MIT
#include "Sqlite.h"

#include <cstring>

namespace quorvel::tape {

// Prepares statements whose failure shows only as a null handle, and words a connection's last
// error.
Statement::Statement(sqlite3* db, std::string_view sql) {
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &Handle, nullptr) !=
      SQLITE_OK) {
    sqlite3_finalize(Handle);
    Handle = nullptr;
  }
}

// The view points into SQLite's own buffer, valid until the next Step or the statement's end; NULL
// gives an empty one.
std::string_view Statement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(Handle, column));
  return text == nullptr
             ? std::string_view()
             : std::string_view(text,
                                static_cast<std::size_t>(sqlite3_column_bytes(Handle, column)));
}

std::string ErrorWords(sqlite3* db) {
  // sqlite3_open_v2 leaves a null db when it cannot allocate one.
  std::string words = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
  const int error = db != nullptr ? sqlite3_system_errno(db) : 0;
  if (error != 0) words.append(" (").append(std::strerror(error)).append(")");
  return words;
}

}  // namespace quorvel::tape
