// SPDX-License-Identifier: MIT
#pragma once
// The help window "Quorvel Help": a help document compiled into the program, shown at one of
// its topics next to the calculator. Its contents list links to the sections, its text can be
// walked with the keyboard caret (as screen readers read it), and Esc or Ctrl+W close it.

#include <QPointer>
#include <QWidget>

class QTextBlock;
class QTextDocument;

namespace quorvel {

class BesideOwner;
class HelpBrowser;

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  /// A window of its own (no child of `owner`, so that a box which holds the owner leaves it
  /// usable), placed next to `owner`; the owner closes it.
  explicit HelpWindow(QWidget* owner);

  /// Shows `topic` of the help file named `helpFile` (a bare name, never looked up on disk).
  /// False when the program has no document of that name.
  bool Open(const QString& helpFile, const QString& topic);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  /// Puts the caret on the heading a topic name stands for (matched without regard to case).
  bool ShowTopic(const QString& topic);
  /// Scrolls `block` to the top of the view and puts the caret at its start.
  void ShowBlock(const QTextBlock& block);
  /// Makes each entry of the contents list a link to the section it names.
  void LinkContents(QTextDocument& document) const;
  /// Follows a link of the document: "#section-name" goes to that section.
  void FollowLink(const QUrl& link);

  QPointer<QWidget> Owner;
  HelpBrowser* Text;
  BesideOwner* Placer;
  QString LoadedFile;
  QPointer<QWidget> Returning;  ///< the window the keyboard goes back to on closing
};

}  // namespace quorvel
