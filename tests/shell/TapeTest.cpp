// SPDX-License-Identifier: MIT
// The window's tape: each calculation recorded, the tape window beside the calculator with a
// row per record read as one sentence, copying, notes, the three exports, printing to a PDF,
// clearing that asks first, switching it off, a tape that cannot be opened, and the initials
// asked once.
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <array>
#include <functional>
#include <utility>

#include "ShellTesting.h"
#include "TapeWindow.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// Drives a shown calculator and its tape window by keys and clicks, then checks the rows,
// messages, titles and files that result. The usual path is UseFolder, then ShownWindow, then
// typing a calculation such as this one, then OpenTape, which hands back the tape window to look
// into. UseFolder has to come before the window is created, because it points the tape and the
// settings at the test's own folder through the environment. That folder is the only state the
// tests share, and it is replaced for each of them, so record numbers start at 1 every time.
constexpr const char* kPreparation = "v\n5g\n0.1m\n58.44\n";

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison in the caller.
QString ReadAll(const QString& path) {
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  return QString::fromUtf8(file.readAll());
}

// The texts are copies in list order, oldest record first. Call it again after anything that
// changes the tape.
QStringList RowTexts(const QDialog& tape) {
  const auto* rows = Find<QListWidget>(tape, "TapeRecords");
  QStringList texts;
  for (int i = 0; i < rows->count(); ++i) texts << rows->item(i)->text();
  return texts;
}

}  // namespace

class TapeTest : public QObject {
  Q_OBJECT

 private:
  // Each test has a tape and settings of its own; the initials count as asked unless a test
  // says otherwise.
  std::unique_ptr<QTemporaryDir> Folder;

  // Pass false to leave the settings file out, which makes the window ask for the initials as at a
  // first start.
  void UseFolder(bool initialsAsked = true) {
    QVERIFY(Folder->isValid());
    // Both paths lie in the temporary folder, so a test run does not touch the tape or the
    // settings of the person running it.
    qputenv("QUORVEL_TAPE", Folder->filePath(QStringLiteral("tape.sqlite")).toUtf8());
    qputenv("XDG_CONFIG_HOME", Folder->filePath(QStringLiteral("config")).toUtf8());
    if (initialsAsked) {
      // QFile creates a file but not the folders above it, so they are made first.
      QDir(Folder->path()).mkpath(QStringLiteral("config/quorvel"));
      QFile settings(Folder->filePath(QStringLiteral("config/quorvel/tape.conf")));
      QVERIFY(settings.open(QIODevice::WriteOnly));
      // An empty value still counts as an answer, and no dialog gets in the way of the keys a test
      // types. The file is closed at the end of this block, before a window can read it.
      settings.write("operator=\n");
    }
  }

  // Sends Ctrl+H to the calculator and waits until the tape window has the keyboard. Returns null
  // when it does not appear or does not become active, so callers check the result before they use
  // it.
  static TapeWindow* OpenTape(const QWidget& window) {
    QTest::keyClick(window.windowHandle(), Qt::Key_H, Qt::ControlModifier);
    auto* tape = TopLevel<TapeWindow>("TapeWindow");
    if (tape == nullptr || !QTest::qWaitForWindowActive(tape)) return nullptr;
    return tape;
  }

 private slots:
  void initTestCase() { SetUpApplication(); }
  void init() { Folder = std::make_unique<QTemporaryDir>(); }
  // Qt Test calls this after the test method has returned, also after a failure. The windows are
  // locals of the tests and are gone by then, so the folder is not removed from under an open
  // window.
  void cleanup() { Folder.reset(); }

