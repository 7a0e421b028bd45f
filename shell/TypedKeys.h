// SPDX-License-Identifier: MIT
#pragma once
// Typed characters as the calculator's one-character key captions (ISO 8859-1).

#include <string>

class QKeyEvent;

namespace quorvel {

/// The characters a key press typed, one caption character each; empty when it typed none.
/// Enter and Return are character 13, Backspace character 8; a character beyond ISO 8859-1
/// becomes a character that is no key, never a look-alike of one.
[[nodiscard]] std::string TypedCaptions(const QKeyEvent& event);

}  // namespace quorvel
