// SPDX-License-Identifier: MIT
#pragma once
// The "Formula weight" dialog: a line for a chemical formula, its weight and composition (or
// why the text is no formula) as the user types, and "Type it", which hands the weight to the
// calculator. It stands below or beside the calculator, never over its display. Up and Down in
// the line bring back the formulas typed before in the session, as in a shell.

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;

namespace quorvel {

class BesideOwner;

class FormulaDialog : public QDialog {
  Q_OBJECT

 public:
  /// A dialog of its own, kept next to `owner` and closed with it.
  explicit FormulaDialog(QWidget* owner);

  /// Shows the dialog with the keyboard focus and the last formula selected, so that typing
  /// replaces it; an open dialog just comes to the front as it is.
  void Ask();

 signals:
  /// "Type it" was chosen for a formula of this weight ("249.677").
  void WeightChosen(const QString& weight);
  /// F1: the user asks for the help on formulas.
  void HelpWanted();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Weigh();
  void Announce();
  void TypeIt();
  void Remember(const QString& formula);
  /// Steps `older` formulas back in the history (forward where negative), down to the text the
  /// user was typing.
  void Recall(int older);

  QLineEdit* Line;
  QLabel* Said;
  QTableWidget* Table;
  QPushButton* TypeButton;
  QTimer* Pause;
  BesideOwner* Placer;
  QString Weight;      ///< of the formula in the line, empty while it is none
  QString Spoken;      ///< what a screen reader is to say once typing pauses
  QStringList Recent;  ///< the formulas typed into the calculator, the last first
  int Recalled = -1;   ///< the entry of Recent in the line, or -1 for the user's own text
  QString Draft;       ///< the user's own text while an entry of Recent is in the line
};

}  // namespace quorvel
