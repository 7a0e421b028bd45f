// SPDX-License-Identifier: MIT
#pragma once
// Typed characters as the calculator's one-character key captions (ISO 8859-1).

#include <QStringView>
#include <string>

class QKeyEvent;

namespace quorvel {

/// The characters a key press typed, one caption character each; empty when it typed none.
/// Enter and Return are character 13, Backspace character 8, Escape character 27; the Greek mu
/// is the micro sign; any other character beyond ISO 8859-1 becomes a character that is no key,
/// never a look-alike of one.
[[nodiscard]] std::string TypedCaptions(const QKeyEvent& event);

/// The characters of `text` as captions, mapped as typed ones are.
[[nodiscard]] std::string TextCaptions(QStringView text);

/// The first line of `text`: what a paste types (never an Enter).
[[nodiscard]] QStringView FirstLine(QStringView text);

}  // namespace quorvel
