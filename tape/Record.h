// SPDX-License-Identifier: MIT
#pragma once
// One record of the tape: a calculation from its command word to its result, its arithmetic
// error or its abandonment, as the calculator showed it. Records are only ever added; a note or
// a correction is a new record that names the one it replaces.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::tape {

/// How a calculation ended.
inline constexpr std::string_view kStatusOk = "ok";
inline constexpr std::string_view kStatusError = "error";
inline constexpr std::string_view kStatusAbandoned = "abandoned";

/// The note of the record that a clearing leaves.
inline constexpr std::string_view kClearedNote = "The tape was cleared.";

/// The `prev` of the first record: no record before it.
inline constexpr std::string_view kNoPrev =
    "0000000000000000000000000000000000000000000000000000000000000000";

/// One Enter during a calculation.
struct Answer {
  std::string Prompt;  ///< the question as the display showed it
  std::string Typed;   ///< the answer as the display showed it, without the sign's blank
  std::string Value;   ///< the number the calculator took, or a letter; empty when asked again
  std::string Unit;    ///< what Value means ("mol/L"); empty for a plain number or a letter
  bool operator==(const Answer&) const = default;
};

/// What the display showed at the end.
struct Result {
  std::string Display;  ///< the display line exactly, with its sign
  std::string Value;    ///< the shown quantity in full precision, in Unit
  std::string Unit;     ///< "mL", "g/mL", "mol/L", ...
  bool operator==(const Result&) const = default;
};

struct Record {
  std::int64_t Seq = 0;  ///< grows by one with every record, cleared tapes included
  std::string Time;      ///< local time with its offset: 2024-05-01T14:03:22+02:00
  std::string Utc;       ///< the same instant in UTC: 2024-05-01T12:03:22Z
  std::string Program;   ///< "quorvel-term"
  std::string Version;   ///< "1.0.0.1"
  std::string Face;      ///< "window", "terminal", "batch", "web"
  std::string Operator;  ///< initials, or empty
  std::string Command;   ///< the command letter (V W D C H); empty for a record of the tape itself
  std::vector<Answer> Answers;
  Result Outcome;
  std::string Status;                      ///< kStatusOk, kStatusError or kStatusAbandoned
  std::string Error;                       ///< the error's message, or empty
  std::string Note;                        ///< free text: reagent, lot
  std::optional<std::int64_t> Supersedes;  ///< the seq this record replaces
  std::string Prev;                        ///< the hash of the record before, or kNoPrev
  std::string Hash;  ///< SHA-256 of the canonical JSON of every other member, in hex
  bool operator==(const Record&) const = default;
};

/// Whether the record is one of the tape itself (the record a clearing leaves), not a
/// calculation.
inline bool IsTapeEvent(const Record& record) {
  return record.Command.empty();
}

}  // namespace quorvel::tape
