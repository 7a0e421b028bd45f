// SPDX-License-Identifier: MIT
#pragma once
// The calculator's message box: titled with the program's name, with one OK button, and shown
// below the calculator (beside it where there is no room below), so that the display stays in
// view while the box is up. F1 in it asks for the help.

#include <QMessageBox>

namespace quorvel {

class BesideOwner;

class NoticeBox : public QMessageBox {
  Q_OBJECT

 public:
  NoticeBox(QMessageBox::Icon icon, const QString& text, QWidget* owner);

 signals:
  void HelpWanted();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  BesideOwner* Placer;
};

}  // namespace quorvel
