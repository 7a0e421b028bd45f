// SPDX-License-Identifier: MIT
#include "Tape.h"

#include "Clock.h"
#include "Version.h"

namespace quorvel::tape {

// Stamps records and hands them to the store, which numbers and chains them. The first failed
// open, append or clear drops the store, and from then on Add, AddNote and Clear return at once
// without writing. Recording passes on only the records its recorder yields.
Tape::Tape(const std::string& path, Identity identity) : Who(std::move(identity)), File(path) {
  std::string why;
  Records = Store::Open(path, Store::Access::ReadWrite, why);
  if (!Records) GoOff("cannot open " + path + ": " + why);
}

// No reason is set and Noticed stays true, so TakeNotice has nothing to tell.
Tape::Tape(Identity identity) : Who(std::move(identity)) {}

void Tape::GoOff(std::string why) {
  Records.reset();
  Reason = std::move(why);
  Noticed = false;
}

std::optional<std::string> Tape::TakeNotice() {
  if (Noticed) return std::nullopt;
  Noticed = true;
  return "The tape is off: " + Reason + ". Calculations are not recorded.";
}

void Tape::Sign(Record& record) const {
  const Stamp now = StampNow();
  record.Time = now.Local;
  record.Utc = now.Utc;
  record.Program = Who.Program;
  record.Version = kFileVersion;
  record.Face = Who.Face;
  record.Operator = Who.Operator;
}

std::optional<std::int64_t> Tape::Add(Record record) {
  if (!Records) return std::nullopt;
  Sign(record);
  std::string why;
  if (!Records->Append(record, why)) {
    GoOff("cannot write " + File + ": " + why);
    return std::nullopt;
  }
  return record.Seq;
}

bool Tape::AddNote(std::int64_t seq, const std::string& note) {
  if (!Records) return false;
  std::optional<Record> noted = Records->Find(seq);
  if (!noted) return false;
  noted->Note = note;
  // The old record stays as it is: a note on 7 when 9 is the last becomes record 10, superseding
  // 7, and Add stamps it with the present time and operator.
  noted->Supersedes = seq;
  return Add(std::move(*noted)).has_value();
}

bool Tape::Clear() {
  if (!Records) return false;
  Record cleared;
  // The store is called directly here, not through Add, so the stamp must be set first.
  Sign(cleared);
  cleared.Status = kStatusOk;
  cleared.Note = kClearedNote;
  std::string why;
  if (!Records->Clear(cleared, why)) {
    GoOff("cannot clear " + File + ": " + why);
    return false;
  }
  return true;
}

void Recording::Key(const TCalcDlg& calc, char key, std::optional<FloatFault> fault) {
  if (std::optional<Record> record = Maker.Observe(calc, key, fault)) Sink.Add(std::move(*record));
}

void Recording::Close() {
  if (std::optional<Record> record = Maker.Close()) Sink.Add(std::move(*record));
}

}  // namespace quorvel::tape
