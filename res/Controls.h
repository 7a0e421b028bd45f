// SPDX-License-Identifier: MIT
#pragma once
// The face's controls as data, for every face: one row per control of the window, in drawing
// order from bottom to top, in pixels at 96 pixels per inch. The window builds its widgets from
// these rows, the terminal lays its keys out in the same rows and order, and the web face is
// generated from them. No toolkit here.

#include <array>

namespace quorvel {

enum class ControlKind : unsigned char {
  Picture,  ///< the face picture under everything
  Key,      ///< a keypad button; its caption is the key it sends
  Close,    ///< the flat button on the power switch
  Display,  ///< the read-only display line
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
  const char* Spoken;  ///< accessible name
  bool Transparent;    ///< the key's face shows the picture through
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

namespace detail {

constexpr ControlKind kKey = ControlKind::Key;

constexpr ControlSpec Letter(const char* name, const char* caption, int left, int top,
                             const char* spoken = nullptr, int width = 25) {
  return {kKey,  name, caption,  left,       top,
          width, 16,   kKeyFont, kKeyPoints, spoken != nullptr ? spoken : caption,
          false};
}

constexpr ControlSpec Digit(const char* name, const char* caption, int left, int top,
                            const char* spoken = nullptr, int points = kDigitPoints) {
  return {kKey, name, caption,  left,   top,
          31,   23,   kKeyFont, points, spoken != nullptr ? spoken : caption,
          false};
}

// "%" keeps the see-through face of its kind of button; every other key is opaque.
constexpr ControlSpec Transparent(ControlSpec row) {
  row.Transparent = true;
  return row;
}

}  // namespace detail

inline constexpr std::array<ControlSpec, 44> kControls = {{
    {ControlKind::Picture, "Image1", "", 0, 0, kClientWidth, kClientHeight, kKeyFont, kKeyPoints,
     "calculator face", false},
    detail::Letter("SpeedButton21", "Q", 7, 104),
    detail::Letter("SpeedButton22", "W", 39, 104),
    detail::Letter("SpeedButton23", "E", 72, 104),
    detail::Letter("SpeedButton24", "R", 105, 104),
    detail::Letter("SpeedButton25", "T", 138, 104),
    detail::Letter("SpeedButton26", "Y", 170, 104),
    detail::Letter("SpeedButton27", "U", 203, 104),
    detail::Letter("SpeedButton28", "I", 236, 104),
    detail::Letter("SpeedButton29", "O", 269, 104),
    detail::Letter("SpeedButton30", "P", 301, 104),
    detail::Letter("SpeedButton31", "A", 7, 126),
    detail::Letter("SpeedButton32", "S", 39, 126),
    detail::Letter("SpeedButton33", "D", 72, 126),
    detail::Letter("SpeedButton34", "F", 105, 126),
    detail::Letter("SpeedButton35", "G", 138, 126),
    detail::Letter("SpeedButton36", "H", 170, 126),
    detail::Letter("SpeedButton37", "J", 203, 126),
    detail::Letter("SpeedButton38", "K", 236, 126),
    detail::Letter("SpeedButton39", "L", 269, 126),
    detail::Letter("SpeedButton4", "?", 301, 126, "question mark"),
    detail::Letter("SpeedButton41", "Z", 7, 148),
    detail::Letter("SpeedButton42", "X", 39, 148),
    detail::Letter("SpeedButton43", "C", 72, 148),
    detail::Letter("SpeedButton44", "V", 105, 148),
    detail::Letter("SpeedButton45", "B", 138, 148),
    detail::Letter("SpeedButton46", "N", 170, 148),
    detail::Letter("SpeedButton47", "M", 203, 148),
    detail::Transparent(detail::Letter("SpeedButton3", "%", 236, 148, "percent")),
    detail::Letter("SpeedButton40", "Enter", 269, 148, "Enter", 57),
    detail::Digit("SpeedButton5", "7", 341, 39),
    detail::Digit("SpeedButton6", "8", 380, 39),
    detail::Digit("SpeedButton7", "9", 420, 39),
    detail::Digit("SpeedButton9", "4", 341, 73),
    detail::Digit("SpeedButton10", "5", 380, 73),
    detail::Digit("SpeedButton11", "6", 420, 73),
    detail::Digit("SpeedButton13", "1", 341, 107),
    detail::Digit("SpeedButton14", "2", 380, 107),
    detail::Digit("SpeedButton15", "3", 420, 107),
    detail::Digit("SpeedButton17", "0", 341, 141),
    detail::Digit("SpeedButton18", ".", 380, 141, "point"),
    detail::Digit("SpeedButton1", "<-", 420, 141, "Backspace", kKeyPoints),
    {ControlKind::Close, "SpeedButton2", "", 18, 46, 13, 15, kKeyFont, kKeyPoints, "close", false},
    {ControlKind::Display, "Edit1", "", 80, 35, 217, 30, kDisplayFont, 12, "display", false},
}};

}  // namespace quorvel
