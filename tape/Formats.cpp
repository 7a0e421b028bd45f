// SPDX-License-Identifier: MIT
#include "Formats.h"

#include <array>
#include <charconv>

#include "Correction.h"
#include "RecordJson.h"

namespace quorvel::tape {
namespace {

// Turns tape records into text by appending to a string the caller owns. A `FormatWriter` carries
// the chosen format and the answer column count: `Begin` goes first, then `Write` for each record,
// which hands over to the Markdown, CSV or JSON code. CSV header and rows agree only when both get
// the same column count. `Sentence` and `PlainText` work apart from the writer and learn from
// their caller which record corrects this one. For a tape event, these two and the Markdown stop
// after the heading and the note.
struct FormatName {
  std::string_view Name;
  std::string_view Extension;
  Format Kind;
};

// Both lookups below search this table, so a format without a row here could not be chosen by name
// and would have an empty extension.
constexpr std::array<FormatName, 3> kFormats = {{
    {"md", ".md", Format::Markdown},
    {"csv", ".csv", Format::Csv},
    {"jsonl", ".jsonl", Format::JsonLines},
}};

// The longest 64-bit value takes 20 characters, so the buffer cannot run out. `to_chars` writes no
// terminating zero, hence the string is built from the start and end pointers.
std::string SeqText(std::int64_t seq) {
  std::array<char, 24> digits{};
  return {digits.data(), std::to_chars(digits.begin(), digits.end(), seq).ptr};
}

// What a record that names another says of it: a correction corrects it, a note replaces it.
std::string SupersedesText(const Record& record) {
  // `Supersedes` is dereferenced unchecked, so callers must first make sure that it is set.
  return (IsCorrection(record) ? "Corrects record " : "Replaces record ") +
         SeqText(*record.Supersedes);
}

// Strips leading spaces only; spaces at the end stay.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return text;
}

// "2024-05-01T14:03:22+02:00" read as "2024-05-01 14:03".
std::string_view Minutes(std::string_view time) {
  // The date, the 'T' and hh:mm make 16 characters. The 'T' is still in place here, and `Sentence`
  // turns it into a space. A shorter text comes back whole.
  return time.substr(0, 16);
}

// --- CSV ---------------------------------------------------------------------------------------

// A field and its comma; EndCsvRow turns the last comma into the row's CRLF.
void AppendCsvField(std::string& out, std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out.append(text);
  } else {
    // Inside quotes a quote is doubled, so a"b becomes "a""b", while commas and line breaks stand
    // as they are.
    out.push_back('"');
    for (char c : text) {
      if (c == '"') out.push_back('"');
      out.push_back(c);
    }
    out.push_back('"');
  }
  out.push_back(',');
}

// Needs a row that ends in the comma of `AppendCsvField`: "a,b," becomes "a,b" and CRLF.
void EndCsvRow(std::string& out) {
  out.back() = '\r';
  out.push_back('\n');
}

// The order must match the `fields` array in `AppendCsvRow`. The compiler ties only the array
// sizes together, so a swapped pair would put values under the wrong heading unnoticed.
constexpr std::array<std::string_view, 16> kCsvColumns = {
    "seq",    "time",  "utc",    "program",      "version",     "face", "operator",   "command",
    "status", "error", "result", "result value", "result unit", "note", "supersedes", "hash"};
constexpr std::array<std::string_view, 4> kAnswerColumns = {"prompt", "typed", "value", "unit"};

// --- Markdown ------------------------------------------------------------------------------------

// Free text where Markdown would read it as markup: each such character escaped, lines joined.
std::string MarkdownText(std::string_view text) {
  std::string out;
  for (char c : text) {
    // A line break would end a table row or a heading early. CRLF becomes two spaces.
    if (c == '\n' || c == '\r') {
      out.push_back(' ');
      continue;
    }
    // The pipe matters most in the answer table, where it would start a new cell: a|b is written
    // as a\|b.
    if (std::string_view("\\`*_{}[]<>()#+-!|~").find(c) != std::string_view::npos) {
      out.push_back('\\');
    }
    out.push_back(c);
  }
  return out;
}

std::string_view EndingWords(const Record& record) {
  if (record.Status == kStatusAbandoned) return "Abandoned";
  if (record.Status == kStatusError) return "Error";
  return "Result";
}

}  // namespace

