// SPDX-License-Identifier: MIT
#pragma once
// The help window's document: read-only text with links and a keyboard caret, which loads only
// resources compiled into the program.

#include <QTextBrowser>

namespace quorvel {

class HelpBrowser : public QTextBrowser {
  Q_OBJECT

 public:
  explicit HelpBrowser(QWidget* parent);

  /// Resources compiled into the program only: a relative image or link in the document never
  /// reaches the working directory.
  QVariant loadResource(int type, const QUrl& name) override;
};

}  // namespace quorvel
