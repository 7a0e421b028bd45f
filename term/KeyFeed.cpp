// SPDX-License-Identifier: MIT
#include "KeyFeed.h"

#include <utility>

#include "Press.h"

namespace quorvel::term {

KeyFeed::KeyFeed(TCalcDlg& calc, Sink sink) : Calc(calc), Report(std::move(sink)) {
  Calc.HelpJump = [this](std::string_view, std::string_view) { HelpAsked = true; };
}

void KeyFeed::Type(std::string_view bytes) {
  for (char c : bytes) {
    const bool lf = c == '\n';
    if (lf && AfterCr) {
      AfterCr = false;  // the LF of a CR LF pair
      continue;
    }
    AfterCr = c == '\r';
    Press(lf ? '\r' : c);
  }
}

void KeyFeed::Press(char key) {
  HelpAsked = false;
  const std::optional<FloatFault> fault = quorvel::Press(Calc, key);
  Report(Calc, KeyOutcome{key, fault, HelpAsked});
}

}  // namespace quorvel::term
