// SPDX-License-Identifier: MIT
// The recorder never writes a note and a note always has one: a record naming another is a note
// when it has a note, else a correction.
#include "Correction.h"

namespace quorvel::tape {

bool IsNote(const Record& record) {
  return record.Supersedes.has_value() && !record.Note.empty() && !IsTapeEvent(record);
}

bool IsCorrection(const Record& record) {
  return record.Supersedes.has_value() && record.Note.empty() && !IsTapeEvent(record);
}

std::string CorrectionRefusal(const Record& record) {
  const std::string seq = std::to_string(record.Seq);
  if (IsTapeEvent(record)) {
    return "Record " + seq + " says that the tape was cleared: it is no calculation to correct.";
  }
  if (IsNote(record)) {
    return "Record " + seq + " adds a note to record " + std::to_string(*record.Supersedes) +
           ": correct record " + std::to_string(*record.Supersedes) + " instead.";
  }
  return {};
}

std::string CorrectingText(std::int64_t seq) {
  return "Correcting record " + std::to_string(seq) + ": answer its questions again; Esc cancels.";
}

void Corrections::See(const Record& record) {
  if (IsCorrection(record)) By[*record.Supersedes] = record.Seq;
}

}  // namespace quorvel::tape
