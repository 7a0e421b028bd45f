// SPDX-License-Identifier: MIT
#include "HelpLinks.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>
#include <QWindow>

#include "HelpBrowser.h"

namespace quorvel {

// Finds the document's links as ranges of characters and wraps each in an accessible object that
// looks up its words, place and focus from the live browser whenever asked. The ranges are plain
// numbers that do not follow edits, so the objects must be made again when the document changes.
// The browser is held by a weak pointer: once it is gone, an object reports itself invalid and its
// queries give empty answers.
std::vector<HelpLink> LinksOf(const QTextDocument& document) {
  std::vector<HelpLink> links;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      if (!format.isAnchor() || format.anchorHref().isEmpty()) continue;
      const int start = fragment.position();
      const int end = start + fragment.length();
      // A link partly in bold arrives as two fragments: 10 to 14 and 14 to 19 with the same target
      // become 10 to 19. Across paragraphs the separator lies between them, so a link there is
      // listed once for each paragraph.
      if (!links.empty() && links.back().End == start && links.back().Href == format.anchorHref()) {
        links.back().End = end;  // one link in several formats
      } else {
        links.push_back({start, end, format.anchorHref()});
      }
    }
  }
  return links;
}

HelpLinkAccessible::HelpLinkAccessible(HelpBrowser* help, HelpLink link)
    : Help(help), Target(std::move(link)) {}

bool HelpLinkAccessible::isValid() const {
  return Help != nullptr;
}

QObject* HelpLinkAccessible::object() const {
  // A link is only a range of text with no QObject of its own, so its validity hangs on the
  // browser.
  return nullptr;
}

QWindow* HelpLinkAccessible::window() const {
  return Help != nullptr ? Help->window()->windowHandle() : nullptr;
}

QAccessibleInterface* HelpLinkAccessible::parent() const {
  return QAccessible::queryAccessibleInterface(Help.data());
}

QAccessibleInterface* HelpLinkAccessible::child(int /*index*/) const {
  return nullptr;
}

int HelpLinkAccessible::childCount() const {
  return 0;
}

int HelpLinkAccessible::indexOfChild(const QAccessibleInterface* /*child*/) const {
  return -1;
}

QAccessibleInterface* HelpLinkAccessible::childAt(int /*x*/, int /*y*/) const {
  return nullptr;
}

QString HelpLinkAccessible::text(QAccessible::Text kind) const {
  if (Help == nullptr) return {};
  if (kind == QAccessible::Value) return Target.Href;
  if (kind != QAccessible::Name) return {};
  QTextCursor words(Help->document());
  words.setPosition(Target.Start);
  words.setPosition(Target.End, QTextCursor::KeepAnchor);
  return words.selectedText();
}

void HelpLinkAccessible::setText(QAccessible::Text /*kind*/, const QString& /*text*/) {}

// From the start of its first character to the end of its last, on screen.
QRect HelpLinkAccessible::rect() const {
  if (Help == nullptr) return {};
  QTextCursor at(Help->document());
  at.setPosition(Target.Start);
  QRect area = Help->cursorRect(at);
  at.setPosition(Target.End);
  // For a link that wraps, the two caret rectangles lie on different lines, and the result is the
  // box around both. It is in viewport coordinates until mapped to the screen.
  area = area.united(Help->cursorRect(at));
  return {Help->viewport()->mapToGlobal(area.topLeft()), area.size()};
}

QAccessible::Role HelpLinkAccessible::role() const {
  return QAccessible::Link;
}

QAccessible::State HelpLinkAccessible::state() const {
  QAccessible::State state;
  state.focusable = true;
  state.linked = true;
  if (Help == nullptr) {
    state.invalid = true;
    return state;
  }
  const QTextCursor cursor = Help->textCursor();
  // Tab selects exactly the link's characters, so an equal selection in a focused browser marks
  // this link as the focused one; HelpBrowser::ReportFocusedLink searches for this state.
  state.focused = Help->hasFocus() && cursor.selectionStart() == Target.Start &&
                  cursor.selectionEnd() == Target.End;
  state.invisible = !Help->isVisible();
  return state;
}

void* HelpLinkAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast is needed for the right address, since the action interface is a second base class.
  if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
  return nullptr;
}

QStringList HelpLinkAccessible::actionNames() const {
  return {pressAction()};
}

void HelpLinkAccessible::doAction(const QString& actionName) {
  // Goes through the browser's own signal, so the action ends where a click does; other action
  // names do nothing.
  if (Help != nullptr && actionName == pressAction()) Help->FollowLink(Target.Href);
}

QStringList HelpLinkAccessible::keyBindingsForAction(const QString& /*actionName*/) const {
  return {};
}

}  // namespace quorvel
