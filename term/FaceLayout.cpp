// SPDX-License-Identifier: MIT
#include "FaceLayout.h"

#include <array>

namespace quorvel::term {
namespace {

// Three typewriter rows with "?" after "L" and "%" and a wide "Enter" after "M"; the keypad to the
// right, level with the display at the top and with the last letter row at the bottom.
// One line per row of keys, as they stand on the face.
// clang-format off
constexpr std::array<FaceKey, 41> kKeys{{
    {"Q", 7, 2, 3},  {"W", 7, 6, 3},  {"E", 7, 10, 3},  {"R", 7, 14, 3},  {"T", 7, 18, 3},
    {"Y", 7, 22, 3}, {"U", 7, 26, 3}, {"I", 7, 30, 3},  {"O", 7, 34, 3},  {"P", 7, 38, 3},
    {"A", 9, 2, 3},  {"S", 9, 6, 3},  {"D", 9, 10, 3},  {"F", 9, 14, 3},  {"G", 9, 18, 3},
    {"H", 9, 22, 3}, {"J", 9, 26, 3}, {"K", 9, 30, 3},  {"L", 9, 34, 3},  {"?", 9, 38, 3},
    {"Z", 11, 2, 3}, {"X", 11, 6, 3}, {"C", 11, 10, 3}, {"V", 11, 14, 3}, {"B", 11, 18, 3},
    {"N", 11, 22, 3}, {"M", 11, 26, 3}, {"%", 11, 30, 3}, {"Enter", 11, 34, 7},
    {"7", 2, 53, 5},  {"8", 2, 59, 5},  {"9", 2, 65, 5},
    {"4", 5, 53, 5},  {"5", 5, 59, 5},  {"6", 5, 65, 5},
    {"1", 8, 53, 5},  {"2", 8, 59, 5},  {"3", 8, 65, 5},
    {"0", 11, 53, 5}, {".", 11, 59, 5}, {"<-", 11, 65, 5},
}};
// clang-format on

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
  return key.Caption == "Enter" ? '\r' : key.Caption.front();
}

}  // namespace quorvel::term
