// SPDX-License-Identifier: MIT
#include <QLineEdit>
#include <algorithm>

#include "AccessibleText.h"
#include "Announce.h"

namespace quorvel {

// Presents a line edit to assistive technology as one run of text, answering each query from the
// widget itself and keeping no copy that could go stale. Offsets that move the caret or the
// selection pass through Clamp first. A line with `typedInto` set is reported as editable even if
// the widget is read-only.
LineAccessible::LineAccessible(QLineEdit* line, bool typedInto)
    : TextAccessible(line), TypedInto(typedInto) {}

QLineEdit* LineAccessible::Line() const {
  return static_cast<QLineEdit*>(widget());
}

TextItem LineAccessible::ItemAt(int offset, QAccessible::TextBoundaryType boundary) const {
  return quorvel::ItemAt(Line()->text(), offset, boundary);
}

QAccessible::State LineAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  const bool editable = TypedInto || !Line()->isReadOnly();
  state.readOnly = !editable;
  state.editable = editable;
  state.selectableText = true;
  state.focusable = true;
  return state;
}

QString LineAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) return Line()->text();
  // Null and empty differ here: a null description falls back to the base class, an empty one that
  // is not null is returned as it is.
  if (kind == QAccessible::Description && !DescribedAloud(*Line()).isNull()) {
    return DescribedAloud(*Line());
  }
  return QAccessibleWidget::text(kind);
}

void LineAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  // A line has one selection at most, so index 0 is the only valid one; otherwise both offsets
  // stay 0.
  if (selectionIndex != 0 || !Line()->hasSelectedText()) return;
  *startOffset = Line()->selectionStart();
  *endOffset = Line()->selectionEnd();
}

int LineAccessible::selectionCount() const {
  return Line()->hasSelectedText() ? 1 : 0;
}

void LineAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) Line()->deselect();
}

void LineAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex != 0) return;
  const int start = Clamp(startOffset);
  // QLineEdit wants a start and a length, and the length may be negative: offsets 5 and 2 become
  // start 5, length -3, which leaves the caret at 2.
  Line()->setSelection(start, Clamp(endOffset) - start);
}

int LineAccessible::cursorPosition() const {
  return Line()->cursorPosition();
}

void LineAccessible::setCursorPosition(int position) {
  Line()->setCursorPosition(Clamp(position));
}

QString LineAccessible::text(int startOffset, int endOffset) const {
  const int start = Clamp(startOffset);
  // For offsets in reverse order the length would be negative, which mid() takes as "up to the
  // end"; the lower limit of 0 gives an empty text instead.
  return Line()->text().mid(start, std::max(Clamp(endOffset) - start, 0));
}

int LineAccessible::characterCount() const {
  return static_cast<int>(Line()->text().size());
}

QRect LineAccessible::characterRect(int offset) const {
  const QString line = Line()->text();
  if (offset < 0 || offset >= line.size()) return {};
  // The caret's place anchors the text, however far the line is scrolled.
  const QFontMetrics metrics = Line()->fontMetrics();
  const QRect caret = Line()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  // With the caret at x 50 and 30 pixels of text before it, the text begins at 20, and a character
  // with 12 pixels before it at 32. In a scrolled line the origin may be negative.
  const int origin =
      caret.center().x() - metrics.horizontalAdvance(line.left(Line()->cursorPosition()));
  const int left = origin + metrics.horizontalAdvance(line.left(offset));
  const QRect local(left, caret.top(), metrics.horizontalAdvance(line.at(offset)), caret.height());
  return {Line()->mapToGlobal(local.topLeft()), local.size()};
}

int LineAccessible::offsetAtPoint(const QPoint& point) const {
  const QPoint local = Line()->mapFromGlobal(point);
  if (!Line()->rect().contains(local)) return -1;
  return Line()->cursorPositionAt(local);
}

void LineAccessible::scrollToSubstring(int startIndex, int /*endIndex*/) {
  // The line scrolls to keep its caret in view, so the caret has to move too.
  Line()->setCursorPosition(Clamp(startIndex));
}

// One run covers the whole line: it has one font and one colour.
QString LineAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  const int length = characterCount();
  // An offset equal to the length is accepted, so that a caret behind the last character still
  // gets the line's attributes.
  if (offset < 0 || offset > length) {
    *startOffset = *endOffset = -1;
    return {};
  }
  *startOffset = 0;
  *endOffset = length;
  const QPalette& colours = Line()->palette();
  return AttributeText(Line()->font(), colours.color(QPalette::Text),
                       colours.color(QPalette::Base));
}

}  // namespace quorvel
