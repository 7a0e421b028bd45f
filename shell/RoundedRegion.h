// SPDX-License-Identifier: MIT
#pragma once
// The window's rounded outline as a region of whole pixels.

#include <QRegion>

namespace quorvel {

/// The pixels of a width x height rectangle whose corners are cut along ellipses `diameter`
/// pixels wide and high.
[[nodiscard]] QRegion RoundedRegion(int width, int height, int diameter);

}  // namespace quorvel
