// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace quorvel::term {

/// The help document (Markdown), built into the program from res/help.md.
std::string_view HelpText();

}  // namespace quorvel::term
