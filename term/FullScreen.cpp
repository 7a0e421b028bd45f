// SPDX-License-Identifier: MIT
// The calculator full-screen in a terminal: the same core and keys as the window. Each key goes
// to the core through KeyFeed; the face is drawn again from Edit1 after every key.
#include "FullScreen.h"

#include <curses.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "Calc.h"
#include "Correction.h"
#include "CursesSession.h"
#include "ExitStatus.h"
#include "Face.h"
#include "FaceTexts.h"
#include "FormulaPrompt.h"
#include "HelpFiles.h"
#include "HelpView.h"
#include "KeyFeed.h"
#include "KeyInput.h"
#include "Modal.h"
#include "OperatorPrompt.h"
#include "Pending.h"
#include "Press.h"
#include "TapeCommands.h"
#include "TapeView.h"

namespace quorvel::term {
namespace {

constexpr char kOkKeys[] = {'\r', ' ', 'o', 'O', kEscapeKey};

// The help file the core named, at its topic; a file the program does not carry is an error.
ModalEnd OpenHelp(Face& face, const TCalcDlg& calc, std::string_view file, std::string_view topic);

bool Clicked(const Area& area) {
  MEVENT mouse{};
  return getmouse(&mouse) == OK && (mouse.bstate & (BUTTON1_PRESSED | BUTTON1_CLICKED)) != 0 &&
         area.Holds(mouse.y, mouse.x);
}

// The error box stays until an OK key or a click on OK; the display underneath keeps the line
// it showed.
ModalEnd ShowErrorBox(Face& face, const TCalcDlg& calc, const std::string& message,
                      const std::string& detail) {
  for (;;) {
    face.Draw(calc.Edit1.View());
    const Area ok = face.DrawErrorBox(message, detail);
    const KeyEvent event = ReadKey();
    switch (event.Action) {
      case KeyAction::Type:
        if (std::find(std::begin(kOkKeys), std::end(kOkKeys), event.Key) != std::end(kOkKeys)) {
          return ModalEnd::Closed;
        }
        break;
      case KeyAction::Mouse:
        if (Clicked(ok)) return ModalEnd::Closed;
        break;
      case KeyAction::Quit: return ModalEnd::Quit;
      case KeyAction::Help:
        if (OpenHelp(face, calc, kHelpFile, kHelpContents) == ModalEnd::Quit) return ModalEnd::Quit;
        break;
      case KeyAction::Redraw: clearok(curscr, TRUE); break;
      case KeyAction::Formula:
      case KeyAction::Tape:
      case KeyAction::Ignore: break;
    }
  }
}

ModalEnd OpenHelp(Face& face, const TCalcDlg& calc, std::string_view file, std::string_view topic) {
  if (const std::optional<std::string_view> document = HelpDocument(file)) {
    return ShowHelp(*document, topic);
  }
  return ShowErrorBox(face, calc, "No help file " + std::string(file) + ".", "");
}

// After an error, where the calculation stands: the question that is still waiting.
std::string StillWaiting(const TCalcDlg& calc) {
  const std::string_view prompt = PendingPrompt(calc);
  return prompt.empty() ? std::string() : std::string(prompt).append(kStillWaiting);
}

class Session {
 public:
  explicit Session(TapeWatcher* tape)
      : Feed(
            Calc, [this](const TCalcDlg&, const KeyOutcome& o) { Outcome = o; }, tape),
        Tape(tape) {}

  void Run() {
    if (Tape != nullptr) {
      // While the face is up, it says why the tape is off; afterwards standard error does.
      const auto before = Tape->OnNotice([this](const std::string& notice) { Notice = notice; });
      Tape->FaceReady();
      Loop();
      Tape->OnNotice(before);
    } else {
      Loop();
    }
  }

  /// The display line when it shows a result, else nothing.
  [[nodiscard]] std::optional<std::string> Result() const {
    if (Calc.Mode != modes::kResultShown) return std::nullopt;
    return std::string(Calc.Edit1.View());
  }

 private:
  void Loop() {
    if (Tape != nullptr && Tape->Records().On() &&
        AskOperatorOnce(Screen, Calc.Edit1.View(), Tape->Records()) == ModalEnd::Quit) {
      return;
    }
    for (;;) {
      if (!Notice.empty() &&
          ShowErrorBox(Screen, Calc, std::exchange(Notice, {}), "") == ModalEnd::Quit) {
        return;
      }
      ShowCorrection();
      Screen.Draw(Calc.Edit1.View());
      if (Handle(ReadKey()) == ModalEnd::Quit) return;
    }
  }

