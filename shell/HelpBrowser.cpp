// SPDX-License-Identifier: MIT
#include "HelpBrowser.h"

namespace quorvel {

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
  setObjectName(QStringLiteral("HelpText"));
  setAccessibleName(tr("Help text"));
  setSearchPaths({});
  setOpenLinks(false);
  // A caret that the arrow keys move, so that a screen reader reads line by line.
  setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
  if (name.scheme() != QLatin1String("qrc")) return {};
  return QTextBrowser::loadResource(type, name);
}

}  // namespace quorvel
