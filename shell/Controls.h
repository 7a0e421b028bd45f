// SPDX-License-Identifier: MIT
#pragma once
// The window's controls as data: one row per control, in drawing order from bottom to top.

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

extern const std::array<ControlSpec, 44> kControls;

}  // namespace quorvel
