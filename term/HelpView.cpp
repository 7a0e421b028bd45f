// SPDX-License-Identifier: MIT
#include "HelpView.h"

#include <curses.h>

#include <algorithm>
#include <string>

#include "FaceTexts.h"
#include "HelpRender.h"
#include "KeyInput.h"

namespace quorvel::term {
namespace {

constexpr std::string_view kTitle = " Quorvel help";
constexpr int kMargin = 1;

void Bar(int row, std::string_view text) {
  attron(A_REVERSE);
  mvhline(row, 0, ' ', COLS);
  mvaddnstr(row, 0, text.data(), std::min(static_cast<int>(text.size()), COLS));
  attroff(A_REVERSE);
}

class HelpScreen {
 public:
  HelpScreen(std::string_view markdown, std::string_view topic) : Markdown(markdown), Topic(topic) {
    Layout();
    First = static_cast<int>(FindTopic(Lines, Topic));
  }

  // Lays the text out again for the current width, keeping the top line's place roughly.
  void Layout() {
    const int oldCount = std::max(static_cast<int>(Lines.size()), 1);
    const int width = std::max(COLS - 2 * kMargin, 1);
    Lines = RenderHelp(Markdown, static_cast<std::size_t>(width));
    First = First * static_cast<int>(Lines.size()) / oldCount;
  }

  void Draw() {
    First = std::clamp(First, 0, std::max(static_cast<int>(Lines.size()) - Page(), 0));
    erase();
    Bar(0, kTitle);
    for (int row = 0; row < Page(); ++row) {
      const auto index = static_cast<std::size_t>(First + row);
      if (index >= Lines.size()) break;
      const HelpLine& line = Lines[index];
      if (line.Bold) attron(A_BOLD);
      mvaddnstr(row + 1, kMargin, line.Text.c_str(), COLS - kMargin);
      if (line.Bold) attroff(A_BOLD);
    }
    Bar(LINES - 1, HelpFooter(COLS));
    refresh();
  }

  void Scroll(int by) { First += by; }
  [[nodiscard]] int Page() const { return std::max(LINES - 2, 1); }

 private:
  std::string_view Markdown;
  std::string_view Topic;
  std::vector<HelpLine> Lines;
  int First = 0;
};

// How far a key scrolls the help view: lines plus screenfuls.
struct Move {
  int Code;
  int Lines;
  int Pages;
};
constexpr int kFar = 1000000;  // beyond either end; the view clamps it
constexpr Move kMoves[] = {
    {KEY_UP, -1, 0},   {KEY_DOWN, 1, 0}, {'k', -1, 0}, {'j', 1, 0},          {KEY_PPAGE, 0, -1},
    {KEY_NPAGE, 0, 1}, {'b', 0, -1},     {' ', 0, 1},  {KEY_HOME, -kFar, 0}, {KEY_END, kFar, 0},
};

}  // namespace

std::string_view HelpFooter(int width) {
  for (std::string_view footer : kHelpKeyHints) {
    if (static_cast<int>(footer.size()) <= width) return footer;
  }
  return kHelpKeyHints.back();
}

ModalEnd ShowHelp(std::string_view markdown, std::string_view topic) {
  HelpScreen screen(markdown, topic);
  for (;;) {
    screen.Draw();
    const int code = getch();
    if (code == 'q' || code == 'Q') return ModalEnd::Closed;
    // A bare Esc closes the view; a sequence the terminal could not name is dropped.
    if (code == 27) {
      if (ReadEscape() == EscapeKind::Alone) return ModalEnd::Closed;
      continue;
    }
    const KeyEvent event = TranslateKey(code);
    if (event.Action == KeyAction::Quit) return ModalEnd::Quit;
    if (event.Action == KeyAction::Redraw) screen.Layout();
    for (const Move& move : kMoves) {
      if (move.Code == code) screen.Scroll(move.Lines + move.Pages * screen.Page());
    }
  }
}

}  // namespace quorvel::term
