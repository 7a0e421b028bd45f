// SPDX-License-Identifier: MIT
#pragma once
// Text interfaces of our own for the display, the formula line and the help document. Qt 6.4's
// own ones hang on some word queries (a line edit's at the end of its text, or at offset 0
// before a blank), and read the help as one label; these answer every offset at once.

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QPointer>
#include <QTextDocument>
#include <vector>

#include "TextItems.h"

namespace quorvel {

class HelpBrowser;

/// The attributes of a run of text in the form the accessibility bridge reads.
[[nodiscard]] QString AttributeText(const QFont& font, const QColor& ink, const QColor& paper);

/// What the text interfaces below share: the role, the interface, and the boundary queries, all
/// answered from the one ItemAt of each.
class TextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit TextAccessible(QWidget* widget);

  void* interface_cast(QAccessible::InterfaceType type) override;
  void addSelection(int startOffset, int endOffset) override;
  [[nodiscard]] QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                                         int* startOffset, int* endOffset) const override;
  [[nodiscard]] QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                                        int* startOffset, int* endOffset) const override;
  [[nodiscard]] QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                                     int* startOffset, int* endOffset) const override;

 protected:
  /// The item of kind `boundary` at `offset`, as TextItems.h defines items.
  [[nodiscard]] virtual TextItem ItemAt(int offset,
                                        QAccessible::TextBoundaryType boundary) const = 0;
  /// `offset` moved into the text, 0 to characterCount().
  [[nodiscard]] int Clamp(int offset) const;

 private:
  [[nodiscard]] QString Answer(TextItem item, int* startOffset, int* endOffset) const;
};

/// A line edit (the display and the formula line): text of one line, announced by the line edit
/// as it changes.
class LineAccessible : public TextAccessible {
 public:
  /// `typedInto`: the line is read-only to the widget, yet typed keys change it (the display),
  /// so it reads as editable, as screen readers expect of a line whose text follows the keys.
  explicit LineAccessible(QLineEdit* line, bool typedInto = false);

  [[nodiscard]] QAccessible::State state() const override;
  [[nodiscard]] QString text(QAccessible::Text kind) const override;

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  [[nodiscard]] int selectionCount() const override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  [[nodiscard]] int cursorPosition() const override;
  void setCursorPosition(int position) override;
  [[nodiscard]] QString text(int startOffset, int endOffset) const override;
  [[nodiscard]] int characterCount() const override;
  [[nodiscard]] QRect characterRect(int offset) const override;
  [[nodiscard]] int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  [[nodiscard]] QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  [[nodiscard]] TextItem ItemAt(int offset, QAccessible::TextBoundaryType boundary) const override;
  [[nodiscard]] QLineEdit* Line() const;

  bool TypedInto;
};

/// The help document: read-only text of many paragraphs with a caret; lines are the lines as
/// laid out on the screen. Its links are its children (HelpLinks.h), after those of the widget.
class HelpBrowserAccessible : public TextAccessible {
 public:
  explicit HelpBrowserAccessible(HelpBrowser* help);
  ~HelpBrowserAccessible() override;
  HelpBrowserAccessible(const HelpBrowserAccessible&) = delete;
  HelpBrowserAccessible& operator=(const HelpBrowserAccessible&) = delete;

  [[nodiscard]] int childCount() const override;
  [[nodiscard]] QAccessibleInterface* child(int index) const override;
  [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;

  [[nodiscard]] QAccessible::State state() const override;
  [[nodiscard]] QString text(QAccessible::Text kind) const override;

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  [[nodiscard]] int selectionCount() const override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  [[nodiscard]] int cursorPosition() const override;
  void setCursorPosition(int position) override;
  [[nodiscard]] QString text(int startOffset, int endOffset) const override;
  [[nodiscard]] int characterCount() const override;
  [[nodiscard]] QRect characterRect(int offset) const override;
  [[nodiscard]] int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  [[nodiscard]] QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  [[nodiscard]] TextItem ItemAt(int offset, QAccessible::TextBoundaryType boundary) const override;
  [[nodiscard]] HelpBrowser* Help() const;
  /// The link objects of the document as it is now, made when first asked for.
  const std::vector<QAccessible::Id>& Links() const;
  void ForgetLinks() const;

  mutable std::vector<QAccessible::Id> LinkIds;
  mutable QPointer<const QTextDocument> LinksDocument;
  mutable int LinksRevision = -1;
};

}  // namespace quorvel
