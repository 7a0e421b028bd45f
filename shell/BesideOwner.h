// SPDX-License-Identifier: MIT
#pragma once
// Keeps a window of its own (the help, a dialog, a message box) next to the window that owns
// it, so that the calculator's display stays in view: placed by frame geometry, the frame that
// the window manager draws included, and clear of the program's other windows where there is
// room. A window manager frames a window only once it is shown, so the place is corrected once
// the real frame is known; until then the frame of another window of the program stands in.

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <array>

#include "Placement.h"

class QWidget;

namespace quorvel {

/// Below first: the help window opens to the right, so the two can stand side by side.
inline constexpr std::array<Side, 4> kBelowFirst = {Side::Below, Side::Right, Side::Left,
                                                    Side::Above};

class BesideOwner : public QObject {
  Q_OBJECT

 public:
  struct Sizes {
    QSize Preferred;  ///< the size wanted inside the frame; empty: the window's own, kept
    QSize Smallest;   ///< the least it may shrink to where there is no room
  };

  /// Places `window` (a top-level widget, which owns this object) next to `owner` on the first
  /// of `sides` with room, each time Place() is called and once more when its frame is known.
  /// Without an owner it leaves the window where it is.
  BesideOwner(QWidget& window, const QWidget* owner, std::span<const Side> sides, Sizes sizes = {});

  /// Puts the window in place: call when it is about to be shown, at its final size.
  void Place();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& Window;
  QPointer<const QWidget> Owner;
  std::span<const Side> Sides;
  Sizes Wanted;
  QMargins PlacedWith;    ///< the frame margins the last placement counted on
  bool Settling = false;  ///< placed with a stand-in frame, its own not yet known
};

}  // namespace quorvel
