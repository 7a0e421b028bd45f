// SPDX-License-Identifier: MIT
#include "HelpView.h"

#include <curses.h>

#include <algorithm>
#include <optional>
#include <string>

#include "FaceTexts.h"
#include "HelpRender.h"
#include "KeyInput.h"

namespace quorvel::term {
namespace {

constexpr std::string_view kTitle = " Quorvel help";
constexpr std::string_view kNotFound = " Not found: ";
constexpr int kMargin = 1;
constexpr int kWheelLines = 3;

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
    Found = kNone;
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
      if (index == Found) Mark(row + 1, line.Text);
    }
    Bar(LINES - 1, Status.empty() ? HelpFooter(COLS) : std::string_view(Status));
    refresh();
  }

  /// Asks for a text on the bottom line and shows its next line from the top line on.
  void Search() {
    std::string typed;
    for (;;) {
      Bar(LINES - 1, "/" + typed);
      refresh();
      const KeyEvent event = ReadKey();
      if (event.Action != KeyAction::Type || event.Key == kEscapeKey) return;
      if (event.Key == '\r') break;
      if (event.Key == '\b') {
        if (!typed.empty()) typed.pop_back();
      } else if (event.Code >= ' ') {
        typed.push_back(event.Key);
      }
    }
    if (!typed.empty()) Query = typed;
    SearchAgain();
  }

  /// The next line that holds the text searched for, after the one found last, round the end.
  void SearchAgain() {
    if (Query.empty()) return;
    const std::size_t count = Lines.size();
    const std::size_t from = Found == kNone ? static_cast<std::size_t>(First) : Found + 1;
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t index = (from + i) % count;
      if (FindIn(Lines[index].Text).has_value()) {
        Found = index;
        First = static_cast<int>(index);
        return;
      }
    }
    Found = kNone;
    Status = std::string(kNotFound) + Query;
  }

  void ClearStatus() { Status.clear(); }
  void Scroll(int by) { First += by; }
  [[nodiscard]] int Page() const { return std::max(LINES - 2, 1); }

 private:
  std::string_view Markdown;
  std::string_view Topic;
  // Where the text searched for is in `text`, compared without regard to case.
  [[nodiscard]] std::optional<std::size_t> FindIn(std::string_view text) const {
    const auto same = [](char a, char b) { return Lower(a) == Lower(b); };
    const auto at = std::search(text.begin(), text.end(), Query.begin(), Query.end(), same);
    if (at == text.end()) return std::nullopt;
    return static_cast<std::size_t>(at - text.begin());
  }

  // The text found, in reverse video, in its line as drawn on `row`.
  void Mark(int row, std::string_view text) const {
    const std::optional<std::size_t> at = FindIn(text);
    if (!at) return;
    int column = kMargin;  // in cells: one per character, not per byte of UTF-8
    for (std::size_t i = 0; i < *at; ++i) column += (text[i] & 0xC0) != 0x80 ? 1 : 0;
    attron(A_REVERSE);
    mvaddnstr(row, column, text.data() + *at, static_cast<int>(Query.size()));
    attroff(A_REVERSE);
  }

  static char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  std::vector<HelpLine> Lines;
  int First = 0;
  std::string Query;
  std::size_t Found = kNone;  ///< the line of the last match, or kNone
  std::string Status;         ///< said on the bottom line instead of the keys, until a key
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

// The wheel: up (button 4) and down (button 5) by a few lines; other mouse events scroll nothing.
int WheelLines() {
  MEVENT mouse{};
  if (getmouse(&mouse) != OK) return 0;
  if ((mouse.bstate & BUTTON4_PRESSED) != 0) return -kWheelLines;
  if ((mouse.bstate & BUTTON5_PRESSED) != 0) return kWheelLines;
  return 0;
}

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
    const KeyEvent event = ReadKey();
    screen.ClearStatus();
    switch (event.Action) {
      case KeyAction::Quit: return ModalEnd::Quit;
      case KeyAction::Redraw: screen.Layout(); break;
      case KeyAction::Mouse: screen.Scroll(WheelLines()); break;
      case KeyAction::Type:
        if (event.Key == 'q' || event.Key == 'Q' || event.Key == kEscapeKey) {
          return ModalEnd::Closed;
        }
        if (event.Key == '/') screen.Search();
        if (event.Key == 'n') screen.SearchAgain();
        break;
      case KeyAction::Help:
      case KeyAction::Formula:
      case KeyAction::Tape:
      case KeyAction::Ignore: break;
    }
    for (const Move& move : kMoves) {
      if (move.Code == event.Code) screen.Scroll(move.Lines + move.Pages * screen.Page());
    }
  }
}

}  // namespace quorvel::term
