// SPDX-License-Identifier: MIT
#pragma once
// The help viewer: shows a help document compiled into the program, at one of its topics.

#include <QTextBrowser>

namespace quorvel {

class HelpWindow : public QTextBrowser {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* owner);

  /// Shows `topic` of the help file named `helpFile` (a bare name, never looked up on disk).
  /// False when the program has no document of that name.
  bool Open(const QString& helpFile, const QString& topic);

  /// The heading a topic name stands for; topics are matched without regard to case.
  [[nodiscard]] bool ShowTopic(const QString& topic);

  /// Only resources compiled into the program: a relative image or link in the document never
  /// reaches the working directory.
  QVariant loadResource(int type, const QUrl& name) override;

 private:
  QString LoadedFile;
};

}  // namespace quorvel
