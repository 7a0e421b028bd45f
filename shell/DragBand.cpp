// SPDX-License-Identifier: MIT
#include "DragBand.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include "Controls.h"

namespace quorvel {

DragBand::DragBand(QWidget& window) : QObject(&window), Window(window) {
  StartSystemMove = [this] {
    QWindow* handle = Window.windowHandle();
    return handle != nullptr && handle->startSystemMove();
  };
  Window.installEventFilter(this);
}

void DragBand::Watch(QWidget& control) {
  control.installEventFilter(this);
}

bool DragBand::InBand(const QMouseEvent& press) const {
  if (press.button() != Qt::LeftButton) return false;
  // Only the height counts: map a point at the cursor's screen y into the client area.
  const int screenY = press.globalPosition().toPoint().y();
  return Window.mapFromGlobal(QPoint(0, screenY)).y() <= kDragBandBottom;
}

void DragBand::BeginDrag(QPoint globalPos) {
  if (StartSystemMove && StartSystemMove()) return;
  // No window manager move: follow the mouse until the button is released.
  FollowingMouse = true;
  GrabOffset = globalPos - Window.pos();
}

bool DragBand::eventFilter(QObject* /*watched*/, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      const auto& press = static_cast<const QMouseEvent&>(*event);
      if (!InBand(press)) return false;
      BeginDrag(press.globalPosition().toPoint());
      return true;
    }
    case QEvent::MouseMove:
      if (!FollowingMouse) return false;
      Window.move(static_cast<const QMouseEvent&>(*event).globalPosition().toPoint() - GrabOffset);
      return true;
    case QEvent::MouseButtonRelease:
      if (!FollowingMouse) return false;
      FollowingMouse = false;
      return true;
    default: return false;
  }
}

}  // namespace quorvel
