// SPDX-License-Identifier: MIT
#pragma once
// Where the windows go on the screen: the calculator where it was designed to open, yet fully
// visible; its help and its message boxes next to it, never over it.

#include <QRect>
#include <span>

namespace quorvel {

/// The top-left corner that keeps `window` where it is if it lies inside `available`, or moves
/// it just enough to lie inside (to the top-left corner when it is larger than `available`).
[[nodiscard]] QPoint FitInside(const QRect& window, const QRect& available);

enum class Side : unsigned char { Right, Left, Below, Above };

/// A frame of `size` next to `owner` on one of `sides` and inside `available`, `kPlacementGap`
/// pixels away from the owner and, where there is room, clear of `others` (the program's other
/// windows): on the first side that has room for the whole frame, level with the owner's edge
/// or as near to that as keeps it clear; where no side has room clear of them, on the first
/// side with room for the whole frame; where none has, on the side with the most room, shrunk
/// to that room but not below `minimum` (and then moved inside `available`, which may cover the
/// owner on a screen too small).
[[nodiscard]] QRect PlaceNextTo(const QRect& owner, QSize size, const QRect& available,
                                std::span<const Side> sides, QSize minimum,
                                std::span<const QRect> others = {});

inline constexpr int kPlacementGap = 8;

}  // namespace quorvel
