// SPDX-License-Identifier: MIT
#include "OperatorPrompt.h"

#include "LineField.h"
#include "Settings.h"

namespace quorvel::term {
namespace {

// Asks for the operator's initials through AskLine when the settings lack them, then puts the
// answer both into the running tape and into the settings.
constexpr std::size_t kMostInitialsChars = 16;

}  // namespace

ModalEnd AskOperatorOnce(Face& face, std::string_view display, tape::Tape& tape) {
  tape::Settings settings(tape::DefaultSettingsPath());
  if (settings.Get(tape::kOperatorSetting)) return ModalEnd::Closed;
  const LineQuestion question{" Tape ",
                              "Your initials for the tape's records (asked once; optional):",
                              "Initials: ", "Enter: keep them   Esc: none", kMostInitialsChars};
  face.Paint(display);
  const LineAnswer answer =
      AskLine(question, face.BelowDisplay(), [&face, display] { face.Paint(display); });
  // Returns before anything is stored, so the question comes again at the next start.
  if (answer.End == ModalEnd::Quit) return ModalEnd::Quit;
  // Esc gives no text and is handled as an empty answer, which is stored too.
  const std::string initials = tape::CleanInitials(answer.Text.value_or(""));
  tape.SetOperator(initials);
  settings.Set(tape::kOperatorSetting, initials);
  std::string why;
  settings.Save(why);  // unsaved, they are asked for again at the next start
  return ModalEnd::Closed;
}

}  // namespace quorvel::term
