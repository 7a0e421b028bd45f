// SPDX-License-Identifier: MIT
#include "TapeCommands.h"

#include <cstdio>

#include "Chain.h"
#include "Clock.h"
#include "ExitStatus.h"
#include "Export.h"
#include "Formats.h"
#include "Output.h"
#include "Settings.h"

namespace quorvel::term {
namespace {

// Lists and verifies the stored tape, and records a running calculator's keys. The two commands
// open the store read-only, write through an Output and turn a failure into a message and an exit
// status by way of Complain. For recording, RunRecorded lends a TapeWatcher to the function it
// runs; the watcher passes each key it sees to Recorded, then delivers any notice waiting in
// Stored.
constexpr std::string_view kProgram = "quorvel-term";

// Hands `status` back so that a caller can report and return in one statement.
int Complain(const std::string& message, int status) {
  const std::string line = std::string(kProgram) + ": " + message + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  return status;
}

std::unique_ptr<tape::Store> OpenToRead(std::string& why) {
  const std::string path = tape::DefaultTapePath();
  std::unique_ptr<tape::Store> store = tape::Store::Open(path, tape::Store::Access::ReadOnly, why);
  if (!store) why = "cannot read the tape " + path + ": " + why;
  return store;
}

}  // namespace

int RunTapeListing(std::string_view format, std::string_view since, int out) {
  tape::Format kind = tape::Format::Markdown;
  if (!tape::FormatByName(format, kind)) {
    return Complain("--format is md, csv or jsonl, not '" + std::string(format) + "'", kExitUsage);
  }
  const std::string sinceUtc = since.empty() ? "" : tape::SinceUtc(std::string(since));
  // An empty result is an error only when an argument was given; without one, there was no date to
  // convert.
  if (!since.empty() && sinceUtc.empty()) {
    return Complain(
        "--since takes a date, YYYY-MM-DD or YYYY-MM-DDTHH:MM, not '" + std::string(since) + "'",
        kExitUsage);
  }
  std::string why;
  const std::unique_ptr<tape::Store> store = OpenToRead(why);
  if (!store) return Complain(why, kExitIoError);
  Output output(Output::ToFile(out));
  const bool exported = tape::Export(
      *store, kind, sinceUtc,
      [&](std::string_view text) {
        output.Put(text);
        return !output.Failed();
      },
      why);
  // Checked before `exported`: a failed write also stops the export through the callback, and in
  // this order it is reported as an output error.
  if (!output.Flush()) return Complain("standard output: cannot write", kExitIoError);
  return exported ? kExitOk : Complain(why, kExitIoError);
}

int RunTapeVerify(int out) {
  std::string why;
  const std::unique_ptr<tape::Store> store = OpenToRead(why);
  if (!store) return Complain(why, kExitIoError);
  const tape::Verdict verdict = tape::Verify(*store);
  Output output(Output::ToFile(out));
  output.Put(tape::VerdictText(verdict));
  output.Put('\n');
  if (!output.Flush()) return Complain("standard output: cannot write", kExitIoError);
  return verdict.Intact ? kExitOk : kExitBrokenChain;
}

tape::Identity TermIdentity(std::string_view face) {
  const tape::Settings settings(tape::DefaultSettingsPath());
  return {std::string(kProgram), std::string(face),
          settings.Get(tape::kOperatorSetting).value_or("")};
}

int RunRecorded(std::string_view face, bool recordAsked,
                const std::function<int(TapeWatcher*)>& run) {
  TapeWatcher watcher(face);
  const int status = run(&watcher);
  watcher.Close();
  // When recording was asked for, a recorder that is not on after closing replaces the run's own
  // status, even a successful one, with an I/O error.
  return recordAsked && !watcher.Records().On() ? kExitIoError : status;
}

TapeWatcher::TapeWatcher(std::string_view face)
    : Stored(tape::DefaultTapePath(), TermIdentity(face)),
      Recorded(Stored),
      Notify([](const std::string& notice) { Complain(notice, 0); }) {}

std::function<void(const std::string&)> TapeWatcher::OnNotice(
    std::function<void(const std::string&)> notify) {
  // After the swap `notify` holds the previous callback, which the caller can install again later.
  std::swap(Notify, notify);
  return notify;
}

void TapeWatcher::Notice() {
  // Without a callback the notice is left untaken rather than taken and lost.
  if (!Notify) return;
  if (const std::optional<std::string> notice = Stored.TakeNotice()) Notify(*notice);
}

void TapeWatcher::Saw(const TCalcDlg& calc, const KeyOutcome& outcome) {
  Recorded.Key(calc, outcome.Key, outcome.Fault);
  Notice();
}

void TapeWatcher::Close() {
  Recorded.Close();
  Notice();
}

}  // namespace quorvel::term
