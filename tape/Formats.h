// SPDX-License-Identifier: MIT
#pragma once
// The tape written out: CSV (RFC 4180), JSON Lines (the stored records themselves) and the
// Markdown bench record, one record at a time so that a long tape never sits in memory; and the
// one sentence that names a record in a list.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Record.h"

namespace quorvel::tape {

enum class Format : unsigned char { Markdown, Csv, JsonLines };

/// The format by its name on the command line ("md", "csv", "jsonl"), or nothing.
bool FormatByName(std::string_view name, Format& format);
/// The usual file name ending of a format: ".md", ".csv", ".jsonl".
std::string_view FormatExtension(Format format);

/// Writes records in one format to a string that the caller empties as it likes.
class FormatWriter {
 public:
  /// `maxAnswers`: the most answers any record written has (CSV has that many numbered columns).
  FormatWriter(Format format, std::size_t maxAnswers) : Kind(format), Columns(maxAnswers) {}
  /// What comes before the first record (the CSV header).
  void Begin(std::string& out) const;
  void Write(std::string& out, const Record& record) const;

 private:
  Format Kind;
  std::size_t Columns;
};

/// The record as the Markdown bench record: heading, table of answers, result, note, and the
/// line for the person who checks it.
void AppendMarkdown(std::string& out, const Record& record);
/// One CSV row (CRLF at its end) with `columns` groups of answer columns.
void AppendCsvRow(std::string& out, const Record& record, std::size_t columns);
/// The CSV header for `columns` answers.
void AppendCsvHeader(std::string& out, std::size_t columns);

/// The record as one sentence, for a list row and a screen reader: "Record 42, 2024-05-01 14:03,
/// AB: V; WT DESIRED ? 5G; CONC DESIRED ? 0.1M; FORMULA WT ? 58.44; result 855.5783709788ML."
/// A correction says which record it corrects; `correctedBy`, the record that corrects this one.
std::string Sentence(const Record& record, std::optional<std::int64_t> correctedBy = {});

/// The record as plain text of several lines, for the clipboard.
std::string PlainText(const Record& record, std::optional<std::int64_t> correctedBy = {});

}  // namespace quorvel::tape
