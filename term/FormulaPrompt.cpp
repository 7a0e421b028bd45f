// SPDX-License-Identifier: MIT
// The formula prompt of the full-screen calculator (F2): a line for a chemical formula under the
// display, its weight (or why it is no formula) under the line at every key, and Enter to type
// the weight into the calculator. Characters are read from the terminal's bytes (TypedChars.h)
// and measured in screen cells, so that subscripts and the middle dot stand where they should.
#include "FormulaPrompt.h"

#include <curses.h>

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Calc.h"
#include "FaceTexts.h"
#include "Formula.h"
#include "HelpFiles.h"
#include "HelpView.h"
#include "KeyInput.h"
#include "ScreenText.h"
#include "TypedChars.h"

namespace quorvel::term {
namespace {

constexpr std::string_view kTitle = " Formula weight ";
constexpr std::string_view kLabel = "Formula: ";
constexpr std::string_view kUnit = " g/mol";

// Longer text is no formula anyone types; the line stops taking characters there.
constexpr std::size_t kMostChars = 1000;
constexpr int kCtrlU = 21;
// The framed view needs its frame, the line, one line of result and the hints.
constexpr int kFramedHeight = 5;
constexpr int kFramedWidth = 30;

// The example, with a full stop for its middle dot where the terminal's character set has no
// middle dot: both join the parts of a formula, and a '?' there would read as part of it.
std::u32string Example() {
  std::u32string example = TypedChars(kFormulaExample);
  constexpr char32_t kMiddleDot = U'\u00b7';
  if (wcwidth(static_cast<wchar_t>(kMiddleDot)) < 0)
    std::ranges::replace(example, kMiddleDot, U'.');
  return example;
}

// Where the shown part of the line starts so that the cursor, at `cursor`, is on it: the whole
// line where it fits, else as much before the cursor as fits in `width` cells.
std::size_t ShownFrom(std::u32string_view text, std::size_t cursor, int width) {
  std::size_t start = cursor;
  for (int used = 0; start > 0 && used + Cells(text[start - 1]) <= width; --start) {
    used += Cells(text[start - 1]);
  }
  return Cells(text) <= width ? 0 : start;
}

class Prompt {
 public:
  Prompt(Face& face, std::string_view display, FormulaHistory& history)
      : Screen(face), Display(display), History(history), Recalled(history.size()) {}

  FormulaPromptEnd Run() {
    for (;;) {
      Draw();
      if (const std::optional<FormulaPromptEnd> end = Handle(ReadKey())) return *end;
    }
  }

 private:
  // One key: how the prompt ends, or nothing while it goes on.
  std::optional<FormulaPromptEnd> Handle(const KeyEvent& event) {
    switch (event.Action) {
      case KeyAction::Type:
        if (event.Key == '\r') return Enter();
        if (event.Key == kEscapeKey) return Leave(ModalEnd::Closed);
        Edit(event.Code, event.Key);
        break;
      case KeyAction::Quit: return Leave(ModalEnd::Quit);
      case KeyAction::Help:
        if (Help() == ModalEnd::Quit) return Leave(ModalEnd::Quit);
        break;
      case KeyAction::Mouse: {
        MEVENT mouse{};
        getmouse(&mouse);  // the face under the prompt takes no clicks
        break;
      }
      case KeyAction::Redraw: clearok(curscr, TRUE); break;
      case KeyAction::Ignore: Move(event.Code); break;
      case KeyAction::Formula:
      case KeyAction::Tape: break;
    }
    return std::nullopt;
  }

  static FormulaPromptEnd Leave(ModalEnd end, std::string weight = {}) {
    curs_set(0);
    return {end, std::move(weight)};
  }

  [[nodiscard]] formula::FormulaResult Parse() const {
    std::string text;
    for (char32_t code : Typed) AppendUtf8(text, code);
    return formula::ParseFormula(text);
  }

  // Enter types the weight of a formula, leaves an empty line, and stays on text that is none.
  std::optional<FormulaPromptEnd> Enter() {
    if (Typed.empty()) return Leave(ModalEnd::Closed);
    const formula::FormulaResult result = Parse();
    if (!result.Ok()) {
      beep();
      return std::nullopt;
    }
    if (History.empty() || History.back() != Typed) History.push_back(Typed);
    return Leave(ModalEnd::Closed, std::string(result.WeightText()));
  }

  void Edit(int code, char key) {
    if (key == '\b') {
      if (Cursor > 0) Typed.erase(--Cursor, 1);
    } else if (code == kCtrlU) {
      Typed.clear();
      Cursor = 0;
    } else if (code >= ' ') {
      const char32_t typed = ReadTypedChar(code);
      if (Typed.size() < kMostChars) {
        Typed.insert(Cursor++, 1, typed);
      } else {
        beep();
      }
    }
  }

  // The editing keys of a line: the cursor, Delete, and earlier formulas with Up and Down.
  void Move(int code) {
    switch (code) {
      case KEY_LEFT: Cursor = Cursor > 0 ? Cursor - 1 : 0; break;
      case KEY_RIGHT: Cursor = std::min(Cursor + 1, Typed.size()); break;
      case KEY_HOME: Cursor = 0; break;
      case KEY_END: Cursor = Typed.size(); break;
      case KEY_DC:
        if (Cursor < Typed.size()) Typed.erase(Cursor, 1);
        break;
      case KEY_UP: Recall(-1); break;
      case KEY_DOWN: Recall(1); break;
      default: break;
    }
  }

