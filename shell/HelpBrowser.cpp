// SPDX-License-Identifier: MIT
#include "HelpBrowser.h"

#include <QAccessible>

namespace quorvel {

// Turns clicks and Tab steps on links into signals and accessibility events, and never navigates
// by itself: with setOpenLinks off, a link only emits anchorClicked, and whoever listens must load
// the target. FollowLink emits the same signal, so both ways lead to the same handler.
HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
  setObjectName(QStringLiteral("HelpText"));
  setAccessibleName(tr("Help text"));
  setSearchPaths({});
  setOpenLinks(false);
  // A caret that the arrow keys move, so that a screen reader reads line by line.
  setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
}

void HelpBrowser::FollowLink(const QString& href) {
  emit anchorClicked(QUrl(href));
}

bool HelpBrowser::focusNextPrevChild(bool next) {
  const bool moved = QTextBrowser::focusNextPrevChild(next);  // Tab: the next link
  // Must follow the base call, which selects the next link; the search relies on that selection.
  ReportFocusedLink();
  return moved;
}

void HelpBrowser::ReportFocusedLink() {
  if (!QAccessible::isActive() || !hasFocus() || !textCursor().hasSelection()) return;
  QAccessibleInterface* text = QAccessible::queryAccessibleInterface(this);
  for (int i = 0; text != nullptr && i < text->childCount(); ++i) {
    QAccessibleInterface* link = text->child(i);
    if (link == nullptr || link->role() != QAccessible::Link || !link->state().focused) continue;
    QAccessibleEvent focus(link, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
    return;
  }
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
  // An empty variant means no resource, so files and relative names load nothing.
  if (name.scheme() != QLatin1String("qrc")) return {};
  return QTextBrowser::loadResource(type, name);
}

}  // namespace quorvel
