// SPDX-License-Identifier: MIT
// The window as designed: size, place, shape, and every control's geometry, caption, font and
// accessible name; plus a rendering of the window for review.
#include <QAbstractButton>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "Controls.h"
#include "KeyButton.h"
#include "ShellTesting.h"
#include "Version.h"

using namespace quorvel;
using namespace quorvel::testing;

class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpApplication(); }

  void WindowIsTheBorderlessFace() {
    const CalcWindow window;
    QCOMPARE(window.objectName(), QStringLiteral("CalcDlg"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Quorvel"));
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(window.size(), QSize(461, 176));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(window.pos(), QPoint(309, 338));
    QCOMPARE(window.backgroundRole(), QPalette::Button);
    QCOMPARE(window.font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(window.font().pointSize(), 8);
    QCOMPARE(QApplication::applicationVersion(), QString::fromLatin1(kFileVersion));
    QVERIFY(!QApplication::windowIcon().isNull());
  }

  void MaskCutsTheCorners_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("inside");
    QTest::newRow("top left corner") << QPoint(0, 0) << false;
    QTest::newRow("top right corner") << QPoint(460, 0) << false;
    QTest::newRow("bottom left corner") << QPoint(0, 175) << false;
    QTest::newRow("bottom right corner") << QPoint(460, 175) << false;
    QTest::newRow("on the top arc's end") << QPoint(4, 0) << false;
    QTest::newRow("past the top arc") << QPoint(5, 0) << true;
    QTest::newRow("diagonal inside the arc") << QPoint(2, 2) << true;
    QTest::newRow("diagonal outside the arc") << QPoint(1, 1) << false;
    QTest::newRow("left edge below the arc") << QPoint(0, 7) << true;
    QTest::newRow("bottom edge past the arc") << QPoint(455, 175) << true;
    QTest::newRow("bottom right diagonal") << QPoint(458, 173) << true;
    QTest::newRow("centre") << QPoint(230, 88) << true;
    QTest::newRow("beyond the width") << QPoint(461, 88) << false;
  }
  void MaskCutsTheCorners() {
    QFETCH(QPoint, point);
    QFETCH(bool, inside);
    const CalcWindow window;
    QCOMPARE(window.mask().contains(point), inside);
  }

  void ControlsAsDesigned_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("spoken");
    struct Row {
      const char* Name;
      const char* Caption;
      int Left, Top, Width, Height, Points;
      const char* Spoken;
    };
    const Row rows[] = {
        {"SpeedButton21", "Q", 7, 104, 25, 16, 8, "Q"},
        {"SpeedButton22", "W", 39, 104, 25, 16, 8, "W"},
        {"SpeedButton23", "E", 72, 104, 25, 16, 8, "E"},
        {"SpeedButton24", "R", 105, 104, 25, 16, 8, "R"},
        {"SpeedButton25", "T", 138, 104, 25, 16, 8, "T"},
        {"SpeedButton26", "Y", 170, 104, 25, 16, 8, "Y"},
        {"SpeedButton27", "U", 203, 104, 25, 16, 8, "U"},
        {"SpeedButton28", "I", 236, 104, 25, 16, 8, "I"},
        {"SpeedButton29", "O", 269, 104, 25, 16, 8, "O"},
        {"SpeedButton30", "P", 301, 104, 25, 16, 8, "P"},
        {"SpeedButton31", "A", 7, 126, 25, 16, 8, "A"},
        {"SpeedButton32", "S", 39, 126, 25, 16, 8, "S"},
        {"SpeedButton33", "D", 72, 126, 25, 16, 8, "D"},
        {"SpeedButton34", "F", 105, 126, 25, 16, 8, "F"},
        {"SpeedButton35", "G", 138, 126, 25, 16, 8, "G"},
        {"SpeedButton36", "H", 170, 126, 25, 16, 8, "H"},
        {"SpeedButton37", "J", 203, 126, 25, 16, 8, "J"},
        {"SpeedButton38", "K", 236, 126, 25, 16, 8, "K"},
        {"SpeedButton39", "L", 269, 126, 25, 16, 8, "L"},
        {"SpeedButton4", "?", 301, 126, 25, 16, 8, "question mark"},
        {"SpeedButton41", "Z", 7, 148, 25, 16, 8, "Z"},
        {"SpeedButton42", "X", 39, 148, 25, 16, 8, "X"},
        {"SpeedButton43", "C", 72, 148, 25, 16, 8, "C"},
        {"SpeedButton44", "V", 105, 148, 25, 16, 8, "V"},
        {"SpeedButton45", "B", 138, 148, 25, 16, 8, "B"},
        {"SpeedButton46", "N", 170, 148, 25, 16, 8, "N"},
        {"SpeedButton47", "M", 203, 148, 25, 16, 8, "M"},
        {"SpeedButton3", "%", 236, 148, 25, 16, 8, "percent"},
        {"SpeedButton40", "Enter", 269, 148, 57, 16, 8, "Enter"},
        {"SpeedButton5", "7", 341, 39, 31, 23, 10, "7"},
        {"SpeedButton6", "8", 380, 39, 31, 23, 10, "8"},
        {"SpeedButton7", "9", 420, 39, 31, 23, 10, "9"},
        {"SpeedButton9", "4", 341, 73, 31, 23, 10, "4"},
        {"SpeedButton10", "5", 380, 73, 31, 23, 10, "5"},
        {"SpeedButton11", "6", 420, 73, 31, 23, 10, "6"},
        {"SpeedButton13", "1", 341, 107, 31, 23, 10, "1"},
        {"SpeedButton14", "2", 380, 107, 31, 23, 10, "2"},
        {"SpeedButton15", "3", 420, 107, 31, 23, 10, "3"},
        {"SpeedButton17", "0", 341, 141, 31, 23, 10, "0"},
        {"SpeedButton18", ".", 380, 141, 31, 23, 10, "point"},
        {"SpeedButton1", "<-", 420, 141, 31, 23, 8, "Backspace"},
        {"SpeedButton2", "", 18, 46, 13, 15, 8, "close"},
    };
    for (const Row& row : rows) {
      QTest::newRow(row.Name) << QString::fromLatin1(row.Name) << QString::fromLatin1(row.Caption)
                              << QRect(row.Left, row.Top, row.Width, row.Height) << row.Points
                              << QString::fromLatin1(row.Spoken);
    }
  }
  void ControlsAsDesigned() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(int, points);
    QFETCH(QString, spoken);
    const CalcWindow window;
    const auto* button = window.findChild<QAbstractButton*>(name);
    QVERIFY(button != nullptr);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->geometry(), geometry);
    QCOMPARE(button->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(button->font().pointSize(), points);
    QCOMPARE(QFontInfo(button->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(button->accessibleName(), spoken);
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
  }

  void KeypadHasFortyOneKeysAndOneSeeThrough() {
    const CalcWindow window;
    int keys = 0;
    QStringList seeThrough;
    for (const auto* key : window.findChildren<KeyButton*>()) {
      if (key->FaceKind() == KeyButton::Face::Flat) continue;
      ++keys;
      if (key->FaceKind() == KeyButton::Face::RaisedTransparent) seeThrough << key->text();
    }
    QCOMPARE(keys, 41);
    QCOMPARE(seeThrough, QStringList{QStringLiteral("%")});
    QCOMPARE(Find<KeyButton>(window, "SpeedButton2")->FaceKind(), KeyButton::Face::Flat);
  }

  void DisplayAsDesigned() {
    const CalcWindow window;
    const auto* edit = Find<QLineEdit>(window, "Edit1");
    QCOMPARE(edit->geometry(), QRect(80, 35, 217, 30));
    QCOMPARE(edit->text(), QStringLiteral(" FIND V,W,DIL,CNC"));
    QVERIFY(edit->isReadOnly());
    QCOMPARE(edit->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(edit->font().family(), QStringLiteral("Arial Narrow"));
    QCOMPARE(edit->font().pointSize(), 12);
    QCOMPARE(QFontInfo(edit->font()).family(), QStringLiteral("Liberation Sans Narrow"));
    QCOMPARE(edit->palette().color(QPalette::Base), edit->palette().color(QPalette::Button));
    // Drawn above everything else: the last child in stacking order.
    QCOMPARE(window.children().last(), edit);
  }

  void PictureIsTheFace() {
    const CalcWindow window;
    const auto* image = Find<QLabel>(window, "Image1");
    QCOMPARE(image->geometry(), QRect(0, 0, 461, 176));
    QCOMPARE(image->pixmap().size(), QSize(461, 176));
    // Underneath every other control.
    QCOMPARE(window.findChildren<QWidget*>().first(), image);
  }

  // Renders the window, corners cut, for a person to look at.
  void RendersForReview() {
    const auto window = ShownWindow();
    QImage image(window->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    window->render(&image, QPoint(), window->mask());
    QVERIFY(image.save(QStringLiteral(QUORVEL_RENDER_PATH)));
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(230, 88)), 255);
  }
};

QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
