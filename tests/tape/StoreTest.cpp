// SPDX-License-Identifier: MIT
// The SQLite tape: records chained as they are appended, by one process or two at once, through
// a crash, clearing for real, the schema's versions, and the faults that turn the tape off
// without stopping anything else.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "Chain.h"
#include "Export.h"
#include "Listing.h"
#include "Press.h"
#include "RecordTyping.h"
#include "Schema.h"
#include "Store.h"
#include "Tape.h"
#include "TapeFiles.h"
#include "Typing.h"

namespace quorvel::tape::testing {
namespace {

using StoreTest = TapeFolder;

// Exercises Store directly, and then Tape on top of it, against real SQLite files in a folder
// private to each test. Store keeps the chain: an append fills in the record's place and hashes,
// and Verify reads the whole file back to judge it. Tape stamps records with an Identity and turns
// a failure into one notice. Most tests close one connection before opening the next, so that what
// they check has come from the file and not from memory. The crash and race tests fork children
// that report through their exit status.
std::unique_ptr<Store> OpenStore(const std::string& path, std::string& why) {
  return Store::Open(path, Store::Access::ReadWrite, why);
}

// Appends `count` sample records; the child processes' exit status says how it went.
int AppendMany(const std::string& path, int count) {
  std::string why;
  const std::unique_ptr<Store> store = OpenStore(path, why);
  // Status 1 means the store did not open and 2 that an append failed, so the wait status a parent
  // prints tells which. A count of 0 only opens the store, which is enough to make the schema.
  if (!store) return 1;
  for (int i = 0; i < count; ++i) {
    Record record = SampleRecord();
    if (!store->Append(record, why)) return 2;
  }
  return 0;
}

// Works through a plain connection beside Store, so a test can make a file that Store itself would
// not write. sqlite3_exec runs all the statements in the string, which the NewerSchema case needs.
// A failed ASSERT_EQ leaves only this helper, not the test that called it.
void Sql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

TEST_F(StoreTest, AppendsAChainThatGoesOnAfterReopening) {
  std::string why;
  const std::string path = File("deep/er/tape.sqlite");  // the folders are made
  {
    // The inner scope closes the store, so the third record below can only find its predecessor in
    // the file.
    const std::unique_ptr<Store> store = OpenStore(path, why);
    ASSERT_TRUE(store) << why;
    Record first = SampleRecord();
    // Append takes the record by reference and fills in Seq, Prev and Hash, which is why the
    // checks read the caller's own object.
    ASSERT_TRUE(store->Append(first, why)) << why;
    EXPECT_EQ(first.Seq, 1);
    EXPECT_EQ(first.Prev, kNoPrev);
    EXPECT_EQ(first.Hash.size(), 64U);
    Record second = SampleRecord();
    ASSERT_TRUE(store->Append(second, why));
    EXPECT_EQ(second.Prev, first.Hash);
    // Compares the whole record: what is read back must equal the caller's object after Append has
    // completed it.
    EXPECT_EQ(store->Find(2), second);
  }
  const std::unique_ptr<Store> store = OpenStore(path, why);
  Record third = SampleRecord();
  ASSERT_TRUE(store->Append(third, why));
  EXPECT_EQ(third.Seq, 3);
  EXPECT_EQ(VerdictText(Verify(*store)), "3 records, chain intact");
  std::int64_t count = 0;
  std::size_t answers = 0;
  ASSERT_TRUE(store->Measure("", count, answers, why));
  EXPECT_EQ(count, 3);
  EXPECT_EQ(answers, 3U);
  struct stat folder {};
  ASSERT_EQ(stat(File("deep").c_str(), &folder), 0);
  // The mask drops the file type bits that st_mode also holds and leaves the permissions.
  EXPECT_EQ(folder.st_mode & 0777, 0700U);  // the tape is the user's alone
}

TEST_F(StoreTest, SinceSelectsByTheUtcTime) {
  std::string why;
  const std::unique_ptr<Store> store = OpenStore(File("tape.sqlite"), why);
  for (const char* utc : {"2024-05-01T12:00:00Z", "2024-05-02T00:00:00Z", "2024-05-03T08:00:00Z"}) {
    Record record = SampleRecord();
    // Append keeps a Utc that is already set, so the test can place records in time without
    // waiting.
    record.Utc = utc;
    ASSERT_TRUE(store->Append(record, why));
  }
  std::vector<std::int64_t> seqs;
  // The bound is inclusive: the second record's time equals it and is still delivered, so the
  // result is 2 and 3. The callback returns true to go on to the next row.
  ASSERT_TRUE(store->ForEach(
      "2024-05-02T00:00:00Z",
      [&](const StoredRow& row) {
        seqs.push_back(row.Seq);
        return true;
      },
      why));
  EXPECT_EQ(seqs, (std::vector<std::int64_t>{2, 3}));
}

TEST_F(StoreTest, TwoProcessesAppendingAtOnceMakeOneChain) {
  const std::string path = File("tape.sqlite");
  ASSERT_EQ(AppendMany(path, 0), 0);  // the schema exists before the race
  std::vector<pid_t> children;
  for (int i = 0; i < 2; ++i) {
    const pid_t child = fork();
    // _exit ends the child here. If it returned instead, it would run on through the parent's test
    // and its TearDown, which deletes the folder the other process is still using. No store is
    // open in the parent at the fork, because an SQLite connection must not be carried into a
    // child.
    if (child == 0) _exit(AppendMany(path, 1000));
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  std::string why;
  const std::unique_ptr<Store> store = OpenStore(path, why);
  // Twice 1000 appends must all be there and in one chain: a lost append would show in the count,
  // and two records following the same predecessor would break the chain.
  EXPECT_EQ(VerdictText(Verify(*store)), "2000 records, chain intact");
}

TEST_F(StoreTest, KilledWhileAppendingLeavesATapeThatVerifies) {
  const std::string path = File("tape.sqlite");
  // One record first, so the schema is there before the first kill and the check for more than one
  // record below proves that the children did append.
  ASSERT_EQ(AppendMany(path, 1), 0);
  for (int round = 0; round < 5; ++round) {
    const pid_t child = fork();
    if (child == 0) _exit(AppendMany(path, 1'000'000));
    // The wait grows from 20,000 to 51,676 microseconds over the five rounds, so the kills land at
    // different points of the work.
    usleep(static_cast<useconds_t>(20'000 + 7'919 * round));  // somewhere in a transaction
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The child must have died by the signal. Had it failed to open or append, it would have
    // exited by itself with status 1 or 2.
    EXPECT_TRUE(WIFSIGNALED(status));
  }
  std::string why;
  const std::unique_ptr<Store> store = OpenStore(path, why);
  ASSERT_TRUE(store) << why;
  const Verdict verdict = Verify(*store);
  EXPECT_TRUE(verdict.Intact) << VerdictText(verdict);
  EXPECT_GT(verdict.Records, 1);
  Record next = SampleRecord();
  EXPECT_TRUE(store->Append(next, why)) << why;
  // The numbers have no gaps: an append cut off by a kill leaves no record and uses up no Seq.
  EXPECT_EQ(next.Seq, verdict.Records + 1);
}

TEST_F(StoreTest, ClearingDeletesForRealAndLeavesOneRecord) {
  const std::string path = File("tape.sqlite");
  std::string why;
  {
    // The store is closed at the end of this scope, so the search for the text below reads the
    // files as they are left on disk.
    const std::unique_ptr<Store> store = OpenStore(path, why);
    for (int i = 0; i < 50; ++i) {
      Record record = SampleRecord();
      record.Note = "secret lot QX-4711";
      ASSERT_TRUE(store->Append(record, why));
    }
    Record cleared = SampleRecord(0);
    cleared.Command.clear();
    cleared.Note = "The tape was cleared.";
    ASSERT_TRUE(store->Clear(cleared, why)) << why;
    EXPECT_EQ(cleared.Seq, 51);  // seq keeps growing
    // The one record left has Seq 51, so Verify accepts a chain that does not begin at 1.
    EXPECT_EQ(VerdictText(Verify(*store)), "1 record, chain intact");
  }
  // Deleting rows is not enough for this check, since SQLite can leave their old bytes in free
  // pages and in the write-ahead log. A side file that does not exist reads as empty and passes.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    EXPECT_EQ(Bytes(path + suffix).find("QX-4711"), std::string::npos) << suffix;
  }
}

TEST_F(StoreTest, ARecordChangedIntoNoJsonLeavesTheOthersExported) {
  const std::string path = File("tape.sqlite");
  ASSERT_EQ(AppendMany(path, 3), 0);
  // Only the json column is changed, behind Store's back; the rest of the row stays as it was
  // appended.
  Sql(path, "UPDATE record SET json = '{bad' WHERE seq = 2");
  std::string why;
  const std::unique_ptr<Store> store = OpenStore(path, why);
  // Exports the whole tape into a string. The sink returns true to say that it took the text, so a
  // false result comes from the records and not from the output.
  const auto exported = [&store, &why](Format format, std::string& out) {
    return Export(
        *store, format, "",
        [&out](std::string_view text) {
          out.append(text);
          return true;
        },
        why);
  };
  std::string csv;
  // The export reports failure but still writes the records it can read, so the text is checked as
  // well as the reason.
  EXPECT_FALSE(exported(Format::Csv, csv));
  EXPECT_EQ(why, "1 record cannot be read; --tape-verify says which");
  // The header's last column is directly followed by row 1, and row 3 is there too; only row 2 is
  // left out.
  EXPECT_NE(csv.find(",answer 3 unit\r\n1,"), std::string::npos) << csv;
  EXPECT_NE(csv.find("\r\n3,"), std::string::npos) << csv;
  EXPECT_EQ(csv.find("\r\n2,"), std::string::npos) << csv;
  std::string lines;  // JSON Lines are the stored text, read or not
  EXPECT_TRUE(exported(Format::JsonLines, lines)) << why;
  EXPECT_NE(lines.find("\n{bad\n"), std::string::npos) << lines;
}

TEST_F(StoreTest, AnEmptyFileIsBroughtToTheSchema) {
  const std::string path = File("tape.sqlite");
  // SQLite takes a file of zero bytes for a valid, empty database, so opening it succeeds and the
  // schema can be put in.
  std::ofstream(path).close();
  std::string why;
  // The store is a temporary and is closed again by the end of this statement, before the plain
  // connection below looks at the file.
  ASSERT_TRUE(OpenStore(path, why)) << why;
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_stmt* query = nullptr;
  // user_version is an integer in the database header that SQLite leaves to the application; the
  // store keeps its schema version there.
  sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &query, nullptr);
  ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(query, 0), kSchemaVersion);
  // The statement goes first: sqlite3_close refuses to close a connection that still has an
  // unfinalized statement.
  sqlite3_finalize(query);
  sqlite3_close(db);
}

