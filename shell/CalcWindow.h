// SPDX-License-Identifier: MIT
#pragma once
// The calculator window: the face picture, the keypad, the close button and the display, shaped
// like the hand-held case. It owns the calculator and feeds it every key.

#include <QWidget>
#include <string_view>

#include "Calc.h"

class QLineEdit;

namespace quorvel {

class DragBand;
class HelpWindow;
struct ControlSpec;

class CalcWindow : public QWidget {
  Q_OBJECT

 public:
  explicit CalcWindow(QWidget* parent = nullptr);
  ~CalcWindow() override;

  /// One key into the calculator: the new display line, or the error box for a faulting key.
  void FeedKey(std::string_view caption);

  [[nodiscard]] DragBand& Drag() const { return *DragBandFilter; }
  /// The help viewer; null until help is first asked for.
  [[nodiscard]] HelpWindow* Help() const { return HelpViewer; }
  [[nodiscard]] const TCalcDlg& Calculator() const { return Calc; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();
  QWidget* MakeControl(const ControlSpec& row);
  QWidget* MakeKey(const ControlSpec& row);
  QWidget* MakeClose(const ControlSpec& row);
  QWidget* MakeDisplay(const ControlSpec& row);
  QWidget* MakePicture(const ControlSpec& row);
  void ShowDisplay();
  void ShowFloatError(FloatFault fault);
  void ShowHelp(std::string_view helpFile, std::string_view topic);

  TCalcDlg Calc;
  DragBand* DragBandFilter;
  QLineEdit* Edit1 = nullptr;
  HelpWindow* HelpViewer = nullptr;
};

}  // namespace quorvel
