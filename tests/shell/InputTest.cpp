// SPDX-License-Identifier: MIT
// What the mouse and the keyboard do: the drag band, typed characters, the display's focus and
// the close button.
#include <QSignalSpy>
#include <QTimer>

#include "DragBand.h"
#include "ShellTesting.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

QMouseEvent MouseEvent(QEvent::Type type, const QWidget& control, QPoint pos,
                       Qt::MouseButton button, Qt::MouseButtons held) {
  return {type, pos, control.mapToGlobal(pos), button, held, Qt::NoModifier};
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
    QTest::newRow("picture at client y 40") << "Image1" << QPoint(10, 40) << left << true << false;
    QTest::newRow("picture at client y 41") << "Image1" << QPoint(10, 41) << left << false << false;
    QTest::newRow("picture at client y 0") << "Image1" << QPoint(200, 0) << left << true << false;
    QTest::newRow("right button in the band")
        << "Image1" << QPoint(10, 10) << int(Qt::RightButton) << false << false;
    QTest::newRow("top row of 7") << "SpeedButton5" << QPoint(15, 0) << left << true << false;
    QTest::newRow("second row of 8") << "SpeedButton6" << QPoint(15, 1) << left << true << false;
    QTest::newRow("third row of 9") << "SpeedButton7" << QPoint(15, 2) << left << false << true;
    QTest::newRow("display's top row") << "Edit1" << QPoint(20, 0) << left << false << false;
  }
  void DragBand() {
    QFETCH(QString, control);
    QFETCH(QPoint, pos);
    QFETCH(int, button);
    QFETCH(bool, drags);
    QFETCH(bool, clicks);
    const auto window = ShownWindow();
    QSignalSpy started(&window->Drag(), &quorvel::DragBand::DragStarted);
    window->Drag().SetSystemMove([] { return true; });
    const QString before = DisplayText(*window);
    QWidget* target = Find(*window, control.toLatin1().constData());
    QTest::mouseClick(target, Qt::MouseButton(button), {}, pos);
    QCOMPARE(started.count(), drags ? 1 : 0);
    QCOMPARE(DisplayText(*window) != before, clicks);
  }

  // Without a window manager that moves windows, the window follows the mouse itself.
  void DragFollowsTheMouse() {
    const auto window = ShownWindow();
    window->Drag().SetSystemMove([] { return false; });
    QWidget* image = Find(*window, "Image1");
    const QPoint start = window->pos();
    const QPoint grab(100, 20);
    auto press = MouseEvent(QEvent::MouseButtonPress, *image, grab, Qt::LeftButton, Qt::LeftButton);
    QApplication::sendEvent(image, &press);
    QVERIFY(window->Drag().Following());
    auto move =
        MouseEvent(QEvent::MouseMove, *image, grab + QPoint(30, -12), Qt::NoButton, Qt::LeftButton);
    QApplication::sendEvent(image, &move);
    QCOMPARE(window->pos(), start + QPoint(30, -12));
    auto release =
        MouseEvent(QEvent::MouseButtonRelease, *image, grab, Qt::LeftButton, Qt::NoButton);
    QApplication::sendEvent(image, &release);
    QVERIFY(!window->Drag().Following());
  }

  // Typing a character acts exactly like clicking the key of that caption.
  void TypedKeysActLikeClicks_data() {
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QStringList>("clicked");
    QTest::newRow("lower-case a is A") << QByteArray("a") << QStringList{"SpeedButton31"};
    QTest::newRow("Return is Enter")
        << QByteArray("w\n") << QStringList{"SpeedButton22", "SpeedButton40"};
    QTest::newRow("digits and point")
        << QByteArray("w\n1.5")
        << QStringList{"SpeedButton22", "SpeedButton40", "SpeedButton13", "SpeedButton18",
                       "SpeedButton10"};
    QTest::newRow("question mark and percent")
        << QByteArray("w\n5%?")
        << QStringList{"SpeedButton22", "SpeedButton40", "SpeedButton10", "SpeedButton3",
                       "SpeedButton4"};
  }
  void TypedKeysActLikeClicks() {
    QFETCH(QByteArray, typed);
    QFETCH(QStringList, clicked);
    const auto typing = ShownWindow();
    Type(*typing, typed.constData());
    const auto clicking = ShownWindow();
    for (const QString& name : clicked) Click(*clicking, {name.toLatin1().constData()});
    QCOMPARE(DisplayText(*typing), DisplayText(*clicking));
    QVERIFY(DisplayText(*typing) != QStringLiteral(" FIND V,W,DIL,CNC"));
  }

  void BackspaceKeyErases() {
    const auto window = ShownWindow();
    Type(*window, "w\n12mg");
    QTest::keyClick(window->windowHandle(), Qt::Key_Backspace);
    QCOMPARE(DisplayText(*window), QStringLiteral(" 12M"));
  }

  void KeypadEnterIsEnter() {
    const auto window = ShownWindow();
    Type(*window, "w");
    QTest::keyClick(window->windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(DisplayText(*window), QStringLiteral(" VOL DESIRED ?"));
  }

  // A character beyond ISO 8859-1 is no key; in particular it is not "?".
  void WideCharacterIsNoKey() {
    const auto window = ShownWindow();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\u0175"));
    QApplication::sendEvent(window.get(), &key);
    QCOMPARE(DisplayText(*window), QStringLiteral(" FIND V,W,DIL,CNC"));
    QCOMPARE(window->Calculator().EntryState, 0);  // a "?" would have begun an entry
  }

  void FocusedDisplayKeepsTypedKeys() {
    const auto window = ShownWindow();
    auto* edit = Find<QLineEdit>(*window, "Edit1");
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(30, 15));
    QVERIFY(edit->hasFocus());
    Type(*window, "w\n");
    QCOMPARE(DisplayText(*window), QStringLiteral(" FIND V,W,DIL,CNC"));
    QCOMPARE(window->Calculator().Mode, 0);
    // Keypad clicks still reach the calculator, and leave the focus where it is.
    Click(*window, {"SpeedButton22", "SpeedButton40"});
    QCOMPARE(DisplayText(*window), QStringLiteral(" VOL DESIRED ?"));
    QVERIFY(edit->hasFocus());
  }

  void TabDoesNotFocusTheDisplay() {
    const auto window = ShownWindow();
    QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
    QVERIFY(window->hasFocus());
  }

  // One click on the close button ends the event loop, as it ends the program.
  void CloseButtonEndsTheProgram() {
    auto window = ShownWindow();
    QWidget* close = Find(*window, "SpeedButton2");
    QTimer::singleShot(0, close, [close] { QTest::mouseClick(close, Qt::LeftButton); });
    QTimer::singleShot(5000, [] { QApplication::exit(1); });  // the loop did not end
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!window->isVisible());
  }
};

QTEST_MAIN(InputTest)
#include "InputTest.moc"