// A file that Store must refuse. Why is only a part of the expected reason, so the wording around
// it may change.
struct RefusedFile {
  const char* Name;
  const char* Sql;  // made with this, or garbage bytes when null
  const char* Why;
};

class RefusedFileTest : public TapeFolder, public ::testing::WithParamInterface<RefusedFile> {};

TEST_P(RefusedFileTest, IsNotOpenedAndNotChanged) {
  const std::string path = File("tape.sqlite");
  if (GetParam().Sql != nullptr) {
    Sql(path, GetParam().Sql);
  } else {
    std::ofstream(path, std::ios::binary) << std::string(4096, '\x5a');
  }
  // Taken before both attempts and compared after them, so neither read-write nor read-only access
  // may alter a file that is refused.
  const std::string before = Bytes(path);
  std::string why;
  EXPECT_FALSE(OpenStore(path, why));
  EXPECT_NE(why.find(GetParam().Why), std::string::npos) << why;
  EXPECT_FALSE(Store::Open(path, Store::Access::ReadOnly, why));
  EXPECT_EQ(Bytes(path), before);
}

// AnotherProgramsDatabase leaves application_id at SQLite's default of 0, as an empty file does;
// it differs in already holding a table, and is refused where the empty file is accepted.
// NewerSchema sets both numbers, so that the version is what is complained of.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFileTest,
    ::testing::Values(RefusedFile{"Garbage", nullptr, "file is not a database"},
                      RefusedFile{"NewerSchema",
                                  "PRAGMA application_id = 1364612176; PRAGMA user_version = 2;"
                                  "CREATE TABLE record(x);",
                                  "newer version of Quorvel (schema 2"},
                      RefusedFile{"AnotherProgramsDatabase", "CREATE TABLE invoices(x);",
                                  "a database of another program"}),
    quorvel::testing::RowName());

