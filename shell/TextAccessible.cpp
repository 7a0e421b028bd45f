// SPDX-License-Identifier: MIT
#include <algorithm>

#include "AccessibleText.h"

namespace quorvel {

// Holds what accessible text widgets share: attribute strings, offset clamping and the queries for
// the item before, at or after an offset. A query gets a TextItem from the derived class's ItemAt,
// directly or by stepping from a neighbour, and Answer then reports its bounds and fetches the
// text between them.
QString AttributeText(const QFont& font, const QColor& ink, const QColor& paper) {
  // QFontInfo describes the font really used for drawing, which can differ from the one requested.
  const QFontInfo shown(font);
  QString attributes =
      QStringLiteral("font-family:%1;font-size:%2pt;").arg(shown.family()).arg(shown.pointSize());
  if (shown.bold()) attributes += QStringLiteral("font-weight:bold;");
  if (shown.italic()) attributes += QStringLiteral("font-style:italic;");
  if (font.underline()) attributes += QStringLiteral("text-underline-type:single;");
  const auto rgb = [](const QColor& c) {
    return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
  };
  return attributes + QStringLiteral("color:%1;background-color:%2;").arg(rgb(ink), rgb(paper));
}

TextAccessible::TextAccessible(QWidget* widget)
    : QAccessibleWidget(widget, QAccessible::EditableText) {}

void* TextAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast matters because the result travels as void*: the interface is a separate base, so its
  // address can differ from that of the object.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

int TextAccessible::Clamp(int offset) const {
  return std::clamp(offset, 0, characterCount());
}

void TextAccessible::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

QString TextAccessible::Answer(TextItem item, int* startOffset, int* endOffset) const {
  *startOffset = item.Start;
  *endOffset = item.End;
  // The text interface's text(start, end), as each reads it (the name alone is ambiguous here).
  const QAccessibleTextInterface& textOf = *this;
  return textOf.text(item.Start, item.End);
}

QString TextAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                                         int* startOffset, int* endOffset) const {
  const auto at = [&](int o) { return ItemAt(o, boundary); };
  // For words in "ab cd", offset 3 lies in [3, 5), so ItemBefore asks again at offset 2 and gets
  // [0, 3), the blank included.
  return Answer(ItemBefore(at, offset, characterCount()), startOffset, endOffset);
}

QString TextAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                                        int* startOffset, int* endOffset) const {
  const auto at = [&](int o) { return ItemAt(o, boundary); };
  return Answer(ItemAfter(at, offset, characterCount()), startOffset, endOffset);
}

QString TextAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                                     int* startOffset, int* endOffset) const {
  return Answer(ItemAt(offset, boundary), startOffset, endOffset);
}

}  // namespace quorvel
