// SPDX-License-Identifier: MIT
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

#include "AccessibleText.h"
#include "HelpBrowser.h"
#include "HelpLinks.h"

namespace quorvel {
namespace {

// Presents the help's document to assistive technology as text with offsets, and its links as
// child objects. Offsets are document positions from 0 to characterCount(); most calls clamp or
// reject others, then work through a QTextCursor, and only a cursor handed back with setTextCursor
// changes what the user sees. Links are built on demand and cached until the document or its
// revision changes, so each access to children goes through Links().
constexpr QChar kParagraphSeparator(0x2029);
// Frames (a table and its cells) begin and end with these marks; they read as line breaks.
constexpr QChar kFrameStart(0xfdd0);
constexpr QChar kFrameEnd(0xfdd1);

// The block that holds `offset`, whose separator (the end of a paragraph) counts as its last
// character.
QTextBlock BlockAt(const QTextDocument& document, int offset) {
  return document.findBlock(offset);
}

// The last block's separator lies outside the text that is counted: a last block at 10 with length
// 6 would end at 16, but with a count of 15 it ends at 15.
int BlockEnd(const QTextBlock& block, int count) {
  return std::min(block.position() + block.length(), count);  // the separator included
}

// The laid-out line of `block` at `offset`, the paragraph's separator with its last line.
TextItem LineAt(const QTextBlock& block, int offset, int count) {
  const QTextLayout* layout = block.layout();
  const int local = offset - block.position();
  const QTextLine line = layout != nullptr ? layout->lineForTextPosition(local) : QTextLine();
  // Without a layout, or with no line at this position, the whole paragraph stands in for the
  // line.
  if (!line.isValid()) return {block.position(), BlockEnd(block, count)};
  const int start = block.position() + line.textStart();
  // Only the last line takes in the separator, so that the lines of a paragraph cover it without a
  // gap at its end. In a block at 100, an inner line that starts at 40 with 38 characters gives
  // 140 to 178.
  const bool last = line.lineNumber() == layout->lineCount() - 1;
  return {start, last ? BlockEnd(block, count) : start + line.textLength()};
}

}  // namespace

HelpBrowserAccessible::HelpBrowserAccessible(HelpBrowser* help) : TextAccessible(help) {}

HelpBrowserAccessible::~HelpBrowserAccessible() {
  ForgetLinks();
}

void HelpBrowserAccessible::ForgetLinks() const {
  // The link objects have no QObject whose end would remove them from Qt's registry, so they are
  // deleted here by id. Pointers to them handed out earlier are dangling afterwards.
  for (const QAccessible::Id id : LinkIds) QAccessible::deleteAccessibleInterface(id);
  LinkIds.clear();
}

const std::vector<QAccessible::Id>& HelpBrowserAccessible::Links() const {
  const QTextDocument* document = Help()->document();
  // The pointer alone would miss an edit within the same document, and the revision alone a
  // different document with an equal number. Both are stored only after the rebuild.
  if (LinksDocument == document && LinksRevision == document->revision()) return LinkIds;
  ForgetLinks();
  for (const HelpLink& link : LinksOf(*document)) {
    LinkIds.push_back(
        QAccessible::registerAccessibleInterface(new HelpLinkAccessible(Help(), link)));
  }
  LinksDocument = document;
  LinksRevision = document->revision();
  return LinkIds;
}

int HelpBrowserAccessible::childCount() const {
  return QAccessibleWidget::childCount() + static_cast<int>(Links().size());
}

QAccessibleInterface* HelpBrowserAccessible::child(int index) const {
  const int widgets = QAccessibleWidget::childCount();
  // Child widgets come first and links after them: with 2 widgets, index 3 is the second link. An
  // index past the last link gives null.
  if (index < widgets) return QAccessibleWidget::child(index);
  const std::vector<QAccessible::Id>& links = Links();
  const auto link = static_cast<std::size_t>(index - widgets);
  return link < links.size() ? QAccessible::accessibleInterface(links[link]) : nullptr;
}

int HelpBrowserAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const std::vector<QAccessible::Id>& links = Links();
  for (std::size_t i = 0; i < links.size(); ++i) {
    // Compares the registered objects themselves, then adds the number of widgets, the reverse of
    // the mapping in child(). What is no link is left to the base class.
    if (QAccessible::accessibleInterface(links[i]) == child) {
      return QAccessibleWidget::childCount() + static_cast<int>(i);
    }
  }
  return QAccessibleWidget::indexOfChild(child);
}

