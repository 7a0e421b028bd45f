// SPDX-License-Identifier: MIT
#pragma once
// The tape from the command line: printed in a format, its chain checked, and the batch
// command's calculations recorded with --record.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "KeyFeed.h"
#include "Tape.h"

namespace quorvel::term {

/// quorvel-term --tape [--format=md|csv|jsonl] [--since=DATE]: the tape on `out`, oldest first;
/// an empty `since` is the whole tape.
int RunTapeListing(std::string_view format, std::string_view since, int out);

/// quorvel-term --tape-verify: "N records, chain intact" (0), or the first record that breaks
/// the chain (4).
int RunTapeVerify(int out);

class TapeWatcher;

/// Runs a face with its keys seen by the tape at its usual place, then records a calculation
/// under way as abandoned. Why the tape is off, if it is, is said as TapeWatcher says it; the
/// status is then kExitIoError where `recordAsked` (the user asked for the record).
int RunRecorded(std::string_view face, bool recordAsked,
                const std::function<int(TapeWatcher*)>& run);

/// Who writes this program's records from `face`, with the operator's initials of the settings.
tape::Identity TermIdentity(std::string_view face);

/// A face's calculations recorded on the tape as its keys are seen.
class TapeWatcher : public KeyWatcher {
 public:
  /// The tape at its usual place.
  explicit TapeWatcher(std::string_view face);
  void Saw(const TCalcDlg& calc, const KeyOutcome& outcome) override;
  /// Says why the tape is off, if it is.
  void FaceReady() override { Notice(); }
  /// The program ends: a calculation under way is abandoned.
  void Close();
  tape::Tape& Records() { return Stored; }
  /// The next calculation corrects the record `seq`.
  void CorrectNext(std::int64_t seq) { Recorded.CorrectNext(seq); }
  /// The record being corrected, if one is.
  [[nodiscard]] std::optional<std::int64_t> UnderCorrection() const {
    return Recorded.UnderCorrection();
  }
  /// Who is told, once, why the tape went off, when the face is ready or at the key where it
  /// went off (standard error, until a face tells it otherwise). Returns who was told before.
  std::function<void(const std::string&)> OnNotice(std::function<void(const std::string&)> notify);

 private:
  void Notice();

  tape::Tape Stored;
  tape::Recording Recorded;
  std::function<void(const std::string&)> Notify;
};

}  // namespace quorvel::term
