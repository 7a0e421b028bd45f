// SPDX-License-Identifier: MIT
#pragma once
// Builds the tape's records from what the calculator shows, one key at a time. A face types each
// key into its calculator as always and then shows the recorder the calculator and what the key
// did; when the key ended a calculation, the recorder hands back its record, still without the
// stamp that the tape adds (seq, time, program, operator, chain).

#include <cstdint>
#include <optional>
#include <string>

#include "Calc.h"
#include "Meaning.h"
#include "Record.h"

namespace quorvel::tape {

class Recorder {
 public:
  /// Starts from the calculator as it is now.
  explicit Recorder(const TCalcDlg& calc);
  /// Starts from a new calculator, at the main prompt.
  Recorder() = default;

  /// After each key: `key` is the byte typed ('\r' or '\n' for Enter), `fault` what it raised.
  /// Returns the record of the calculation the key ended: by its result, by an arithmetic error
  /// (the question stays pending, and answering it goes on with the same calculation, recorded
  /// again with all its answers when it ends), or by abandoning it.
  std::optional<Record> Observe(const TCalcDlg& calc, char key, std::optional<FloatFault> fault);

  /// The program closes: a calculation under way is abandoned.
  std::optional<Record> Close();

  /// The calculation that the next Enter at the main prompt starts is a correction of the record
  /// `seq`: its records, by a result or an error, supersede that record. Abandoned, or when that
  /// Enter starts none, it corrects nothing, and the record stands.
  void CorrectNext(std::int64_t seq) { Correcting = seq; }
  [[nodiscard]] std::optional<std::int64_t> Correction() const { return Correcting; }
  /// The record being corrected: by the next calculation, or by the one under way.
  [[nodiscard]] std::optional<std::int64_t> UnderCorrection() const {
    return Draft && Draft->Supersedes ? Draft->Supersedes : Correcting;
  }

  /// Whether a calculation is under way.
  [[nodiscard]] bool Running() const { return Draft.has_value(); }

 private:
  void Remember(const TCalcDlg& calc, bool faulted);
  void Begin(const TCalcDlg& calc);
  std::optional<Record> Answered(const TCalcDlg& calc, std::optional<FloatFault> fault);
  std::optional<Record> End(std::string_view status, std::string_view error);

  std::optional<Record> Draft;  ///< the calculation under way
  bool Recorded = false;        ///< the draft as it is now was recorded, ended by an error
  std::optional<std::int64_t> Correcting;
  // The calculator as the last key left it.
  Before Last;
  std::uint8_t LastEntryState = 0;
  std::string LastDisplay;
  std::string Prompt;  ///< the question the display asked
};

}  // namespace quorvel::tape
