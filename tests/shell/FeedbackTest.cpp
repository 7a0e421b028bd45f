// SPDX-License-Identifier: MIT
// What the window tells the user besides the display: the error box, the help window, and the
// display's announcements to assistive technology.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QFile>
#include <QMessageBox>
#include <QTextBlock>
#include <QTimer>

#include "HelpWindow.h"
#include "ShellTesting.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// Weight of 100 % solute on a solvent basis: the formula divides by zero.
constexpr const char* kZeroDivideKeys = "w\n1l\n100%\nn\ny\n";

struct SeenBox {
  QString Title;
  QString Text;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  bool HasOnlyOk = false;
};

// Reads the modal message box once it is up and presses its OK button.
void AnswerMessageBox(SeenBox& seen) {
  QTimer::singleShot(0, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      AnswerMessageBox(seen);  // not shown yet
      return;
    }
    seen = {box->windowTitle(), box->text(), box->icon(),
            box->standardButtons() == QMessageBox::Ok};
    box->button(QMessageBox::Ok)->click();
  });
}

// The accessibility events of the display, as a screen reader would receive them.
QStringList gInsertedTexts;
void RecordTextUpdates(QAccessibleEvent* event) {
  if (event->type() != QAccessible::TextUpdated) return;
  if (event->object()->objectName() != QStringLiteral("Edit1")) return;
  gInsertedTexts << static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
}

// While it lives, accessibility is on (as when a screen reader attaches) and the display's
// events are recorded instead of going to the platform.
class ScreenReader {
 public:
  ScreenReader() : Previous(QAccessible::installUpdateHandler(RecordTextUpdates)) {
    gInsertedTexts.clear();
    Platform()->setActive(true);
  }
  ~ScreenReader() {
    Platform()->setActive(false);
    QAccessible::installUpdateHandler(Previous);
  }
  ScreenReader(const ScreenReader&) = delete;
  ScreenReader& operator=(const ScreenReader&) = delete;

 private:
  static QPlatformAccessibility* Platform() {
    return QGuiApplicationPrivate::platformIntegration()->accessibility();
  }
  QAccessible::UpdateHandler Previous;
};

}  // namespace

class FeedbackTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpApplication(); }

  void ArithmeticErrorShowsTheErrorBox() {
    const auto window = ShownWindow();
    SeenBox seen;
    AnswerMessageBox(seen);
    Type(*window, kZeroDivideKeys);
    QCOMPARE(seen.Title, QStringLiteral("Quorvel"));
    QCOMPARE(seen.Text, QStringLiteral("Floating point division by zero."));
    QCOMPARE(seen.Icon, QMessageBox::Critical);
    QVERIFY(seen.HasOnlyOk);
    // The window goes on, and the display keeps the line it showed before the failing Enter.
    QVERIFY(window->isVisible());
    QCOMPARE(DisplayText(*window), QStringLiteral(" Y"));
  }

  void HelpOpensAtContents() {
    const auto window = ShownWindow();
    QVERIFY(window->Help() == nullptr);  // nothing is loaded before help is asked for
    Click(*window, {"SpeedButton4", "SpeedButton40"});
    HelpWindow* help = window->Help();
    QVERIFY(help != nullptr);
    QVERIFY(help->isVisible());
    QVERIFY(help->isWindow());
    QCOMPARE(help->textCursor().block().text(), QStringLiteral("Contents"));
    QVERIFY(help->textCursor().block().blockFormat().headingLevel() > 0);
    QCOMPARE(DisplayText(*window), QStringLiteral(" FIND V,W,DIL,CNC"));
  }

  void HelpNamesOnlyBuiltInDocuments() {
    HelpWindow help(nullptr);
    QVERIFY(!help.Open(QStringLiteral("Other.hlp"), QStringLiteral("Contents")));
    QVERIFY(!help.Open(QStringLiteral("/work/main/res/help.md"), QStringLiteral("Contents")));
    QVERIFY(
        help.Open(QString::fromLatin1(kHelpFile.data(), static_cast<qsizetype>(kHelpFile.size())),
                  QStringLiteral("no such topic")));
    QCOMPARE(help.textCursor().position(), 0);
  }

  void HelpReadsNothingFromTheWorkingDirectory() {
    QFile probe(QStringLiteral("quorvel-help-probe.md"));
    QVERIFY(probe.open(QIODevice::WriteOnly));
    probe.write("# Contents\n");
    probe.close();
    HelpWindow help(nullptr);
    const QVariant loaded =
        help.loadResource(QTextDocument::MarkdownResource, QUrl(probe.fileName()));
    probe.remove();
    QVERIFY(loaded.isNull());
    QVERIFY(!help.loadResource(QTextDocument::ImageResource,
                               QUrl(QStringLiteral("qrc:/quorvel/face.bmp")))
                 .isNull());
  }

  void DisplayAnnouncesEachNewLine() {
    const auto window = ShownWindow();
    const ScreenReader reader;
    Click(*window, {"SpeedButton44", "SpeedButton40", "SpeedButton10"});
    QCOMPARE(gInsertedTexts, (QStringList{" V", " WT DESIRED ?", " 5"}));
  }
};

QTEST_MAIN(FeedbackTest)
#include "FeedbackTest.moc"
