// SPDX-License-Identifier: MIT
#pragma once
// A speed button: never takes the keyboard focus, draws a classic raised face (or, flat, only
// its face colour with a frame under the mouse), and may leave its face see-through.

#include <QAbstractButton>

namespace quorvel {

class KeyButton : public QAbstractButton {
  Q_OBJECT

 public:
  enum class Face : unsigned char { Raised, RaisedTransparent, Flat };

  KeyButton(Face face, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void PaintRaised(QPainter& painter);
  void PaintFlat(QPainter& painter);

  Face FaceStyle;
  bool Hovered = false;
};

}  // namespace quorvel
