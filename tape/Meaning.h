// SPDX-License-Identifier: MIT
#pragma once
// What the calculator took from an answer and what its result is, read from the state fields
// after an Enter: the field each question fills and the unit that field holds it in.

#include <cstdint>
#include <string_view>

#include "Calc.h"
#include "Record.h"

namespace quorvel::tape {

/// The state before an Enter that the meaning of its answer depends on.
struct Before {
  std::uint8_t Mode = 0;
  std::uint8_t Step = 0;
  char FirstLetter = '\0';  ///< the answer's first letter
  char ConcUnit = '\0';     ///< the desired concentration's kind, as far as it was taken
};

/// The value and unit of an answer the calculator took (the question was not asked again).
void DescribeAnswer(const TCalcDlg& calc, const Before& before, Answer& answer);

/// The result the display shows after the calculation's last Enter: its line, its value in full
/// precision and its unit, by the label that ShowResult wrote.
Result DescribeResult(const TCalcDlg& calc);

/// Whether the display shows "ERROR" for a result too large to show.
bool ResultTooLarge(const TCalcDlg& calc);

/// The command letter of a calculation's Mode (V W D C H), or 0.
char CommandLetter(std::uint8_t mode);

}  // namespace quorvel::tape
