// SPDX-License-Identifier: MIT
#pragma once
// Corrections: a calculation made again in place of a record, which stays as it was. A record
// that names another (`Supersedes`) is either a note, a copy of that record with a note added,
// or a correction, a calculation recorded anew. Only calculations can be corrected; a correction
// can be corrected in its turn.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "Record.h"

namespace quorvel::tape {

/// Whether the record is a note on the record it names (a copy of it with the note).
bool IsNote(const Record& record);
/// Whether the record corrects the record it names: that calculation made again.
bool IsCorrection(const Record& record);

/// Why the record cannot be corrected, in a sentence; empty when it can.
std::string CorrectionRefusal(const Record& record);

/// What a face says while the correction of record `seq` is under way.
std::string CorrectingText(std::int64_t seq);

/// Which record corrects which, learnt from the records in seq order: the newest correction of a
/// record is the one that stands.
class Corrections {
 public:
  void See(const Record& record);
  /// Each corrected record's seq with the seq of its newest correction.
  [[nodiscard]] const std::unordered_map<std::int64_t, std::int64_t>& All() const { return By; }

 private:
  std::unordered_map<std::int64_t, std::int64_t> By;
};

}  // namespace quorvel::tape
