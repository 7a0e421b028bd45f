// SPDX-License-Identifier: MIT
#pragma once
// Draws the calculator on the curses screen: the full face when it fits, else one line.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "FaceLayout.h"

namespace quorvel::term {

/// The first of `wordings` (longest first) that fits `width` columns, or an empty text.
std::string_view Fitting(std::span<const std::string_view> wordings, int width);

/// The hint line naming Esc, F1, F2 and the way out, in the longest wording that fits `width`.
std::string_view FaceHint(int width);

/// A rectangle of screen cells.
struct Area {
  int Top;
  int Left;
  int Width;
  int Height;

  [[nodiscard]] bool Holds(int row, int column) const {
    return row >= Top && row < Top + Height && column >= Left && column < Left + Width;
  }
};

/// Blanks the rectangle and draws a frame of line-drawing characters on its edge.
void DrawBox(const Area& box);

class Face {
 public:
  /// Draws the face (or the compact line) with `display` as the display line.
  void Draw(std::string_view display) {
    Paint(display);
    Show();
  }
  /// Draws it without showing it yet, for a view to draw over it first.
  void Paint(std::string_view display);
  /// Shows what was drawn.
  static void Show();
  /// The room under the display line for a view that asks something: in the face down to the
  /// hint line, or the rest of the screen in the compact view (no rows on a one-line screen).
  [[nodiscard]] Area BelowDisplay() const;
  /// Draws an error box with an OK key over what is on the screen: the message, `detail` under
  /// it (may be empty) and how to close the box, each wrapped to the screen's width; on a screen
  /// too small for the frame, the same lines from the top. Returns where the OK key is.
  [[nodiscard]] Area DrawErrorBox(std::string_view message, std::string_view detail) const;
  /// The key under a screen cell, or nullptr (always in the compact view).
  [[nodiscard]] const FaceKey* KeyAt(int row, int column) const;
  /// Says `wordings` (longest first) on the hint line in place of the keys' hints, until called
  /// with none.
  void SetStatus(std::vector<std::string> wordings) { Status = std::move(wordings); }

 private:
  /// The status if there is one, else the keys' hints, in the longest wording that fits.
  [[nodiscard]] std::string_view Hint(int width) const;
  void DrawFull(std::string_view display) const;
  void DrawCompact(std::string_view display) const;
  void DrawKey(const FaceKey& key) const;

  std::vector<std::string> Status;
  bool Compact = false;
  int Top = 0;
  int Left = 0;
};

}  // namespace quorvel::term