HelpBrowser* HelpBrowserAccessible::Help() const {
  return static_cast<HelpBrowser*>(widget());
}

QAccessible::State HelpBrowserAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = true;
  state.editable = false;
  state.multiLine = true;
  state.selectableText = true;
  state.focusable = true;
  return state;
}

QString HelpBrowserAccessible::text(QAccessible::Text kind) const {
  return QAccessibleWidget::text(kind);
}

// Offsets outside the text give an empty item at the nearer end. The end itself is a valid offset:
// it has no character, but still belongs to the last line, word and paragraph.
TextItem HelpBrowserAccessible::ItemAt(int offset, QAccessible::TextBoundaryType boundary) const {
  const int count = characterCount();
  if (offset < 0) return {0, 0};
  if (offset > count) return {count, count};
  if (boundary == QAccessible::NoBoundary) return {0, count};
  if (boundary == QAccessible::CharBoundary) {
    return offset < count ? TextItem{offset, offset + 1} : TextItem{count, count};
  }
  const QTextBlock block = BlockAt(*Help()->document(), offset);
  switch (boundary) {
    case QAccessible::LineBoundary: return LineAt(block, offset, count);
    case QAccessible::WordBoundary: {
      // Words within the paragraph; its separator is a blank after its last word.
      const QString words = block.text() + QLatin1Char('\n');
      // In an inner block the added newline is kept; in the last block this leaves it out. For a
      // paragraph of 9 characters the end is 10 in the middle of the document and 9 at its end.
      const int end = BlockEnd(block, count) - block.position();
      // The qualified name reaches the free function, which this member hides. It counts from the
      // start of the paragraph, so the block's position is taken off before and added again after.
      const TextItem item =
          quorvel::ItemAt(QStringView(words).first(end), offset - block.position(), boundary);
      return {block.position() + item.Start, block.position() + item.End};
    }
    default: return {block.position(), BlockEnd(block, count)};  // sentences are paragraphs
  }
}

void HelpBrowserAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  const QTextCursor cursor = Help()->textCursor();
  *startOffset = *endOffset = 0;
  // A text cursor holds at most one selection, so only index 0 can have a range; otherwise both
  // offsets stay 0.
  if (selectionIndex != 0 || !cursor.hasSelection()) return;
  *startOffset = cursor.selectionStart();
  *endOffset = cursor.selectionEnd();
}

int HelpBrowserAccessible::selectionCount() const {
  return Help()->textCursor().hasSelection() ? 1 : 0;
}

void HelpBrowserAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex != 0) return;
  // textCursor() returns a copy, so the change shows only once it is set again. Only the marking
  // goes; the text stays.
  QTextCursor cursor = Help()->textCursor();
  cursor.clearSelection();
  Help()->setTextCursor(cursor);
}

void HelpBrowserAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex != 0) return;
  QTextCursor cursor = Help()->textCursor();
  // The anchor goes to the start offset and the caret to the end offset, so an end before the
  // start selects backwards.
  cursor.setPosition(Clamp(startOffset));
  cursor.setPosition(Clamp(endOffset), QTextCursor::KeepAnchor);
  Help()->setTextCursor(cursor);
}

int HelpBrowserAccessible::cursorPosition() const {
  return Help()->textCursor().position();
}

