// SPDX-License-Identifier: MIT
// Every change to a stored tape breaks its chain at the first record it touches, and says how.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "Chain.h"
#include "RecordTyping.h"
#include "Store.h"
#include "TapeFiles.h"
#include "Typing.h"

namespace quorvel::tape::testing {
namespace {

// Writes a small tape through the store, edits the database file behind the store's back with
// plain SQL, then reopens it read-only and lets Verify judge it. Each table row pairs one edit
// with the record where the break must be reported and a fragment of the reason. The writing store
// has to be closed before the edit, and the edit finished before the tape is opened again.
struct Tampering {
  const char* Name;
  const char* Sql;
  std::int64_t Broken;
  const char* Why;
};

class ChainTest : public TapeFolder, public ::testing::WithParamInterface<Tampering> {};

TEST_P(ChainTest, BreaksWhereTheTapeWasTouched) {
  const std::string path = File("tape.sqlite");
  std::string why;
  {
    // The block ends this store's life before sqlite3 opens the same file for the edit.
    const std::unique_ptr<Store> store = Store::Open(path, Store::Access::ReadWrite, why);
    for (int i = 0; i < 4; ++i) {
      // The four records get 1, 2, 3 and 1 answers, so neighbours differ and swapping records 2
      // and 3 really changes both.
      Record record = SampleRecord(1 + i % 3);
      ASSERT_TRUE(store->Append(record, why));
    }
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // An UPDATE that matches no row also returns SQLITE_OK; such a row would only fail below, where
  // the chain is still intact.
  ASSERT_EQ(sqlite3_exec(db, GetParam().Sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  const std::unique_ptr<Store> store = Store::Open(path, Store::Access::ReadOnly, why);
  ASSERT_TRUE(store) << why;
  const Verdict verdict = Verify(*store);
  EXPECT_FALSE(verdict.Intact);
  EXPECT_EQ(verdict.Broken, GetParam().Broken);
  EXPECT_NE(verdict.Why.find(GetParam().Why), std::string::npos) << verdict.Why;
}

// A removed record is reported at the next one left: deleting 2 breaks at 3, deleting 1 breaks at
// 2. BlankAdded leaves the JSON's meaning as it was and must still break the chain.
INSTANTIATE_TEST_SUITE_P(
    Tamperings, ChainTest,
    ::testing::Values(
        Tampering{"ValueChanged",
                  R"(UPDATE record SET json = replace(json, '"value":"5"', '"value":"6"')
                     WHERE seq = 2)",
                  2, "changed after it was written"},
        Tampering{"BlankAdded",
                  R"(UPDATE record SET json = replace(json, '"command"', ' "command"')
                     WHERE seq = 3)",
                  3, "changed after it was written"},
        Tampering{"MemberAdded",
                  R"(UPDATE record SET json = replace(json, '{"answers"', '{"x":1,"answers"')
                     WHERE seq = 3)",
                  3, "changed after it was written"},
        Tampering{"MiddleRecordRemoved", "DELETE FROM record WHERE seq = 2", 3,
                  "a record was removed or the records were reordered"},
        Tampering{"FirstRecordRemoved", "DELETE FROM record WHERE seq = 1", 2,
                  "the records before it were removed"},
        Tampering{"TwoRecordsSwapped",
                  "UPDATE record SET json = CASE seq WHEN 2 THEN (SELECT json FROM record WHERE "
                  "seq = 3) ELSE (SELECT json FROM record WHERE seq = 2) END, utc = utc "
                  "WHERE seq IN (2, 3)",
                  2, "holds the contents of record 3"},
        Tampering{"TimeColumnChanged",
                  "UPDATE record SET utc = '2000-01-01T00:00:00Z' WHERE seq = 2", 2,
                  "its time was changed after it was written"},
        Tampering{"Unreadable", "UPDATE record SET json = '{\"seq\":' WHERE seq = 4", 4,
                  "cannot be read"}),
    quorvel::testing::RowName());

}  // namespace
}  // namespace quorvel::tape::testing
