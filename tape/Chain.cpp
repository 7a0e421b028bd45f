// SPDX-License-Identifier: MIT
#include "Chain.h"

#include "RecordJson.h"
#include "Sha256.h"

namespace quorvel::tape {
namespace {

// What is wrong with one row, given the hash of the row before (empty for the first), or empty.
std::string Fault(const StoredRow& row, const std::optional<Record>& record,
                  const std::string& prevHash, bool first) {
  if (!record) return "it cannot be read as a record";
  if (record->Seq != row.Seq) {
    return "it holds the contents of record " + std::to_string(record->Seq) +
           ": records were moved";
  }
  // The time column, by which --since selects, is a copy of the record's own.
  if (record->Utc != row.Utc) return "its time was changed after it was written";
  if (CanonicalJson(*record, WithHash::Yes) != row.Json ||
      Sha256Hex(CanonicalJson(*record, WithHash::No)) != record->Hash) {
    return "it was changed after it was written (its hash does not match its contents)";
  }
  if (first) {
    // Only the record that a clearing leaves follows records that are gone.
    if (record->Prev == kNoPrev || IsTapeEvent(*record)) return {};
    return "the records before it were removed";
  }
  if (record->Prev != prevHash) {
    return "it does not follow the record before it: a record was removed or the records were "
           "reordered";
  }
  return {};
}

}  // namespace

Verdict Verify(const Store& store) {
  Verdict verdict;
  std::string prevHash;
  std::string why;
  const bool read = store.ForEach(
      "",
      [&](const StoredRow& row) {
        const std::optional<Record> record = ParseRecord(row.Json);
        const std::string fault = Fault(row, record, prevHash, verdict.Records == 0);
        ++verdict.Records;
        if (!fault.empty()) {
          verdict = {verdict.Records, false, row.Seq, fault};
          return false;
        }
        prevHash = record->Hash;
        return true;
      },
      why);
  if (!read && verdict.Intact) verdict = {verdict.Records, false, 0, "the file is damaged: " + why};
  return verdict;
}

std::string VerdictText(const Verdict& verdict) {
  if (verdict.Intact) {
    return std::to_string(verdict.Records) + (verdict.Records == 1 ? " record" : " records") +
           ", chain intact";
  }
  if (verdict.Broken == 0) return "chain broken: " + verdict.Why;
  return "chain broken at record " + std::to_string(verdict.Broken) + ": " + verdict.Why;
}

}  // namespace quorvel::tape
