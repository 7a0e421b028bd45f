// SPDX-License-Identifier: MIT
#pragma once
// The display line: read-only, selectable and copyable, and the window's keyboard focus. A typed
// character is never swallowed here: it goes on to the window, which types it into the
// calculator; only moving the caret and selecting stay with the display.

#include <QLineEdit>

namespace quorvel {

class Display : public QLineEdit {
  Q_OBJECT

 public:
  explicit Display(QWidget* parent);

  /// Shows `line`; a line equal to the one shown changes nothing (and announces nothing).
  void ShowLine(const QString& line);

  /// What Copy puts on the clipboard: the selection, else the whole line, without the blank
  /// that stands for a positive sign.
  [[nodiscard]] QString CopiedText() const;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace quorvel
