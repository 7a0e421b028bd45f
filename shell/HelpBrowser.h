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

  /// Follows the link to `href`, as a click on it does.
  void FollowLink(const QString& href);

 protected:
  bool focusNextPrevChild(bool next) override;

 private:
  /// A link taken with Tab (the selection is the link) has the focus, for assistive technology,
  /// as a link object.
  void ReportFocusedLink();
};

}  // namespace quorvel
