// SPDX-License-Identifier: MIT
#include "RoundedRegion.h"

#include <cmath>

namespace quorvel {
namespace {

// How many pixels a corner ellipse cuts from the start of pixel row `row` (counted from the
// nearer edge), judged at the pixel centres.
int CornerInset(int row, int diameter) {
  const double radius = diameter / 2.0;
  const double dy = radius - (row + 0.5);
  const double halfWidth = std::sqrt(radius * radius - dy * dy);
  return static_cast<int>(std::lround(radius - halfWidth));
}

}  // namespace

QRegion RoundedRegion(int width, int height, int diameter) {
  const int cornerRows = diameter / 2;
  QRegion region(0, cornerRows, width, height - 2 * cornerRows);
  for (int row = 0; row < cornerRows; ++row) {
    const int inset = CornerInset(row, diameter);
    region += QRect(inset, row, width - 2 * inset, 1);
    region += QRect(inset, height - 1 - row, width - 2 * inset, 1);
  }
  return region;
}

}  // namespace quorvel
