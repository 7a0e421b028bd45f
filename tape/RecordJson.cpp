// SPDX-License-Identifier: MIT
#include "RecordJson.h"

#include <array>
#include <charconv>

#include "Json.h"

namespace quorvel::tape {
namespace {

// Writes `"name":` and the members' separators of one object.
class ObjectOut {
 public:
  // The opening brace is written here and the closing one by the destructor, so the object is
  // complete only once its ObjectOut has gone out of scope.
  explicit ObjectOut(std::string& out) : Out(out) { Out.push_back('{'); }
  // A copy would write a second closing brace into the same text.
  ObjectOut(const ObjectOut&) = delete;
  ObjectOut& operator=(const ObjectOut&) = delete;
  ~ObjectOut() { Out.push_back('}'); }

  // Hands back the whole text, ending just after the colon: the caller must append exactly one
  // value before the next call. `First` puts a comma before every member but the first.
  std::string& Name(std::string_view name) {
    if (!First) Out.push_back(',');
    First = false;
    AppendJsonString(Out, name);
    Out.push_back(':');
    return Out;
  }
  void String(std::string_view name, std::string_view value) {
    AppendJsonString(Name(name), value);
  }
  void Integer(std::string_view name, std::int64_t value) {
    // The longest value, -9223372036854775808, has 20 characters, so to_chars cannot run out of
    // room here.
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.begin(), digits.end(), value).ptr;
    Name(name).append(digits.data(), end);
  }

 private:
  std::string& Out;
  bool First = true;
};

// The members are written in name order by hand. Swapping two lines would give the same answer
// another text, and so its record another hash.
void AppendAnswer(std::string& out, const Answer& answer) {
  ObjectOut o(out);
  o.String("prompt", answer.Prompt);
  o.String("typed", answer.Typed);
  o.String("unit", answer.Unit);
  o.String("value", answer.Value);
}

void AppendResult(std::string& out, const Result& result) {
  ObjectOut o(out);
  o.String("display", result.Display);
  o.String("unit", result.Unit);
  o.String("value", result.Value);
}

// Each reader takes one member's value into the record.
using MemberReader = bool (*)(JsonReader&, Record&);

bool ReadAnswer(JsonReader& in, Answer& answer) {
  struct Field {
    std::string_view Name;
    std::string Answer::*Member;
  };
  static constexpr std::array<Field, 4> kFields = {{
      {"prompt", &Answer::Prompt},
      {"typed", &Answer::Typed},
      {"unit", &Answer::Unit},
      {"value", &Answer::Value},
  }};
  std::string name;
  if (!in.Open('{')) return false;
  while (in.NextMember(name)) {
    bool known = false;
    for (const Field& field : kFields) {
      if (field.Name == name) {
        known = true;
        if (!in.String(answer.*field.Member)) return false;
      }
    }
    // An unknown member's value must still be consumed, or the next NextMember would start in the
    // middle of it.
    if (!known && !in.Skip()) return false;
  }
  // NextMember returns false at the closing brace and on an error alike; Failed() tells the two
  // apart.
  return !in.Failed();
}

bool ReadAnswers(JsonReader& in, Record& record) {
  // A repeated "answers" member replaces the earlier list instead of adding to it.
  record.Answers.clear();
  if (!in.Open('[')) return false;
  while (in.NextElement()) {
    // The answer is read in place, so a failure leaves a partly read one in the list; ParseRecord
    // then discards the whole record.
    if (!ReadAnswer(in, record.Answers.emplace_back())) return false;
  }
  return !in.Failed();
}

bool ReadResult(JsonReader& in, Record& record) {
  std::string name;
  if (!in.Open('{')) return false;
  while (in.NextMember(name)) {
    std::string* member = name == "display" ? &record.Outcome.Display
                          : name == "unit"  ? &record.Outcome.Unit
                          : name == "value" ? &record.Outcome.Value
                                            : nullptr;
    if (!(member != nullptr ? in.String(*member) : in.Skip())) return false;
  }
  return !in.Failed();
}

bool ReadSeq(JsonReader& in, Record& record) {
  return in.Integer(record.Seq);
}

bool ReadSupersedes(JsonReader& in, Record& record) {
  bool isNull = false;
  // When the value is not null nothing has been consumed, so Integer below still finds the number
  // from its start.
  if (!in.MaybeNull(isNull)) return false;
  record.Supersedes.reset();
  if (isNull) return true;
  std::int64_t seq = 0;
  if (!in.Integer(seq)) return false;
  record.Supersedes = seq;
  return true;
}

// The field is a template argument, so each instance is a plain function whose address fits
// MemberReader.
template <std::string Record::*Member>
bool ReadText(JsonReader& in, Record& record) {
  return in.String(record.*Member);
}

struct Member {
  std::string_view Name;
  MemberReader Read;
};

// A new Record field needs a row here and a line in CanonicalJson. Without the row, ParseRecord
// would skip the member as unknown and the field would keep its default.
constexpr std::array<Member, 16> kMembers = {{
    {"answers", ReadAnswers},
    {"command", ReadText<&Record::Command>},
    {"error", ReadText<&Record::Error>},
    {"face", ReadText<&Record::Face>},
    {"hash", ReadText<&Record::Hash>},
    {"note", ReadText<&Record::Note>},
    {"operator", ReadText<&Record::Operator>},
    {"prev", ReadText<&Record::Prev>},
    {"program", ReadText<&Record::Program>},
    {"result", ReadResult},
    {"seq", ReadSeq},
    {"status", ReadText<&Record::Status>},
    {"supersedes", ReadSupersedes},
    {"time", ReadText<&Record::Time>},
    {"utc", ReadText<&Record::Utc>},
    {"version", ReadText<&Record::Version>},
}};

}  // namespace

