// SPDX-License-Identifier: MIT
#include "KeyFeed.h"

#include <utility>

#include "Press.h"

namespace quorvel::term {

KeyFeed::KeyFeed(TCalcDlg& calc, Sink sink, KeyWatcher* watcher)
    : Calc(calc), Reported(std::move(sink)), Watcher(watcher) {
  Calc.HelpJump = [this](std::string_view helpFile, std::string_view topic) {
    HelpAsked = true;
    AskedFile.assign(helpFile);
    AskedTopic.assign(topic);
  };
}

void KeyFeed::Type(std::string_view bytes) {
  for (char c : bytes) {
    const bool lf = c == '\n';
    if (lf && AfterCr) {
      AfterCr = false;  // the LF of a CR LF pair
      continue;
    }
    AfterCr = c == '\r';
    Unanswered = !lf && !AfterCr;
    Press(lf ? '\r' : c);
  }
}

void KeyFeed::Finish() {
  if (Unanswered) Press('\r');
  Unanswered = false;
}

void KeyFeed::Press(char typed) {
  constexpr char kGreekLead = '\xce';
  constexpr char kMuEnd = '\xbc';
  constexpr char kMicroSign = '\xb5';
  // Each byte alone is no key (Î and ¼ in ISO 8859-1), so the pair can mean nothing but the mu.
  const char key = AfterGreekLead && typed == kMuEnd ? kMicroSign : typed;
  AfterGreekLead = typed == kGreekLead;
  HelpAsked = false;
  Report(quorvel::Press(Calc, key), key);
}

void KeyFeed::PressAnswer(std::string_view keys) {
  HelpAsked = false;
  Report(quorvel::PressAnswer(Calc, keys), '\0');
}

void KeyFeed::Report(std::optional<FloatFault> fault, char key) {
  const KeyOutcome outcome{key, fault, HelpAsked, HelpAsked ? std::string_view(AskedFile) : "",
                           HelpAsked ? std::string_view(AskedTopic) : ""};
  if (Watcher != nullptr) Watcher->Saw(Calc, outcome);
  Reported(Calc, outcome);
}

}  // namespace quorvel::term
