// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

#include "KeyFeed.h"
#include "Output.h"

namespace quorvel::term {

/// Writes the trace: per key one JSON object on one line, with the key, the display, the error,
/// whether help was asked, and every state field by name. Numbers are written in their shortest
/// form that reads back exactly.
class TraceWriter {
 public:
  void Write(Output& out, const TCalcDlg& calc, const KeyOutcome& outcome);

 private:
  // The text of each number field as last written: most fields keep their value from one key
  // to the next, and writing a double is the costly part of a line.
  struct NumberText {
    std::uint64_t Bits = 0;
    unsigned char Size = 0;
    std::array<char, 31> Text{};
  };
  void PutNumber(Output& out, std::size_t field, double value);

  std::array<NumberText, 32> Numbers{};
};

}  // namespace quorvel::term