  void ACalculationIsARowBesideTheCalculator() {
    UseFolder();
    const auto window = ShownWindow();
    // 5 g at 0.1 mol/L and 58.44 g/mol is 5 / (0.1 x 58.44) = 0.85557... L, which is the
    // 855.578... ML in the row.
    Type(*window, kPreparation);
    TapeWindow* tape = OpenTape(*window);
    QVERIFY(tape != nullptr);
    const QStringList rows = RowTexts(*tape);
    QCOMPARE(rows.size(), 1);
    QVERIFY2(rows[0].startsWith(QStringLiteral("Record 1, ")), qPrintable(rows[0]));
    // Only the start and the end are compared, since what stands between them differs from run to
    // run. The answers were typed in small letters and are recorded in capitals.
    QVERIFY2(rows[0].endsWith(QStringLiteral(": V; WT DESIRED ? 5G; CONC DESIRED ? 0.1M; FORMULA "
                                             "WT ? 58.44; result 855.5783709788ML.")),
             qPrintable(rows[0]));
    // A screen reader reads the row as that one sentence.
    QAccessibleInterface* list =
        QAccessible::queryAccessibleInterface(Find<QListWidget>(*tape, "TapeRecords"));
    // Qt owns the accessible interface, so it is not deleted here.
    QVERIFY(list != nullptr && list->childCount() == 1);
    QCOMPARE(list->child(0)->text(QAccessible::Name), rows[0]);
    // The frame geometry includes the title bar and borders, so the frames may not overlap either.
    QVERIFY(!tape->frameGeometry().intersects(window->frameGeometry()));
    // The newest record is chosen; Ctrl+C copies it as text.
    QTest::keyClick(Find<QListWidget>(*tape, "TapeRecords"), Qt::Key_C, Qt::ControlModifier);
    // The copied text is fuller than the row: it also gives the value as it was understood, with
    // its unit.
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY2(copied.contains(QStringLiteral("FORMULA WT ?  58.44  = 58.44 g/mol\n")),
             qPrintable(copied));
  }

  // A short row first (an abandoned calculation), then a long one: the long one is not cut to
  // the short one's size nor to one line, so its result is in view.
  void ALongRowIsShownWholeOnSeveralLines() {
    UseFolder();
    const auto window = ShownWindow();
    Type(*window, "v\n");
    // Esc leaves the calculation at its first question, which still makes a record and gives the
    // short row to measure against.
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    Type(*window, kPreparation);
    TapeWindow* tape = OpenTape(*window);
    QVERIFY(tape != nullptr);
    const auto* rows = Find<QListWidget>(*tape, "TapeRecords");
    QCOMPARE(rows->count(), 2);
    const QRect shortRow = rows->visualItemRect(rows->item(0));
    const QRect longRow = rows->visualItemRect(rows->item(1));
    // The short row is one line high, so twice its height means that the long text was wrapped.
    // Row heights depend on the font, hence a ratio and not a number of pixels.
    QVERIFY2(
        longRow.height() >= 2 * shortRow.height(),
        qPrintable(
            QStringLiteral("%1 px, one line %2 px").arg(longRow.height()).arg(shortRow.height())));
    // The row must also end inside the visible width; otherwise its end could only be reached by
    // scrolling sideways.
    QVERIFY(longRow.right() <= rows->viewport()->rect().right());
  }

  // F1 in the tape window, as anywhere, shows the help: at its section on the tape.
  void F1ShowsTheHelpOnTheTape() {
    UseFolder();
    const auto window = ShownWindow();
    TapeWindow* tape = OpenTape(*window);
    QVERIFY(tape != nullptr);
    QTest::keyClick(tape->windowHandle(), Qt::Key_F1);
    QWidget* help = TopLevel("HelpWindow");
    QVERIFY(help != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(help));
    // The text cursor's block is the paragraph the help was opened at, here the heading of the
    // section.
    QCOMPARE(Find<QTextBrowser>(*help, "HelpText")->textCursor().block().text(),
             QStringLiteral("The tape"));
    QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
    // Closing the help must give the keyboard back to the tape window and not to the calculator.
    QVERIFY(QTest::qWaitForWindowActive(tape));
  }

  void ANoteIsANewRecordThatReplacesTheOld() {
    UseFolder();
    const auto window = ShownWindow();
    Type(*window, kPreparation);
    TapeWindow* tape = OpenTape(*window);
    QVERIFY(tape != nullptr);
    // No row is selected first: the newest record is the chosen one, so the note goes to record 1.
    Find<QLineEdit>(*tape, "TapeNote")->setText(QStringLiteral("NaCl, lot 7"));
    QTest::mouseClick(Find<QPushButton>(*tape, "TapeAddNote"), Qt::LeftButton);
    const QStringList rows = RowTexts(*tape);
    // The replaced record stays on the tape; the note is added after it as record 2.
    QCOMPARE(rows.size(), 2);
    QVERIFY2(rows[1].endsWith(QStringLiteral("Note: NaCl, lot 7 Replaces record 1.")),
             qPrintable(rows[1]));
    QCOMPARE(Find<QLabel>(*tape, "TapeSaid")->text(),
             QStringLiteral("Note added: record 2 replaces record 1."));
  }

