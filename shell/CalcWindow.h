// SPDX-License-Identifier: MIT
#pragma once
// The calculator window: the face picture, the keypad, the close button and the display, shaped
// like the hand-held case. It owns the calculator and types every key into it: clicked keys,
// characters typed whichever control has the focus, pasted text and the commands of its
// context menu (Copy, Paste, Formula weight, Tape, Cancel calculation, Help, Close). Each
// calculation goes on the tape as it ends.

#include <QMessageBox>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Calc.h"

namespace quorvel {

class Display;
class DragBand;
class FormulaDialog;
class HelpWindow;
class TapeWindow;
class WindowTape;
struct ControlSpec;

class CalcWindow : public QWidget {
  Q_OBJECT

 public:
  explicit CalcWindow(QWidget* parent = nullptr);
  ~CalcWindow() override;

  [[nodiscard]] DragBand& Drag() const { return *DragBandFilter; }

  /// Shows `topic` of the help file `helpFile` next to the window, or tells the user why it
  /// cannot. The calculator's state is left alone.
  void ShowHelp(std::string_view helpFile, std::string_view topic);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  QWidget* MakeControl(const ControlSpec& row);
  QWidget* MakeKey(const ControlSpec& row);
  QWidget* MakeClose(const ControlSpec& row);
  QWidget* MakeDisplay(const ControlSpec& row);
  QWidget* MakePicture(const ControlSpec& row);
  void AddCommands();

  /// Types `keys` into the calculator and shows the display line; stops at a key that faults.
  /// A help request or an error is handled after the keys, never inside the key handler.
  void TypeKeys(std::string_view keys);
  /// Types `keys` in place of the answer being typed (a formula weight), and shows the line.
  void TypeAnswer(std::string_view keys);
  /// The display line after `keys`, then what they asked for: the help, an error box.
  void ShowOutcome(std::string_view keys, std::optional<FloatFault> fault);
  void ShowFloatError(FloatFault fault);
  /// Opens a message box beside the window without waiting for it (F1 in it shows the help).
  void ShowNotice(QMessageBox::Icon icon, const QString& text, const QString& details);

  // The context menu's commands.
  void CopyLine();
  void PasteLine();
  void AskFormula();
  void ShowTape();
  void CancelCalculation();
  void ShowContents();
  void CloseCalculator();

  /// Back at the main prompt (a calculation under way abandoned), starts `command` again as a
  /// correction of the record `seq`, and takes the keyboard.
  void CorrectRecord(std::int64_t seq, char command);
  /// The title names a correction under way.
  void ShowCorrection();

  /// What the help command asked for during the keys being typed.
  struct HelpRequest {
    std::string File;
    std::string Topic;
  };

  TCalcDlg Calc;
  DragBand* DragBandFilter;
  Display* Edit1 = nullptr;
  std::optional<HelpRequest> HelpAsked;
  /// A window of its own, so that it stays usable while a message box holds the calculator.
  std::unique_ptr<HelpWindow> HelpViewer;
  FormulaDialog* Formulas = nullptr;  ///< made when first asked for; keeps the session's formulas
  WindowTape* Tape;
  TapeWindow* TapeView = nullptr;  ///< made when first asked for

  /// Asks for the operator's initials where they were never asked for.
  void AskInitialsOnce();
  /// Once `dialog` is answered or closed, the calculator takes the keyboard again.
  void ReturnKeyboardAfter(const QDialog& dialog);
};

}  // namespace quorvel