TEST_F(StoreTest, ReadingDoesNotMakeATape) {
  std::string why;
  EXPECT_FALSE(Store::Open(File("none.sqlite"), Store::Access::ReadOnly, why));
  EXPECT_NE(why.find("unable to open"), std::string::npos) << why;
  EXPECT_TRUE(Bytes(File("none.sqlite")).empty());
}

// The tape as a face holds it: a fault turns it off once, with its reason, and nothing half
// written stays behind.
using TapeTest = TapeFolder;

// The values are program, face and operator, in that order; StampsAndChainsWhatItAdds checks that
// each lands in the field of that name.
Identity Terminal() {
  return {"quorvel-term", "terminal", "AB"};
}

TEST_F(TapeTest, StampsAndChainsWhatItAdds) {
  Tape tape(File("tape.sqlite"), Terminal());
  ASSERT_TRUE(tape.On());
  EXPECT_FALSE(tape.TakeNotice());
  // Add returns the new record's Seq, or nothing when the tape is off or the write fails.
  EXPECT_EQ(tape.Add(SampleRecord()), 1);
  const std::optional<Record> stored = tape.Stored()->Find(1);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->Program, "quorvel-term");
  EXPECT_EQ(stored->Face, "terminal");
  EXPECT_EQ(stored->Operator, "AB");
  EXPECT_EQ(stored->Version, "1.0.0.1");
  // Date and time take 19 characters; the offset from UTC adds 6 to make 25, and the single Z
  // makes 20.
  EXPECT_EQ(stored->Time.size(), 25U) << stored->Time;  // 2024-05-01T14:03:22+02:00
  EXPECT_EQ(stored->Utc.size(), 20U) << stored->Utc;    // 2024-05-01T12:03:22Z
}

