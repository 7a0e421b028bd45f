// SPDX-License-Identifier: MIT
// The tape as the web page sees it: the recorder that watches the page's calculator, and the
// record's texts made here as the native faces make them (canonical JSON, the formats, the
// sentence of a row). The page stamps each record with its time, seq and chain, hashes it with
// Web Crypto and keeps it in IndexedDB. Texts go in and come out in UTF-8: the page writes one
// or more NUL-separated fields at QuorvelTapeIn, and reads the answer at QuorvelTapeOut.
// Recording is a tape object of its own, so that typing a key allocates nothing where the tape
// is off.
#include <emscripten/em_macros.h>

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "Correction.h"
#include "Formats.h"
#include "RecordJson.h"
#include "Recorder.h"
#include "Session.h"
#include "Version.h"

namespace quorvel::web {

struct TapeSession {
  tape::Recorder Recorder;
  std::string In;
  std::string Out;
  tape::Format Kind = tape::Format::Markdown;
};

namespace {

// The NUL-separated fields of the input, as many as there are.
std::vector<std::string_view> Fields(const TapeSession& tape, int size) {
  std::string_view in(tape.In.data(),
                      std::min(static_cast<std::size_t>(std::max(size, 0)), tape.In.size()));
  std::vector<std::string_view> fields;
  for (std::size_t nul = in.find('\0'); nul != std::string_view::npos; nul = in.find('\0')) {
    fields.push_back(in.substr(0, nul));
    in.remove_prefix(nul + 1);
  }
  fields.push_back(in);
  return fields;
}

// The record that the input's first field is.
std::optional<tape::Record> InputRecord(const TapeSession& tape, int size) {
  return tape::ParseRecord(Fields(tape, size)[0]);
}

// The record and the text of an input of two fields, or nothing.
std::optional<tape::Record> RecordAnd(const TapeSession& tape, int size, std::string& second) {
  const std::vector<std::string_view> fields = Fields(tape, size);
  if (fields.size() != 2) return std::nullopt;
  second = fields[1];
  return tape::ParseRecord(fields[0]);
}

int Hand(TapeSession& tape, std::string text) {
  tape.Out = std::move(text);
  return 1;
}

// The draft of an ended calculation, as JSON without its stamp, or 0.
int Ended(TapeSession& tape, const std::optional<tape::Record>& record) {
  if (!record) return 0;
  return Hand(tape, tape::CanonicalJson(*record, tape::WithHash::No));
}

// The field as a whole number, or nothing.
std::optional<std::int64_t> SeqOf(std::string_view field) {
  std::int64_t seq = 0;
  const auto [end, error] = std::from_chars(field.begin(), field.end(), seq);
  if (error != std::errc{} || end != field.end()) return std::nullopt;
  return seq;
}

// The second field, when there is one: the seq of the record that corrects the first.
std::optional<std::int64_t> CorrectedBy(const std::vector<std::string_view>& fields) {
  if (fields.size() < 2) return std::nullopt;
  const std::optional<std::int64_t> seq = SeqOf(fields[1]);
  if (!seq || *seq <= 0) return std::nullopt;
  return seq;
}

// The text `describe` makes of the input's record and the seq of the one that corrects it, or 0.
int Described(TapeSession& tape, int size,
              std::string (*describe)(const tape::Record&, std::optional<std::int64_t>)) {
  const std::vector<std::string_view> fields = Fields(tape, size);
  const std::optional<tape::Record> record = tape::ParseRecord(fields[0]);
  return record ? Hand(tape, describe(*record, CorrectedBy(fields))) : 0;
}

bool FormatOf(int format, tape::Format& kind) {
  if (format < 0 || format > static_cast<int>(tape::Format::JsonLines)) return false;
  kind = static_cast<tape::Format>(format);
  return true;
}

}  // namespace
}  // namespace quorvel::web

using quorvel::web::Session;
using quorvel::web::TapeSession;
namespace tape = quorvel::tape;

