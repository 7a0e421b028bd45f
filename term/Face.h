// SPDX-License-Identifier: MIT
#pragma once
// Draws the calculator on the curses screen: the full face when it fits, else one line.

#include <string_view>

#include "FaceLayout.h"

namespace quorvel::term {

/// The hint line naming Esc, F1 and the way out, in the longest wording that fits `width`.
std::string_view FaceHint(int width);

class Face {
 public:
  /// Draws the face (or the compact line) with `display` as the display line.
  void Draw(std::string_view display);
  /// Draws an error box with an OK key over what is on the screen: the message, and under it
  /// `detail` where the screen is wide enough for it (may be empty).
  void DrawErrorBox(std::string_view message, std::string_view detail) const;
  /// The key under a screen cell, or nullptr (always in the compact view).
  [[nodiscard]] const FaceKey* KeyAt(int row, int column) const;

 private:
  void DrawFull(std::string_view display) const;
  void DrawCompact(std::string_view display) const;
  void DrawKey(const FaceKey& key) const;

  bool Compact = false;
  int Top = 0;
  int Left = 0;
};

}  // namespace quorvel::term
