// SPDX-License-Identifier: MIT
#pragma once
// The tape of the native faces: an SQLite file in WAL mode, one transaction per record, so that
// the window and a terminal can write to it at once and a crash never leaves half a record.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Record.h"

struct sqlite3;

namespace quorvel::tape {

/// One stored record as it lies in the file.
struct StoredRow {
  std::int64_t Seq = 0;
  std::string_view Utc;
  std::string_view Json;  ///< the record's canonical JSON with its hash
};

class Store {
 public:
  enum class Access : unsigned char { ReadWrite, ReadOnly };

  /// Opens the tape at `path`, with ReadWrite creating it (and its folder) and bringing its
  /// schema up to date. Nothing, and `why` in words, when it cannot.
  static std::unique_ptr<Store> Open(const std::string& path, Access access, std::string& why);

  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  ~Store();

  /// Gives the record the next seq, chains it to the last record (prev, hash) and appends it, in
  /// one transaction. False, with `why`, when it could not be written.
  bool Append(Record& record, std::string& why);

  /// Deletes every record for good and leaves `cleared` (its note says so) as the only one, in
  /// one transaction; then overwrites what the records took in the file.
  bool Clear(Record& cleared, std::string& why);

  /// Each stored row in seq order, from the UTC time `sinceUtc` on (empty: all), until `visit`
  /// returns false. False, with `why`, when the file could not be read.
  bool ForEach(std::string_view sinceUtc, const std::function<bool(const StoredRow&)>& visit,
               std::string& why) const;

  /// The record `seq`, if it is there and readable.
  [[nodiscard]] std::optional<Record> Find(std::int64_t seq) const;

  /// How many records there are, and the most answers one of them has, from `sinceUtc` on.
  bool Measure(std::string_view sinceUtc, std::int64_t& count, std::size_t& maxAnswers,
               std::string& why) const;

  [[nodiscard]] const std::string& Path() const { return File; }

 private:
  Store(sqlite3* db, std::string path);
  /// Runs `body` in a transaction that holds the write lock; commits when it returns true.
  bool InTransaction(const std::function<bool()>& body, std::string& why);
  bool AppendLocked(Record& record, std::string& why);
  bool Exec(const char* sql, std::string& why) const;

  sqlite3* Db;
  std::string File;
};

/// Where the tape is: $QUORVEL_TAPE, else $XDG_DATA_HOME/quorvel/tape.sqlite, else
/// ~/.local/share/quorvel/tape.sqlite.
std::string DefaultTapePath();

}  // namespace quorvel::tape