extern "C" {

EMSCRIPTEN_KEEPALIVE TapeSession* QuorvelTapeNew() {
  return new TapeSession;
}

EMSCRIPTEN_KEEPALIVE void QuorvelTapeDelete(TapeSession* tape) {
  delete tape;
}

/// After each key typed into `session` (or a weight handed over, `key` 0): 1 when it ended a
/// calculation, whose draft is then at QuorvelTapeOut; else 0.
EMSCRIPTEN_KEEPALIVE int QuorvelTapeObserve(TapeSession* tape, const Session* session, int key) {
  return quorvel::web::Ended(
      *tape, tape->Recorder.Observe(session->Calc, static_cast<char>(key), session->Fault));
}

/// The page closes: 1 when a calculation under way was abandoned (its draft at QuorvelTapeOut).
EMSCRIPTEN_KEEPALIVE int QuorvelTapeClose(TapeSession* tape) {
  return quorvel::web::Ended(*tape, tape->Recorder.Close());
}

/// Where the page writes `size` bytes of input.
EMSCRIPTEN_KEEPALIVE char* QuorvelTapeIn(TapeSession* tape, int size) {
  tape->In.resize(static_cast<std::size_t>(std::max(size, 0)));
  return tape->In.data();
}

/// The last answer, and its size in bytes.
EMSCRIPTEN_KEEPALIVE const char* QuorvelTapeOut(const TapeSession* tape) {
  return tape->Out.data();
}
EMSCRIPTEN_KEEPALIVE int QuorvelTapeOutSize(const TapeSession* tape) {
  return static_cast<int>(tape->Out.size());
}

/// Input: a draft, seq, local time, UTC time, operator, prev. Answer: the record's canonical JSON
/// without its hash, the text the page hashes. 0 when the draft is no record.
EMSCRIPTEN_KEEPALIVE int QuorvelTapeStamp(TapeSession* tape, int size) {
  const auto fields = quorvel::web::Fields(*tape, size);
  if (fields.size() != 6) return 0;
  std::optional<tape::Record> record = tape::ParseRecord(fields[0]);
  const std::optional<std::int64_t> seq = quorvel::web::SeqOf(fields[1]);
  if (!record || !seq) return 0;
  record->Seq = *seq;
  record->Time = fields[2];
  record->Utc = fields[3];
  record->Program = "quorvel-web";
  record->Version = quorvel::kFileVersion;
  record->Face = "web";
  record->Operator = fields[4];
  record->Prev = fields[5];
  return quorvel::web::Hand(*tape, tape::CanonicalJson(*record, tape::WithHash::No));
}

/// Input: the stamped JSON and its hash. Answer: the record as it is stored.
EMSCRIPTEN_KEEPALIVE int QuorvelTapeSeal(TapeSession* tape, int size) {
  std::string hash;
  std::optional<tape::Record> record = quorvel::web::RecordAnd(*tape, size, hash);
  if (!record) return 0;
  record->Hash = hash;
  return quorvel::web::Hand(*tape, tape::CanonicalJson(*record, tape::WithHash::Yes));
}

/// Input: a stored record and a note. Answer: the draft of a record that is the same with the
/// note, and replaces it.
EMSCRIPTEN_KEEPALIVE int QuorvelTapeNote(TapeSession* tape, int size) {
  std::string note;
  std::optional<tape::Record> record = quorvel::web::RecordAnd(*tape, size, note);
  if (!record) return 0;
  record->Note = note;
  record->Supersedes = record->Seq;
  return quorvel::web::Hand(*tape, tape::CanonicalJson(*record, tape::WithHash::No));
}

/// Answer: the draft of the record that a clearing leaves.
EMSCRIPTEN_KEEPALIVE int QuorvelTapeCleared(TapeSession* tape) {
  tape::Record record;
  record.Status = tape::kStatusOk;
  record.Note = tape::kClearedNote;
  return quorvel::web::Hand(*tape, tape::CanonicalJson(record, tape::WithHash::No));
}

/// Input: a stored record, and the seq of the record that corrects it if one does. Answer: its
/// one sentence for a row of the list.
EMSCRIPTEN_KEEPALIVE int QuorvelTapeSentence(TapeSession* tape, int size) {
  return quorvel::web::Described(*tape, size, tape::Sentence);
}

/// Input: as QuorvelTapeSentence's. Answer: the record as text of several lines, for the
/// clipboard.
EMSCRIPTEN_KEEPALIVE int QuorvelTapePlain(TapeSession* tape, int size) {
  return quorvel::web::Described(*tape, size, tape::PlainText);
}

/// Input: a stored record. The seq of the record it corrects, or 0 when it is no correction.
EMSCRIPTEN_KEEPALIVE double QuorvelTapeCorrects(TapeSession* tape, int size) {
  const std::optional<tape::Record> record = quorvel::web::InputRecord(*tape, size);
  if (!record || !tape::IsCorrection(*record)) return 0;
  return static_cast<double>(*record->Supersedes);
}

/// Input: a stored record. 1 with why it cannot be corrected at QuorvelTapeOut, or 0 when it
/// can.
EMSCRIPTEN_KEEPALIVE int QuorvelTapeRefusal(TapeSession* tape, int size) {
  const std::optional<tape::Record> record = quorvel::web::InputRecord(*tape, size);
  if (!record) return quorvel::web::Hand(*tape, "The record cannot be read.");
  std::string refusal = tape::CorrectionRefusal(*record);
  return refusal.empty() ? 0 : quorvel::web::Hand(*tape, std::move(refusal));
}

/// The next calculation corrects the record `seq`.
EMSCRIPTEN_KEEPALIVE void QuorvelTapeCorrectNext(TapeSession* tape, double seq) {
  tape->Recorder.CorrectNext(static_cast<std::int64_t>(seq));
}

/// 1 while a correction is under way, with what the page says of it at QuorvelTapeOut; else 0.
EMSCRIPTEN_KEEPALIVE int QuorvelTapeCorrecting(TapeSession* tape) {
  const std::optional<std::int64_t> seq = tape->Recorder.UnderCorrection();
  return seq ? quorvel::web::Hand(*tape, tape::CorrectingText(*seq)) : 0;
}

/// Answer: what comes before the records in `format` (0 Markdown, 1 CSV, 2 JSON Lines) with
/// `columns` answers a record.
EMSCRIPTEN_KEEPALIVE int QuorvelTapeHeader(TapeSession* tape, int format, int columns) {
  tape::Format kind{};
  if (!quorvel::web::FormatOf(format, kind)) return 0;
  std::string out;
  tape::FormatWriter(kind, static_cast<std::size_t>(std::max(columns, 0))).Begin(out);
  return quorvel::web::Hand(*tape, std::move(out));
}

/// Input: a stored record. Answer: it in `format` with `columns` answer columns.
EMSCRIPTEN_KEEPALIVE int QuorvelTapeFormat(TapeSession* tape, int format, int columns, int size) {
  tape::Format kind{};
  const std::optional<tape::Record> record = quorvel::web::InputRecord(*tape, size);
  if (!record || !quorvel::web::FormatOf(format, kind)) return 0;
  std::string out;
  tape::FormatWriter(kind, static_cast<std::size_t>(std::max(columns, 0))).Write(out, *record);
  return quorvel::web::Hand(*tape, std::move(out));
}

}  // extern "C"
