// SPDX-License-Identifier: MIT
#include "KeyFeed.h"

#include <utility>

#include "Press.h"

namespace quorvel::term {

KeyFeed::KeyFeed(TCalcDlg& calc, Sink sink) : calc_(calc), sink_(std::move(sink)) {
  calc_.HelpJump = [this](std::string_view, std::string_view) { helpAsked_ = true; };
}

void KeyFeed::Type(std::string_view bytes) {
  for (char c : bytes) {
    const bool lf = c == '\n';
    if (lf && afterCr_) {
      afterCr_ = false;  // the LF of a CR LF pair
      continue;
    }
    afterCr_ = c == '\r';
    Press(lf ? '\r' : c);
  }
}

void KeyFeed::Press(char key) {
  helpAsked_ = false;
  const std::optional<FloatFault> fault = quorvel::Press(calc_, key);
  sink_(calc_, KeyOutcome{key, fault, helpAsked_});
}

}  // namespace quorvel::term
