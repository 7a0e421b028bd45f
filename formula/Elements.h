// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace quorvel::formula {

/// Weight units per g/mol: weights are kept as whole numbers of 10^-9 g/mol, the finest digit of
/// the table, so that every sum is exact.
inline constexpr std::int64_t kWeightScale = 1'000'000'000;

/// Rows of the table: elements 1 to 118, D and T.
inline constexpr std::size_t kElementCount = 120;

/// One row of the atomic-weight table (res/atomic-weights.tsv).
struct Element {
  std::string_view Symbol;  ///< as written in formulas: "Cu"; "D" and "T" for hydrogen-2 and -3
  int Number;               ///< atomic number, 1 for D and T
  std::string_view Name;    ///< English name in lower case: "copper"
  std::int64_t Weight;      ///< atomic weight in weight units (kWeightScale per g/mol)
};

/// Every row of the table in its order: elements 1 to 118, then D and T.
std::span<const Element> Elements();

/// The row whose symbol is exactly `symbol` (case matters: "Co", not "CO"), or nullptr.
const Element* FindElement(std::string_view symbol);

}  // namespace quorvel::formula
