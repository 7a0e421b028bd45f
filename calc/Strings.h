// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace quorvel {

/// Names of the entries of the string table (res/StringTable.inc).
enum class Str : unsigned char {
#define QV_STRING(name, text) name,
#include "StringTable.inc"
#undef QV_STRING
};

inline constexpr std::array kStringTable = {
#define QV_STRING(name, text) std::string_view{text},
#include "StringTable.inc"
#undef QV_STRING
};

/// The text of a string-table entry.
constexpr std::string_view LoadStr(Str id) {
  return kStringTable[static_cast<std::size_t>(id)];
}

}  // namespace quorvel
