// SPDX-License-Identifier: MIT
#pragma once
// The core, the formula library and the tape speak UTF-8; the window speaks QString.

#include <QString>
#include <string_view>

namespace quorvel {

inline QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace quorvel
