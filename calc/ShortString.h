// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quorvel {

/// A string of at most Capacity characters held inside its owner: no heap, ever. Assigning or
/// appending beyond the capacity keeps the first characters and drops the rest.
template <std::size_t Capacity>
class ShortString {
  static_assert(Capacity <= 255, "the length is kept in one byte");

 public:
  constexpr ShortString() = default;
  constexpr ShortString(std::string_view text) { Assign(text); }  // NOLINT: implicit by design

  constexpr void Assign(std::string_view text) {
    Length = 0;
    Append(text);
  }
  constexpr void Append(std::string_view text) {
    for (char c : text) Append(c);
  }
  constexpr void Append(char c) {
    if (Length < Capacity) Chars[Length++] = c;
  }
  constexpr void Clear() { Length = 0; }
  constexpr void PopBack() {
    if (Length > 0) --Length;
  }

  [[nodiscard]] static constexpr std::size_t capacity() { return Capacity; }
  [[nodiscard]] constexpr std::size_t size() const { return Length; }
  [[nodiscard]] constexpr bool empty() const { return Length == 0; }
  [[nodiscard]] constexpr char operator[](std::size_t i) const { return Chars[i]; }
  [[nodiscard]] constexpr std::string_view View() const { return {Chars.data(), Length}; }
  [[nodiscard]] constexpr bool Contains(char c) const {
    return View().find(c) != std::string_view::npos;
  }

  friend constexpr bool operator==(const ShortString& a, std::string_view b) {
    return a.View() == b;
  }
  friend constexpr bool operator==(const ShortString& a, const ShortString& b) {
    return a.View() == b.View();
  }

 private:
  std::uint8_t Length = 0;
  std::array<char, Capacity> Chars{};
};

}  // namespace quorvel
