// SPDX-License-Identifier: MIT
#include "Display.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include "TypedKeys.h"

namespace quorvel {

Display::Display(QWidget* parent) : QLineEdit(parent) {
  setReadOnly(true);
  setFocusPolicy(Qt::ClickFocus);  // no tab stop; the window hands it the focus
  setContextMenuPolicy(Qt::ActionsContextMenu);
  setBackgroundRole(QPalette::Button);
  QPalette shade = palette();
  shade.setBrush(QPalette::Base, shade.button());
  setPalette(shade);
  connect(this, &QLineEdit::selectionChanged, this, &Display::OfferSelection);
}

// Edits go through the line edit's own editing, which announces just what changed; its undo
// history (never offered: the line is read-only) is cleared by the next whole line.
void Display::ShowLine(const QString& line, Change change) {
  const QString shown = text();
  if (line == shown) return;
  if (change == Change::Edit && line.startsWith(shown)) {
    end(false);
    insert(line.mid(shown.size()));
  } else if (change == Change::Edit && shown.startsWith(line)) {
    end(false);
    for (qsizetype erased = shown.size() - line.size(); erased > 0; --erased) backspace();
  } else {
    setText(line);
  }
}

QString Display::CopiedText() const {
  QString copied = hasSelectedText() ? selectedText() : text();
  if (copied.startsWith(QLatin1Char(' '))) copied.remove(0, 1);
  return copied;
}

bool Display::event(QEvent* event) {
  // The line edit claims its editing keys before shortcuts see them; the window's own commands
  // (Copy, Paste, Cancel, Help, Close) come first here.
  if (event->type() == QEvent::ShortcutOverride) return QWidget::event(event);
  return QLineEdit::event(event);
}

void Display::keyPressEvent(QKeyEvent* event) {
  if (!TypedCaptions(*event).empty() && !event->matches(QKeySequence::SelectAll)) {
    event->ignore();  // the window types it into the calculator
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void Display::mouseDoubleClickEvent(QMouseEvent* event) {
  QLineEdit::mouseDoubleClickEvent(event);
  selectAll();  // the whole line, not the word under the pointer
  OfferSelection();
}

void Display::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);  // offers the selection as it stands
  OfferSelection();
}

void Display::OfferSelection() const {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard->supportsSelection() && hasSelectedText()) {
    clipboard->setText(CopiedText(), QClipboard::Selection);
  }
}

}  // namespace quorvel