  ModalEnd ShowTapeView() {
    if (Tape == nullptr) {
      return ShowErrorBox(Screen, Calc, "The tape is switched off (--no-tape).", "");
    }
    const TapeViewEnd end = ShowTape(Tape->Records());
    if (end.End == ModalEnd::Quit || !end.Correct) return end.End;
    return Correct(*end.Correct);
  }

  // Back at the main prompt (a calculation under way abandoned, as Esc does), the record's
  // command word is typed as a person types it; its next calculation corrects the record.
  ModalEnd Correct(const tape::Record& record) {
    Press(kEscapeKey);
    Tape->CorrectNext(record.Seq);
    Press(record.Command.front());
    return Press('\r');
  }

  // The hint line says that a correction is under way, until it ends.
  void ShowCorrection() {
    const std::optional<std::int64_t> seq =
        Tape != nullptr ? Tape->UnderCorrection() : std::nullopt;
    if (seq == Correcting) return;
    Correcting = seq;
    if (!seq) {
      Screen.SetStatus({});
      return;
    }
    const std::string record = "Correcting record " + std::to_string(*seq);
    Screen.SetStatus({tape::CorrectingText(*seq), record + "; Esc cancels", record});
  }

  ModalEnd Handle(const KeyEvent& event) {
    switch (event.Action) {
      case KeyAction::Type: return Press(event.Key);
      case KeyAction::Quit: return ModalEnd::Quit;
      case KeyAction::Help: return OpenHelp(Screen, Calc, kHelpFile, kHelpContents);
      case KeyAction::Formula: return AskFormula();
      case KeyAction::Tape: return ShowTapeView();
      case KeyAction::Mouse: return Click();
      case KeyAction::Redraw: clearok(curscr, TRUE); break;
      case KeyAction::Ignore: break;
    }
    return ModalEnd::Closed;
  }

  // The weight of a formula replaces the answer being typed: the user sees it and presses Enter.
  ModalEnd AskFormula() {
    const FormulaPromptEnd end = term::AskFormula(Screen, Calc.Edit1.View(), Formulas);
    if (end.End == ModalEnd::Quit) return ModalEnd::Quit;
    if (end.Weight.empty()) return ModalEnd::Closed;
    Feed.PressAnswer(end.Weight);
    return Outcome.Fault ? ShowFault(*Outcome.Fault) : ModalEnd::Closed;
  }

  ModalEnd Click() {
    MEVENT mouse{};
    if (getmouse(&mouse) != OK || (mouse.bstate & (BUTTON1_PRESSED | BUTTON1_CLICKED)) == 0) {
      return ModalEnd::Closed;
    }
    const FaceKey* key = Screen.KeyAt(mouse.y, mouse.x);
    return key == nullptr ? ModalEnd::Closed : Press(KeyOf(*key));
  }

  ModalEnd Press(char key) {
    Feed.Press(key);
    if (Outcome.Fault) return ShowFault(*Outcome.Fault);
    if (Outcome.Help) return OpenHelp(Screen, Calc, Outcome.HelpFile, Outcome.HelpTopic);
    return ModalEnd::Closed;
  }

  ModalEnd ShowFault(FloatFault fault) {
    return ShowErrorBox(Screen, Calc, std::string(ErrorText(fault)), StillWaiting(Calc));
  }

  TCalcDlg Calc;
  KeyOutcome Outcome{};
  KeyFeed Feed;
  TapeWatcher* Tape;
  std::string Notice;                      ///< why the tape went off, to be shown
  std::optional<std::int64_t> Correcting;  ///< the record the hint line says is being corrected
  Face Screen;
  FormulaHistory Formulas;
};

}  // namespace

std::optional<int> RunFullScreen(TapeWatcher* tape) {
  if (!CursesSession::CanDrawFace()) return std::nullopt;
  std::optional<std::string> result;
  {
    CursesSession curses;
    if (!curses.Ok()) return std::nullopt;
    Session session(tape);
    session.Run();
    result = session.Result();
  }
  // Printed on the restored terminal, the result stays in the scrollback to be copied.
  if (result) {
    result->push_back('\n');
    std::fwrite(result->data(), 1, result->size(), stdout);
  }
  return std::fflush(stdout) == 0 ? kExitOk : kExitIoError;
}

}  // namespace quorvel::term
