// SPDX-License-Identifier: MIT
// The window's commands, by their keys and from the context menu: Copy, Paste, Formula weight,
// Cancel calculation, Help and Close.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

#include "ShellTesting.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// Steps to a negative result: the solvent of a 150 % solution.
constexpr const char* kNegativeResult = "v\n5g\n150%\nn\ny\n";

// Key and modifiers in one value, so that a test table can hold a shortcut in a single column.
struct Chord {
  Qt::Key Key;
  Qt::KeyboardModifiers Modifiers;
};

// The key goes to the window handle, not to a chosen widget, so it takes the same way as a key
// from the platform.
void Press(const QWidget& window, Chord chord) {
  QTest::keyClick(window.windowHandle(), chord.Key, chord.Modifiers);
}

// The entries of the context menu that opens on `control`, as shown, with their keys.
QStringList ContextMenuOf(QWidget& control) {
  QStringList entries;
  // The timer must be set before the event is sent. Sending is expected to block while the menu is
  // open; the timer then fires inside the menu's loop and fills `entries`, held by reference,
  // before this function returns.
  QTimer::singleShot(0, [&entries] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // With no menu open the list stays empty, and the caller's comparison fails instead of a null
    // pointer being used.
    if (menu == nullptr) return;
    // An entry becomes text, tab, shortcut, as in "Copy\tCtrl+C". The ampersands that mark
    // mnemonics are removed, and toString gives the portable form of the shortcut, which doesn't
    // vary with the platform.
    for (const QAction* action : menu->actions()) {
      entries << action->text().remove(QLatin1Char('&')) + QLatin1Char('\t') +
                     action->shortcut().toString();
    }
    // Closing the menu ends its loop and lets the sendEvent below return.
    menu->close();
  });
  const QPoint pos = control.rect().center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, pos, control.mapToGlobal(pos));
  QApplication::sendEvent(&control, &event);
  return entries;
}

}  // namespace

// Needed for Chord to be stored in a QVariant, as addColumn and QFETCH do.
Q_DECLARE_METATYPE(Chord)

class CommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpApplication(); }
  // Runs before each row as well as each test, so a text copied by an earlier one can't make a
  // later one pass.
  void init() { QGuiApplication::clipboard()->clear(); }

  void CopyTakesTheLineWithoutItsBlank_data() {
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<Chord>("chord");
    QTest::addColumn<QString>("copied");
    const Chord ctrlC{Qt::Key_C, Qt::ControlModifier};
    const Chord ctrlInsert{Qt::Key_Insert, Qt::ControlModifier};
    QTest::newRow("main prompt") << QByteArray() << ctrlC << "FIND V,W,DIL,CNC";
    // 5 / (0.1 * 58.44) = 0.8555783709788, shown a thousandfold in ML.
    QTest::newRow("result") << QByteArray("v\n5g\n0.1m\n58.44\n") << ctrlC << "855.5783709788ML";
    // This text starts with its minus sign. Copy may take off a blank but not simply the first
    // character, or the sign would be lost.
    QTest::newRow("negative result")
        << QByteArray(kNegativeResult) << ctrlC << "-1666.6666666667UL";
    // The comma key is shown as a point, and the copy takes what is shown. An answer still being
    // typed can be copied too.
    QTest::newRow("Ctrl+Insert") << QByteArray("w\n12,5") << ctrlInsert << "12.5";
  }
  void CopyTakesTheLineWithoutItsBlank() {
    QFETCH(QByteArray, keys);
    QFETCH(Chord, chord);
    QFETCH(QString, copied);
    const auto window = ShownWindow();
    Type(*window, keys.constData());
    // Kept for the last check: the C of the shortcut must not reach the calculator as a typed
    // letter.
    const QString shown = DisplayText(*window);
    Press(*window, chord);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    QCOMPARE(DisplayText(*window), shown);
  }

  void DoubleClickSelectsTheWholeLine() {
    const auto window = ShownWindow();
    Type(*window, "v\n5g\n0.1m\n58.44\n");
    QLineEdit* display = DisplayOf(*window);
    QTest::mouseDClick(display, Qt::LeftButton, {}, QPoint(60, 15));
    // The selection includes the leading blank, yet the copy below comes without it.
    QCOMPARE(display->selectedText(), QStringLiteral(" 855.5783709788ML"));
    Press(*window, {Qt::Key_C, Qt::ControlModifier});
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("855.5783709788ML"));
    // Part of the line selected: that part is copied.
    display->setSelection(1, 3);
    // QLineEdit takes start and length, so (1, 3) selects the characters 1 to 3, just behind the
    // blank.
    Press(*window, {Qt::Key_C, Qt::ControlModifier});
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("855"));
  }

  // A paste types the clipboard's first line as keys, and never an Enter.
  void PasteTypesTheFirstLine_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<Chord>("chord");
    QTest::addColumn<QString>("shown");
    const Chord ctrlV{Qt::Key_V, Qt::ControlModifier};
    // Pasted text is treated like typed keys: the comma becomes a point, the letters become
    // capitals, and the line gets its leading blank.
    QTest::newRow("number and unit") << "1,5mg" << ctrlV << " 1.5MG";
    QTest::newRow("Shift+Insert") << "250ml" << Chord{Qt::Key_Insert, Qt::ShiftModifier}
                                  << " 250ML";
    // If the line break were typed as Enter, the question would be answered and the display would
    // no longer show 5G.
    QTest::newRow("only the first line") << "5g\n0.1m\n" << ctrlV << " 5G";
    QTest::newRow("carriage return ends the line") << "5g\r\n7" << ctrlV << " 5G";
    QTest::newRow("copied result") << "855.5783709788ML" << ctrlV << " 855.5783709788ML";
    // Characters without a key are skipped one by one; the rest of the line is still typed.
    QTest::newRow("characters that are no keys") << "5\u00e9\u2126g" << ctrlV << " 5G";
    // The micro sign and the Greek letter mu are different code points that look alike, so both
    // rows are needed; both are typed as U.
    QTest::newRow("micro sign") << "5\u00b5g" << ctrlV << " 5UG";
    QTest::newRow("Greek mu") << "5\u03bcg" << ctrlV << " 5UG";
    QTest::newRow("empty clipboard") << "" << ctrlV << " WT DESIRED ?";
  }
  void PasteTypesTheFirstLine() {
    QFETCH(QString, clipboard);
    QFETCH(Chord, chord);
    QFETCH(QString, shown);
    const auto window = ShownWindow();
    // Opens the weight question, so the paste has an answer to fill in.
    Type(*window, "v\n");
    QGuiApplication::clipboard()->setText(clipboard);
    Press(*window, chord);
    QCOMPARE(DisplayText(*window), shown);
    // The question is still open: Enter now answers it (where anything was typed).
    Type(*window, "\n");
    // Both sides are false for the empty clipboard, where Enter leaves the question standing, and
    // true for the other rows.
    QCOMPARE(DisplayText(*window) != shown, !clipboard.isEmpty());
  }

  void ContextMenuOnFaceAndDisplay_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("face") << "Image1";
    QTest::newRow("key") << "V";
    QTest::newRow("display") << "Edit1";
  }
  void ContextMenuOnFaceAndDisplay() {
    QFETCH(QString, control);
    const auto window = ShownWindow();
    // The order counts too, since the lists are compared entry by entry.
    const QStringList expected = {
        "Copy\tCtrl+C",       "Paste\tCtrl+V",           "Formula weight\u2026\tF2",
        "Tape\u2026\tCtrl+H", "Cancel calculation\tEsc", "Help\tF1",
        "Close\tCtrl+Q"};
    QCOMPARE(ContextMenuOf(*Control(*window, control)), expected);
  }

  // Each command of the menu does what its keys do.
  void MenuCommands() {
    const auto window = ShownWindow();
    // Fires the action by its object name, without a key press or an open menu, so only the
    // command itself is tested.
    const auto trigger = [&window](const char* name) { Find<QAction>(*window, name)->trigger(); };
    Type(*window, "w\n1l\n");
    trigger("CopyCommand");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("CONC DESIRED ?"));
    QGuiApplication::clipboard()->setText(QStringLiteral("0,5m"));
    trigger("PasteCommand");
    QCOMPARE(DisplayText(*window), QStringLiteral(" 0.5M"));
    trigger("HelpCommand");
    QVERIFY(TopLevel("HelpWindow") != nullptr);
    QCOMPARE(DisplayText(*window), QStringLiteral(" 0.5M"));
    trigger("FormulaCommand");
    QVERIFY(TopLevel("FormulaDialog") != nullptr);
    QCOMPARE(DisplayText(*window), QStringLiteral(" 0.5M"));
    // Cancel works on the calculator although the help and the formula dialog were opened before
    // it.
    trigger("CancelCommand");
    QCOMPARE(DisplayText(*window), QString::fromLatin1(kMainPrompt));
    // Closing the calculator takes the other two windows with it. The window object itself is
    // still held by the test, so it can be asked whether it is visible.
    trigger("CloseCommand");
    QVERIFY(!window->isVisible());
    QVERIFY(TopLevel("HelpWindow") == nullptr);
    QVERIFY(TopLevel("FormulaDialog") == nullptr);
  }

  // F1 opens the help at any moment and leaves the calculation as it was.
  void F1LeavesTheCalculationAlone() {
    const auto window = ShownWindow();
    Type(*window, "v\n5");
    QTest::keyClick(window->windowHandle(), Qt::Key_F1);
    QVERIFY(TopLevel("HelpWindow") != nullptr);
    // The help was opened last, so the calculator is made active again, and this is awaited,
    // before more keys are typed.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(DisplayText(*window), QStringLiteral(" 5"));
    // Only the unit is typed here. The next question appears only if both the open question and
    // the 5 already entered have survived.
    Type(*window, "g\n");
    QCOMPARE(DisplayText(*window), QStringLiteral(" CONC DESIRED ?"));
    TopLevel("HelpWindow")->close();
  }

  // Ctrl+Q closes the program from each of its windows.
  void CtrlQClosesFromEveryWindow_data() {
    // Held as a plain int, which QVariant knows already, and cast back to Qt::Key when it is used.
    QTest::addColumn<int>("opener");  // the key that opens the window Ctrl+Q is pressed in
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("help") << int(Qt::Key_F1) << QByteArray("HelpWindow");
    QTest::newRow("formula dialog") << int(Qt::Key_F2) << QByteArray("FormulaDialog");
  }
  void CtrlQClosesFromEveryWindow() {
    QFETCH(int, opener);
    QFETCH(QByteArray, name);
    const auto window = ShownWindow();
    QTest::keyClick(window->windowHandle(), Qt::Key(opener));
    QWidget* other = TopLevel(name.constData());
    QVERIFY(other != nullptr);
    // Waiting until the second window is active makes sure that the shortcut is pressed there and
    // not while the calculator still has the focus.
    QVERIFY(QTest::qWaitForWindowActive(other));
    QTest::keyClick(other->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!window->isVisible());
    QVERIFY(!other->isVisible());
  }

  // While an error box is up the calculator takes no keys, yet F1 in the box opens the help,
  // which stays usable; OK gives the keys back.
  void ErrorBoxLeavesTheHelpInReach() {
    const auto window = ShownWindow();
    Type(*window, "w\n1l\n100%\nn\ny\n");
    auto* box = TopLevel<QMessageBox>("NoticeBox");
    QVERIFY(box != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(box));
    // This 5 must be ignored: the display keeps Y, the last answer typed before the box came up.
    Type(*window, "5");
    QCOMPARE(DisplayText(*window), QStringLiteral(" Y"));
    QTest::keyClick(box->windowHandle(), Qt::Key_F1);
    QWidget* help = TopLevel("HelpWindow");
    QVERIFY(help != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(help));
    // Escape goes to the help and closes it alone; the box has to stay up and become active again.
    QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
    QVERIFY(!help->isVisible());
    QVERIFY(box->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(box));
    box->button(QMessageBox::Ok)->click();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The display moves on from Y to another question, which shows that keys are accepted again
    // after OK.
    Type(*window, "n\n");
    QCOMPARE(DisplayText(*window), QStringLiteral(" V=SOLUTION Y/N"));
  }
};

QTEST_MAIN(CommandsTest)
#include "CommandsTest.moc"
