// SPDX-License-Identifier: MIT
#include "TextItems.h"

#include <algorithm>

namespace quorvel {
namespace {

int Length(QStringView text) {
  return static_cast<int>(text.size());
}

bool IsBlank(QChar c) {
  return c.isSpace();
}

bool IsWordStart(QStringView text, int i) {
  return !IsBlank(text[i]) && (i == 0 || IsBlank(text[i - 1]));
}

// The word around `offset` (0 <= offset < length). Each loop moves one way through the text,
// so every query ends within its length.
TextItem WordAround(QStringView text, int offset) {
  const int length = Length(text);
  int firstWord = 0;
  while (firstWord < length && IsBlank(text[firstWord])) ++firstWord;
  int start = offset;
  while (start > 0 && !IsWordStart(text, start)) --start;
  int end = offset + 1;
  if (start <= firstWord) {
    start = 0;  // the leading blanks go with the first word
    end = std::max(end, firstWord + 1);
  }
  while (end < length && !IsWordStart(text, end)) ++end;
  return {start, std::min(end, length)};
}

bool IsWholeLine(QAccessible::TextBoundaryType boundary) {
  return boundary == QAccessible::LineBoundary || boundary == QAccessible::SentenceBoundary ||
         boundary == QAccessible::ParagraphBoundary || boundary == QAccessible::NoBoundary;
}

}  // namespace

TextItem ItemAt(QStringView text, int offset, QAccessible::TextBoundaryType boundary) {
  const int length = Length(text);
  if (offset < 0) return {0, 0};
  if (offset > length) return {length, length};
  if (IsWholeLine(boundary)) return {0, length};
  if (boundary == QAccessible::CharBoundary) {
    return offset < length ? TextItem{offset, offset + 1} : TextItem{length, length};
  }
  if (length == 0) return {0, 0};
  return WordAround(text, offset < length ? offset : length - 1);
}

}  // namespace quorvel
