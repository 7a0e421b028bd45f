// SPDX-License-Identifier: MIT
#pragma once
// Puts a shown box (a message, a dialog) next to the window that owns it, so that the
// calculator's display stays in view while the box is up.

#include <array>

#include "Placement.h"

class QWidget;

namespace quorvel {

/// Below first: the help window opens to the right, so the two can stand side by side.
inline constexpr std::array<Side, 4> kBelowFirst = {Side::Below, Side::Right, Side::Left,
                                                    Side::Above};

/// Moves `box`, already shown at its final size, next to its parent widget on the first of
/// `sides` with room. Does nothing for a box without a parent.
void MoveBesideOwner(QWidget& box, std::span<const Side> sides);

/// Places the window `window` next to `owner` on the first of `sides` with room for it at
/// `preferred` size (frame included), else shrunk down to `smallest` on the side with most room.
void FitBesideOwner(QWidget& window, const QWidget& owner, QSize preferred, QSize smallest,
                    std::span<const Side> sides);

}  // namespace quorvel
