// SPDX-License-Identifier: MIT
#include "NoticeBox.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <array>

#include "Placement.h"

namespace quorvel {
namespace {

constexpr std::array<Side, 4> kNoticeSides = {Side::Below, Side::Right, Side::Left, Side::Above};

}  // namespace

NoticeBox::NoticeBox(QMessageBox::Icon icon, const QString& text, QWidget* owner)
    : QMessageBox(icon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok, owner) {
  setObjectName(QStringLiteral("NoticeBox"));
}

void NoticeBox::showEvent(QShowEvent* event) {
  QMessageBox::showEvent(event);  // settles the box's size
  const QWidget* owner = parentWidget();
  if (owner == nullptr) return;
  const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
  const QSize size = frameSize().expandedTo(
      this->size() + QSize(frame.left() + frame.right(), frame.top() + frame.bottom()));
  move(PlaceNextTo(owner->frameGeometry(), size, owner->screen()->availableGeometry(), kNoticeSides,
                   size)
           .topLeft());
}

}  // namespace quorvel
