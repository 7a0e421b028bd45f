// SPDX-License-Identifier: MIT
#include "RecordTyping.h"

#include "Press.h"

namespace quorvel::tape::testing {

// Gives the tape tests their typed and ready-made records. Each key goes to the calculator first
// and then, with any fault it raised, to the recorder, which hands back a record when that key
// ended one. Summary flattens such a record to one line for the test tables, while SampleRecord
// makes a record without any typing.
std::vector<Record> TypeRecorded(TCalcDlg& calc, Recorder& recorder, std::string_view keys) {
  std::vector<Record> records;
  for (char c : keys) {
    const char key = c == '~' ? '\x1b' : c;
    const std::optional<FloatFault> fault = Press(calc, key);
    if (std::optional<Record> record = recorder.Observe(calc, key, fault)) {
      records.push_back(std::move(*record));
    }
  }
  return records;
}

std::string Summary(const Record& record) {
  std::string text = record.Command + ":";
  for (const Answer& a : record.Answers) {
    text.append(" ").append(a.Prompt).append(" ").append(a.Typed);
    // A refused answer has neither value nor unit and ends after the typed text. A unit without a
    // value still gets the equals sign, as in "M =  mol/L" with two blanks.
    if (!a.Value.empty() || !a.Unit.empty()) text.append(" = ").append(a.Value);
    if (!a.Unit.empty()) text.append(" ").append(a.Unit);
    text.append(";");
  }
  text.append(" => ").append(record.Status);
  if (!record.Outcome.Display.empty()) {
    // The display brings its own leading blank, so two blanks follow the status.
    text.append(" ").append(record.Outcome.Display).append(" = ").append(record.Outcome.Value);
    text.append(" ").append(record.Outcome.Unit);
  }
  if (!record.Error.empty()) text.append(" ").append(record.Error);
  if (record.Supersedes)
    text.append(" (replaces ").append(std::to_string(*record.Supersedes)).append(")");
  return text;
}

Record SampleRecord(int answers) {
  Record record;
  record.Time = "2024-05-01T14:03:22+02:00";
  record.Utc = "2024-05-01T12:03:22Z";
  record.Program = "quorvel-term";
  record.Version = "1.0.0.1";
  record.Face = "batch";
  record.Operator = "AB";
  record.Command = "V";
  const Answer kAnswers[] = {
      {"WT DESIRED ?", "5G", "5", "g"},
      {"CONC DESIRED ?", "0.1M", "0.1", "mol/L"},
      {"FORMULA WT ?", "58.44", "58.44", "g/mol"},
  };
  // Beyond three the answers repeat from the first; the result stays the same whatever the count.
  for (int i = 0; i < answers; ++i) record.Answers.push_back(kAnswers[i % 3]);
  record.Outcome = {" 855.5783709788ML", "855.5783709787817", "mL"};
  record.Status = std::string(kStatusOk);
  return record;
}

}  // namespace quorvel::tape::testing
