// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace quorvel::formula::detail {

/// A stack that keeps its first N entries inside itself and goes to the heap only beyond, so
/// that everyday formulas cost no allocation while any depth still works. Entries are written
/// when pushed, so the inline ones start unset (T is trivial): a parse pays for what it uses.
template <typename T, std::size_t N>
class SmallStack {
 public:
  std::size_t Size() const { return Count; }
  bool Empty() const { return Count == 0; }

  T& operator[](std::size_t i) { return i < N ? Inline[i] : Spill[i - N]; }
  const T& operator[](std::size_t i) const { return i < N ? Inline[i] : Spill[i - N]; }
  T& Top() { return (*this)[Count - 1]; }

  void Push(const T& value) {
    if (Count < N) {
      Inline[Count] = value;
    } else {
      Spill.push_back(value);
    }
    ++Count;
  }
  void Pop() {
    --Count;
    if (Count >= N) Spill.pop_back();
  }
  /// Drops the entries from `size` on.
  void Truncate(std::size_t size) {
    while (Count > size) Pop();
  }

 private:
  std::array<T, N> Inline;
  std::vector<T> Spill;
  std::size_t Count = 0;
};

}  // namespace quorvel::formula::detail
