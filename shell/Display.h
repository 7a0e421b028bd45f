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

  /// How a change reaches assistive technology, as from any text field: an edit as the
  /// smallest difference (the characters typed at the end, or the one erased), a new line (after
  /// Enter or Esc) as the whole line replaced.
  enum class Change : unsigned char { Edit, NewLine };

  /// Shows `line`; a line equal to the one shown changes nothing (and announces nothing).
  void ShowLine(const QString& line, Change change);

  /// What Copy puts on the clipboard: the selection, else the whole line, without the blank
  /// that stands for a positive sign. A selection also goes as that to the X primary selection
  /// (pasted with the middle button).
  [[nodiscard]] QString CopiedText() const;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void OfferSelection() const;
};

}  // namespace quorvel
