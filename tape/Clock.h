// SPDX-License-Identifier: MIT
#pragma once
// The time of a record: the same instant as local time with its offset and as UTC, ISO 8601.

#include <ctime>
#include <string>

namespace quorvel::tape {

struct Stamp {
  std::string Local;  ///< 2024-05-01T14:03:22+02:00
  std::string Utc;    ///< 2024-05-01T12:03:22Z
};

/// `when` in the time zone of the process (TZ), written with our own digits.
Stamp StampOf(std::time_t when);
/// Now.
Stamp StampNow();

/// Reads the --since DATE of the command line: YYYY-MM-DD (the local day's start), or
/// YYYY-MM-DDTHH:MM[:SS] in local time, or either with Z or an offset. Gives the UTC text to
/// compare records' `utc` with, or empty when the text is none of these.
std::string SinceUtc(const std::string& text);

}  // namespace quorvel::tape
