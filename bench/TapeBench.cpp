// SPDX-License-Identifier: MIT
// The tape on this machine's disk: appending one record (each its own transaction, synced), its
// median and 99th percentile; exporting and verifying a tape of 100,000 records.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "Chain.h"
#include "Export.h"
#include "RecordJson.h"
#include "Sha256.h"
#include "Store.h"

namespace {

using quorvel::tape::Record;
using quorvel::tape::Store;

constexpr int kLargeTape = 100'000;

// The tapes live beside the benchmark program, on the disk, not in a memory file system.
std::string BenchFile(const char* name) {
  // The link /proc/self/exe names the running binary, so the tapes land in its directory whatever
  // the working directory is. A link that cannot be read throws.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

// Seq is not set here, and Prev and Hash stay empty; LargeTape fills in all three when it chains
// records by hand.
Record Calculation() {
  Record record{.Time = "2024-05-01T14:03:22+02:00",
                .Utc = "2024-05-01T12:03:22Z",
                .Program = "quorvel-term",
                .Version = "1.0.0.1",
                .Face = "terminal",
                .Operator = "AB",
                .Command = "D",
                .Answers = {},
                .Outcome = {" 48.7ML", "48.70000000000001", "mL"},
                .Status = std::string(quorvel::tape::kStatusOk),
                .Error = "",
                .Note = "NaCl, lot 4711",
                .Supersedes = {},
                .Prev = {},
                .Hash = {}};
  static constexpr std::array<std::array<const char*, 4>, 6> kAnswers = {{
      {"F DIL VOL Y/N", "Y", "Y", ""},
      {"VOL DESIRED ?", "1L", "1", "L"},
      {"CONC DESIRED ?", "0.1M", "0.1", "mol/L"},
      {"ORIG CONC ?", "10%", "10", "% w/w"},
      {"D ORIG SOLUTION", "1.2", "1.2", "g/mL"},
      {"FORMULA WT ?", "58.44", "58.44", "g/mol"},
  }};
  for (const auto& [prompt, typed, value, unit] : kAnswers) {
    record.Answers.push_back({prompt, typed, value, unit});
  }
  return record;
}

// Turns a failed open into an exception carrying the store's reason, so callers need no null
// check.
std::unique_ptr<Store> Open(const std::string& path) {
  std::string why;
  std::unique_ptr<Store> store = Store::Open(path, Store::Access::ReadWrite, why);
  if (!store) throw std::runtime_error(why);
  return store;
}

void BM_AppendOneRecord(benchmark::State& state) {
  const std::string path = BenchFile("bench-append.sqlite");
  // A tape left by an earlier run would make the appends start on a filled database; removing a
  // file that does not exist is no error.
  std::filesystem::remove(path);
  const std::unique_ptr<Store> store = Open(path);
  std::vector<double> millis;
  std::string why;
  for (auto _ : state) {
    Record record = Calculation();
    // The clock starts after the record is built, so the percentiles cover Append alone, while the
    // framework's own time per iteration includes the building too.
    const auto start = std::chrono::steady_clock::now();
    if (!store->Append(record, why)) state.SkipWithError(why.c_str());
    millis.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  // Both figures are read by rank from the sorted times: with 2000 samples the median is index
  // 1000 and the 99th percentile index 1980, leaving 20 samples from there up.
  std::sort(millis.begin(), millis.end());
  state.counters["median_ms"] = millis[millis.size() / 2];
  state.counters["p99_ms"] = millis[millis.size() * 99 / 100];
}
BENCHMARK(BM_AppendOneRecord)->Iterations(2000)->Unit(benchmark::kMillisecond);

// A chained tape of 100,000 records, written in one transaction (appending them one by one,
// each synced, would take minutes and measure nothing new).
const std::string& LargeTape() {
  // The static initializer runs once, on the first call, and the export and verify benchmarks
  // share the file. Both call this before their loops, so building the tape is not timed.
  static const std::string kPath = [] {
    const std::string file = BenchFile("bench-large.sqlite");
    std::filesystem::remove(file);
    // The returned store is a temporary, destroyed at the end of this statement, before the raw
    // connection below opens the same file.
    Open(file);  // the schema
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO record VALUES(?1, ?2, ?3)", -1, &insert, nullptr);
    std::string prev(quorvel::tape::kNoPrev);
    for (int seq = 1; seq <= kLargeTape; ++seq) {
      Record record = Calculation();
      record.Seq = seq;
      record.Prev = prev;
      // Seq and Prev must be set by now, because the hash is taken over the record's JSON without
      // its hash. The stored JSON is made afterwards, once Hash is filled in.
      record.Hash = quorvel::tape::Sha256Hex(
          quorvel::tape::CanonicalJson(record, quorvel::tape::WithHash::No));
      const std::string json = quorvel::tape::CanonicalJson(record, quorvel::tape::WithHash::Yes);
      sqlite3_bind_int64(insert, 1, seq);
      // SQLITE_TRANSIENT makes SQLite copy the text, since the record and its JSON die at the end
      // of each pass while the bindings outlive it.
      sqlite3_bind_text(insert, 2, record.Utc.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 3, json.c_str(), static_cast<int>(json.size()), SQLITE_TRANSIENT);
      sqlite3_step(insert);
      // A stepped statement must be reset before new values can be bound to it.
      sqlite3_reset(insert);
      prev = record.Hash;
    }
    // Finalizing comes before the close, as sqlite3_close refuses a connection that still has
    // statements.
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return file;
  }();
  return kPath;
}

void BM_Export100000(benchmark::State& state) {
  const auto format = static_cast<quorvel::tape::Format>(state.range(0));
  std::string why;
  const std::unique_ptr<Store> store = Store::Open(LargeTape(), Store::Access::ReadOnly, why);
  std::size_t bytes = 0;
  for (auto _ : state) {
    // Starting again from zero on each pass makes the MB counter the size of one export, not the
    // sum over all iterations.
    bytes = 0;
    const bool ok = quorvel::tape::Export(
        *store, format, "",
        [&](std::string_view text) {
          bytes += text.size();
          benchmark::DoNotOptimize(text.data());
          return true;
        },
        why);
    if (!ok) state.SkipWithError(why.c_str());
  }
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
  state.SetLabel(std::string(quorvel::tape::FormatExtension(format)));
}
BENCHMARK(BM_Export100000)
    ->Arg(static_cast<int>(quorvel::tape::Format::Markdown))
    ->Arg(static_cast<int>(quorvel::tape::Format::Csv))
    ->Arg(static_cast<int>(quorvel::tape::Format::JsonLines))
    ->Unit(benchmark::kMillisecond);

void BM_Verify100000(benchmark::State& state) {
  std::string why;
  const std::unique_ptr<Store> store = Store::Open(LargeTape(), Store::Access::ReadOnly, why);
  for (auto _ : state) {
    const quorvel::tape::Verdict verdict = quorvel::tape::Verify(*store);
    // The count is compared too, because a chain that merely ends early can still have every link
    // in order.
    if (!verdict.Intact || verdict.Records != kLargeTape) state.SkipWithError("not intact");
  }
}
BENCHMARK(BM_Verify100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
