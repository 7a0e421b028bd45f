// SPDX-License-Identifier: MIT
// What the window tells the user besides the display: the error box and the help window.
#include <QFile>
#include <QMessageBox>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>

#include "HelpWindow.h"
#include "ShellTesting.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// Weight of 100 % solute on a solvent basis: the formula divides by zero.
constexpr const char* kZeroDivideKeys = "w\n1l\n100%\nn\ny\n";

// What a message box showed, copied while it was up, because the test compares only after OK has
// closed it. The defaults match no real box: if nothing was read, the title stays empty and the
// comparisons fail.
struct SeenBox {
  QString Title;
  QString Text;
  QString Informative;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  bool HasOnlyOk = false;
  QRect Frame;
};

// The message box the calculator has open (it does not wait for an answer), as shown; OK then
// closes it.
SeenBox AnswerMessageBox() {
  auto* box = TopLevel<QMessageBox>("NoticeBox");
  if (box == nullptr) return {};
  if (!QTest::qWaitForWindowExposed(box)) qWarning("the box was not shown");
  const SeenBox seen = {box->windowTitle(),
                        box->text(),
                        box->informativeText(),
                        box->icon(),
                        box->standardButtons() == QMessageBox::Ok,
                        box->frameGeometry()};
  box->button(QMessageBox::Ok)->click();
  return seen;
}

QRect Available(const QWidget& window) {
  return window.screen()->availableGeometry();
}

// The display's rectangle in global coordinates, the same ones frameGeometry() uses for a
// top-level window, so the two can be intersected directly.
QRect DisplayOnScreen(const QWidget& window) {
  const QLineEdit* display = DisplayOf(window);
  return {display->mapToGlobal(QPoint()), display->size()};
}

QTextBrowser* DocumentOf(const QWidget& help) {
  return Find<QTextBrowser>(help, "HelpText");
}

QString QuorvelHelpFile() {
  return QString::fromLatin1(kHelpFile.data(), static_cast<qsizetype>(kHelpFile.size()));
}

}  // namespace

class FeedbackTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpApplication(); }
  // Runs after every test function and data row, also when a failed check has left the test early.
  // A help window left open would break HelpOpensAtContentsNextToTheCalculator, which first checks
  // that there is none.
  void cleanup() {
    if (QWidget* help = TopLevel("HelpWindow")) help->close();
  }

  // The box stands next to the calculator, below it where there is room, and never over its
  // display; the offscreen screen is 800 x 800.
  void ArithmeticErrorShowsTheErrorBox_data() {
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<bool>("below");
    QTest::newRow("designed place") << QPoint(309, 338) << true;
    QTest::newRow("near the bottom") << QPoint(309, 620) << false;
    QTest::newRow("bottom left corner") << QPoint(0, 624) << false;
  }
  void ArithmeticErrorShowsTheErrorBox() {
    QFETCH(QPoint, place);
    QFETCH(bool, below);
    const auto window = ShownWindow();
    window->move(place);
    Type(*window, kZeroDivideKeys);
    const SeenBox seen = AnswerMessageBox();
    QCOMPARE(seen.Title, QStringLiteral("Quorvel"));
    QCOMPARE(seen.Text, QStringLiteral("Floating point division by zero."));
    QCOMPARE(seen.Informative, QStringLiteral("V=SOLVENT Y/N is still waiting for an answer."));
    QCOMPARE(seen.Icon, QMessageBox::Critical);
    QVERIFY(seen.HasOnlyOk);
    QVERIFY(Available(*window).contains(seen.Frame));
    QVERIFY(!seen.Frame.intersects(DisplayOnScreen(*window)));
    QCOMPARE(seen.Frame.top() > window->frameGeometry().bottom(), below);
    // The window goes on, and the display keeps the line it showed before the failing Enter.
    QVERIFY(window->isVisible());
    QCOMPARE(DisplayText(*window), QStringLiteral(" Y"));
    Type(*window, "n\n");
    QCOMPARE(DisplayText(*window), QStringLiteral(" V=SOLUTION Y/N"));
  }

  void HelpOpensAtContentsNextToTheCalculator() {
    const auto window = ShownWindow();
    // Makes sure that the help window found below was opened by the two clicks.
    QVERIFY(TopLevel("HelpWindow") == nullptr);
    Click(*window, {"question mark", "Enter"});
    QWidget* help = TopLevel("HelpWindow");
    QVERIFY(help != nullptr);
    QCOMPARE(help->windowTitle(), QStringLiteral("Quorvel Help"));
    QTextBrowser* text = DocumentOf(*help);
    QCOMPARE(text->accessibleName(), QStringLiteral("Help text"));
    QCOMPARE(text->textCursor().block().text(), QStringLiteral("Contents"));
    // A plain paragraph or list entry has heading level 0, so the caret must be in the section's
    // heading and not in other text that reads "Contents".
    QVERIFY(text->textCursor().block().blockFormat().headingLevel() > 0);
    QVERIFY2(Available(*window).contains(help->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3 x %4")
                            .arg(help->x())
                            .arg(help->y())
                            .arg(help->width())
                            .arg(help->height())));
    // Stricter than for the error box: the help must keep clear of the whole calculator, not just
    // its display.
    QVERIFY(!help->frameGeometry().intersects(window->frameGeometry()));
    QCOMPARE(DisplayText(*window), QString::fromLatin1(kMainPrompt));
  }

  void HelpCloses_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Esc") << int(Qt::Key_Escape) << 0;
    QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
  }
  void HelpCloses() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    const auto window = ShownWindow();
    QTest::keyClick(window->windowHandle(), Qt::Key_F1);
    QWidget* help = TopLevel("HelpWindow");
    QVERIFY(help != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Reads the window through the old pointer, so closing may hide it but must not delete it on
    // the spot.
    QVERIFY(!help->isVisible());
  }

  // Each entry of the contents list links to its section; following it puts the caret there.
  void ContentsEntriesLinkToTheirSections() {
    const auto window = ShownWindow();
    QTest::keyClick(window->windowHandle(), Qt::Key_F1);
    QTextBrowser* text = DocumentOf(*TopLevel("HelpWindow"));
    int links = 0;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
      if (block.textList() == nullptr) continue;
      const QTextCharFormat first = block.begin().fragment().charFormat();
      if (!first.isAnchor()) continue;
      ++links;
      const QString entry = block.begin().fragment().text();
      QVERIFY2(first.anchorHref().startsWith(QLatin1Char('#')), qPrintable(entry));
      emit text->anchorClicked(QUrl(first.anchorHref()));
      QVERIFY2(text->textCursor().block().blockFormat().headingLevel() > 0, qPrintable(entry));
      QCOMPARE(text->textCursor().block().text(), entry);
    }
    QCOMPARE(links, 12);
  }

  // Tables read as lists: one entry per row, its cells named by their headings.
  void HelpTablesReadAsRows() {
    HelpWindow help(nullptr);
    QVERIFY(help.Open(QuorvelHelpFile(), QStringLiteral("Contents")));
    QTextDocument* document = DocumentOf(help)->document();
    QStringList entries;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
      // frameAt() returns the innermost frame, and a table is a frame of its own, so a block in a
      // cell would not give the root frame.
      QVERIFY2(document->frameAt(block.position()) == document->rootFrame(),
               qPrintable(block.text()));  // no table left
      if (block.textList() != nullptr) entries << block.text();
    }
    // A match must be the whole entry, not a part of it. The two differ in form: "Esc: ..." has no
    // heading words, while the next one names each of its three cells.
    QVERIFY(entries.contains(
        QStringLiteral("Esc: abandon the calculation and return to the main prompt")));
    QVERIFY(entries.contains(QStringLiteral("Letters: UG; Unit: microgram; In grams: 0.000001 g")));
  }

  // A screen reader follows the caret: the arrow keys move it through the text.
  void HelpTextHasAKeyboardCaret() {
    const auto window = ShownWindow();
    QTest::keyClick(window->windowHandle(), Qt::Key_F1);
    QWidget* help = TopLevel("HelpWindow");
    QVERIFY(QTest::qWaitForWindowActive(help));
    QTextBrowser* text = DocumentOf(*help);
    QCOMPARE(QApplication::focusWidget(), text);
    const int start = text->textCursor().position();
    QTest::keyClick(help->windowHandle(), Qt::Key_Down);
    // The position itself must grow; a view that merely scrolled on Down would leave it at
    // `start`.
    QVERIFY(text->textCursor().position() > start);
  }

  void HelpNamesOnlyBuiltInDocuments() {
    HelpWindow help(nullptr);
    const QString onDisk = QStringLiteral(QUORVEL_SOURCE_DIR "/res/help.md");
    QVERIFY2(QFile::exists(onDisk), qPrintable(onDisk));  // else the next check proves nothing
    QVERIFY(!help.Open(onDisk, QStringLiteral("Contents")));
    QVERIFY(!help.Open(QStringLiteral("Other.hlp"), QStringLiteral("Contents")));
    // An unknown topic is no failure: the document opens and the caret stays at its beginning.
    QVERIFY(help.Open(QuorvelHelpFile(), QStringLiteral("no such topic")));
    QCOMPARE(DocumentOf(help)->textCursor().position(), 0);
  }

  // One document for every face: the window shows its own parts, not the web page's.
  void HelpShowsTheWindowsOwnParts() {
    HelpWindow help(nullptr);
    QVERIFY(help.Open(QuorvelHelpFile(), QStringLiteral("Contents")));
    const QString text = DocumentOf(help)->toPlainText();
    QVERIFY(text.contains(QStringLiteral("Using the window")));
    QVERIFY(!text.contains(QStringLiteral("Using the web page")));
    QVERIFY(!text.contains(QStringLiteral("<!--")));
  }

  // Asks the browser for a Markdown file that does exist under a relative name, as a link in the
  // text might; the answer must be null.
  void HelpReadsNothingFromTheWorkingDirectory() {
    QFile probe(QStringLiteral("quorvel-help-probe.md"));
    QVERIFY(probe.open(QIODevice::WriteOnly));
    probe.write("# Contents\n");
    probe.close();
    HelpWindow help(nullptr);
    QTextBrowser* text = DocumentOf(help);
    const QVariant loaded =
        text->loadResource(QTextDocument::MarkdownResource, QUrl(probe.fileName()));
    // Removed before the first check on the result, since a failing QVERIFY returns at once and
    // would leave the file behind.
    probe.remove();
    QVERIFY(loaded.isNull());
    // The counterpart: a built-in image still loads, so the null above does not come from refusing
    // everything.
    QVERIFY(!text->loadResource(QTextDocument::ImageResource,
                                QUrl(QStringLiteral("qrc:/quorvel/face.bmp")))
                 .isNull());
  }

  // A help file the program does not have is reported, not passed over in silence.
  void MissingHelpIsReported() {
    const auto window = ShownWindow();
    window->ShowHelp("Other.hlp", "Contents");
    const SeenBox seen = AnswerMessageBox();
    QCOMPARE(seen.Title, QStringLiteral("Quorvel"));
    QVERIFY2(seen.Text.contains(QStringLiteral("Other.hlp")), qPrintable(seen.Text));
    QCOMPARE(seen.Icon, QMessageBox::Warning);
    QVERIFY(!seen.Frame.intersects(DisplayOnScreen(*window)));
  }
};

// Supplies main(), which creates the application and runs the private slots as tests, once per row
// where a _data slot exists.
QTEST_MAIN(FeedbackTest)
#include "FeedbackTest.moc"