  // Up goes back through the formulas typed before, Down forward again to the line as it was.
  void Recall(int by) {
    const std::size_t to = Recalled + static_cast<std::size_t>(by);
    if (by < 0 ? Recalled == 0 : Recalled >= History.size()) return;
    if (Recalled == History.size()) Draft = Typed;
    Recalled = to;
    Typed = Recalled == History.size() ? Draft : History[Recalled];
    Cursor = Typed.size();
  }

  ModalEnd Help() {
    curs_set(0);
    return ShowHelp(HelpDocument(kHelpFile).value_or(""), kHelpFormulas);
  }

  // What the prompt says under the line, and whether it is a weight.
  [[nodiscard]] std::u32string Said(bool& weight) const {
    weight = false;
    if (Typed.empty()) return Example();
    const formula::FormulaResult result = Parse();
    if (!result.Ok()) return TypedChars(result.Message());
    weight = true;
    return Chars(result.WeightText()).append(Chars(kUnit));
  }

  void Draw() {
    Screen.Paint(Display);
    const Area area = Screen.BelowDisplay();
    bool weight = false;
    const std::u32string said = Said(weight);
    if (area.Height >= kFramedHeight && area.Width >= kFramedWidth) {
      DrawFramed(area, said, weight);
    } else if (area.Height > 0) {
      DrawLines(area, said, weight);
    } else {
      DrawOneLine(said, weight);
    }
    curs_set(1);
    move(CursorRow, CursorColumn);
    Face::Show();
  }

  // The line: the label and as much of the text as fits with the cursor on it.
  void DrawField(int row, int left, int width) {
    const auto label = static_cast<int>(kLabel.size());
    const int room = std::max(width - label - 1, 0);
    const std::u32string_view typed(Typed);
    const std::size_t from = ShownFrom(typed, Cursor, room);
    Put(row, left, Chars(kLabel.substr(0, static_cast<std::size_t>(std::max(width, 0)))));
    Put(Head(typed.substr(from), room));
    CursorRow = row;
    CursorColumn = std::min(left + label + Cells(typed.substr(from, Cursor - from)),
                            left + std::max(width - 1, 0));
  }

  static void DrawSaid(int row, int left, std::u32string_view line, bool weight) {
    if (weight) attron(A_BOLD);
    Put(row, left, line);
    if (weight) attroff(A_BOLD);
  }

  static void DrawHint(int row, int left, int width) {
    attron(A_DIM);
    mvaddstr(row, left, std::string(Fitting(kFormulaKeyHints, width)).c_str());
    attroff(A_DIM);
  }

  // A box under the display: the line, the weight or the message (wrapped), the hints.
  void DrawFramed(const Area& area, std::u32string_view said, bool weight) {
    const int inner = area.Width - 4;
    std::vector<std::u32string> lines = Wrap(said, inner);
    Shorten(lines, static_cast<std::size_t>(area.Height - 4), inner);
    const int height = static_cast<int>(lines.size()) + 4;
    DrawBox({area.Top, area.Left, area.Width, height});
    mvaddstr(area.Top, area.Left + 2, std::string(kTitle).c_str());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      DrawSaid(area.Top + 2 + static_cast<int>(i), area.Left + 2, lines[i], weight);
    }
    DrawHint(area.Top + height - 2, area.Left + 2, inner);
    DrawField(area.Top + 1, area.Left + 2, inner);
  }

  // A small screen: the line, then as much as there is room for, without a frame.
  void DrawLines(const Area& area, std::u32string_view said, bool weight) {
    for (int row = area.Top; row < area.Top + std::min(area.Height, 3); ++row) {
      mvhline(row, area.Left, ' ', area.Width);
    }
    if (area.Height > 1) {
      DrawSaid(area.Top + 1, area.Left, Head(said, area.Width), weight);
    }
    if (area.Height > 2) DrawHint(area.Top + 2, area.Left, area.Width);
    DrawField(area.Top, area.Left, area.Width);
  }

  // A one-line screen: the line over the display, and what it says beside it where there is
  // room.
  void DrawOneLine(std::u32string_view said, bool weight) {
    mvhline(0, 0, ' ', COLS);
    const int saidCells = Cells(said) + 2;
    const bool beside = COLS - saidCells >= static_cast<int>(kLabel.size()) + 10;
    if (beside) DrawSaid(0, COLS - saidCells + 2, said, weight);
    DrawField(0, 0, beside ? COLS - saidCells : COLS);
  }

  Face& Screen;
  std::string_view Display;
  FormulaHistory& History;
  std::size_t Recalled;  ///< the formula of History on the line, or its size for the line typed
  std::u32string Draft;  ///< the line typed, while Up shows earlier ones
  std::u32string Typed;
  std::size_t Cursor = 0;
  int CursorRow = 0;
  int CursorColumn = 0;
};

}  // namespace

FormulaPromptEnd AskFormula(Face& face, std::string_view display, FormulaHistory& history) {
  return Prompt(face, display, history).Run();
}

}  // namespace quorvel::term
