// SPDX-License-Identifier: MIT
#include "KeyFeed.h"

#include <utility>

#include "Press.h"
#include "TypedCharacter.h"
#include "TypedChars.h"

namespace quorvel::term {

KeyFeed::KeyFeed(TCalcDlg& calc, Sink sink, KeyWatcher* watcher)
    : Calc(calc), Reported(std::move(sink)), Watcher(watcher) {
  // The callback keeps `this`, so the feed must stay at its address and outlive every key given to
  // Calc.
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
    // A skipped LF leaves this as the CR set it, so Finish adds no second Enter after CR LF.
    Unanswered = !lf && !AfterCr;
    Press(lf ? '\r' : c);
  }
}

void KeyFeed::Finish() {
  if (Unanswered) Press('\r');
  Unanswered = false;
}

void KeyFeed::Press(char typed) {
  // Cleared before the key, because HelpJump may set it while the calculator handles the key and
  // Report reads it afterwards.
  HelpAsked = false;
  Report(quorvel::Press(Calc, KeyOfByte(static_cast<unsigned char>(typed))), typed);
}

// The key a byte types, given the bytes before it: see the class.
char KeyFeed::KeyOfByte(unsigned char byte) {
  constexpr char kNoKey = '\x7f';
  // Any other byte here abandons the character begun and is taken as a new start below.
  if (Pending > 0 && IsContinuation(byte)) {
    Partial = (Partial << 6) | (byte & 0x3FU);
    if (--Pending > 0) return kNoKey;
    return IsScalar(Partial, Length) ? KeyOfCharacter(Partial) : kNoKey;
  }
  Length = SequenceLength(byte);
  Pending = Length - 1;
  if (Pending == 0) return static_cast<char>(byte);
  // Keeps the lead byte's data bits. For C2 B5, Pending is 1, the mask 1F and Partial 02; the next
  // byte makes it B5, the micro sign.
  Partial = byte & (0x7FU >> (Pending + 1));
  return kNoKey;  // until the character is whole
}

void KeyFeed::PressAnswer(std::string_view keys) {
  HelpAsked = false;
  Report(quorvel::PressAnswer(Calc, keys), '\0');
}

void KeyFeed::Report(std::optional<FloatFault> fault, char key) {
  const KeyOutcome outcome{key, fault, HelpAsked, HelpAsked ? std::string_view(AskedFile) : "",
                           HelpAsked ? std::string_view(AskedTopic) : ""};
  if (Watcher != nullptr) Watcher->Saw(Calc, outcome);
  // Called without a check, so the sink must not be empty.
  Reported(Calc, outcome);
}

}  // namespace quorvel::term
