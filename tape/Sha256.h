// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace quorvel::tape {

/// SHA-256 of `bytes` in lower-case hex (OpenSSL's libcrypto).
std::string Sha256Hex(std::string_view bytes);

}  // namespace quorvel::tape
