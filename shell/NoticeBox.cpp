// SPDX-License-Identifier: MIT
#include "NoticeBox.h"

#include <QGuiApplication>
#include <QShortcut>

#include "BesideOwner.h"

namespace quorvel {

// Builds a message box that turns the help key into HelpWanted, leaving the answer to whoever
// connects to it, and has Placer position the box on show, once the base class has handled the
// event.
NoticeBox::NoticeBox(QMessageBox::Icon icon, const QString& text, QWidget* owner)
    : QMessageBox(icon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok, owner),
      Placer(new BesideOwner(*this, owner, kBelowFirst)) {
  setObjectName(QStringLiteral("NoticeBox"));
  connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
          &NoticeBox::HelpWanted);
}

void NoticeBox::showEvent(QShowEvent* event) {
  QMessageBox::showEvent(event);  // settles the box's size
  Placer->Place();
}

}  // namespace quorvel