std::string CanonicalJson(const Record& record, WithHash hash) {
  std::string out;
  out.reserve(512);
  {
    // The inner block ends before the return so that the destructor has added the last brace by
    // the time the text is handed back.
    ObjectOut o(out);
    // This is `out` itself, not a separate string: the array goes straight into the object's text.
    std::string& answers = o.Name("answers");
    answers.push_back('[');
    for (std::size_t i = 0; i < record.Answers.size(); ++i) {
      if (i > 0) answers.push_back(',');
      AppendAnswer(answers, record.Answers[i]);
    }
    answers.push_back(']');
    o.String("command", record.Command);
    o.String("error", record.Error);
    o.String("face", record.Face);
    // The hash cannot cover itself, so the text to be hashed leaves this member out; otherwise it
    // stands in its sorted place between "face" and "note".
    if (hash == WithHash::Yes) o.String("hash", record.Hash);
    o.String("note", record.Note);
    o.String("operator", record.Operator);
    o.String("prev", record.Prev);
    o.String("program", record.Program);
    AppendResult(o.Name("result"), record.Outcome);
    o.Integer("seq", record.Seq);
    o.String("status", record.Status);
    if (record.Supersedes) {
      o.Integer("supersedes", *record.Supersedes);
    } else {
      // Written as null, not left out, so that every record has the same members.
      o.Name("supersedes").append("null");
    }
    o.String("time", record.Time);
    o.String("utc", record.Utc);
    o.String("version", record.Version);
  }
  return out;
}

std::optional<Record> ParseRecord(std::string_view json) {
  JsonReader in(json);
  Record record;
  std::string name;
  if (!in.Open('{')) return std::nullopt;
  while (in.NextMember(name)) {
    const Member* member = nullptr;
    for (const Member& m : kMembers) {
      if (m.Name == name) member = &m;
    }
    if (!(member != nullptr ? member->Read(in, record) : in.Skip())) return std::nullopt;
  }
  // This catches an error that ended the loop as well as text left over after the closing brace.
  if (!in.AtEnd()) return std::nullopt;
  return record;
}

}  // namespace quorvel::tape
