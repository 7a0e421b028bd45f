// SPDX-License-Identifier: MIT
#pragma once
// The face's controls as data, for every face: one row per control of the window, in drawing
// order from bottom to top, in pixels at 96 pixels per inch. The window builds its widgets from
// these rows, the terminal lays its keys out in the same rows and order, and the web face is
// generated from them. No toolkit here.

#include <array>
#include <cstddef>

namespace quorvel {

enum class ControlKind : unsigned char {
  Picture,  ///< the face picture under everything
  Key,      ///< a keypad button; its caption is the key it sends
  Close,    ///< the flat button on the power switch
  Display,  ///< the read-only display line
};

/// A place in the portrait face, a grid of kPortraitColumns columns: the first column and row
/// (from 1) and the columns taken. A span of 0 leaves the control out of that face.
struct PortraitPlace {
  int Column;
  int Row;
  int Span;
};

struct ControlSpec {
  ControlKind Kind;
  const char* Name;     ///< object name
  const char* Caption;  ///< key caption; the display takes its line from the calculator
  int Left;
  int Top;
  int Width;
  int Height;
  const char* FontFamily;  ///< designed family; the application maps it to an installed one
  int FontPoints;
  const char* Spoken;      ///< accessible name
  bool Transparent;        ///< the key's face shows the picture through
  PortraitPlace Portrait;  ///< where the face for a portrait screen puts it
};

inline constexpr const char* kKeyFont = "MS Sans Serif";
inline constexpr const char* kDisplayFont = "Arial Narrow";
inline constexpr int kKeyPoints = 8;
inline constexpr int kDigitPoints = 10;

/// The window's client size, designed position and the height of the drag band.
inline constexpr int kClientWidth = 461;
inline constexpr int kClientHeight = 176;
inline constexpr int kDesignedLeft = 309;
inline constexpr int kDesignedTop = 338;
inline constexpr int kDragBandBottom = 40;  ///< client y 0..40 drags the window
inline constexpr int kCornerDiameter = 15;

/// The portrait face: the display on top, three rows of letters across the full width (a key is
/// three columns), the digit pad below (a key is ten columns), a wide Enter last.
inline constexpr int kPortraitColumns = 30;
inline constexpr int kPortraitRows = 9;

namespace detail {

constexpr ControlKind kKey = ControlKind::Key;
constexpr PortraitPlace kNotInPortrait{0, 0, 0};
constexpr PortraitPlace kKnobInPortrait{1, 1, 5};  ///< left of the display, on the top row
constexpr PortraitPlace kDisplayInPortrait{6, 1, 25};
constexpr PortraitPlace kEnterInPortrait{1, 9, 30};  ///< the whole last row

/// A letter key at its place in the window and at its place in the portrait face's letter rows.
constexpr ControlSpec Letter(const char* name, const char* caption, int left, int top,
                             PortraitPlace portrait, const char* spoken = nullptr, int width = 25) {
  return {kKey,  name,    caption,  left,       top,
          width, 16,      kKeyFont, kKeyPoints, spoken != nullptr ? spoken : caption,
          false, portrait};
}

constexpr ControlSpec Digit(const char* name, const char* caption, int left, int top,
                            PortraitPlace portrait, const char* spoken = nullptr,
                            int points = kDigitPoints) {
  return {kKey,  name,    caption,  left,   top,
          31,    23,      kKeyFont, points, spoken != nullptr ? spoken : caption,
          false, portrait};
}

/// Portrait places: the n-th letter (from 1) of a letter row, the n-th key of a digit row.
constexpr PortraitPlace LetterAt(int row, int n) {
  return {3 * n - 2, row, 3};
}
constexpr PortraitPlace DigitAt(int row, int n) {
  return {10 * n - 9, row, 10};
}

// "%" keeps the see-through face of its kind of button; every other key is opaque.
constexpr ControlSpec Transparent(ControlSpec row) {
  row.Transparent = true;
  return row;
}

}  // namespace detail

inline constexpr std::array<ControlSpec, 44> kControls = {{
    {ControlKind::Picture, "Image1", "", 0, 0, kClientWidth, kClientHeight, kKeyFont, kKeyPoints,
     "calculator face", false, detail::kNotInPortrait},
    detail::Letter("SpeedButton21", "Q", 7, 104, detail::LetterAt(2, 1)),
    detail::Letter("SpeedButton22", "W", 39, 104, detail::LetterAt(2, 2)),
    detail::Letter("SpeedButton23", "E", 72, 104, detail::LetterAt(2, 3)),
    detail::Letter("SpeedButton24", "R", 105, 104, detail::LetterAt(2, 4)),
    detail::Letter("SpeedButton25", "T", 138, 104, detail::LetterAt(2, 5)),
    detail::Letter("SpeedButton26", "Y", 170, 104, detail::LetterAt(2, 6)),
    detail::Letter("SpeedButton27", "U", 203, 104, detail::LetterAt(2, 7)),
    detail::Letter("SpeedButton28", "I", 236, 104, detail::LetterAt(2, 8)),
    detail::Letter("SpeedButton29", "O", 269, 104, detail::LetterAt(2, 9)),
    detail::Letter("SpeedButton30", "P", 301, 104, detail::LetterAt(2, 10)),
    detail::Letter("SpeedButton31", "A", 7, 126, detail::LetterAt(3, 1)),
    detail::Letter("SpeedButton32", "S", 39, 126, detail::LetterAt(3, 2)),
    detail::Letter("SpeedButton33", "D", 72, 126, detail::LetterAt(3, 3)),
    detail::Letter("SpeedButton34", "F", 105, 126, detail::LetterAt(3, 4)),
    detail::Letter("SpeedButton35", "G", 138, 126, detail::LetterAt(3, 5)),
    detail::Letter("SpeedButton36", "H", 170, 126, detail::LetterAt(3, 6)),
    detail::Letter("SpeedButton37", "J", 203, 126, detail::LetterAt(3, 7)),
    detail::Letter("SpeedButton38", "K", 236, 126, detail::LetterAt(3, 8)),
    detail::Letter("SpeedButton39", "L", 269, 126, detail::LetterAt(3, 9)),
    detail::Letter("SpeedButton4", "?", 301, 126, detail::LetterAt(3, 10), "question mark"),
    // The bottom row of letters is two keys short: centred in the portrait face.
    detail::Letter("SpeedButton41", "Z", 7, 148, detail::LetterAt(4, 2)),
    detail::Letter("SpeedButton42", "X", 39, 148, detail::LetterAt(4, 3)),
    detail::Letter("SpeedButton43", "C", 72, 148, detail::LetterAt(4, 4)),
    detail::Letter("SpeedButton44", "V", 105, 148, detail::LetterAt(4, 5)),
    detail::Letter("SpeedButton45", "B", 138, 148, detail::LetterAt(4, 6)),
    detail::Letter("SpeedButton46", "N", 170, 148, detail::LetterAt(4, 7)),
    detail::Letter("SpeedButton47", "M", 203, 148, detail::LetterAt(4, 8)),
    detail::Transparent(
        detail::Letter("SpeedButton3", "%", 236, 148, detail::LetterAt(4, 9), "percent")),
    detail::Letter("SpeedButton40", "Enter", 269, 148, detail::kEnterInPortrait, "Enter", 57),
    detail::Digit("SpeedButton5", "7", 341, 39, detail::DigitAt(5, 1)),
    detail::Digit("SpeedButton6", "8", 380, 39, detail::DigitAt(5, 2)),
    detail::Digit("SpeedButton7", "9", 420, 39, detail::DigitAt(5, 3)),
    detail::Digit("SpeedButton9", "4", 341, 73, detail::DigitAt(6, 1)),
    detail::Digit("SpeedButton10", "5", 380, 73, detail::DigitAt(6, 2)),
    detail::Digit("SpeedButton11", "6", 420, 73, detail::DigitAt(6, 3)),
    detail::Digit("SpeedButton13", "1", 341, 107, detail::DigitAt(7, 1)),
    detail::Digit("SpeedButton14", "2", 380, 107, detail::DigitAt(7, 2)),
    detail::Digit("SpeedButton15", "3", 420, 107, detail::DigitAt(7, 3)),
    detail::Digit("SpeedButton17", "0", 341, 141, detail::DigitAt(8, 1)),
    detail::Digit("SpeedButton18", ".", 380, 141, detail::DigitAt(8, 2), "point"),
    detail::Digit("SpeedButton1", "<-", 420, 141, detail::DigitAt(8, 3), "Backspace", kKeyPoints),
    {ControlKind::Close, "SpeedButton2", "", 18, 46, 13, 15, kKeyFont, kKeyPoints, "close", false,
     detail::kKnobInPortrait},
    {ControlKind::Display, "Edit1", "", 80, 35, 217, 30, kDisplayFont, 12, "display", false,
     detail::kDisplayInPortrait},
}};

namespace detail {

/// Every portrait place lies in the grid, and no two share a cell.
constexpr bool PortraitPlacesFit() {
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    const PortraitPlace a = kControls[i].Portrait;
    if (a.Span == 0) continue;
    if (a.Column < 1 || a.Column + a.Span - 1 > kPortraitColumns) return false;
    if (a.Row < 1 || a.Row > kPortraitRows) return false;
    for (std::size_t j = i + 1; j < kControls.size(); ++j) {
      const PortraitPlace b = kControls[j].Portrait;
      if (b.Span == 0 || a.Row != b.Row) continue;
      if (a.Column < b.Column + b.Span && b.Column < a.Column + a.Span) return false;
    }
  }
  return true;
}
static_assert(PortraitPlacesFit(), "two controls of the portrait face overlap");

}  // namespace detail

}  // namespace quorvel
