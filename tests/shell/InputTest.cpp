// SPDX-License-Identifier: MIT
// What the mouse and the keyboard do: the drag band, typed characters wherever the focus is,
// the comma, Esc, and closing the window.
#include <QTimer>

#include "DragBand.h"
#include "ShellTesting.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// Builds an event for sendEvent, with `pos` relative to the control and the global position
// derived from where the control stands at this moment. `button` is the one that changed, so
// NoButton for a move; `held` are those down after the event, so a release of the left button
// leaves it out.
QMouseEvent MouseEvent(QEvent::Type type, const QWidget& control, QPoint pos,
                       Qt::MouseButton button, Qt::MouseButtons held) {
  return {type, pos, control.mapToGlobal(pos), button, held, Qt::NoModifier};
}

// Ends the event loop with status 1 unless something else ends it first.
void ExitLoopAfter(int milliseconds) {
  // exec() then returns 1 instead of 0, which turns a loop that would hang into a failed
  // comparison.
  QTimer::singleShot(milliseconds, [] { QApplication::exit(1); });
}

}  // namespace

class InputTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpApplication(); }

  void DragBand_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("pos");  // in the control
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("drags");
    QTest::addColumn<bool>("clicks");  // the key under the press is clicked
    const int left = Qt::LeftButton;
    // The band reaches down to client y 40 inclusive; this row and the next stand on either side
    // of its edge.
    QTest::newRow("picture at client y 40") << "Image1" << QPoint(10, 40) << left << true << false;
    QTest::newRow("picture at client y 41") << "Image1" << QPoint(10, 41) << left << false << false;
    QTest::newRow("picture at client y 0") << "Image1" << QPoint(200, 0) << left << true << false;
    QTest::newRow("right button in the band")
        << "Image1" << QPoint(10, 10) << int(Qt::RightButton) << false << false;
    // The tops of the digit keys lie across the band's lower edge: rows 0 and 1 of a key drag the
    // window, row 2 already clicks the key. A press does one or the other, never both.
    QTest::newRow("top row of 7") << "7" << QPoint(15, 0) << left << true << false;
    QTest::newRow("second row of 8") << "8" << QPoint(15, 1) << left << true << false;
    QTest::newRow("third row of 9") << "9" << QPoint(15, 2) << left << false << true;
    // The display does not drag the window, not even from its top row.
    QTest::newRow("display's top row") << "Edit1" << QPoint(20, 0) << left << false << false;
  }
  void DragBand() {
    QFETCH(QString, control);
    QFETCH(QPoint, pos);
    QFETCH(int, button);
    QFETCH(bool, drags);
    QFETCH(bool, clicks);
    const auto window = ShownWindow();
    int moves = 0;
    // Counts the requests and reports each as done, so the window stays where it is and the
    // fallback that follows the mouse does not start.
    window->Drag().SetSystemMove([&moves] {
      ++moves;
      return true;
    });
    const QString before = DisplayText(*window);
    QTest::mouseClick(Control(*window, control), Qt::MouseButton(button), {}, pos);
    QCOMPARE(moves, drags ? 1 : 0);
    // A click is recognized by its effect: a digit key changes the main prompt on the display.
    QCOMPARE(DisplayText(*window) != before, clicks);
  }

  // Without a window manager that moves windows, the window follows the mouse itself until
  // the button is released.
  void DragFollowsTheMouse() {
    const auto window = ShownWindow();
    // False means that the system did not take the move, so the window has to follow the mouse on
    // its own.
    window->Drag().SetSystemMove([] { return false; });
    QWidget* image = Find(*window, "Image1");
    const QPoint start = window->pos();
    // At y 20 of the picture, well inside the band that ends at 40.
    const QPoint grab(100, 20);
    auto press = MouseEvent(QEvent::MouseButtonPress, *image, grab, Qt::LeftButton, Qt::LeftButton);
    QApplication::sendEvent(image, &press);
    // The global position is worked out before the window moves, so it lies 30 right of and 12
    // above the press; the window must shift by just that much.
    auto move =
        MouseEvent(QEvent::MouseMove, *image, grab + QPoint(30, -12), Qt::NoButton, Qt::LeftButton);
    QApplication::sendEvent(image, &move);
    QCOMPARE(window->pos(), start + QPoint(30, -12));
    // The picture has moved along with the window, so `grab` now maps to the global point where
    // the move ended, and the release adds no distance.
    auto release =
        MouseEvent(QEvent::MouseButtonRelease, *image, grab, Qt::LeftButton, Qt::NoButton);
    QApplication::sendEvent(image, &release);
    // A move with no button held, 5 pixels further each way: if the release had not ended the
    // drag, the window would move again.
    auto after = MouseEvent(QEvent::MouseMove, *image, grab + QPoint(5, 5), Qt::NoButton, {});
    QApplication::sendEvent(image, &after);
    QCOMPARE(window->pos(), start + QPoint(30, -12));
  }

  // Typing a character acts exactly like clicking the key of that caption.
  void TypedKeysActLikeClicks_data() {
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QStringList>("clicked");
    QTest::newRow("lower-case a is A") << QByteArray("a") << QStringList{"A"};
    QTest::newRow("Return is Enter") << QByteArray("w\n") << QStringList{"W", "Enter"};
    QTest::newRow("digits and point")
        << QByteArray("w\n1.5") << QStringList{"W", "Enter", "1", "point", "5"};
    QTest::newRow("a comma is the point")
        << QByteArray("w\n1,5") << QStringList{"W", "Enter", "1", "point", "5"};
    QTest::newRow("question mark and percent")
        << QByteArray("w\n5%?") << QStringList{"W", "Enter", "5", "percent", "question mark"};
  }
  // Types into one window and clicks the same keys in another, then compares the two displays.
  void TypedKeysActLikeClicks() {
    QFETCH(QByteArray, typed);
    QFETCH(QStringList, clicked);
    const auto typing = ShownWindow();
    Type(*typing, typed.constData());
    const auto clicking = ShownWindow();
    for (const QString& name : clicked) QTest::mouseClick(Key(*clicking, name), Qt::LeftButton);
    QCOMPARE(DisplayText(*typing), DisplayText(*clicking));
    // Two windows that both ignored their input would also agree, so the display must have left
    // the main prompt.
    QVERIFY(DisplayText(*typing) != QString::fromLatin1(kMainPrompt));
  }

  void NamedKeys_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("expected");
    // One press takes one character: " 12MG" becomes " 12M".
    QTest::newRow("Backspace erases")
        << QByteArray("w\n12mg") << int(Qt::Key_Backspace) << 0 << QStringLiteral(" 12M");
    // Qt reports the keypad's Enter as Key_Enter and the main one as Key_Return, so each needs its
    // own handling.
    QTest::newRow("keypad Enter is Enter")
        << QByteArray("w") << int(Qt::Key_Enter) << int(Qt::KeypadModifier)
        << QStringLiteral(" VOL DESIRED ?");
    // Esc comes in the middle of an answer, with "0,5" typed but not entered; in the next row the
    // calculation is already through.
    QTest::newRow("Esc abandons an answer")
        << QByteArray("w\n1l\n0,5") << int(Qt::Key_Escape) << 0 << QString::fromLatin1(kMainPrompt);
    QTest::newRow("Esc abandons a result") << QByteArray("h\nw\n2l\n1.2\n") << int(Qt::Key_Escape)
                                           << 0 << QString::fromLatin1(kMainPrompt);
    QTest::newRow("Esc at the main prompt")
        << QByteArray() << int(Qt::Key_Escape) << 0 << QString::fromLatin1(kMainPrompt);
  }
  void NamedKeys() {
    QFETCH(QByteArray, before);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, expected);
    const auto window = ShownWindow();
    Type(*window, before.constData());
    QTest::keyClick(window->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(DisplayText(*window), expected);
  }

  // A character beyond ISO 8859-1 is no key; in particular it is not "?", which would begin
  // an entry and show on the display.
  void WideCharacterIsNoKey() {
    const auto window = ShownWindow();
    // U+0175 cut down to its low byte, 0x75, would be the letter u, so dropping the high byte is
    // no way to read a key either.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\u0175"));
    QApplication::sendEvent(window.get(), &key);
    QCOMPARE(DisplayText(*window), QString::fromLatin1(kMainPrompt));
  }

  // The micro sign, and the Greek mu that Greek keyboards type for it, are the U of UL and UG.
  void MicroSignsTypeU_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("micro sign") << QStringLiteral("\u00b5");
    QTest::newRow("Greek mu") << QStringLiteral("\u03bc");
  }
  void MicroSignsTypeU() {
    QFETCH(QString, typed);
    const auto window = ShownWindow();
    Type(*window, "w\n250");
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
    QApplication::sendEvent(window.get(), &key);
    QCOMPARE(DisplayText(*window), QStringLiteral(" 250U"));
    Type(*window, "l\n");
    QCOMPARE(DisplayText(*window), QStringLiteral(" CONC DESIRED ?"));
  }

  // Characters beyond ISO 8859-1 that stand for keys type them, one key event per character:
  // full-width forms, script l for the litre, a narrow space between thousands; and a power or a
  // fraction makes the answer one that is asked again, not the digits before it.
  void ForeignCharactersTypeTheirKeys_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::newRow("full-width") << QStringLiteral("\uff12\uff15\uff10\uff4d\uff2c")
                                << QStringLiteral(" CONC DESIRED ?");
    QTest::newRow("script l") << QStringLiteral("5m\u2113") << QStringLiteral(" CONC DESIRED ?");
    QTest::newRow("narrow space") << QStringLiteral("1\u202f000mL")
                                  << QStringLiteral(" CONC DESIRED ?");
    QTest::newRow("cubic metres") << QStringLiteral("5m\u00b3") << QStringLiteral(" VOL DESIRED ?");
    QTest::newRow("power of ten") << QStringLiteral("10\u2075mL")
                                  << QStringLiteral(" VOL DESIRED ?");
    QTest::newRow("fraction") << QStringLiteral("2\u00bdL") << QStringLiteral(" VOL DESIRED ?");
    QTest::newRow("minus sign between")
        << QStringLiteral("5\u221210mL") << QStringLiteral(" VOL DESIRED ?");
  }
  void ForeignCharactersTypeTheirKeys() {
    QFETCH(QString, typed);
    QFETCH(QString, after);
    const auto window = ShownWindow();
    Type(*window, "w\n");
    for (const QChar c : typed) {
      QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(window.get(), &key);
    }
    Type(*window, "\n");
    QCOMPARE(DisplayText(*window), after);
  }

  // The display holds the keyboard focus from the start, and nothing the mouse does takes
  // the typed keys away from the calculator.
  void TypedKeysReachTheCalculatorWhereverTheFocusIs_data() {
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QPoint>("pos");
    QTest::newRow("nothing clicked") << QString() << QPoint();
    QTest::newRow("the display") << "Edit1" << QPoint(30, 15);
    QTest::newRow("the display's top rows") << "Edit1" << QPoint(30, 1);
    QTest::newRow("the picture below the band") << "Image1" << QPoint(200, 90);
    QTest::newRow("a key") << "A" << QPoint(5, 8);
  }
  void TypedKeysReachTheCalculatorWhereverTheFocusIs() {
    QFETCH(QString, clicked);
    QFETCH(QPoint, pos);
    const auto window = ShownWindow();
    // Some of the clicks may fall in the drag band; a system move that only claims success keeps
    // the window in place.
    window->Drag().SetSystemMove([] { return true; });
    QLineEdit* display = DisplayOf(*window);
    QCOMPARE(QApplication::focusWidget(), display);
    // The first row has no control name and tests the focus as the window opens, without any
    // click.
    if (!clicked.isEmpty()) {
      QTest::mouseClick(Control(*window, clicked), Qt::LeftButton, {}, pos);
      Type(*window, "\x1b");  // back to the main prompt, whatever the click typed
    }
    Type(*window, "w\n");
    QCOMPARE(DisplayText(*window), QStringLiteral(" VOL DESIRED ?"));
    // Tab must not hand the focus to one of the keys, where later typing would go.
    QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), display);
  }

  // Caret keys move in the display and type nothing.
  void CaretKeysStayInTheDisplay() {
    const auto window = ShownWindow();
    QLineEdit* display = DisplayOf(*window);
    QTest::keyClick(window->windowHandle(), Qt::Key_Home);
    QCOMPARE(display->cursorPosition(), 0);
    // Shift+End selects from the start set by Home to the end, and the plain Right after it drops
    // that selection. What is selected at the check therefore comes from Ctrl+A alone.
    QTest::keyClick(window->windowHandle(), Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(window->windowHandle(), Qt::Key_Right);
    QTest::keyClick(window->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(display->selectedText(), QString::fromLatin1(kMainPrompt));
    // Ctrl+A must not count as the key A, which would have replaced the prompt.
    QCOMPARE(DisplayText(*window), QString::fromLatin1(kMainPrompt));
  }

  // One click on the close button, or Ctrl+Q, ends the event loop, as it ends the program;
  // an open help window does not keep it going.
  void ClosingEndsTheProgram_data() {
    QTest::addColumn<bool>("withKeys");
    QTest::addColumn<bool>("helpOpen");
    QTest::newRow("close button") << false << false;
    QTest::newRow("Ctrl+Q") << true << false;
    QTest::newRow("Ctrl+Q with the help open") << true << true;
  }
  void ClosingEndsTheProgram() {
    QFETCH(bool, withKeys);
    QFETCH(bool, helpOpen);
    auto window = ShownWindow();
    if (helpOpen) {
      QTest::keyClick(window->windowHandle(), Qt::Key_F1);
      QVERIFY(TopLevel("HelpWindow") != nullptr);
      // The help window took the activation when it opened; Ctrl+Q is to be pressed in the
      // calculator, so that has to be active again.
      window->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    QWidget* close = Key(*window, QStringLiteral("close"));
    QWindow* handle = window->windowHandle();
    // Posted, so that the window closes only once exec() runs; closed earlier, there would be no
    // loop to end. The lambda copies the plain pointers fetched above, and with the window as
    // context it does not run if the window is gone.
    QTimer::singleShot(0, window.get(), [=] {
      if (withKeys) {
        QTest::keyClick(handle, Qt::Key_Q, Qt::ControlModifier);
      } else {
        QTest::mouseClick(close, Qt::LeftButton);
      }
    });
    ExitLoopAfter(5000);  // the loop did not end
    // 0 comes from the normal end of the program, 1 from the timer above.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!window->isVisible());
    // Matters in the row with the help open: the help window must go together with the calculator.
    QVERIFY(TopLevel("HelpWindow") == nullptr);
  }
};

// The class has Q_OBJECT but lives in a .cpp, so the moc output is included after it; without that
// the program would not link.
QTEST_MAIN(InputTest)
#include "InputTest.moc"