TEST_F(TapeTest, ANoteIsANewRecordThatReplacesTheOld) {
  Tape tape(File("tape.sqlite"), Terminal());
  tape.Add(SampleRecord());
  // Record 1 stays as it is. The note becomes record 2, which carries the same answers and points
  // back with Supersedes.
  ASSERT_TRUE(tape.AddNote(1, "NaCl lot 7"));
  const std::optional<Record> noted = tape.Stored()->Find(2);
  ASSERT_TRUE(noted);
  EXPECT_EQ(noted->Note, "NaCl lot 7");
  EXPECT_EQ(noted->Supersedes, 1);
  EXPECT_EQ(noted->Answers, tape.Stored()->Find(1)->Answers);
  EXPECT_FALSE(tape.AddNote(9, "no such record"));
}

// Corrections as the faces list them: each corrected record names its newest correction, a
// correction of a correction names both; the chain holds them as any records.
TEST_F(TapeTest, AListedRecordNamesTheRecordThatCorrectsIt) {
  Tape tape(File("tape.sqlite"), Terminal());
  Record correction = SampleRecord();
  correction.Supersedes = 1;
  // Copied from the first correction, so Supersedes must be set again: record 3 corrects 2, which
  // corrects 1.
  Record second = correction;
  second.Supersedes = 2;
  // The loop adds copies, numbered 1 to 4 in this order; the note that follows becomes record 5.
  for (Record record : {SampleRecord(), correction, second, SampleRecord()}) tape.Add(record);
  ASSERT_TRUE(tape.AddNote(3, "lot 7"));
  std::vector<ListRow> rows;
  std::string why;
  ASSERT_TRUE(ListTape(*tape.Stored(), rows, why)) << why;
  ASSERT_EQ(rows.size(), 5U);
  // The flag says whether the text must occur in the row's sentence or must be absent. Record 3 is
  // not listed as corrected although note 5 replaces it: a note is no correction. Record 4 stands
  // alone, so no form of the word may appear.
  const std::array<std::pair<const char*, bool>, 5> expected = {{
      {": V, corrected by record 2; WT", true},
      {": V, corrects record 1, corrected by record 3; WT", true},
      {": V, corrects record 2; WT", true},
      {"correct", false},
      {"Note: lot 7 Replaces record 3.", true},
  }};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ASSERT_TRUE(rows[i].Sentence);
    EXPECT_EQ(rows[i].Sentence->find(expected[i].first) != std::string::npos, expected[i].second)
        << *rows[i].Sentence;
  }
  EXPECT_TRUE(Verify(*tape.Stored()).Intact);
}

TEST_F(TapeTest, ClearingLeavesWhoClearedItAndWhen) {
  Tape tape(File("tape.sqlite"), Terminal());
  tape.Add(SampleRecord());
  tape.Add(SampleRecord());
  ASSERT_TRUE(tape.Clear());
  // Records 1 and 2 are gone and the record of the clearing takes the next number, 3.
  const std::optional<Record> cleared = tape.Stored()->Find(3);
  ASSERT_TRUE(cleared);
  EXPECT_TRUE(IsTapeEvent(*cleared));
  EXPECT_EQ(cleared->Operator, "AB");
  EXPECT_FALSE(cleared->Time.empty());
  EXPECT_FALSE(tape.Stored()->Find(1));
}

