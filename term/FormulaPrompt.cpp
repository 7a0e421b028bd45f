// SPDX-License-Identifier: MIT
// The formula prompt of the full-screen calculator (F2): a line for a chemical formula under the
// display, its weight (or why it is no formula) under the line at every key, and Enter to type
// the weight into the calculator. Characters are read from the terminal's bytes (TypedChars.h)
// and measured in screen cells, so that subscripts and the middle dot stand where they should.
#include "FormulaPrompt.h"

#include <curses.h>

#include <algorithm>
#include <array>
#include <cwchar>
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
#include "TypedChars.h"

namespace quorvel::term {
namespace {

constexpr std::string_view kTitle = " Formula weight ";
constexpr std::string_view kLabel = "Formula: ";
constexpr std::string_view kUnit = " g/mol";
constexpr std::u32string_view kCut = U"...";

// Longer text is no formula anyone types; the line stops taking characters there.
constexpr std::size_t kMostChars = 1000;
// How long the rest of a character's bytes may take to arrive, as for an escape sequence.
constexpr int kRestOfCharacterMs = 25;
constexpr int kCtrlU = 21;
// The framed view needs its frame, the line, one line of result and the hints.
constexpr int kFramedHeight = 5;
constexpr int kFramedWidth = 30;

// Screen cells of a character; one the terminal's character set cannot show is drawn as '?'.
int Cells(char32_t code) {
  const int cells = wcwidth(static_cast<wchar_t>(code));
  return cells < 0 ? 1 : cells;
}

int Cells(std::u32string_view text) {
  int cells = 0;
  for (char32_t code : text) cells += Cells(code);
  return cells;
}

void Put(std::u32string_view text) {
  for (char32_t code : text) {
    if (wcwidth(static_cast<wchar_t>(code)) < 0) {
      addch('?');
    } else {
      const std::array<wchar_t, 2> wide{static_cast<wchar_t>(code), L'\0'};
      addnwstr(wide.data(), 1);
    }
  }
}

void Put(int row, int column, std::u32string_view text) {
  move(row, column);
  Put(text);
}

std::u32string Chars(std::string_view ascii) {
  return {ascii.begin(), ascii.end()};
}

// The example, with a full stop for its middle dot where the terminal's character set has no
// middle dot: both join the parts of a formula, and a '?' there would read as part of it.
std::u32string Example() {
  std::u32string example = TypedChars(kFormulaExample);
  constexpr char32_t kMiddleDot = U'\u00b7';
  if (wcwidth(static_cast<wchar_t>(kMiddleDot)) < 0)
    std::ranges::replace(example, kMiddleDot, U'.');
  return example;
}

// The longest start of `text` that fits `width` cells.
std::u32string_view Head(std::u32string_view text, int width) {
  std::size_t end = 0;
  for (int used = 0; end < text.size() && used + Cells(text[end]) <= width; ++end) {
    used += Cells(text[end]);
  }
  return text.substr(0, end);
}

// The longest end of `text` that fits `width` cells: the typed line shows where typing goes.
std::u32string_view Tail(std::u32string_view text, int width) {
  std::size_t start = text.size();
  for (int used = 0; start > 0 && used + Cells(text[start - 1]) <= width; --start) {
    used += Cells(text[start - 1]);
  }
  return text.substr(start);
}

// `text` in lines of at most `width` cells, broken at spaces; a word wider than a line is cut.
std::vector<std::u32string> Wrap(std::u32string_view text, int width) {
  std::vector<std::u32string> lines;
  if (width <= 0) return lines;
  std::u32string line;
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t space = std::min(text.find(U' ', at), text.size());
    std::u32string_view word = text.substr(at, space - at);
    at = space + 1;
    if (!line.empty() && Cells(line) + 1 + Cells(word) > width) lines.push_back(std::move(line));
    if (!line.empty()) line += U' ';
    while (Cells(line) + Cells(word) > width) {
      std::u32string_view head = Head(word, width - Cells(line));
      if (head.empty() && line.empty()) head = word.substr(0, 1);  // wider than a whole line
      lines.push_back(line.append(head));
      line.clear();
      word.remove_prefix(head.size());
    }
    line += word;
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

// At most `count` lines; the last one kept says that more was cut.
void Shorten(std::vector<std::u32string>& lines, std::size_t count, int width) {
  if (lines.size() <= count) return;
  lines.resize(count);
  if (count == 0) return;
  std::u32string& last = lines.back();
  last = std::u32string(Head(last, width - static_cast<int>(kCut.size()))).append(kCut);
}

class Prompt {
 public:
  Prompt(Face& face, std::string_view display) : Screen(face), Display(display) {}

  FormulaPromptEnd Run() {
    for (;;) {
      Draw();
      if (const std::optional<FormulaPromptEnd> end = Handle(getch())) return *end;
    }
  }

 private:
  // One key: how the prompt ends, or nothing while it goes on.
  std::optional<FormulaPromptEnd> Handle(int code) {
    const KeyEvent event = TranslateKey(code);
    switch (event.Action) {
      case KeyAction::Type:
        if (event.Key == '\r') return Enter();
        Edit(code, event.Key);
        break;
      case KeyAction::Quit: return Leave(ModalEnd::Quit);
      case KeyAction::Help:
        if (Help() == ModalEnd::Quit) return Leave(ModalEnd::Quit);
        break;
      case KeyAction::Escape:
        switch (ReadEscape()) {
          case EscapeKind::Alone: return Leave(ModalEnd::Closed);
          case EscapeKind::Enter: return Enter();
          case EscapeKind::Other: break;
        }
        break;
      case KeyAction::Mouse: {
        MEVENT mouse{};
        getmouse(&mouse);  // the face under the prompt takes no clicks
        break;
      }
      case KeyAction::Redraw: clearok(curscr, TRUE); break;
      case KeyAction::Formula:
      case KeyAction::Ignore: break;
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
    if (result.Ok()) return Leave(ModalEnd::Closed, std::string(result.WeightText()));
    beep();
    return std::nullopt;
  }

  void Edit(int code, char key) {
    if (key == '\b') {
      if (!Typed.empty()) Typed.pop_back();
    } else if (code == kCtrlU) {
      Typed.clear();
    } else if (code >= ' ') {
      const char32_t typed = ReadChar(code);
      if (Typed.size() < kMostChars) {
        Typed.push_back(typed);
      } else {
        beep();
      }
    }
  }

  // The character that `first` starts: the rest of a UTF-8 sequence arrives at once, or the
  // byte stands alone (ISO 8859-1). Bytes that turn out to be no part of it are read again.
  static char32_t ReadChar(int first) {
    std::array<unsigned char, 4> bytes{static_cast<unsigned char>(first)};
    std::size_t count = 1;
    const std::size_t wanted = SequenceLength(bytes[0]);
    if (wanted > 1) {
      timeout(kRestOfCharacterMs);
      while (count < wanted) {
        const int next = getch();
        if (next == ERR) break;
        if (next > 0xFF) {
          ungetch(next);
          break;
        }
        bytes[count++] = static_cast<unsigned char>(next);
        if ((next & 0xC0) != 0x80) break;
      }
      timeout(-1);
    }
    const TypedChar typed = FirstTypedChar(std::span(bytes.data(), count));
    for (std::size_t i = count; i > typed.Size; --i) ungetch(bytes[i - 1]);
    return typed.Code;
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

  // The line: the label and as much of the end of the text as fits; the cursor after it.
  void DrawField(int row, int left, int width) {
    const auto label = static_cast<int>(kLabel.size());
    const std::u32string_view shown = Tail(Typed, std::max(width - label - 1, 0));
    Put(row, left, Chars(kLabel.substr(0, static_cast<std::size_t>(std::max(width, 0)))));
    Put(shown);
    CursorRow = row;
    CursorColumn = std::min(left + label + Cells(shown), left + std::max(width - 1, 0));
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
  std::u32string Typed;
  int CursorRow = 0;
  int CursorColumn = 0;
};

}  // namespace

FormulaPromptEnd AskFormula(Face& face, std::string_view display) {
  return Prompt(face, display).Run();
}

}  // namespace quorvel::term
