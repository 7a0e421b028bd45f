// SPDX-License-Identifier: MIT
#include "Press.h"

namespace quorvel {

std::optional<FloatFault> Press(TCalcDlg& calc, char byte) {
  // The key handler knows only CR as Enter; an unconverted line feed would match no key.
  const char key = byte == '\n' ? '\r' : byte;
  try {
    calc.SpeedButton1Click(std::string_view(&key, 1));
  } catch (const FloatError& error) {
    return error.Fault();
  }
  return std::nullopt;
}

}  // namespace quorvel
