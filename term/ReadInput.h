// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string_view>

#include "Output.h"

namespace quorvel::term {

/// Reads `fd` to its end and hands each chunk to `type` as it arrives: a pipe or a terminal
/// gives what is there, so an answer is handled without waiting for a full block. `out` is
/// flushed before every read, when the program is about to wait, so that whoever drives us sees
/// each line before they answer it. With `stopped`, the input also ends, without an error, as
/// soon as `stopped` says so (a signal asked the program to end). Returns false on a read error
/// (errno tells which).
bool ReadInput(int fd, Output& out, const std::function<void(std::string_view)>& type,
               bool (*stopped)() = nullptr);

}  // namespace quorvel::term
