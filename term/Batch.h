// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <span>
#include <string_view>

namespace quorvel::term {

/// Types the answers (each followed by Enter), or all of `in` when there are none, and writes
/// one line per Enter (or, with `trace`, one JSON object per key) to `out`. Returns the exit code.
int RunBatch(std::span<const std::string_view> answers, bool trace, std::FILE* in, std::FILE* out);

}  // namespace quorvel::term