// The name must match exactly, case included. For an unknown name `format` keeps the value it had.
bool FormatByName(std::string_view name, Format& format) {
  for (const FormatName& row : kFormats) {
    if (row.Name == name) {
      format = row.Kind;
      return true;
    }
  }
  return false;
}

std::string_view FormatExtension(Format format) {
  for (const FormatName& row : kFormats) {
    if (row.Kind == format) return row.Extension;
  }
  return {};
}

// Answers are numbered from 1 in the headings, "answer 1 prompt" being the first. Two answer
// groups give 16 + 2 * 4 = 24 columns.
void AppendCsvHeader(std::string& out, std::size_t columns) {
  for (std::string_view name : kCsvColumns) AppendCsvField(out, name);
  for (std::size_t i = 1; i <= columns; ++i) {
    const std::string number = "answer " + SeqText(static_cast<std::int64_t>(i)) + " ";
    for (std::string_view name : kAnswerColumns) AppendCsvField(out, number + std::string(name));
  }
  EndCsvRow(out);
}

void AppendCsvRow(std::string& out, const Record& record, std::size_t columns) {
  // The array below holds views only, so these two texts need named strings that live until the
  // row is written.
  const std::string seq = SeqText(record.Seq);
  const std::string supersedes = record.Supersedes ? SeqText(*record.Supersedes) : "";
  const std::array<std::string_view, kCsvColumns.size()> fields = {seq,
                                                                   record.Time,
                                                                   record.Utc,
                                                                   record.Program,
                                                                   record.Version,
                                                                   record.Face,
                                                                   record.Operator,
                                                                   record.Command,
                                                                   record.Status,
                                                                   record.Error,
                                                                   record.Outcome.Display,
                                                                   record.Outcome.Value,
                                                                   record.Outcome.Unit,
                                                                   record.Note,
                                                                   supersedes,
                                                                   record.Hash};
  for (std::string_view field : fields) AppendCsvField(out, field);
  // Stands in for the answers a record lacks, so that all rows have the same width: with three
  // groups and one answer, eight empty fields follow. Answers beyond `columns` are left out, which
  // is why the count must be the largest on the tape.
  const Answer none;
  for (std::size_t i = 0; i < columns; ++i) {
    const Answer& a = i < record.Answers.size() ? record.Answers[i] : none;
    for (std::string_view field : {a.Prompt, a.Typed, a.Value, a.Unit}) AppendCsvField(out, field);
  }
  EndCsvRow(out);
}

void AppendMarkdown(std::string& out, const Record& record) {
  out.append("## ").append(SeqText(record.Seq)).append(" · ").append(record.Time);
  if (!record.Operator.empty()) out.append(" · ").append(MarkdownText(record.Operator));
  out.append("\n\n");
  // A tape event has no command, answers or result to show, so its note is the whole body.
  if (IsTapeEvent(record)) {
    out.append(MarkdownText(record.Note)).append("\n\n");
    return;
  }
  out.append("Command ").append(record.Command).append(".\n\n");
  out.append("| Prompt | Typed | Value | Unit |\n|---|---|---|---|\n");
  for (const Answer& a : record.Answers) {
    out.append("| ").append(MarkdownText(a.Prompt)).append(" | ").append(MarkdownText(a.Typed));
    out.append(" | ").append(a.Value).append(" | ").append(MarkdownText(a.Unit)).append(" |\n");
  }
  // The first newline leaves a blank line, without which the ending would be read as another table
  // row.
  out.append("\n").append(EndingWords(record));
  if (!record.Outcome.Display.empty()) {
    out.append(": `").append(record.Outcome.Display).append("`");
    if (!record.Outcome.Value.empty()) {
      out.append(" (")
          .append(record.Outcome.Value)
          .append(" ")
          .append(record.Outcome.Unit)
          .append(")");
    }
  }
  if (!record.Error.empty()) {
    // The ending word still needs its colon when no display was written; after a display a space
    // is enough.
    out.append(record.Outcome.Display.empty() ? ": " : " ").append(MarkdownText(record.Error));
  }
  // The full stop closes an ending word that stands alone, as in "Abandoned."; after a display or
  // an error text none is added.
  out.append(record.Outcome.Display.empty() && record.Error.empty() ? ".\n\n" : "\n\n");
  if (!record.Note.empty()) out.append("Note: ").append(MarkdownText(record.Note)).append("\n\n");
  if (record.Supersedes) out.append(SupersedesText(record)).append(".\n\n");
  out.append("Checked by: ____ Date: ____\n\n");
}