  // "Correct..." starts the chosen record's command again in the calculator, which takes the
  // keyboard; its next calculation corrects that record, and the rows say which corrects which.
  void ACorrectionReplacesTheChosenRecord() {
    UseFolder();
    const auto window = ShownWindow();
    Type(*window, kPreparation);
    // The first Return leaves the result that is still on display, so that w is taken as a new
    // command. The 1l is typed but not entered.
    Type(*window, "\nw\n1l");  // a calculation under way, abandoned by the correction
    TapeWindow* tape = OpenTape(*window);
    QVERIFY(tape != nullptr);
    // Without this the newest record would be corrected instead of record 1.
    Find<QListWidget>(*tape, "TapeRecords")->setCurrentRow(0);
    auto* correct = Find<QPushButton>(*tape, "TapeCorrect");
    // The ampersand marks t as the button's shortcut letter. A screen reader must not speak it, so
    // the accessible name is checked without it.
    QCOMPARE(correct->text(), QStringLiteral("Correc&t\u2026"));
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(correct);
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Correct\u2026"));
    QTest::mouseClick(correct, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The focus arrives through the event loop, so the check is repeated until it holds or times
    // out.
    QTRY_VERIFY(DisplayOf(*window)->hasFocus());
    QCOMPARE(DisplayText(*window), QStringLiteral(" WT DESIRED ?"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Quorvel: correcting record 1"));
    const QString underWay =
        QStringLiteral("Correcting record 1: answer its questions again; Esc cancels.");
    QCOMPARE(Find<QLabel>(*tape, "TapeSaid")->text(), underWay);
    // Record 1 was V with 5g; the same questions are answered again with 6g. The abandoned W has
    // already taken number 2, so this becomes record 3.
    Type(*window, "6g\n0.1m\n58.44\n");
    QCOMPARE(window->windowTitle(), QStringLiteral("Quorvel"));
    const QStringList rows = RowTexts(*tape);
    QCOMPARE(Find<QLabel>(*tape, "TapeSaid")->text(),
             QStringLiteral("Record 3 corrects record 1."));
    QCOMPARE(rows.size(), 3);
    // The correction also changes the row of the older record, which now names its successor but
    // keeps its own answers.
    QVERIFY2(rows[0].contains(QStringLiteral(": V, corrected by record 3; WT DESIRED ? 5G;")),
             qPrintable(rows[0]));
    QVERIFY2(rows[1].endsWith(QStringLiteral(": W; abandoned.")), qPrintable(rows[1]));
    QVERIFY2(rows[2].contains(QStringLiteral(": V, corrects record 1; WT DESIRED ? 6G;")),
             qPrintable(rows[2]));
    QAccessibleInterface* list =
        QAccessible::queryAccessibleInterface(Find<QListWidget>(*tape, "TapeRecords"));
    // The spoken name must follow the changed text, not the one from before the correction.
    QCOMPARE(list->child(0)->text(QAccessible::Name), rows[0]);

    // Esc cancels a correction: the abandoned calculation corrects nothing.
    QVERIFY(QTest::qWaitForWindowActive(tape));
    // Row 2 is record 3, itself a correction, so this also shows that a correction can be
    // corrected.
    Find<QListWidget>(*tape, "TapeRecords")->setCurrentRow(2);
    QTest::mouseClick(correct, Qt::LeftButton);
    QCOMPARE(window->windowTitle(), QStringLiteral("Quorvel: correcting record 3"));
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    QCOMPARE(window->windowTitle(), QStringLiteral("Quorvel"));
    QCOMPARE(Find<QLabel>(*tape, "TapeSaid")->text(),
             QStringLiteral("The correction of record 3 was cancelled."));
    QCOMPARE(RowTexts(*tape).size(), 4);
    // The abandoned attempt is recorded all the same, but the text goes straight from V to
    // abandoned, without saying that it corrects a record.
    QVERIFY2(RowTexts(*tape)[3].endsWith(QStringLiteral(": V; abandoned.")),
             qPrintable(RowTexts(*tape)[3]));
  }

  // A correction that ends in an error corrects the record even when it is then left: the window
  // says so, as the rows do.
  void AnErrorsRecordCorrectsAlsoWhenTheCorrectionIsLeft() {
    UseFolder();
    const auto window = ShownWindow();
    Type(*window, "w\n1l\n1m\n58.44\n");
    TapeWindow* tape = OpenTape(*window);
    QVERIFY(tape != nullptr);
    QTest::mouseClick(Find<QPushButton>(*tape, "TapeCorrect"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    Type(*window, "1l\n100%\nn\ny\n");  // a division by zero
    QMessageBox* notice = nullptr;
    // The box opens some time after the keys. The assignment inside the condition keeps the
    // pointer from the try that finds it.
    QTRY_VERIFY((notice = TopLevel<QMessageBox>("NoticeBox")) != nullptr);
    QTest::keyClick(notice, Qt::Key_Return);
    QTRY_VERIFY(TopLevel<QMessageBox>("NoticeBox") == nullptr);
    Type(*window, "n\n");  // the question that waited, answered; then the calculation is left
    // The error has already been recorded as record 2, so Esc here adds record 3 and does not
    // cancel what record 2 did.
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    const QStringList rows = RowTexts(*tape);
    QCOMPARE(rows.size(), 3);
    QVERIFY2(rows[0].contains(QStringLiteral(": W, corrected by record 2;")), qPrintable(rows[0]));
    QVERIFY2(rows[2].endsWith(QStringLiteral("; abandoned.")), qPrintable(rows[2]));
    // The message names the correction that was made and not a cancelled one, although the
    // calculation ended with Esc.
    QCOMPARE(Find<QLabel>(*tape, "TapeSaid")->text(),
             QStringLiteral("Record 2 corrects record 1."));
  }

  // A note is no calculation: the window says why it cannot be corrected.
  void ANoteCannotBeCorrected() {
    UseFolder();
    const auto window = ShownWindow();
    Type(*window, kPreparation);
    TapeWindow* tape = OpenTape(*window);
    QVERIFY(tape != nullptr);
    Find<QLineEdit>(*tape, "TapeNote")->setText(QStringLiteral("lot 7"));
    QTest::mouseClick(Find<QPushButton>(*tape, "TapeAddNote"), Qt::LeftButton);
    // The note just added is now the chosen record, so the button is pressed for record 2.
    QTest::mouseClick(Find<QPushButton>(*tape, "TapeCorrect"), Qt::LeftButton);
    QCOMPARE(Find<QLabel>(*tape, "TapeSaid")->text(),
             QStringLiteral("Record 2 adds a note to record 1: correct record 1 instead."));
    // The refusal must leave the calculator alone: no correction in the title, and the last result
    // still on display.
    QCOMPARE(window->windowTitle(), QStringLiteral("Quorvel"));
    QCOMPARE(DisplayText(*window), QStringLiteral(" 855.5783709788ML"));
  }

  void ExportsAndPrints() {
    UseFolder();
    const auto window = ShownWindow();
    Type(*window, kPreparation);
    TapeWindow* tape = OpenTape(*window);
    QVERIFY(tape != nullptr);
    const QString csv = Folder->filePath(QStringLiteral("tape.csv"));
    // A name before :: is looked up only among scopes such as namespaces and types, so the local
    // pointer called tape does not hide the one that holds Format.
    QVERIFY(tape->ExportTo(csv, tape::Format::Csv));
    QVERIFY(ReadAll(csv).startsWith(QStringLiteral("seq,time,utc,")));
    const QString jsonl = Folder->filePath(QStringLiteral("tape.jsonl"));
    QVERIFY(tape->ExportTo(jsonl, tape::Format::JsonLines));
    // Each line of this format is a JSON document of its own, and fromJson takes only one, so the
    // first line is cut out before parsing.
    const QJsonObject record =
        QJsonDocument::fromJson(ReadAll(jsonl).split(QLatin1Char('\n')).front().toUtf8()).object();
    QCOMPARE(record.value(QStringLiteral("face")).toString(), QStringLiteral("window"));
    QCOMPARE(record.value(QStringLiteral("program")).toString(), QStringLiteral("quorvel"));
    const QString markdown = Folder->filePath(QStringLiteral("tape.md"));
    QVERIFY(tape->ExportTo(markdown, tape::Format::Markdown));
    QVERIFY(ReadAll(markdown).contains(QStringLiteral("Checked by: ____ Date: ____")));
    // The folders in this path do not exist. The export must return false and say so in the
    // window, not just write nothing.
    QVERIFY(!tape->ExportTo(Folder->filePath(QStringLiteral("no/such/folder/tape.csv")),
                            tape::Format::Csv));
    QVERIFY(
        Find<QLabel>(*tape, "TapeSaid")->text().startsWith(QStringLiteral("The tape could not")));

    // With PDF output no printer has to be installed where the test runs.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = Folder->filePath(QStringLiteral("tape.pdf"));
    printer.setOutputFileName(pdf);
    tape->PrintTo(printer);
    QFile printed(pdf);
    QVERIFY(printed.open(QIODevice::ReadOnly));
    // A PDF file begins with these five characters. The size check below then rules out a file
    // with little more than a header.
    QVERIFY(printed.read(5) == "%PDF-");
    QVERIFY(printed.size() > 1000);
  }

  void ClearingAsksFirstAndLeavesOneRecord() {
    UseFolder();
    const auto window = ShownWindow();
    Type(*window, kPreparation);
    // Return leaves the first result, so that the second calculation starts from the main prompt.
    Type(*window, "\n");
    Type(*window, kPreparation);
    TapeWindow* tape = OpenTape(*window);
    QVERIFY(tape != nullptr);
    QCOMPARE(RowTexts(*tape).size(), 2);
    // No comes first and must change nothing. Had it cleared the tape, that clearing would have
    // been record 3 and the one after Yes record 4, which the last check would catch.
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
      QTest::mouseClick(Find<QPushButton>(*tape, "TapeClear"), Qt::LeftButton);
      // The click returns while the question is still open, so it can be found and answered from
      // here.
      auto* question = tape->findChild<QMessageBox*>(QStringLiteral("TapeClearQuestion"));
      QVERIFY(question != nullptr && question->isVisible());
      QVERIFY(question->text().contains(QStringLiteral("by whom and when")));
      QTest::mouseClick(question->button(answer), Qt::LeftButton);
      // The search finds hidden boxes too, so this waits until the box is deleted. The second
      // round then cannot pick up the first one's question.
      QTRY_VERIFY(tape->findChild<QMessageBox*>(QStringLiteral("TapeClearQuestion")) == nullptr);
    }
    const QStringList rows = RowTexts(*tape);
    QCOMPARE(rows.size(), 1);
    // The record of the clearing goes on from 1 and 2 as number 3; clearing does not start the
    // numbering again.
    QVERIFY2(rows[0].startsWith(QStringLiteral("Record 3, ")) &&
                 rows[0].endsWith(QStringLiteral(": The tape was cleared.")),
             qPrintable(rows[0]));
  }

  void SwitchedOffRecordsNothing() {
    UseFolder();
    const auto window = ShownWindow();
    TapeWindow* tape = OpenTape(*window);
    QVERIFY(tape != nullptr);
    auto* recording = Find<QCheckBox>(*tape, "TapeRecording");
    QVERIFY(recording->isChecked());
    recording->click();
    // The switch is written to the settings at once, not when the window closes.
    QVERIFY(ReadAll(Folder->filePath(QStringLiteral("config/quorvel/tape.conf")))
                .contains(QStringLiteral("window-tape=off")));
    const auto* said = Find<QLabel>(*tape, "TapeSaid");
    QVERIFY2(said->text().startsWith(QStringLiteral("The tape is off")), qPrintable(said->text()));
    // The tape window has the keyboard after the click, so the calculator is made active before
    // typing.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    Type(*window, kPreparation);
    QCOMPARE(DisplayText(*window), QStringLiteral(" 855.5783709788ML"));
    recording->click();
    // What was calculated while the tape was off is not added when it is switched on again.
    QCOMPARE(RowTexts(*tape).size(), 0);
    QCOMPARE(said->text(), QString());  // on again: no longer said to be off
  }

  void ATapeThatCannotBeOpenedIsSaidOnce() {
    UseFolder();
    QFile corrupt(Folder->filePath(QStringLiteral("tape.sqlite")));
    QVERIFY(corrupt.open(QIODevice::WriteOnly));
    corrupt.write("someone's notes, not a tape");
    // Closing writes the text out to disk before the window tries to open the file as a tape.
    corrupt.close();
    const auto window = ShownWindow();
    QMessageBox* notice = nullptr;
    QTRY_VERIFY((notice = TopLevel<QMessageBox>("NoticeBox")) != nullptr);
    // The second phrase is SQLite's own message for a file in another format, passed on to the
    // user.
    QVERIFY2(notice->text().startsWith(QStringLiteral("The tape is off: cannot open ")) &&
                 notice->text().contains(QStringLiteral("file is not a database")),
             qPrintable(notice->text()));
    QTest::keyClick(notice, Qt::Key_Return);
    QTRY_VERIFY(TopLevel<QMessageBox>("NoticeBox") == nullptr);
    // The calculator must give its results without a tape as well.
    Type(*window, kPreparation);
    QCOMPARE(DisplayText(*window), QStringLiteral(" 855.5783709788ML"));
    // Runs the event loop for a moment, so that a second notice would have had time to appear.
    QTest::qWait(50);
    QVERIFY(TopLevel<QMessageBox>("NoticeBox") == nullptr);  // once
    // The file that could not be opened must be left as it was, not overwritten with a new tape.
    QCOMPARE(ReadAll(corrupt.fileName()), QStringLiteral("someone's notes, not a tape"));
  }

  void InitialsAreAskedOnceAtTheFirstStart() {
    UseFolder(false);
    {
      // The inner block ends the first window before the next one is created, which stands for
      // closing the program and starting it again with the same folder.
      const auto window = ShownWindow();
      QDialog* asked = nullptr;
      QTRY_VERIFY((asked = TopLevel<QDialog>("InitialsDialog")) != nullptr);
      QVERIFY(!asked->frameGeometry().intersects(window->frameGeometry()));
      // The spaces around the initials must be dropped: the settings and the row below hold AB
      // alone.
      Find<QLineEdit>(*asked, "InitialsText")->setText(QStringLiteral(" AB "));
      QTest::keyClick(Find<QLineEdit>(*asked, "InitialsText"), Qt::Key_Return);
      QTRY_VERIFY(!asked->isVisible());
      window->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(window.get()));
      Type(*window, kPreparation);
    }
    QVERIFY(ReadAll(Folder->filePath(QStringLiteral("config/quorvel/tape.conf")))
                .contains(QStringLiteral("operator=AB\n")));
    const auto window = ShownWindow();
    QTest::qWait(50);
    QVERIFY(TopLevel<QDialog>("InitialsDialog") == nullptr);
    TapeWindow* tape = OpenTape(*window);
    QVERIFY(tape != nullptr);
    // The initials stand before the command in a record made after they were given. The row comes
    // from the first window, so it was also kept between the two starts.
    QVERIFY2(RowTexts(*tape).front().contains(QStringLiteral(", AB: V;")),
             qPrintable(RowTexts(*tape).front()));
  }

  void SkippingByEscOrTheButtonGivesNoneAndIsNotAskedAgain() {
    // Each way has a name, shown when a check fails, and the action that dismisses the dialog.
    const std::array<std::pair<const char*, std::function<void(QDialog&)>>, 2> ways = {{
        {"Esc", [](QDialog& asked) { QTest::keyClick(&asked, Qt::Key_Escape); }},
        {"Skip",
         [](QDialog& asked) {
           QTest::mouseClick(Find<QPushButton>(asked, "InitialsSkip"), Qt::LeftButton);
         }},
    }};
    for (const auto& [way, skip] : ways) {
      // The folder from init serves only one way. The settings that the first way leaves behind
      // would keep the dialog from appearing for the second.
      Folder = std::make_unique<QTemporaryDir>();
      UseFolder(false);
      {
        const auto window = ShownWindow();
        QDialog* asked = nullptr;
        QTRY_VERIFY((asked = TopLevel<QDialog>("InitialsDialog")) != nullptr);
        skip(*asked);
        QTRY_VERIFY(!asked->isVisible());
      }
      // Skipping stores an empty value, the same line that UseFolder writes, and this is what
      // stops the question at the next start.
      QVERIFY2(ReadAll(Folder->filePath(QStringLiteral("config/quorvel/tape.conf")))
                   .contains(QStringLiteral("operator=\n")),
               way);
      const auto window = ShownWindow();
      QTest::qWait(50);
      QVERIFY2(TopLevel<QDialog>("InitialsDialog") == nullptr, way);
    }
  }
};

QTEST_MAIN(TapeTest)
#include "TapeTest.moc"
