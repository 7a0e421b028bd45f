// SPDX-License-Identifier: MIT
#pragma once
// Draws the calculator on the curses screen: the full face when it fits, else one line.

#include <string_view>

#include "FaceLayout.h"

namespace quorvel::term {

class Face {
 public:
  /// Draws the face (or the compact line) with `display` as the display line.
  void Draw(std::string_view display);
  /// Draws an error box with an OK key over what is on the screen.
  void DrawErrorBox(std::string_view message) const;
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
