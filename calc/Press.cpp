// SPDX-License-Identifier: MIT
#include "Press.h"

namespace quorvel {
namespace {

// Runs `type` on the calculator; the fault it raised, if any.
template <class Type>
std::optional<FloatFault> Faulted(Type&& type) {
  try {
    type();
  } catch (const FloatError& error) {
    return error.Fault();
  }
  return std::nullopt;
}

}  // namespace

std::optional<FloatFault> Press(TCalcDlg& calc, char byte) {
  const char key = byte == '\n' ? '\r' : byte;
  return Faulted([&] { calc.SpeedButton1Click(std::string_view(&key, 1)); });
}

std::optional<FloatFault> PressAnswer(TCalcDlg& calc, std::string_view keys) {
  return Faulted([&] { calc.ReplaceAnswer(keys); });
}

}  // namespace quorvel
