// SPDX-License-Identifier: MIT
#include "Placement.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace quorvel {
namespace {

// The part of `available` beside `owner` on `side`, gap included.
QRect Room(const QRect& owner, const QRect& available, Side side) {
  QRect room = available;
  switch (side) {
    case Side::Right: room.setLeft(owner.right() + 1 + kPlacementGap); break;
    case Side::Left: room.setRight(owner.left() - 1 - kPlacementGap); break;
    case Side::Below: room.setTop(owner.bottom() + 1 + kPlacementGap); break;
    case Side::Above: room.setBottom(owner.top() - 1 - kPlacementGap); break;
  }
  return room.isValid() ? room : QRect();
}

// The frame in `room`, next to the owner: beside it level with its top, or under or over it
// level with its left edge, as far as the room allows.
QRect PlaceInRoom(const QRect& owner, QSize size, const QRect& room, Side side) {
  QRect frame(QPoint(), size.boundedTo(room.size()));
  switch (side) {
    case Side::Right: frame.moveTopLeft({room.left(), owner.top()}); break;
    case Side::Left: frame.moveTopLeft({room.right() + 1 - frame.width(), owner.top()}); break;
    case Side::Below: frame.moveTopLeft({owner.left(), room.top()}); break;
    case Side::Above: frame.moveTopLeft({owner.left(), room.bottom() + 1 - frame.height()}); break;
  }
  frame.moveTopLeft(FitInside(frame, room));
  return frame;
}

bool Holds(const QRect& room, QSize size) {
  return room.width() >= size.width() && room.height() >= size.height();
}

long long Area(QSize size) {
  return static_cast<long long>(size.width()) * size.height();
}

bool ClearOf(const QRect& frame, std::span<const QRect> others) {
  return std::none_of(others.begin(), others.end(),
                      [&frame](const QRect& other) { return frame.intersects(other); });
}

// The place in `room` nearest to `level` where the frame is clear of the others: level with
// the owner, or just past another window in either direction, across or along the side.
std::optional<QRect> NearestClear(const QRect& level, const QRect& room,
                                  std::span<const QRect> others) {
  std::vector<int> lefts = {level.left()};
  std::vector<int> tops = {level.top()};
  for (const QRect& other : others) {
    lefts.push_back(other.right() + 1 + kPlacementGap);
    lefts.push_back(other.left() - kPlacementGap - level.width());
    tops.push_back(other.bottom() + 1 + kPlacementGap);
    tops.push_back(other.top() - kPlacementGap - level.height());
  }
  std::optional<QRect> nearest;
  int nearestDistance = 0;
  for (const int left : lefts) {
    for (const int top : tops) {
      QRect frame(QPoint(left, top), level.size());
      frame.moveTopLeft(FitInside(frame, room));
      if (!ClearOf(frame, others)) continue;
      const int distance = (frame.topLeft() - level.topLeft()).manhattanLength();
      if (!nearest || distance < nearestDistance) {
        nearest = frame;
        nearestDistance = distance;
      }
    }
  }
  return nearest;
}

}  // namespace

QPoint FitInside(const QRect& window, const QRect& available) {
  const int x =
      std::max(std::min(window.left(), available.right() + 1 - window.width()), available.left());
  const int y =
      std::max(std::min(window.top(), available.bottom() + 1 - window.height()), available.top());
  return {x, y};
}

QRect PlaceNextTo(const QRect& owner, QSize size, const QRect& available,
                  std::span<const Side> sides, QSize minimum, std::span<const QRect> others) {
  for (const Side side : sides) {
    const QRect room = Room(owner, available, side);
    if (!Holds(room, size)) continue;
    if (const std::optional<QRect> clear =
            NearestClear(PlaceInRoom(owner, size, room, side), room, others)) {
      return *clear;
    }
  }
  // Over another window of the program rather than over the owner.
  for (const Side side : sides) {
    const QRect room = Room(owner, available, side);
    if (Holds(room, size)) return PlaceInRoom(owner, size, room, side);
  }
  // No side holds it all: take the most room, keep the frame usable.
  QRect best;
  Side bestSide = sides.empty() ? Side::Right : sides.front();
  for (const Side side : sides) {
    const QRect room = Room(owner, available, side);
    if (Area(size.boundedTo(room.size())) > Area(size.boundedTo(best.size()))) {
      best = room;
      bestSide = side;
    }
  }
  QRect frame = PlaceInRoom(owner, size, best.isValid() ? best : available, bestSide);
  frame.setSize(frame.size().expandedTo(minimum.boundedTo(size)));
  frame.moveTopLeft(FitInside(frame, available));
  return frame;
}

}  // namespace quorvel
