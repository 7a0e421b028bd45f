// SPDX-License-Identifier: MIT
#include "Controls.h"

namespace quorvel {
namespace {

// Builds the table from which the calculator window makes one widget per row. Letter and Digit
// fill in what a group of keys shares, so a row gives little more than its name, caption and
// place, and Transparent alters a finished row. The picture, the close button and the display
// belong to neither group and are written out in full.
constexpr ControlKind kKey = ControlKind::Key;

constexpr ControlSpec Letter(const char* name, const char* caption, int left, int top,
                             const char* spoken = nullptr, int width = 25) {
  // Without a spoken name the caption is read out. Enter repeats its caption there just to reach
  // the width after it: 269 + 57 ends at 326, flush with "P" at 301 + 25.
  return {kKey,  name, caption,  left,       top,
          width, 16,   kKeyFont, kKeyPoints, spoken != nullptr ? spoken : caption,
          false};
}

constexpr ControlSpec Digit(const char* name, const char* caption, int left, int top,
                            const char* spoken = nullptr, int points = kDigitPoints) {
  // "<-" passes kKeyPoints, so its two characters are set at 8 points instead of the digits' 10.
  return {kKey, name, caption,  left,   top,
          31,   23,   kKeyFont, points, spoken != nullptr ? spoken : caption,
          false};
}

// "%" keeps the see-through face of its kind of button; every other key is opaque.
constexpr ControlSpec Transparent(ControlSpec row) {
  // The row came in by value, so this changes a copy.
  row.Transparent = true;
  return row;
}

}  // namespace

// The picture must stay first, since it covers the whole client area and would hide any control
// made before it. A row too many does not compile, but one too few does and leaves a last row with
// null strings.
const std::array<ControlSpec, 44> kControls = {{
    {ControlKind::Picture, "Image1", "", 0, 0, kClientWidth, kClientHeight, kKeyFont, kKeyPoints,
     "calculator face", false},
    Letter("SpeedButton21", "Q", 7, 104),
    Letter("SpeedButton22", "W", 39, 104),
    Letter("SpeedButton23", "E", 72, 104),
    Letter("SpeedButton24", "R", 105, 104),
    Letter("SpeedButton25", "T", 138, 104),
    Letter("SpeedButton26", "Y", 170, 104),
    Letter("SpeedButton27", "U", 203, 104),
    Letter("SpeedButton28", "I", 236, 104),
    Letter("SpeedButton29", "O", 269, 104),
    Letter("SpeedButton30", "P", 301, 104),
    Letter("SpeedButton31", "A", 7, 126),
    Letter("SpeedButton32", "S", 39, 126),
    Letter("SpeedButton33", "D", 72, 126),
    Letter("SpeedButton34", "F", 105, 126),
    Letter("SpeedButton35", "G", 138, 126),
    Letter("SpeedButton36", "H", 170, 126),
    Letter("SpeedButton37", "J", 203, 126),
    Letter("SpeedButton38", "K", 236, 126),
    Letter("SpeedButton39", "L", 269, 126),
    Letter("SpeedButton4", "?", 301, 126, "question mark"),
    Letter("SpeedButton41", "Z", 7, 148),
    Letter("SpeedButton42", "X", 39, 148),
    Letter("SpeedButton43", "C", 72, 148),
    Letter("SpeedButton44", "V", 105, 148),
    Letter("SpeedButton45", "B", 138, 148),
    Letter("SpeedButton46", "N", 170, 148),
    Letter("SpeedButton47", "M", 203, 148),
    Transparent(Letter("SpeedButton3", "%", 236, 148, "percent")),
    Letter("SpeedButton40", "Enter", 269, 148, "Enter", 57),
    Digit("SpeedButton5", "7", 341, 39),
    Digit("SpeedButton6", "8", 380, 39),
    Digit("SpeedButton7", "9", 420, 39),
    Digit("SpeedButton9", "4", 341, 73),
    Digit("SpeedButton10", "5", 380, 73),
    Digit("SpeedButton11", "6", 420, 73),
    Digit("SpeedButton13", "1", 341, 107),
    Digit("SpeedButton14", "2", 380, 107),
    Digit("SpeedButton15", "3", 420, 107),
    Digit("SpeedButton17", "0", 341, 141),
    Digit("SpeedButton18", ".", 380, 141, "point"),
    Digit("SpeedButton1", "<-", 420, 141, "Backspace", kKeyPoints),
    {ControlKind::Close, "SpeedButton2", "", 18, 46, 13, 15, kKeyFont, kKeyPoints, "close", false},
    {ControlKind::Display, "Edit1", "", 80, 35, 217, 30, kDisplayFont, 12, "display", false},
}};

}  // namespace quorvel
