// SPDX-License-Identifier: MIT
#include "HelpWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>
#include <array>
#include <string_view>

#include "BesideOwner.h"
#include "Calc.h"
#include "HelpBrowser.h"
#include "HelpFaces.h"
#include "HelpTables.h"

namespace quorvel {
namespace {

struct HelpDocument {
  std::string_view FileName;  ///< the name the calculator asks for
  const char* Resource;       ///< the Markdown document compiled into the program
};

constexpr std::array<HelpDocument, 1> kHelpDocuments = {{
    {kHelpFile, ":/quorvel/help.md"},
}};

constexpr QSize kPreferredSize(560, 480);
constexpr QSize kSmallestSize(320, 200);
// Beside the calculator first, so that both stay in view side by side.
constexpr std::array<Side, 4> kHelpSides = {Side::Right, Side::Left, Side::Below, Side::Above};

QString ResourceOf(const QString& helpFile) {
  for (const HelpDocument& document : kHelpDocuments) {
    const QLatin1String name(document.FileName.data(),
                             static_cast<qsizetype>(document.FileName.size()));
    if (helpFile.compare(name, Qt::CaseInsensitive) == 0) {
      return QString::fromLatin1(document.Resource);
    }
  }
  return {};
}

// A heading's link name as Markdown writers spell it: "Using the window" is "using-the-window".
QString LinkName(const QString& heading) {
  QString name;
  for (const QChar c : heading.trimmed().toLower()) {
    if (c.isLetterOrNumber() || c == QLatin1Char('-')) {
      name += c;
    } else if (c.isSpace()) {
      name += QLatin1Char('-');
    }
  }
  return name;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* owner)
    : QWidget(nullptr, Qt::Window),
      Owner(owner),
      Text(new HelpBrowser(this)),
      Placer(new BesideOwner(*this, owner, kHelpSides, {kPreferredSize, kSmallestSize})) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(tr("Quorvel Help"));
  connect(Text, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Text);
  setFocusProxy(Text);
  auto* close = new QAction(tr("Close help"), this);
  QList<QKeySequence> keys = {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)};
  for (const QKeySequence& platformKeys : QKeySequence::keyBindings(QKeySequence::Close)) {
    if (!keys.contains(platformKeys)) keys << platformKeys;
  }
  close->setShortcuts(keys);
  connect(close, &QAction::triggered, this, &QWidget::close);
  addAction(close);
  resize(kPreferredSize);
}

bool HelpWindow::Open(const QString& helpFile, const QString& topic) {
  if (helpFile != LoadedFile) {
    const QString resource = ResourceOf(helpFile);
    QFile file(resource);
    if (resource.isEmpty() || !file.open(QIODevice::ReadOnly)) return false;
    // Built apart and then handed over whole: built in place, every step of it would reach
    // assistive technology as a change of the text (some 1,600 events for a screen reader).
    auto* document = new QTextDocument(Text);
    document->setDefaultFont(Text->font());
    const QByteArray markdown = file.readAll();
    const std::string_view source(markdown.constData(), static_cast<std::size_t>(markdown.size()));
    document->setMarkdown(QString::fromStdString(HelpForFace(source, kWindowFace)));
    TablesAsLists(*document);
    LinkContents(*document);
    Text->setDocument(document);
    LoadedFile = helpFile;
  }
  if (!isVisible()) {
    // Back to where the user asked for help: the calculator or the formula dialog.
    QWidget* asking = QApplication::activeWindow();
    Returning = asking != nullptr && asking != this ? asking : Owner.data();
    Placer->Place();
    show();  // laid out at its size, so that a topic lands where it is meant to
  }
  if (!ShowTopic(topic)) ShowBlock(Text->document()->begin());
  raise();
  activateWindow();
  return true;
}

// The view scrolls first, then the caret moves into view: one move each, which a screen reader
// follows without a detour through the end of the text.
void HelpWindow::ShowBlock(const QTextBlock& block) {
  const QRectF place = Text->document()->documentLayout()->blockBoundingRect(block);
  Text->verticalScrollBar()->setValue(static_cast<int>(place.top()));
  Text->setTextCursor(QTextCursor(block));
}

bool HelpWindow::ShowTopic(const QString& topic) {
  const QTextDocument* document = Text->document();
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() == 0) continue;
    const QString heading = block.text().trimmed();
    if (heading.compare(topic, Qt::CaseInsensitive) != 0 && LinkName(heading) != topic) continue;
    ShowBlock(block);  // the heading at the top of the view
    return true;
  }
  return false;
}

// The document names its sections in plain words, as the terminal shows them; here each entry
// of the contents list (the list items before the first section) links to the section it names.
void HelpWindow::LinkContents(QTextDocument& document) const {
  QStringList headings;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() > 1) headings << block.text().trimmed();
  }
  QTextCharFormat link;
  link.setAnchor(true);
  link.setForeground(Text->palette().link());
  link.setFontUnderline(true);
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() > 1) break;
    if (block.textList() == nullptr) continue;
    const QString entry = block.text();
    QString named;  // the longest heading the entry begins with, as whole words
    for (const QString& heading : headings) {
      if (!entry.startsWith(heading) || heading.size() <= named.size()) continue;
      if (entry.size() > heading.size() && entry.at(heading.size()).isLetterOrNumber()) continue;
      named = heading;
    }
    if (named.isEmpty()) continue;
    link.setAnchorHref(QLatin1Char('#') + LinkName(named));
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + static_cast<int>(named.size()), QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(link);
  }
}

void HelpWindow::FollowLink(const QUrl& link) {
  if (link.hasFragment() && link.path().isEmpty()) ShowTopic(link.fragment());
}

void HelpWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // The keyboard goes back, also where no window manager hands it over.
  QWidget* back = Returning != nullptr && Returning->isVisible() ? Returning.data() : Owner.data();
  if (back != nullptr && back->isVisible()) back->activateWindow();
}

}  // namespace quorvel
