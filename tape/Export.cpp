// SPDX-License-Identifier: MIT
#include "Export.h"

#include "RecordJson.h"

namespace quorvel::tape {
namespace {

// The pieces handed out: large enough that writing them costs little.
constexpr std::size_t kPiece = 256 * 1024;

}  // namespace

// Streams in one pass: each row is appended to a shared buffer, which goes to `write` once it
// holds a whole piece, and the last, shorter piece follows the loop.
bool Export(const Store& store, Format format, std::string_view sinceUtc,
            const std::function<bool(std::string_view)>& write, std::string& why) {
  std::int64_t count = 0;
  std::size_t answers = 0;
  // The CSV header precedes every row, so the largest answer count must be known before the first
  // record is formatted.
  if (!store.Measure(sinceUtc, count, answers, why)) return false;
  const FormatWriter writer(format, answers);
  std::string text;
  text.reserve(2 * kPiece);
  writer.Begin(text);
  std::int64_t unreadable = 0;
  bool written = true;
  const bool read = store.ForEach(
      sinceUtc,
      [&](const StoredRow& row) {
        if (format == Format::JsonLines) {
          // No parsing happens on this path, so only the other formats can count a record as
          // unreadable.
          text.append(row.Json).push_back('\n');  // the stored record itself
        } else if (const std::optional<Record> record = ParseRecord(row.Json)) {
          writer.Write(text, *record);
        } else {
          ++unreadable;
        }
        if (text.size() >= kPiece) {
          written = write(text);
          text.clear();
        }
        return written;
      },
      why);
  if (written && !text.empty()) written = write(text);
  if (!read) return false;
  if (!written) {
    why = "the export could not be written";
    return false;
  }
  // Checked last, so the readable records have already been handed out when this returns false.
  if (unreadable > 0) {
    why = std::to_string(unreadable) + (unreadable == 1 ? " record cannot" : " records cannot") +
          " be read; --tape-verify says which";
    return false;
  }
  return true;
}

}  // namespace quorvel::tape