void FormatWriter::Begin(std::string& out) const {
  if (Kind == Format::Csv) AppendCsvHeader(out, Columns);
}

void FormatWriter::Write(std::string& out, const Record& record) const {
  switch (Kind) {
    case Format::Markdown: AppendMarkdown(out, record); break;
    case Format::Csv: AppendCsvRow(out, record, Columns); break;
    case Format::JsonLines: out.append(CanonicalJson(record, WithHash::Yes)).push_back('\n'); break;
  }
}

std::string Sentence(const Record& record, std::optional<std::int64_t> correctedBy) {
  std::string when(Minutes(record.Time));
  // Position 10 follows the ten characters of the date. The length test keeps a short or empty
  // time from being indexed past its end.
  if (when.size() > 10 && when[10] == 'T') when[10] = ' ';
  std::string text = "Record " + SeqText(record.Seq) + ", " + when;
  if (!record.Operator.empty()) text.append(", ").append(record.Operator);
  text.append(": ");
  if (IsTapeEvent(record)) return text.append(record.Note);
  text.append(record.Command);
  // Said before the answers, so that a listener knows at once which result stands.
  if (IsCorrection(record)) text.append(", corrects record ").append(SeqText(*record.Supersedes));
  // Comes from the caller, since the record itself names only the one it supersedes, not a later
  // one that corrects it.
  if (correctedBy) text.append(", corrected by record ").append(SeqText(*correctedBy));
  for (const Answer& a : record.Answers)
    text.append("; ").append(a.Prompt).append(" ").append(a.Typed);
  if (record.Status == kStatusOk) {
    text.append("; result ").append(Trimmed(record.Outcome.Display));
  } else if (record.Status == kStatusAbandoned) {
    text.append("; abandoned");
  } else {
    text.append("; error: ").append(record.Error);
  }
  // A display or error text may already end in a full stop, as "855.5783709788ML." does, and must
  // not get a second one.
  if (text.back() != '.') text.push_back('.');
  if (!record.Note.empty()) text.append(" Note: ").append(record.Note);
  // Only for notes: a correction has already named its record before the answers.
  if (IsNote(record)) text.append(" ").append(SupersedesText(record)).append(".");
  return text;
}

// Keeps the full time and puts each answer on its own line, with value and unit added only where
// they are present. Unlike in `Sentence`, notes and corrections both name their record near the
// end.
std::string PlainText(const Record& record, std::optional<std::int64_t> correctedBy) {
  std::string text = "Record " + SeqText(record.Seq) + ", " + record.Time;
  if (!record.Operator.empty()) text.append(", ").append(record.Operator);
  text.append("\n");
  if (IsTapeEvent(record)) return text.append(record.Note).append("\n");
  text.append("Command ").append(record.Command).append("\n");
  for (const Answer& a : record.Answers) {
    text.append(a.Prompt).append("  ").append(a.Typed);
    if (!a.Value.empty()) text.append("  = ").append(a.Value);
    if (!a.Unit.empty()) text.append(" ").append(a.Unit);
    text.append("\n");
  }
  text.append(EndingWords(record)).append(":");
  if (!record.Outcome.Display.empty()) text.append(" ").append(Trimmed(record.Outcome.Display));
  if (!record.Outcome.Value.empty()) {
    text.append("  = ").append(record.Outcome.Value).append(" ").append(record.Outcome.Unit);
  }
  if (!record.Error.empty()) text.append(" ").append(record.Error);
  text.append("\n");
  if (!record.Note.empty()) text.append("Note: ").append(record.Note).append("\n");
  if (record.Supersedes) text.append(SupersedesText(record)).append("\n");
  if (correctedBy) text.append("Corrected by record ").append(SeqText(*correctedBy)).append("\n");
  return text;
}

}  // namespace quorvel::tape
