// SPDX-License-Identifier: MIT
#pragma once
// std::bit_cast for every standard library the core is built with: the WebAssembly build's libc++
// 13 lacks it, while both compilers have the builtin it stands on.

#include <type_traits>

namespace quorvel {

/// The bits of `from` read as a `To` of the same size.
template <class To, class From>
constexpr To BitCast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
                std::is_trivially_copyable_v<From>);
  return __builtin_bit_cast(To, from);
}

}  // namespace quorvel
