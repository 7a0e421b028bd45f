// SPDX-License-Identifier: MIT
#include "KeyButton.h"

#include <qdrawutil.h>

#include <QPainter>

namespace quorvel {

// Draws a push button by hand from palette colours, in one of two styles fixed by the face given
// at construction. Pointer entry and exit only set Hovered and request a repaint; the flat painter
// alone reads that flag, while the pressed state comes from the base class at paint time.
KeyButton::KeyButton(Face face, QWidget* parent) : QAbstractButton(parent), FaceStyle(face) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_Hover, face == Face::Flat);
}

void KeyButton::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (FaceStyle == Face::Flat) {
    PaintFlat(painter);
  } else {
    PaintRaised(painter);
  }
}

void KeyButton::PaintRaised(QPainter& painter) {
  const bool down = isDown();
  const QBrush faceBrush = palette().button();
  // A null brush makes qDrawWinButton draw just the bevel, so what lies behind the button shows
  // through its middle.
  const QBrush* fill = FaceStyle == Face::RaisedTransparent ? nullptr : &faceBrush;
  qDrawWinButton(&painter, rect(), palette(), down, fill);
  // A pressed face moves its caption one pixel down and right, as the bevel sinks.
  const QRect captionRect = down ? rect().translated(1, 1) : rect();
  painter.setPen(palette().color(QPalette::ButtonText));
  painter.drawText(captionRect, Qt::AlignCenter, text());
}

void KeyButton::PaintFlat(QPainter& painter) {
  painter.fillRect(rect(), palette().button());
  if (isDown() || Hovered) {
    qDrawShadePanel(&painter, rect(), palette(), isDown(), 1);
  }
}

void KeyButton::enterEvent(QEnterEvent* event) {
  Hovered = true;
  update();
  QAbstractButton::enterEvent(event);
}

void KeyButton::leaveEvent(QEvent* event) {
  Hovered = false;
  update();
  QAbstractButton::leaveEvent(event);
}

}  // namespace quorvel