void HelpBrowserAccessible::setCursorPosition(int position) {
  QTextCursor cursor = Help()->textCursor();
  // Moves the anchor along with the caret, so an existing selection is dropped.
  cursor.setPosition(Clamp(position));
  Help()->setTextCursor(cursor);
}

QString HelpBrowserAccessible::text(int startOffset, int endOffset) const {
  QTextCursor cursor(Help()->document());
  cursor.setPosition(Clamp(startOffset));
  // An end before the start gives empty text rather than the range turned round.
  cursor.setPosition(std::max(Clamp(endOffset), Clamp(startOffset)), QTextCursor::KeepAnchor);
  QString selected = cursor.selectedText();
  // Each mark is replaced by exactly one character, so positions in the returned text still match
  // document offsets.
  for (const QChar mark : {kParagraphSeparator, kFrameStart, kFrameEnd}) {
    selected.replace(mark, QLatin1Char('\n'));
  }
  return selected;
}

int HelpBrowserAccessible::characterCount() const {
  // Even an empty document holds one separator, which makes its count 0.
  return std::max(Help()->document()->characterCount() - 1, 0);  // less the final separator
}

QRect HelpBrowserAccessible::characterRect(int offset) const {
  if (offset < 0 || offset >= characterCount()) return {};
  QTextCursor cursor(Help()->document());
  cursor.setPosition(offset);
  const QRect left = Help()->cursorRect(cursor);
  cursor.setPosition(offset + 1);
  const QRect right = Help()->cursorRect(cursor);
  // The width is the distance between the caret before and after the character: 30 and 38 on one
  // line give 8. At the end of a wrapped line the second caret is on the next line, where that
  // distance means nothing, so an average width is used.
  const int width = right.top() == left.top() ? std::max(right.left() - left.left(), 1)
                                              : Help()->fontMetrics().averageCharWidth();
  const QPoint topLeft = Help()->viewport()->mapToGlobal(left.topLeft());
  return {topLeft, QSize(width, left.height())};
}

int HelpBrowserAccessible::offsetAtPoint(const QPoint& point) const {
  const QPoint local = Help()->viewport()->mapFromGlobal(point);
  // cursorForPosition would give the nearest position even for a point outside, so such points are
  // turned away first.
  if (!Help()->viewport()->rect().contains(local)) return -1;
  return Help()->cursorForPosition(local).position();
}

void HelpBrowserAccessible::scrollToSubstring(int startIndex, int /*endIndex*/) {
  QTextCursor cursor(Help()->document());
  // Scrolling works by moving the caret to the start of the range, which also drops a selection.
  cursor.setPosition(Clamp(startIndex));
  Help()->setTextCursor(cursor);
  Help()->ensureCursorVisible();
}

// A run is one fragment of the document: text of one format.
QString HelpBrowserAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  const int count = characterCount();
  if (offset < 0 || offset > count) {
    *startOffset = *endOffset = -1;
    return {};
  }
  const QTextBlock block = BlockAt(*Help()->document(), offset);
  // The answer for an offset that no fragment holds, such as a paragraph's separator or an empty
  // paragraph: a run of one character in the block's own format, or an empty run at the very end.
  QTextCharFormat format = block.charFormat();
  *startOffset = offset;
  *endOffset = std::min(offset + 1, count);
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    if (!fragment.contains(offset)) continue;
    format = fragment.charFormat();
    *startOffset = fragment.position();
    *endOffset = fragment.position() + fragment.length();
  }
  QFont font = Help()->font();
  // Properties set in the fragment win; the rest, such as a family it does not name, come from the
  // widget's font.
  font = format.font().resolve(font);
  const QPalette& colours = Help()->palette();
  const QColor ink = format.hasProperty(QTextFormat::ForegroundBrush)
                         ? format.foreground().color()
                         : colours.color(QPalette::Text);
  return AttributeText(font, ink, colours.color(QPalette::Base));
}

}  // namespace quorvel
