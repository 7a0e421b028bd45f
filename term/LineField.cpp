// SPDX-License-Identifier: MIT
#include "LineField.h"

#include <curses.h>

#include <algorithm>

#include "KeyInput.h"
#include "ScreenText.h"
#include "TypedChars.h"

namespace quorvel::term {
namespace {

// Runs a small modal editor for one line of text. AskLine builds a Field, whose Run loop repaints
// the background, draws the field over it and waits in ReadKey, so an edit shows on the next pass.
// Typed holds whole characters rather than bytes, which lets Backspace remove one character
// however many bytes it arrived as; the text becomes UTF-8 only when Enter ends the loop.
constexpr int kCtrlU = 21;
// The frame, the question, the field and the hint.
constexpr int kBoxHeight = 5;

class Field {
 public:
  Field(const LineQuestion& question, const Area& area) : Asked(question), Box(area) {}

  LineAnswer Run(const std::function<void()>& paintBehind) {
    for (;;) {
      paintBehind();
      Draw();
      const KeyEvent event = ReadKey();
      switch (event.Action) {
        case KeyAction::Type:
          if (event.Key == '\r') return Leave(ModalEnd::Closed, Utf8());
          if (event.Key == kEscapeKey) return Leave(ModalEnd::Closed, std::nullopt);
          Edit(event);
          break;
        case KeyAction::Quit: return Leave(ModalEnd::Quit, std::nullopt);
        // Makes the refresh in the next Draw repaint the whole terminal instead of sending only
        // the differences.
        case KeyAction::Redraw: clearok(curscr, TRUE); break;
        case KeyAction::Mouse: {
          MEVENT mouse{};
          getmouse(&mouse);  // what is under the box takes no clicks
          break;
        }
        case KeyAction::Help:
        case KeyAction::Formula:
        case KeyAction::Tape:
        case KeyAction::Ignore: break;
      }
    }
  }

 private:
  static LineAnswer Leave(ModalEnd end, std::optional<std::string> text) {
    // Draw turned the cursor on; every way out of Run passes here to hide it again.
    curs_set(0);
    return {end, std::move(text)};
  }

  void Edit(const KeyEvent& event) {
    if (event.Key == '\b') {
      if (!Typed.empty()) Typed.pop_back();
    } else if (event.Code == kCtrlU) {
      Typed.clear();
    } else if (event.Code >= ' ') {
      // The whole character is read before the limit is checked; otherwise, in a full field, its
      // remaining bytes would come back as keys of their own.
      const char32_t typed = ReadTypedChar(event.Code);
      if (Typed.size() < Asked.MostChars) {
        Typed.push_back(typed);
      } else {
        beep();
      }
    }
  }

  [[nodiscard]] std::string Utf8() const {
    std::string text;
    for (char32_t code : Typed) AppendUtf8(text, code);
    return text;
  }

  // The box where there is room for it, else the field alone on the area's first line.
  void Draw() {
    const bool framed = Box.Height >= kBoxHeight;
    const int left = Box.Left + (framed ? 2 : 0);
    const int width = Box.Width - (framed ? 4 : 0);
    int row = Box.Top;
    if (framed) {
      DrawBox({Box.Top, Box.Left, Box.Width, kBoxHeight});
      mvaddstr(Box.Top, Box.Left + 2, std::string(Asked.Title).c_str());
      Put(Box.Top + 1, left, Head(TypedChars(Asked.Question), width));
      attron(A_DIM);
      Put(Box.Top + 3, left, Head(Chars(Asked.Hint), width));
      attroff(A_DIM);
      row = Box.Top + 2;
    } else {
      mvhline(row, Box.Left, ' ', Box.Width);
    }
    // The label, then as much of the end of the text as fits, and the cursor after it.
    const std::u32string label = Chars(Asked.Label);
    // One cell is kept for the cursor: in a framed box 44 wide, width is 40, and a 10-cell label
    // leaves room for 29. The loop then walks back from the end until the next character would not
    // fit.
    const int room = std::max(width - Cells(label) - 1, 0);
    std::size_t start = Typed.size();
    for (int used = 0; start > 0 && used + Cells(Typed[start - 1]) <= room; --start) {
      used += Cells(Typed[start - 1]);
    }
    Put(row, left, Head(label, width));
    Put(std::u32string_view(Typed).substr(start));
    curs_set(1);
    refresh();
  }

  const LineQuestion& Asked;
  Area Box;
  std::u32string Typed;
};

}  // namespace

LineAnswer AskLine(const LineQuestion& question, const Area& area,
                   const std::function<void()>& paintBehind) {
  return Field(question, area).Run(paintBehind);
}

}  // namespace quorvel::term
