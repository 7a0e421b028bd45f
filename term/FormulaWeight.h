// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <span>
#include <string_view>

namespace quorvel::term {

/// The batch command's formula weights: writes one weight per formula to `out` ("249.677"), with
/// `composition` one tab-separated line per element after it (symbol, atoms, mass percent), and
/// each unreadable formula's message to `err`. Returns 0, 2 when a formula was refused, or 1
/// when the weights could not all be written (with a message on `err`).
int RunFormulaWeight(std::span<const std::string_view> formulas, bool composition, std::FILE* out,
                     std::FILE* err);

}  // namespace quorvel::term
