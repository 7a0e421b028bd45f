// SPDX-License-Identifier: MIT
// The atomic-weight table, generated from res/atomic-weights.tsv, and the lookup by symbol.
#include "Elements.h"

#include <array>
#include <cstddef>

namespace quorvel::formula {
namespace {

// A weight as the table writes it ("63.546") in weight units. Runs only while compiling: a
// weight with more decimals than the units hold stops the build.
consteval std::int64_t Units(std::string_view text) {
  std::int64_t units = 0;
  std::int64_t scale = kWeightScale;
  bool point = false;
  for (char c : text) {
    if (c == '.') {
      point = true;
    } else if (!point) {
      units = units * 10 + (c - '0') * kWeightScale;
    } else {
      scale /= 10;
      if (scale == 0) throw "more decimals than the weight units hold";
      units += (c - '0') * scale;
    }
  }
  return units;
}

constexpr Element kElements[] = {
#include "AtomicWeights.inc"
};

// Symbols are one capital and at most one small letter: a slot for each such pair.
constexpr std::size_t kSecondLetters = 27;  // none, then a to z
constexpr std::size_t Slot(char first, char second) {
  return static_cast<std::size_t>(first - 'A') * kSecondLetters +
         (second == 0 ? 0 : static_cast<std::size_t>(second - 'a') + 1);
}

constexpr std::uint8_t kNone = 0xFF;
static_assert(std::size(kElements) == kElementCount, "the table has a row for each element");
static_assert(kElementCount < kNone);

constexpr auto kSlots = [] {
  std::array<std::uint8_t, 26 * kSecondLetters> slots{};
  slots.fill(kNone);
  for (std::size_t i = 0; i < std::size(kElements); ++i) {
    const std::string_view symbol = kElements[i].Symbol;
    slots[Slot(symbol[0], symbol.size() > 1 ? symbol[1] : 0)] = static_cast<std::uint8_t>(i);
  }
  return slots;
}();

}  // namespace

std::span<const Element> Elements() {
  return kElements;
}

const Element* FindElement(std::string_view symbol) {
  if (symbol.empty() || symbol.size() > 2 || symbol[0] < 'A' || symbol[0] > 'Z') return nullptr;
  const char second = symbol.size() > 1 ? symbol[1] : 0;
  if (second != 0 && (second < 'a' || second > 'z')) return nullptr;
  const std::uint8_t index = kSlots[Slot(symbol[0], second)];
  return index == kNone ? nullptr : &kElements[index];
}

}  // namespace quorvel::formula
