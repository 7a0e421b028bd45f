// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string_view>

#include "KeyFeed.h"
#include "Output.h"
#include "Trace.h"

namespace quorvel::term {

/// The batch command on keys already read: one calculator, and after each Enter its display line
/// (or "error: " and the message) written to `out`; with `trace`, one JSON object per key.
class Batch {
 public:
  /// `watcher`, if any, sees every key (the tape with --record).
  Batch(Output& out, bool trace, KeyWatcher* watcher = nullptr);
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;

  /// Types every byte as a key (LF, CR and CR LF are one Enter).
  void Type(std::string_view bytes) { Feed.Type(bytes); }
  /// Types the answer's characters, then Enter.
  void Answer(std::string_view answer);
  /// The end of the input (KeyFeed::Finish).
  void Finish() { Feed.Finish(); }
  /// Whether an Enter raised an arithmetic error.
  [[nodiscard]] bool Faulted() const { return AnyFault; }

 private:
  void Write(const TCalcDlg& calc, const KeyOutcome& outcome);

  Output& Out;
  bool Tracing;
  bool AnyFault = false;
  TraceWriter Tracer;
  TCalcDlg Calc;
  KeyFeed Feed;
};

/// Types the answers (each followed by Enter), or all that can be read from `in` when there are
/// none, writing to `out`; `watcher`, if any, sees every key. Returns the exit status
/// (ExitStatus.h).
int RunBatch(std::span<const std::string_view> answers, bool trace, int in, int out,
             KeyWatcher* watcher = nullptr);

}  // namespace quorvel::term
