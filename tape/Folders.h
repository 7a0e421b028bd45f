// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace quorvel::tape {

/// Makes the folders of the file `path` that are missing, private to the user. False, with
/// `why`, when one cannot be made.
bool MakeFolders(const std::string& path, std::string& why);

/// The value of an environment variable, or empty.
std::string Env(const char* name);

}  // namespace quorvel::tape
