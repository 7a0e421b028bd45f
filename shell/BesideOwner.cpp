// SPDX-License-Identifier: MIT
#include "BesideOwner.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace quorvel {
namespace {

// As the platform knows them (the two geometries of the widget may be apart while it changes).
QMargins MarginsOf(const QWidget& window) {
  const QWindow* platform = window.windowHandle();
  return platform != nullptr ? platform->frameMargins() : QMargins();
}

// The window with its frame, as the platform knows it now.
QRect FramedGeometry(const QWidget& window) {
  const QWindow* platform = window.windowHandle();
  return platform != nullptr ? platform->frameGeometry() : window.frameGeometry();
}

// The program's windows that are up, not menus or tool tips.
std::vector<const QWidget*> ShownWindows() {
  std::vector<const QWidget*> shown;
  for (const QWidget* widget : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = widget->windowType();
    if (widget->isVisible() && (type == Qt::Window || type == Qt::Dialog)) shown.push_back(widget);
  }
  return shown;
}

// The window's own frame once the window manager has drawn it; until then the largest frame
// of the program's other windows, as the one window manager frames them alike.
QMargins FrameOf(const QWidget& window) {
  QMargins frame = MarginsOf(window);
  if (!frame.isNull()) return frame;
  for (const QWidget* other : ShownWindows()) {
    const QMargins margins = MarginsOf(*other);
    frame = QMargins(std::max(frame.left(), margins.left()), std::max(frame.top(), margins.top()),
                     std::max(frame.right(), margins.right()),
                     std::max(frame.bottom(), margins.bottom()));
  }
  return frame;
}

}  // namespace

BesideOwner::BesideOwner(QWidget& window, const QWidget* owner, std::span<const Side> sides,
                         Sizes sizes)
    : QObject(&window), Window(window), Owner(owner), Sides(sides), Wanted(sizes) {
  // Never placed by Qt (a dialog would be centred over its parent, by its frame position).
  Window.setAttribute(Qt::WA_Moved);
  Window.installEventFilter(this);
}

void BesideOwner::Place() {
  if (Owner == nullptr) return;
  (void)Window.winId();  // some platforms know the frame before the window is shown
  const QMargins frame = FrameOf(Window);
  const QSize margins(frame.left() + frame.right(), frame.top() + frame.bottom());
  const bool keepsSize = Wanted.Preferred.isEmpty();
  const QSize size = keepsSize ? Window.size() : Wanted.Preferred;
  std::vector<QRect> others;
  for (const QWidget* other : ShownWindows()) {
    if (other != &Window && other != Owner) others.push_back(FramedGeometry(*other));
  }
  const QRect placed =
      PlaceNextTo(FramedGeometry(*Owner), size + margins, Owner->screen()->availableGeometry(),
                  Sides, (keepsSize ? size : Wanted.Smallest) + margins, others);
  const QRect inside(placed.topLeft() + QPoint(frame.left(), frame.top()),
                     keepsSize ? size : placed.size() - margins);
  // Placed by its inside, around which the window manager draws the frame (a frame position
  // would count a frame that Qt has come to know twice).
  Window.setGeometry(inside);
  PlacedWith = frame;
  Settling = MarginsOf(Window).isNull();  // placed with a frame that stood in for its own
}

// Once framed, the window moves again if its real frame is not the one it was placed with.
bool BesideOwner::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &Window || !Settling) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    // Painted or active: mapped, with the frame finished (while the window manager reparents
    // it, the platform may see a frame of any size).
    case QEvent::Paint:
    case QEvent::WindowActivate: {
      const QMargins frame = MarginsOf(Window);
      if (frame.isNull()) break;  // not framed yet, or never (no window manager)
      Settling = false;
      if (frame != PlacedWith) Place();
      break;
    }
    case QEvent::Hide: Settling = false; break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace quorvel
