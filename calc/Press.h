// SPDX-License-Identifier: MIT
#pragma once
// The one way a face types a key: a byte in, the fault (if the key raised one) out.

#include <optional>
#include <string_view>

#include "Calc.h"

namespace quorvel {

/// The key a keypad caption sends: "Enter" is '\r', any other caption its first character.
constexpr char KeyOfCaption(std::string_view caption) {
  if (caption == "Enter") return '\r';
  return caption.empty() ? '\0' : caption.front();
}

/// Types one key into the calculator without allocating: LF and CR are Enter, any other byte is
/// the key of that character (ISO 8859-1). Returns the fault an accepted Enter raised (the
/// display then keeps the line it showed before the key), or nothing.
std::optional<FloatFault> Press(TCalcDlg& calc, char byte);

/// Types `keys` in place of the answer being typed (TCalcDlg::ReplaceAnswer): how a face hands
/// over a formula weight. Returns the fault a key raised, or nothing.
std::optional<FloatFault> PressAnswer(TCalcDlg& calc, std::string_view keys);

}  // namespace quorvel
