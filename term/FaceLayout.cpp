// SPDX-License-Identifier: MIT
#include "FaceLayout.h"

#include <array>
#include <cstddef>

#include "Controls.h"
#include "Press.h"

namespace quorvel::term {
namespace {

// The window's keys on a grid of cells: each block keeps the window's rows and order, a key
// wider than its neighbours (Enter) spans as many of their places as its pixels cover.
struct Block {
  int FirstRow;
  int RowStep;
  int FirstColumn;
  int ColumnStep;
  int KeyWidth;
};

constexpr Block kLetterBlock{7, 2, 2, 4, 3};
constexpr Block kKeypadBlock{2, 3, 53, 6, 5};
constexpr int kKeypadLeft = 330;  ///< window pixels: the keypad stands right of the display

constexpr std::size_t kKeyCount = 41;

constexpr bool InKeypad(const ControlSpec& c) {
  return c.Left >= kKeypadLeft;
}

// How many distinct values of `coordinate` below `value` the keys of the same block have.
template <class Coordinate>
constexpr int Rank(const ControlSpec& key, Coordinate coordinate) {
  std::array<int, kKeyCount> below{};
  std::size_t count = 0;
  for (const ControlSpec& other : kControls) {
    if (other.Kind != ControlKind::Key || InKeypad(other) != InKeypad(key)) continue;
    const int v = coordinate(other);
    if (v >= coordinate(key)) continue;
    bool seen = false;
    for (std::size_t i = 0; i < count; ++i) seen = seen || below[i] == v;
    if (!seen) below[count++] = v;
  }
  return static_cast<int>(count);
}

// The pixel pitch of the block: from its first key to the next one along the row.
constexpr int Pitch(bool keypad) {
  int first = 1 << 30;
  int second = 1 << 30;
  for (const ControlSpec& c : kControls) {
    if (c.Kind != ControlKind::Key || InKeypad(c) != keypad) continue;
    if (c.Left < first) {
      second = first;
      first = c.Left;
    } else if (c.Left > first && c.Left < second) {
      second = c.Left;
    }
  }
  return second - first;
}

constexpr FaceKey CellsOf(const ControlSpec& key) {
  const bool keypad = InKeypad(key);
  const Block& block = keypad ? kKeypadBlock : kLetterBlock;
  const int pitch = Pitch(keypad);
  const int places = (key.Width + pitch - 1) / pitch;
  const int row = Rank(key, [](const ControlSpec& c) { return c.Top; });
  const int column = Rank(key, [](const ControlSpec& c) { return c.Left; });
  return {key.Caption, block.FirstRow + row * block.RowStep,
          block.FirstColumn + column * block.ColumnStep,
          block.KeyWidth + (places - 1) * block.ColumnStep};
}

constexpr std::array<FaceKey, kKeyCount> DeriveKeys() {
  std::array<FaceKey, kKeyCount> keys{};
  std::size_t n = 0;
  for (const ControlSpec& c : kControls) {
    if (c.Kind == ControlKind::Key) keys[n++] = CellsOf(c);
  }
  return keys;
}

constexpr std::array<FaceKey, kKeyCount> kKeys = DeriveKeys();

}  // namespace

std::span<const FaceKey> FaceKeys() {
  return kKeys;
}

const FaceKey* KeyAt(int row, int column) {
  for (const FaceKey& key : kKeys) {
    if (key.Row == row && column >= key.Column && column < key.Column + key.Width) return &key;
  }
  return nullptr;
}

char KeyOf(const FaceKey& key) {
  return KeyOfCaption(key.Caption);
}

}  // namespace quorvel::term
