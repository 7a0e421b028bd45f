// SPDX-License-Identifier: MIT
// The calculator full-screen in a terminal: the same core and keys as the window. Each key goes
// to the core through KeyFeed; the face is drawn again from Edit1 after every key.
#include "Interactive.h"

#include <cstdio>
#include <string>

#include "Batch.h"
#include "CursesSession.h"
#include "Face.h"
#include "HelpText.h"
#include "HelpView.h"
#include "KeyFeed.h"
#include "KeyInput.h"
#include "Modal.h"

namespace quorvel::term {
namespace {

constexpr int kOkCodes[] = {'\r', '\n', KEY_ENTER, ' ', 'o', 'O'};

// The error box stays until an OK key; the display underneath keeps the line it showed.
ModalEnd ShowErrorBox(Face& face, const TCalcDlg& calc, const std::string& message) {
  for (;;) {
    face.Draw(calc.Edit1.View());
    face.DrawErrorBox(message);
    const int code = getch();
    for (int ok : kOkCodes) {
      if (code == ok) return ModalEnd::Closed;
    }
    if (TranslateKey(code).Action == KeyAction::Quit) return ModalEnd::Quit;
    if (code == 27 && ReadEscape() == EscapeKind::Enter) return ModalEnd::Closed;
  }
}

class Session {
 public:
  Session() : Feed(Calc, [this](const TCalcDlg&, const KeyOutcome& o) { Outcome = o; }) {}

  int Run() {
    for (;;) {
      Screen.Draw(Calc.Edit1.View());
      if (Handle(TranslateKey(getch())) == ModalEnd::Quit) return 0;
    }
  }

 private:
  ModalEnd Handle(const KeyEvent& event) {
    switch (event.Action) {
      case KeyAction::Type: return Press(event.Key);
      case KeyAction::Quit: return ModalEnd::Quit;
      case KeyAction::Mouse: return Click();
      case KeyAction::Escape:
        return ReadEscape() == EscapeKind::Enter ? Press('\r') : ModalEnd::Closed;
      case KeyAction::Redraw: clearok(curscr, TRUE); break;
      case KeyAction::Ignore: break;
    }
    return ModalEnd::Closed;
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
    if (Outcome.Fault) {
      return ShowErrorBox(Screen, Calc, std::string(ErrorText(*Outcome.Fault)));
    }
    if (Outcome.Help) return ShowHelp(HelpText(), kHelpContents);
    return ModalEnd::Closed;
  }

  TCalcDlg Calc;
  KeyOutcome Outcome{};
  KeyFeed Feed;
  Face Screen;
};

}  // namespace

int RunInteractive() {
  CursesSession curses;
  if (!curses.Ok()) {
    std::fputs("quorvel-term: cannot drive this terminal full-screen; reading answers instead\n",
               stderr);
    return RunBatch({}, false, stdin, stdout);
  }
  Session session;
  return session.Run();
}

}  // namespace quorvel::term
