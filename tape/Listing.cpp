// SPDX-License-Identifier: MIT
// A record learns that it was corrected only from a later one: the rows are made as they come,
// and the few corrected ones are made again at the end.
#include "Listing.h"

#include <unordered_map>

#include "Correction.h"
#include "Formats.h"
#include "RecordJson.h"

namespace quorvel::tape {

bool ListTape(const Store& store, std::vector<ListRow>& rows, std::string& why) {
  rows.clear();
  Corrections corrections;
  std::unordered_map<std::int64_t, std::size_t> rowOf;
  const bool read = store.ForEach(
      "",
      [&](const StoredRow& row) {
        const std::optional<Record> record = ParseRecord(row.Json);
        rowOf[row.Seq] = rows.size();
        ListRow& listed = rows.emplace_back();
        listed.Seq = row.Seq;
        if (record) {
          corrections.See(*record);
          listed.Sentence = Sentence(*record);
        }
        return true;
      },
      why);
  for (const auto& [seq, by] : corrections.All()) {
    const auto found = rowOf.find(seq);
    if (found == rowOf.end() || !rows[found->second].Sentence) continue;
    if (const std::optional<Record> corrected = store.Find(seq)) {
      rows[found->second].Sentence = Sentence(*corrected, by);
      rows[found->second].CorrectedBy = by;
    }
  }
  return read;
}

}  // namespace quorvel::tape
