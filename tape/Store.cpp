// SPDX-License-Identifier: MIT
#include "Store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Folders.h"
#include "RecordJson.h"
#include "Schema.h"
#include "Sha256.h"
#include "Sqlite.h"

namespace quorvel::tape {
namespace {

// Long enough for another face's transaction of one record, short enough that a face never
// seems to hang.
constexpr int kBusyMilliseconds = 5000;

// A tape that is not there yet needs a folder it may be made in; SQLite's own message for that
// names the last of the ways it tried, not the folder.
bool CanCreate(const std::string& path, std::string& why) {
  struct stat file {};
  if (stat(path.c_str(), &file) == 0 || errno != ENOENT) return true;
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "."
                             : slash == 0               ? "/"
                                                        : path.substr(0, slash);
  if (access(folder.c_str(), W_OK | X_OK) == 0) return true;
  why = "cannot make it in the folder " + folder + " (" + std::strerror(errno) + ")";
  return false;
}

class Transaction {
 public:
  explicit Transaction(sqlite3* db) : Db(db) {}
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction() {
    if (Open) sqlite3_exec(Db, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  /// The write lock, waiting for another writer up to the busy timeout.
  bool Begin() {
    return Open = sqlite3_exec(Db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  bool Commit() {
    if (sqlite3_exec(Db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    Open = false;
    return true;
  }

 private:
  sqlite3* Db;
  bool Open = false;
};

}  // namespace

std::string DefaultTapePath() {
  if (std::string path = Env("QUORVEL_TAPE"); !path.empty()) return path;
  std::string data = Env("XDG_DATA_HOME");
  if (data.empty() || data.front() != '/') data = Env("HOME") + "/.local/share";
  return data + "/quorvel/tape.sqlite";
}

Store::Store(sqlite3* db, std::string path) : Db(db), File(std::move(path)) {}

Store::~Store() {
  sqlite3_close_v2(Db);
}

std::unique_ptr<Store> Store::Open(const std::string& path, Access access, std::string& why) {
  const bool write = access == Access::ReadWrite;
  if (write && !MakeFolders(path, why)) return nullptr;
  if (write && !CanCreate(path, why)) return nullptr;
  sqlite3* db = nullptr;
  const int flags = write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
  const int opened = sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  std::unique_ptr<Store> store(new Store(db, path));
  if (opened != SQLITE_OK) {
    why = ErrorWords(db);
    return nullptr;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyMilliseconds);
  int version = 0;
  bool empty = false;
  if (!Inspect(db, version, empty, why)) return nullptr;
  if (!write && !empty && version != kSchemaVersion) {
    why = "its schema " + std::to_string(version) + " must first be brought up to date";
    return nullptr;
  }
  if (write) {
    // WAL: readers never wait for the writer; FULL: a record is on the disk once its
    // calculation has ended; secure_delete: clearing overwrites what it deletes.
    if (!store->Exec("PRAGMA journal_mode = WAL", why) ||
        !store->Exec("PRAGMA synchronous = FULL", why) ||
        !store->Exec("PRAGMA secure_delete = ON", why) || !Migrate(db, why)) {
      return nullptr;
    }
  }
  return store;
}

bool Store::Exec(const char* sql, std::string& why) const {
  if (sqlite3_exec(Db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  why = ErrorWords(Db);
  return false;
}

bool Store::Append(Record& record, std::string& why) {
  return InTransaction([&] { return AppendLocked(record, why); }, why);
}

bool Store::InTransaction(const std::function<bool()>& body, std::string& why) {
  Transaction transaction(Db);
  if (!transaction.Begin()) {
    why = ErrorWords(Db);
    return false;
  }
  if (!body()) return false;
  if (!transaction.Commit()) {
    why = ErrorWords(Db);
    return false;
  }
  return true;
}

bool Store::AppendLocked(Record& record, std::string& why) {
  Statement last(Db, "SELECT json FROM record ORDER BY seq DESC LIMIT 1");
  const int step = last.Step();
  record.Seq = 1;
  record.Prev = kNoPrev;
  if (step == SQLITE_ROW) {
    const std::optional<Record> before = ParseRecord(last.Text(0));
    if (!before) {
      why = "its last record cannot be read";
      return false;
    }
    record.Seq = before->Seq + 1;
    record.Prev = before->Hash;
  } else if (step != SQLITE_DONE) {
    why = ErrorWords(Db);
    return false;
  }
  record.Hash = Sha256Hex(CanonicalJson(record, WithHash::No));
  Statement insert(Db, "INSERT INTO record(seq, utc, json) VALUES(?1, ?2, ?3)");
  insert.Bind(1, record.Seq);
  insert.Bind(2, record.Utc);
  insert.Bind(3, CanonicalJson(record, WithHash::Yes));
  if (insert.Step() != SQLITE_DONE) {
    why = ErrorWords(Db);
    return false;
  }
  return true;
}

bool Store::Clear(Record& cleared, std::string& why) {
  // The cleared tape's first record goes on from the last one deleted: its seq and chain.
  const bool done = InTransaction(
      [&] {
        if (!AppendLocked(cleared, why)) return false;
        Statement erase(Db, "DELETE FROM record WHERE seq < ?1");
        erase.Bind(1, cleared.Seq);
        if (erase.Step() == SQLITE_DONE) return true;
        why = ErrorWords(Db);
        return false;
      },
      why);
  if (!done) return false;
  // The deleted records' pages, zeroed, go into the file and out of the log; the file shrinks.
  // Another face reading at this moment can keep the log from being emptied: that is no error.
  sqlite3_exec(Db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
  sqlite3_exec(Db, "VACUUM", nullptr, nullptr, nullptr);
  sqlite3_exec(Db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
  return true;
}

bool Store::ForEach(std::string_view sinceUtc, const std::function<bool(const StoredRow&)>& visit,
                    std::string& why) const {
  Statement rows(Db, "SELECT seq, utc, json FROM record WHERE utc >= ?1 ORDER BY seq");
  rows.Bind(1, sinceUtc);
  int step = SQLITE_ROW;
  while ((step = rows.Step()) == SQLITE_ROW) {
    if (!visit({rows.Integer(0), rows.Text(1), rows.Text(2)})) return true;
  }
  if (step == SQLITE_DONE) return true;
  why = ErrorWords(Db);
  return false;
}

std::optional<Record> Store::Find(std::int64_t seq) const {
  Statement row(Db, "SELECT json FROM record WHERE seq = ?1");
  row.Bind(1, seq);
  if (row.Step() != SQLITE_ROW) return std::nullopt;
  return ParseRecord(row.Text(0));
}

bool Store::Measure(std::string_view sinceUtc, std::int64_t& count, std::size_t& maxAnswers,
                    std::string& why) const {
  // A record that is no JSON (changed by hand) must not stop the others' export, which counts
  // it as unreadable: json_array_length would fail the whole query on it.
  Statement query(Db,
                  "SELECT count(*), coalesce(max(CASE WHEN json_valid(json) THEN "
                  "json_array_length(json, '$.answers') END), 0) FROM record WHERE utc >= ?1");
  query.Bind(1, sinceUtc);
  if (query.Step() != SQLITE_ROW) {
    why = ErrorWords(Db);
    return false;
  }
  count = query.Integer(0);
  maxAnswers = static_cast<std::size_t>(query.Integer(1));
  return true;
}

}  // namespace quorvel::tape