TEST_F(TapeTest, AFullDiskTurnsItOffOnceAndLeavesNoHalfRecord) {
  const std::string path = File("tape.sqlite");
  // Declared outside the tape's scope so that it outlives the tape; the flag it sets holds for the
  // whole process.
  FullDisk disk;
  {
    Tape tape(path, Terminal());
    ASSERT_EQ(tape.Add(SampleRecord()), 1);
    disk.Fill(true);
    EXPECT_FALSE(tape.Add(SampleRecord()));
    EXPECT_FALSE(tape.On());
    const std::optional<std::string> notice = tape.TakeNotice();
    ASSERT_TRUE(notice);
    // Searching backwards from position 0 can match only at the start, so this checks what the
    // notice begins with.
    EXPECT_EQ(notice->rfind("The tape is off: cannot write " + path + ": ", 0), 0U) << *notice;
    EXPECT_NE(notice->find("disk is full"), std::string::npos) << *notice;
    EXPECT_FALSE(tape.TakeNotice());  // once
    EXPECT_FALSE(tape.Add(SampleRecord()));
    // The disk has room again before the tape closes, so closing it and reopening the file below
    // can write normally.
    disk.Fill(false);
  }
  std::string why;
  const std::unique_ptr<Store> store = OpenStore(path, why);
  EXPECT_EQ(VerdictText(Verify(*store)), "1 record, chain intact");
}

TEST_F(TapeTest, AReadOnlyFolderTurnsItOff) {
  // Root may write anywhere: the tape is opened by a user who may not, in a child process.
  const std::string folder = File("locked");
  ASSERT_EQ(mkdir(folder.c_str(), 0555), 0);
  // mkdtemp makes the folder for its owner alone, so another user could not even reach the locked
  // folder in it, and the fault would be a different one.
  ASSERT_EQ(chmod(Folder.c_str(), 0755), 0);  // the user may look into the folder, not write it
  // The child has its own copy of memory, so the notice must come back through a pipe.
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t child = fork();
  if (child == 0) {
    // The group is changed first, because a process that has given up root may no longer change
    // it. Status 3 sets a failure here apart from a failed check.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    Tape tape(folder + "/tape.sqlite", Terminal());
    const std::string notice = tape.TakeNotice().value_or("(none)");
    const bool wrote = write(pipeEnds[1], notice.data(), notice.size()) > 0;
    _exit(tape.On() || !wrote ? 1 : 0);
  }
  // Without this the parent would itself hold a writing end, and the read below would wait for
  // ever if the child ended without writing.
  close(pipeEnds[1]);
  char text[512] = {};
  const ssize_t got = read(pipeEnds[0], text, sizeof text - 1);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // A failed read gives -1 and an empty pipe 0; both become an empty notice, which then fails the
  // checks.
  const std::string notice(text, static_cast<std::size_t>(got > 0 ? got : 0));
  EXPECT_EQ(notice.rfind("The tape is off: cannot open " + folder + "/tape.sqlite: ", 0), 0U)
      << notice;
  EXPECT_NE(notice.find("cannot make it in the folder " + folder + " (Permission denied)"),
            std::string::npos)
      << notice;
}

TEST_F(TapeTest, ACorruptFileTurnsItOffAndIsKept) {
  const std::string path = File("tape.sqlite");
  std::ofstream(path, std::ios::binary) << "not a tape at all, but someone's notes";
  Tape tape(path, Terminal());
  EXPECT_FALSE(tape.On());
  EXPECT_NE(tape.TakeNotice()->find("file is not a database"), std::string::npos);
  EXPECT_FALSE(tape.Add(SampleRecord()));
  // Checked after the refused Add as well, so neither opening nor adding has touched the user's
  // file.
  EXPECT_EQ(Bytes(path), "not a tape at all, but someone's notes");
}

TEST_F(TapeTest, SwitchedOffRecordsNothingAndSaysNothing) {
  // Without a path there is no file to open. The tape is off by choice and not by a fault, hence
  // no notice.
  Tape tape(Terminal());
  EXPECT_FALSE(tape.On());
  EXPECT_FALSE(tape.TakeNotice());
  EXPECT_FALSE(tape.Add(SampleRecord()));
}

TEST_F(TapeTest, ARecordingAddsWhatItsRecorderEnds) {
  Tape tape(File("tape.sqlite"), Terminal());
  TCalcDlg calc;
  Recording recording(calc, tape);
  // The keys hold two calculations. The W one runs to its end and is recorded as ok; the V one
  // stops at a question, and Close ends it as abandoned.
  for (char key : std::string_view("W\n1L\n5W\n\nV\n5G\n")) {
    // Press runs while the arguments are evaluated, so the recorder sees the calculator after the
    // key has acted, together with the outcome.
    recording.Key(calc, key, Press(calc, key));
  }
  recording.Close();
  ASSERT_TRUE(tape.Stored()->Find(2));
  EXPECT_EQ(tape.Stored()->Find(1)->Status, kStatusOk);
  EXPECT_EQ(tape.Stored()->Find(2)->Status, kStatusAbandoned);
}

}  // namespace
}  // namespace quorvel::tape::testing
