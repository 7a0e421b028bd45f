// SPDX-License-Identifier: MIT
#pragma once
// Character, word and line items of a one-line text, as assistive technology asks for them.
// Every offset from 0 to the text's length answers, at once.

#include <QAccessible>
#include <QStringView>

namespace quorvel {

/// A range of offsets [Start, End); empty where there is no such item.
struct TextItem {
  int Start = 0;
  int End = 0;
  friend bool operator==(const TextItem&, const TextItem&) = default;
};

/// The item of kind `boundary` at `offset`. A word is a run of non-blanks with the blanks after
/// it; the line's leading blanks belong to its first word. At the end of the text (offset equal
/// to its length) the word and the line are the last ones, the character is empty. An offset
/// outside the text gives an empty item at the nearer end.
[[nodiscard]] TextItem ItemAt(QStringView text, int offset, QAccessible::TextBoundaryType boundary);

/// The item before the one that `at(offset)` gives in a text `length` long, or an empty item
/// at 0.
template <class At>
[[nodiscard]] TextItem ItemBefore(At&& at, int offset, int length) {
  if (offset < 0 || offset > length) return {0, 0};
  const TextItem here = at(offset);
  return here.Start == 0 ? TextItem{0, 0} : at(here.Start - 1);
}

/// The item after the one that `at(offset)` gives in a text `length` long, or an empty item at
/// the end.
template <class At>
[[nodiscard]] TextItem ItemAfter(At&& at, int offset, int length) {
  if (offset < 0 || offset > length) return {length, length};
  const TextItem here = at(offset);
  return here.End >= length ? TextItem{length, length} : at(here.End);
}

}  // namespace quorvel
