// SPDX-License-Identifier: MIT
#include "BesideOwner.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace quorvel {

void MoveBesideOwner(QWidget& box, std::span<const Side> sides) {
  const QWidget* owner = box.parentWidget();
  if (owner == nullptr) return;
  // Before the window manager has framed it, the frame is the platform window's margins.
  const QMargins frame =
      box.windowHandle() != nullptr ? box.windowHandle()->frameMargins() : QMargins();
  const QSize size = box.frameSize().expandedTo(
      box.size() + QSize(frame.left() + frame.right(), frame.top() + frame.bottom()));
  box.move(
      PlaceNextTo(owner->frameGeometry(), size, owner->screen()->availableGeometry(), sides, size)
          .topLeft());
}

void FitBesideOwner(QWidget& window, const QWidget& owner, QSize preferred, QSize smallest,
                    std::span<const Side> sides) {
  (void)window.winId();  // the platform window knows its frame (where it can before a show)
  const QMargins frame = window.windowHandle()->frameMargins();
  const QSize margins(frame.left() + frame.right(), frame.top() + frame.bottom());
  const QRect placed = PlaceNextTo(owner.frameGeometry(), preferred + margins,
                                   owner.screen()->availableGeometry(), sides, smallest + margins);
  window.resize(placed.size() - margins);
  window.move(placed.topLeft());
}

}  // namespace quorvel
