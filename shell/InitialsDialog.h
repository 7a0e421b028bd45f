// SPDX-License-Identifier: MIT
#pragma once
// Asks for the operator's initials, which go into every record of the tape; asked once at the
// first start (optional: Skip gives none), and again from the tape window. No modal box: the
// calculator stays usable beside it.

#include <QDialog>

class QLineEdit;

namespace quorvel {

class BesideOwner;
class WindowTape;

class InitialsDialog : public QDialog {
  Q_OBJECT

 public:
  InitialsDialog(QWidget* owner, WindowTape& tape);
  /// Shows it with the initials kept so far.
  void Ask();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  WindowTape& Tape;
  BesideOwner* Placer;
  QLineEdit* Line;
};

}  // namespace quorvel
