// SPDX-License-Identifier: MIT
#include "Face.h"

#include <curses.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FaceTexts.h"
#include "ScreenText.h"

namespace quorvel::term {
namespace {

// Draws the calculator on the curses standard screen, either as a centred full face or as a
// compact line on a small terminal. Paint picks the layout from the current screen size and stores
// it with the origin; the drawing steps, BelowDisplay and KeyAt then rely on those values, so
// Paint has to run before them. Painting and showing are separate, which lets a prompt draw over
// the face before anything appears. The error box goes over whatever was drawn last, works out its
// own place and refreshes the screen itself.
constexpr std::string_view kTitle = "Quorvel";
constexpr std::string_view kOkKey = "[ OK ]";
constexpr std::string_view kCloseHint = "Enter or Esc: close";

// The length is passed on because a string_view need not end in a null character.
void Text(int row, int column, std::string_view text) {
  mvaddnstr(row, column, text.data(), static_cast<int>(text.size()));
}

// A frame of line-drawing characters around the given rectangle, edges included.
void Frame(int top, int left, int height, int width) {
  mvhline(top, left + 1, ACS_HLINE, width - 2);
  mvhline(top + height - 1, left + 1, ACS_HLINE, width - 2);
  mvvline(top + 1, left, ACS_VLINE, height - 2);
  mvvline(top + 1, left + width - 1, ACS_VLINE, height - 2);
  mvaddch(top, left, ACS_ULCORNER);
  mvaddch(top, left + width - 1, ACS_URCORNER);
  mvaddch(top + height - 1, left, ACS_LLCORNER);
  mvaddch(top + height - 1, left + width - 1, ACS_LRCORNER);
}

// The width must not be negative: the cast would turn it into a huge string length.
void Blank(int top, int left, int height, int width) {
  const std::string spaces(static_cast<std::size_t>(width), ' ');
  for (int row = top; row < top + height; ++row) Text(row, left, spaces);
}

}  // namespace

void DrawBox(const Area& box) {
  // Blanking covers the edge cells too, so the frame has to come second.
  Blank(box.Top, box.Left, box.Height, box.Width);
  Frame(box.Top, box.Left, box.Height, box.Width);
}

// Length is counted in bytes, which equals columns only for single-byte characters. With wordings
// of 30, 20 and 10 bytes, a width of 25 picks the one of 20. The result points into the caller's
// text.
std::string_view Fitting(std::span<const std::string_view> wordings, int width) {
  for (std::string_view wording : wordings) {
    if (static_cast<int>(wording.size()) <= width) return wording;
  }
  return {};
}

std::string_view FaceHint(int width) {
  return Fitting(kFaceKeyHints, width);
}

std::string_view Face::Hint(int width) const {
  if (Status.empty()) return FaceHint(width);
  // The vector holds only views, so the returned wording outlives it and stays valid until Status
  // changes. If no status wording fits, the line stays empty; the key hints don't step in.
  const std::vector<std::string_view> wordings(Status.begin(), Status.end());
  return Fitting(wordings, width);
}

void Face::Paint(std::string_view display) {
  // The size is read afresh at each paint, so a resized terminal can switch layouts. On 80 by 24
  // the face starts at row 5, column 4.
  Compact = LINES < kFaceHeight || COLS < kFaceWidth;
  Top = Compact ? 0 : (LINES - kFaceHeight) / 2;
  Left = Compact ? 0 : (COLS - kFaceWidth) / 2;
  erase();
  if (Compact) {
    DrawCompact(display);
  } else {
    DrawFull(display);
  }
}

void Face::Show() {
  refresh();
}

Area Face::BelowDisplay() const {
  if (Compact) return {1, 0, COLS, std::max(LINES - 1, 0)};
  // The first row below the three-row display frame, 5 within the face. The area is then 8 rows by
  // 68 columns, and its last row is the hint line.
  const int top = kDisplayFrameRow + 3;
  return {Top + top, Left + kDisplayFrameColumn, kFaceWidth - 2 * kDisplayFrameColumn,
          kHintRow + 1 - top};
}

void Face::DrawFull(std::string_view display) const {
  Frame(Top, Left, kFaceHeight, kFaceWidth);
  const int frameWidth = kDisplayWidth + 2;
  attron(A_BOLD);
  Text(Top + kTitleRow,
       Left + kDisplayFrameColumn + (frameWidth - static_cast<int>(kTitle.size())) / 2, kTitle);
  attroff(A_BOLD);
  Frame(Top + kDisplayFrameRow, Left + kDisplayFrameColumn, 3, frameWidth);
  attron(A_BOLD);
  Text(Top + kDisplayFrameRow + 1, Left + kDisplayFrameColumn + 1,
       display.substr(0, kDisplayWidth));
  attroff(A_BOLD);
  for (const FaceKey& key : FaceKeys()) DrawKey(key);
  const int hintAttribute = Status.empty() ? A_DIM : A_BOLD;
  attron(hintAttribute);
  Text(Top + kHintRow, Left + kDisplayFrameColumn, Hint(kFaceWidth - 2 * kDisplayFrameColumn));
  attroff(hintAttribute);
}

void Face::DrawKey(const FaceKey& key) const {
  // The caption may have at most Width - 2 characters; a longer one would wrap the unsigned
  // subtraction below and make replace throw. A one-character caption on a key of width 5 gets one
  // space on each side.
  const auto inner = static_cast<std::size_t>(key.Width - 2);
  std::string face(inner, ' ');
  face.replace((inner - key.Caption.size()) / 2, key.Caption.size(), key.Caption);
  Text(Top + key.Row, Left + key.Column, "[" + face + "]");
}

// The display on the top line, the hint under it (or beside it on a one-line screen).
void Face::DrawCompact(std::string_view display) const {
  attron(A_REVERSE);
  Text(0, 0, display.substr(0, static_cast<std::size_t>(std::max(COLS, 0))));
  attroff(A_REVERSE);
  // Two blank columns part the display from a hint beside it: after 20 characters on a 40-column
  // line, the hint starts at column 22 and has 18 columns.
  const int used = static_cast<int>(display.size()) + 2;
  const int hintAttribute = Status.empty() ? A_DIM : A_BOLD;
  attron(hintAttribute);
  if (LINES > 1) {
    Text(1, 0, Hint(COLS));
  } else if (used < COLS) {
    Text(0, used, Hint(COLS - used));
  }
  attroff(hintAttribute);
}

Area Face::DrawErrorBox(std::string_view message, std::string_view detail) const {
  // Wrapped, never cut: the box is as wide as its longest text where the screen allows.
  const std::string_view texts[] = {message, detail, kCloseHint};
  std::size_t widest = kOkKey.size();
  for (std::string_view text : texts) widest = std::max(widest, text.size());
  // The four columns kept back are the two frame edges and a space inside each.
  const int inner = std::min(static_cast<int>(widest), COLS - 4);
  std::vector<std::u32string> lines;
  for (std::string_view text : texts) {
    for (std::u32string& line : Wrap(Chars(text), inner)) lines.push_back(std::move(line));
  }
  const int height = static_cast<int>(lines.size()) + 3;  // the frame and the OK key
  const auto okWidth = static_cast<int>(kOkKey.size());
  Area ok{0, 0, okWidth, 1};
  if (inner >= okWidth && LINES >= height) {
    const int width = inner + 4;
    const int top = (LINES - height) / 2;
    const int left = (COLS - width) / 2;
    DrawBox({top, left, width, height});
    Text(top, left + 2, std::string(" ") + std::string(kTitle) + " ");  // the box's caption
    for (std::size_t i = 0; i < lines.size(); ++i)
      Put(top + 1 + static_cast<int>(i), left + 2, lines[i]);
    ok = {top + height - 2, left + (width - okWidth) / 2, okWidth, 1};
  } else {
    // No room for a frame: the lines from the top of the screen, the OK key after them.
    std::string said(message);
    if (!detail.empty()) said.append(" ").append(detail);
    lines = Wrap(Chars(said), std::max(COLS, 1));
    // The last screen line is kept for the OK key: with 8 lines of text on 5 rows, 4 are shown and
    // the key goes on row 4.
    const int rows = std::min(static_cast<int>(lines.size()), std::max(LINES - 1, 1));
    for (int row = 0; row < rows; ++row) {
      move(row, 0);
      // Nothing was blanked here as DrawBox does, so the rest of the face's row must be cleared.
      clrtoeol();
      Put(row, 0, lines[static_cast<std::size_t>(row)]);
    }
    ok = {std::min(rows, LINES - 1), 0, okWidth, 1};
    move(ok.Top, 0);
    clrtoeol();
    if (COLS > okWidth + 1) {
      Text(ok.Top, okWidth + 1, kCloseHint.substr(0, static_cast<std::size_t>(COLS - okWidth - 1)));
    }
  }
  attron(A_REVERSE);
  Text(ok.Top, ok.Left, kOkKey);
  attroff(A_REVERSE);
  refresh();
  // The caller tests mouse clicks against this area, so it must match where the key was drawn.
  return ok;
}

const FaceKey* Face::KeyAt(int row, int column) const {
  if (Compact) return nullptr;
  // The key table counts from the face's corner, so the origin is taken off first. Without the
  // qualifier the name would find this method instead of the free function.
  return term::KeyAt(row - Top, column - Left);
}

}  // namespace quorvel::term
