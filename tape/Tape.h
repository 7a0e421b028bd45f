// SPDX-License-Identifier: MIT
#pragma once
// The tape as a face uses it: records stamped with the time, the program and the operator and
// appended to the store; notes and clearing as new records. A tape that cannot be opened or
// written goes off and keeps its reason, which the face shows once; the calculator goes on.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Calc.h"
#include "Record.h"
#include "Recorder.h"
#include "Store.h"

namespace quorvel::tape {

/// Who writes the records.
struct Identity {
  std::string Program;   ///< "quorvel-term"
  std::string Face;      ///< "terminal"
  std::string Operator;  ///< initials, or empty
};

class Tape {
 public:
  /// The tape at `path`, opened now for writing.
  Tape(const std::string& path, Identity identity);
  /// A tape switched off by the user: it records nothing and has nothing to report.
  explicit Tape(Identity identity);

  /// Stamps the record and appends it. The seq it was given, or nothing when the tape is off (or
  /// goes off now).
  std::optional<std::int64_t> Add(Record record);

  /// A new record that is the record `seq` with `note`, replacing it. False when there is no
  /// such record or the tape is off.
  bool AddNote(std::int64_t seq, const std::string& note);

  /// Deletes every record and leaves the one that says so, by whom and when.
  bool Clear();

  [[nodiscard]] bool On() const { return Records != nullptr; }
  /// The store, while the tape is on.
  [[nodiscard]] const Store* Stored() const { return Records.get(); }
  /// Why the tape is off, once: the first call after it went off; then nothing.
  std::optional<std::string> TakeNotice();
  /// Why the tape is off, or empty.
  [[nodiscard]] const std::string& OffReason() const { return Reason; }

  void SetOperator(std::string initials) { Who.Operator = std::move(initials); }

 private:
  /// Stamps the record with the time and who writes it.
  void Sign(Record& record) const;
  void GoOff(std::string why);

  Identity Who;
  std::string File;
  std::unique_ptr<Store> Records;
  std::string Reason;
  bool Noticed = true;
};

/// A face's calculator recorded on a tape: the recorder fed after every key, and each record it
/// ends appended.
class Recording {
 public:
  /// For a calculator as it is now.
  Recording(const TCalcDlg& calc, Tape& tape) : Maker(calc), Sink(tape) {}
  /// For a new calculator, at the main prompt.
  explicit Recording(Tape& tape) : Sink(tape) {}

  /// After each key typed into the calculator.
  void Key(const TCalcDlg& calc, char key, std::optional<FloatFault> fault);
  /// The program closes: a calculation under way is recorded as abandoned.
  void Close();
  /// The next calculation corrects the record `seq` (Recorder::CorrectNext).
  void CorrectNext(std::int64_t seq) { Maker.CorrectNext(seq); }
  /// The record being corrected, if one is.
  [[nodiscard]] std::optional<std::int64_t> UnderCorrection() const {
    return Maker.UnderCorrection();
  }

 private:
  Recorder Maker;
  Tape& Sink;
};

}  // namespace quorvel::tape
