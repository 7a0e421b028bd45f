// SPDX-License-Identifier: MIT
// The formats a record is written in: CSV fields quoted by RFC 4180, the Markdown bench record,
// JSON Lines, and the sentence and text of one record. (tape-formats.py reads exports back with
// real CSV and JSON parsers.)
#include <gtest/gtest.h>

#include "Correction.h"
#include "Formats.h"
#include "RecordJson.h"
#include "RecordTyping.h"

namespace quorvel::tape::testing {
namespace {

// Passes one fixed record, number 42 with two answers, through the CSV, Markdown, JSON Lines,
// sentence and plain text writers and compares what comes out. The tests call this helper for a
// fresh record and change only the members they are about, so no change carries over from one to
// another. The same record, altered by a small function per row, also shows which records may be
// corrected, and a last test looks up formats by their command line names.
Record Sample() {
  Record record = SampleRecord(2);
  record.Seq = 42;
  record.Hash = "h42";
  return record;
}

TEST(Csv, HeaderAndRowHaveTheNumberedAnswerColumns) {
  std::string out;
  // The 2 sets how many groups of answer columns the header has. Begin and Write append to the
  // same string, so the header and the row are compared together.
  const FormatWriter writer(Format::Csv, 2);
  writer.Begin(out);
  writer.Write(out, Sample());
  // The result keeps its leading blank, and a blank alone does not make a field quoted. Members
  // that are empty still hold their place between commas, so the columns stay aligned.
  EXPECT_EQ(out,
            "seq,time,utc,program,version,face,operator,command,status,error,result,result value,"
            "result unit,note,supersedes,hash,answer 1 prompt,answer 1 typed,answer 1 value,"
            "answer 1 unit,answer 2 prompt,answer 2 typed,answer 2 value,answer 2 unit\r\n"
            "42,2024-05-01T14:03:22+02:00,2024-05-01T12:03:22Z,quorvel-term,1.0.0.1,batch,AB,V,ok,,"
            " 855.5783709788ML,855.5783709787817,mL,,,h42,WT DESIRED ?,5G,5,g,CONC DESIRED ?,0.1M,"
            "0.1,mol/L\r\n");
}

TEST(Csv, QuotesFieldsWithCommasQuotesAndLineBreaks) {
  Record record = Sample();
  // The comma, the quotes and the line break each call for a quoted field. Inner quotes are
  // doubled, and the line break stays in the field as it is.
  record.Note = "lot \"7\", shelf 2\nsecond line";
  record.Supersedes = 41;
  std::string out;
  AppendCsvRow(out, record, 3);  // one more answer column than the record has
  EXPECT_NE(out.find(",\"lot \"\"7\"\", shelf 2\nsecond line\",41,h42,"), std::string::npos) << out;
  // The missing third answer still fills its four columns: prompt, typed, value and unit are four
  // commas with nothing after them.
  EXPECT_TRUE(out.ends_with(",0.1M,0.1,mol/L,,,,\r\n")) << out;
}

TEST(Markdown, TheBenchRecord) {
  Record record = Sample();
  // The asterisks must come out escaped, or Markdown would show the 7 as emphasis.
  record.Note = "NaCl, lot *7*";
  std::string out;
  AppendMarkdown(out, record);
  EXPECT_EQ(out,
            "## 42 · 2024-05-01T14:03:22+02:00 · AB\n\n"
            "Command V.\n\n"
            "| Prompt | Typed | Value | Unit |\n|---|---|---|---|\n"
            "| WT DESIRED ? | 5G | 5 | g |\n"
            "| CONC DESIRED ? | 0.1M | 0.1 | mol/L |\n\n"
            "Result: ` 855.5783709788ML` (855.5783709787817 mL)\n\n"
            "Note: NaCl, lot \\*7\\*\n\n"
            "Checked by: ____ Date: ____\n\n");
}

TEST(Markdown, ErrorsAbandonmentCorrectionsAndTheClearing) {
  Record error = Sample();
  // An empty outcome leaves out the Result line, so the error or "Abandoned." takes its place
  // before the sign-off line.
  error.Outcome = {};
  error.Status = kStatusError;
  error.Error = "Floating point division by zero.";
  error.Supersedes = 40;
  std::string out;
  AppendMarkdown(out, error);
  EXPECT_NE(out.find("\nError: Floating point division by zero.\n\nCorrects record 40.\n\n"
                     "Checked by"),
            std::string::npos)
      << out;
  Record abandoned = Sample();
  abandoned.Outcome = {};
  abandoned.Status = kStatusAbandoned;
  out.clear();
  AppendMarkdown(out, abandoned);
  EXPECT_NE(out.find("\nAbandoned.\n\nChecked by"), std::string::npos) << out;
  Record cleared = Sample();
  // With neither a command nor answers, the note stands alone under the heading: no "Note:" label,
  // no table and no line to sign.
  cleared.Command.clear();
  cleared.Answers.clear();
  cleared.Note = "The tape was cleared.";
  out.clear();
  AppendMarkdown(out, cleared);
  EXPECT_EQ(out, "## 42 · 2024-05-01T14:03:22+02:00 · AB\n\nThe tape was cleared.\n\n");
}

TEST(JsonLines, TheStoredRecordOnALine) {
  std::string out;
  // The count of 0 answer columns takes nothing from JSON Lines; both answers of the sample are
  // still expected.
  FormatWriter(Format::JsonLines, 0).Write(out, Sample());
  EXPECT_EQ(out, CanonicalJson(Sample(), WithHash::Yes) + "\n");
}

TEST(Sentence, OneRecordReadAsOneSentence) {
  Record record = Sample();
  // The sentence shortens the time to the minute, drops the offset and trims the blank before the
  // result.
  EXPECT_EQ(Sentence(record),
            "Record 42, 2024-05-01 14:03, AB: V; WT DESIRED ? 5G; CONC DESIRED ? 0.1M; result "
            "855.5783709788ML.");
  // The outcome is still filled in, but the status decides: the error is read out in place of the
  // result.
  record.Status = kStatusError;
  record.Error = "Floating point division by zero.";
  // Without an operator, the comma and the initials after the time go too.
  record.Operator.clear();
  record.Note = "redo";
  record.Supersedes = 3;
  EXPECT_EQ(Sentence(record),
            "Record 42, 2024-05-01 14:03: V; WT DESIRED ? 5G; CONC DESIRED ? 0.1M; error: Floating "
            "point division by zero. Note: redo Replaces record 3.");
}

// A correction names the record it corrects before its answers, a corrected record the record
// that corrects it; a note says which record it replaces; a correction of a correction does both.
TEST(Sentence, CorrectionsAndNotesSayWhichRecordTheyReplace) {
  Record record = Sample();
  record.Supersedes = 12;
  // The second argument is the number of the later record that corrects this one; it is not stored
  // in the record.
  EXPECT_EQ(Sentence(record, 50),
            "Record 42, 2024-05-01 14:03, AB: V, corrects record 12, corrected by record 50; WT "
            "DESIRED ? 5G; CONC DESIRED ? 0.1M; result 855.5783709788ML.");
  // "Corrects record 12" and its line break are 19 characters. Cutting at the shorter text's size
  // less 19 therefore leaves that line and the one that the 50 adds after it.
  EXPECT_EQ(PlainText(record, 50).substr(PlainText(record).size() - 19),
            "Corrects record 12\nCorrected by record 50\n");
  std::string out;
  AppendMarkdown(out, record);
  EXPECT_NE(out.find("\n\nCorrects record 12.\n\nChecked by"), std::string::npos) << out;
  // A note turns the meaning of Supersedes: the record now replaces record 12 by adding a note, so
  // the wording changes and "corrects" must be gone.
  record.Note = "lot 7";
  EXPECT_TRUE(Sentence(record).ends_with("855.5783709788ML. Note: lot 7 Replaces record 12."));
  EXPECT_EQ(Sentence(record).find("corrects"), std::string::npos);
  EXPECT_TRUE(PlainText(record).ends_with("Note: lot 7\nReplaces record 12\n"));
}

struct RefusalCase {
  const char* Name;
  // Changes a fresh sample into the kind of record the row is about. A plain function pointer is
  // enough because the lambdas capture nothing.
  void (*Make)(Record&);
  const char* Refusal;  // empty: it can be corrected
};

// Supersedes alone does not bar a correction, as the Correction row shows. Supersedes together
// with a note does, and the refusal then points to record 12, the one that holds the calculation.
const RefusalCase kRefusals[] = {
    {"Calculation", [](Record&) {}, ""},
    {"Abandoned", [](Record& r) { r.Status = kStatusAbandoned; }, ""},
    {"Correction", [](Record& r) { r.Supersedes = 12; }, ""},
    {"Note",
     [](Record& r) {
       r.Supersedes = 12;
       r.Note = "lot 7";
     },
     "Record 42 adds a note to record 12: correct record 12 instead."},
    {"Clearing",
     [](Record& r) {
       r.Command.clear();
       r.Note = std::string(kClearedNote);
     },
     "Record 42 says that the tape was cleared: it is no calculation to correct."},
};

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, OnlyCalculationsCanBeCorrected) {
  Record record = Sample();
  GetParam().Make(record);
  EXPECT_EQ(CorrectionRefusal(record), GetParam().Refusal);
}

INSTANTIATE_TEST_SUITE_P(Records, RefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(PlainText, EveryAnswerOnItsLine) {
  // What was typed and the value read from it stand side by side, so 0.1M can be compared with 0.1
  // mol/L.
  EXPECT_EQ(
      PlainText(Sample()),
      "Record 42, 2024-05-01T14:03:22+02:00, AB\nCommand V\nWT DESIRED ?  5G  = 5 g\n"
      "CONC DESIRED ?  0.1M  = 0.1 mol/L\nResult: 855.5783709788ML  = 855.5783709787817 mL\n");
}

TEST(FormatByName, TheCommandLinesNames) {
  // Starts as Csv so that a lookup which returned true without setting it would fail the next
  // check.
  Format format = Format::Csv;
  EXPECT_TRUE(FormatByName("md", format));
  EXPECT_EQ(format, Format::Markdown);
  EXPECT_TRUE(FormatByName("jsonl", format));
  EXPECT_EQ(format, Format::JsonLines);
  EXPECT_FALSE(FormatByName("xml", format));
  EXPECT_EQ(FormatExtension(Format::Csv), ".csv");
}

}  // namespace
}  // namespace quorvel::tape::testing
