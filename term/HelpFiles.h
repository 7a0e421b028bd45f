// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

namespace quorvel::term {

/// The Markdown document of a help file the calculator asks for by name (any case), or nothing
/// when the program carries no such file.
std::optional<std::string_view> HelpDocument(std::string_view helpFile);

}  // namespace quorvel::term
