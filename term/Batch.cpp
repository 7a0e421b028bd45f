// SPDX-License-Identifier: MIT
// The batch command: how users script the calculator and how its behaviour is checked from
// outside. Without --trace it writes the display line after each Enter; with it, everything.
#include "Batch.h"

#include <cstdio>

#include "ExitStatus.h"
#include "ReadInput.h"

namespace quorvel::term {

Batch::Batch(Output& out, bool trace, KeyWatcher* watcher)
    : Out(out),
      Tracing(trace),
      Feed(
          Calc, [this](const TCalcDlg& c, const KeyOutcome& o) { Write(c, o); }, watcher) {}

void Batch::Answer(std::string_view answer) {
  for (char c : answer) Feed.Press(c);
  Feed.Press('\r');
}

void Batch::Write(const TCalcDlg& calc, const KeyOutcome& outcome) {
  AnyFault = AnyFault || outcome.Fault.has_value();
  if (Tracing) {
    Tracer.Write(Out, calc, outcome);
  } else if (outcome.Key == '\r') {
    if (outcome.Fault) {
      Out.Put("error: ");
      Out.Put(ErrorText(*outcome.Fault));
    } else {
      Out.Put(calc.Edit1.View());
    }
    Out.Put('\n');
  }
}

int RunBatch(std::span<const std::string_view> answers, bool trace, int in, int out,
             KeyWatcher* watcher) {
  Output output(Output::ToFile(out));
  Batch batch(output, trace, watcher);
  if (watcher != nullptr) watcher->FaceReady();
  bool readOk = true;
  if (!answers.empty()) {
    for (std::string_view answer : answers) batch.Answer(answer);
  } else {
    readOk = ReadInput(in, output, [&batch](std::string_view bytes) { batch.Type(bytes); });
    if (readOk) batch.Finish();
  }
  if (!readOk) std::perror("quorvel-term: standard input");
  if (!output.Flush()) std::perror("quorvel-term: standard output");
  if (!readOk || output.Failed()) return kExitIoError;
  return batch.Faulted() ? kExitArithmetic : kExitOk;
}

}  // namespace quorvel::term
