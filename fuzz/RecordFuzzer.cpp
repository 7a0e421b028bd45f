// SPDX-License-Identifier: MIT
// The tape's records from bytes that no one controls: as a stored record's JSON (a damaged or
// edited tape file), and as keys typed into a calculator that a recorder watches (0x02 hands a
// formula weight over, as the faces do; 0x03 asks for a correction). Whatever is read as a
// record, and every record the recorder ends, writes canonical JSON that reads back as the same
// record, and is named in a sentence; an abandoned record corrects nothing.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "Correction.h"
#include "Formats.h"
#include "Press.h"
#include "RecordJson.h"
#include "Recorder.h"

namespace {

constexpr char kHandOver = '\x02';
constexpr char kCorrect = '\x03';

void ExpectRoundTrip(const quorvel::tape::Record& record, const char* what) {
  using quorvel::tape::WithHash;
  const std::string json = quorvel::tape::CanonicalJson(record, WithHash::Yes);
  const std::optional<quorvel::tape::Record> again = quorvel::tape::ParseRecord(json);
  if (!again || quorvel::tape::CanonicalJson(*again, WithHash::Yes) != json) {
    std::fprintf(stderr, "%s: its canonical JSON does not read back: %s\n", what, json.c_str());
    std::abort();
  }
  // Named in a list as the faces name it, with or without a correction of its own.
  (void)quorvel::tape::Sentence(record, record.Seq);
  (void)quorvel::tape::CorrectionRefusal(record);
}

// A record the recorder ended: besides, an abandoned calculation corrects nothing.
void ExpectEnded(const quorvel::tape::Record& record, const char* what) {
  ExpectRoundTrip(record, what);
  if (record.Status == quorvel::tape::kStatusAbandoned && record.Supersedes) {
    std::fprintf(stderr, "%s: an abandoned calculation corrects record %lld\n", what,
                 static_cast<long long>(*record.Supersedes));
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (const std::optional<quorvel::tape::Record> record = quorvel::tape::ParseRecord(bytes)) {
    ExpectRoundTrip(*record, "a record read from the input");
  }
  quorvel::TCalcDlg calc;
  quorvel::tape::Recorder recorder(calc);
  for (const char byte : bytes) {
    if (byte == kCorrect) {
      recorder.CorrectNext(7);
      continue;
    }
    const bool handOver = byte == kHandOver;
    const std::optional<quorvel::FloatFault> fault =
        handOver ? quorvel::PressAnswer(calc, "58.440") : quorvel::Press(calc, byte);
    if (const auto record = recorder.Observe(calc, handOver ? '\0' : byte, fault)) {
      ExpectEnded(*record, "a record the recorder ended");
    }
  }
  if (const auto record = recorder.Close()) ExpectEnded(*record, "the record of closing");
  return 0;
}
