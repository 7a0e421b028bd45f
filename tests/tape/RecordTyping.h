// SPDX-License-Identifier: MIT
#pragma once
// Typing keys into a calculator with a recorder watching, as a face does, and a short text of a
// record for test tables.
#include <string>
#include <string_view>
#include <vector>

#include "Calc.h"
#include "Record.h"
#include "Recorder.h"

namespace quorvel::tape::testing {

/// Types `keys` ('\n' Enter, '~' Esc, '<' Backspace) into `calc`, showing each to `recorder`;
/// returns the records the keys ended.
std::vector<Record> TypeRecorded(TCalcDlg& calc, Recorder& recorder, std::string_view keys);

/// "V: WT DESIRED ? 5G = 5 g; ... => ok  855.5783709788ML = 855.5783709787817 mL", and
/// " (replaces 41)" for a correction.
std::string Summary(const Record& record);

/// A record of a whole calculation as a face would hand it to the tape.
Record SampleRecord(int answers = 3);

}  // namespace quorvel::tape::testing
