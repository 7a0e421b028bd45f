// SPDX-License-Identifier: MIT
#pragma once
// Where everything sits on the terminal face, in character cells from the face's top-left corner.

#include <span>
#include <string_view>

namespace quorvel::term {

/// One key of the face: its caption is also the key it types.
struct FaceKey {
  std::string_view Caption;
  int Row;
  int Column;
  int Width;
};

inline constexpr int kFaceWidth = 72;
inline constexpr int kFaceHeight = 14;
inline constexpr int kTitleRow = 1;
/// The display frame; the display line sits on its middle row, one cell inside.
inline constexpr int kDisplayFrameRow = 2;
inline constexpr int kDisplayFrameColumn = 2;
inline constexpr int kDisplayWidth = 46;  ///< the longest display line
inline constexpr int kHintRow = 12;

/// The 41 keys: letter keyboard on the left, numeric keypad on the right.
std::span<const FaceKey> FaceKeys();

/// The key drawn at a face-relative cell, or nullptr.
const FaceKey* KeyAt(int row, int column);

/// The character the key types into the calculator: '\r' for Enter.
char KeyOf(const FaceKey& key);

}  // namespace quorvel::term
