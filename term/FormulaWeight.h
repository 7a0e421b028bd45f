// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <span>
#include <string_view>

namespace quorvel::term {

/// The batch command's formula weights: `args` are what follows --formula-weight on the command
/// line, [--composition] [--] FORMULA... Writes one weight per formula to `out` ("249.677"), with
/// --composition one tab-separated line per element after it (symbol, atoms, mass percent), and
/// each unreadable formula's message to `err`. Returns 0, or 2 when a formula was refused or the
/// arguments were wrong.
int RunFormulaWeight(std::span<const std::string_view> args, std::FILE* out, std::FILE* err);

}  // namespace quorvel::term
