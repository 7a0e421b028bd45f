// SPDX-License-Identifier: MIT
// The window as designed: size, place, shape, and each control built from its row of the face's
// table (geometry, caption, font, spoken name and description); a few rows pin the design's
// facts on their own. Also where the window opens and where its other windows go.
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <array>
#include <vector>

#include "BesideOwner.h"
#include "Controls.h"
#include "Placement.h"
#include "ShellTesting.h"
#include "Version.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// Builds calculator windows without showing them and compares what they report with the control
// table and with figures written out here, then feeds plain rectangles to FitInside and
// PlaceNextTo. Several tests come in pairs: the method ending in _data fills a table, and Qt Test
// runs its partner once per row, where QFETCH picks up the columns by name. No window is shared
// between tests, so they depend only on initTestCase having prepared the application. Find, Key
// and DisplayOf end the whole run when a control is missing, so their results are used without a
// null check.
const QString kDesignedKeyFont = QStringLiteral("MS Sans Serif");

// True when the control's face lets what lies behind it show through: painted on a marker
// colour, its inside keeps the marker.
bool ShowsThrough(QWidget& control) {
  // The marker is opaque, so a pixel still equal to it afterwards was never painted over.
  const QColor marker(1, 2, 3);
  QImage image(control.size(), QImage::Format_ARGB32);
  image.fill(marker);
  // DrawChildren alone leaves out DrawWindowBackground. With the default flags the widget's own
  // background would be filled in first and hide the marker even behind a see-through face.
  control.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  // The pixel (4, 4) lies a little way in from the corner, so a border or a rounded edge does not
  // decide the answer.
  return image.pixelColor(4, 4) == marker;
}

// The table holds a width and a height, not a right and bottom edge, which is the order this QRect
// constructor takes.
QRect Rect(const ControlSpec& row) {
  return {row.Left, row.Top, row.Width, row.Height};
}

}  // namespace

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
    // Equal minimum and maximum sizes are what keep the window from being resized.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(window.pos(), QPoint(309, 338));  // the offscreen screen (800 x 800) holds it
    QCOMPARE(window.backgroundRole(), QPalette::Button);
    // QFont::family() gives the family that was asked for, even where the system draws with a
    // substitute. ControlsFollowTheTable uses QFontInfo to see the family really used.
    QCOMPARE(window.font().family(), kDesignedKeyFont);
    QCOMPARE(window.font().pointSize(), 8);
    QCOMPARE(QApplication::applicationVersion(), QString::fromLatin1(kFileVersion));
    QVERIFY(!QApplication::windowIcon().isNull());
  }

  // The window is 461 x 176, so its last pixel is (460, 175). The bottom right rows mirror the top
  // left ones: (458, 173) is 2 pixels in from both edges, like (2, 2), and (455, 175) is 5 pixels
  // from the right, like (5, 0).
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
    // A widget with no mask set returns an empty region, which contains no point, so the rows
    // expecting true also prove that a mask was set at all.
    QCOMPARE(window.mask().contains(point), inside);
  }

  // Every row of the face's table against the widget the window built from it.
  void ControlsFollowTheTable_data() {
    // Only the index travels through the test table: an int needs no metatype registration, and
    // the row itself is read again from kControls.
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < kControls.size(); ++i) {
      QTest::newRow(kControls[i].Name) << static_cast<int>(i);
    }
  }
  void ControlsFollowTheTable() {
    QFETCH(int, index);
    const ControlSpec& row = kControls[static_cast<std::size_t>(index)];
    const CalcWindow window;
    QWidget* control = Find(window, row.Name);
    QCOMPARE(control->geometry(), Rect(row));
    QCOMPARE(control->font().family(), QString::fromLatin1(row.FontFamily));
    QCOMPARE(control->font().pointSize(), row.FontPoints);
    QCOMPARE(control->accessibleName(), QString::fromLatin1(row.Spoken));
    // The checks above hold for all kinds; the ones below depend on what kind of widget the row
    // asks for.
    switch (row.Kind) {
      case ControlKind::Key: {
        const auto* key = qobject_cast<QAbstractButton*>(control);
        QVERIFY(key != nullptr);
        QCOMPARE(key->text(), QString::fromLatin1(row.Caption));
        // The row's family was compared above as requested; this is the font that Qt resolves it
        // to, so the test needs that font to be available.
        QCOMPARE(QFontInfo(key->font()).family(), QStringLiteral("Liberation Sans"));
        // A key that took the focus on a click would take it away from the display.
        QCOMPARE(key->focusPolicy(), Qt::NoFocus);
        QVERIFY(!key->accessibleDescription().isEmpty());
        QCOMPARE(ShowsThrough(*control), row.Transparent);
        break;
      }
      case ControlKind::Close:
        QCOMPARE(control->focusPolicy(), Qt::NoFocus);
        QCOMPARE(control->toolTip(), QStringLiteral("Close"));
        QVERIFY(!ShowsThrough(*control));
        break;
      case ControlKind::Display:
        QVERIFY(qobject_cast<QLineEdit*>(control) != nullptr);
        QCOMPARE(QFontInfo(control->font()).family(), QStringLiteral("Liberation Sans Narrow"));
        break;
      case ControlKind::Picture:
        // The picture has the size of the whole window, so it covers the face from edge to edge.
        QCOMPARE(qobject_cast<QLabel*>(control)->pixmap().size(), QSize(461, 176));
        break;
    }
  }

  // Facts of the design that the table must keep, whatever else changes in it.
  void DesignFactsHold() {
    // The figures are literals on purpose: ControlsFollowTheTable compares the window with the
    // table and would still pass if a wrong value were put in the table.
    const CalcWindow window;
    QCOMPARE(Key(window, QStringLiteral("Enter"))->width(), 57);
    QCOMPARE(Key(window, QStringLiteral("Backspace"))->font().pointSize(), 8);
    QCOMPARE(Key(window, QStringLiteral("Backspace"))->text(), QStringLiteral("<-"));
    QCOMPARE(Key(window, QStringLiteral("close"))->geometry(), QRect(18, 46, 13, 15));
    QCOMPARE(DisplayOf(window)->geometry(), QRect(80, 35, 217, 30));
    QCOMPARE(DisplayOf(window)->font().pointSize(), 12);
  }

  void KeypadHasFortyOneKeys() {
    const CalcWindow window;
    int keys = 0;
    for (const auto* key : window.findChildren<QAbstractButton*>()) {
      // Buttons without a caption are not counted as keys.
      if (!key->text().isEmpty()) ++keys;
    }
    QCOMPARE(keys, 41);
    // The picture lies under every other control and the display above them all.
    QCOMPARE(window.findChildren<QWidget*>().first(), Find(window, "Image1"));
    // Qt keeps sibling widgets in stacking order, the lowest first. The search is limited to
    // direct children because a recursive one could end on a widget inside another control.
    QCOMPARE(window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).last(),
             DisplayOf(window));
  }

  void DisplayAsDesigned() {
    const CalcWindow window;
    const QLineEdit* edit = DisplayOf(window);
    QCOMPARE(edit->text(), QString::fromLatin1(kMainPrompt));
    QVERIFY(edit->isReadOnly());
    QCOMPARE(edit->focusPolicy(), Qt::ClickFocus);  // no tab stop
    // With the display as focus proxy, giving the focus to the window gives it to the display.
    QCOMPARE(window.focusProxy(), edit);
    // The field's background has the button colour, so it blends with the face and not with
    // ordinary white text fields.
    QCOMPARE(edit->palette().color(QPalette::Base), edit->palette().color(QPalette::Button));
  }

  // The window opens where it was designed to, or just far enough from there to be whole.
  void WindowOpensOnTheScreen_data() {
    // The designed rectangle reaches to 309 + 461 = 770 and 338 + 176 = 514. On 640 x 512 it moves
    // to 640 - 461 = 179 and 512 - 176 = 336. On 400 x 150 the same sums give -61 and -26, but the
    // top left corner of the screen wins, so the expected place is (0, 0).
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("designed place fits") << QRect(0, 0, 1280, 1024) << QPoint(309, 338);
    QTest::newRow("fits exactly") << QRect(0, 0, 770, 514) << QPoint(309, 338);
    QTest::newRow("scale 2 on 1280 x 1024") << QRect(0, 0, 640, 512) << QPoint(179, 336);
    QTest::newRow("panel on top") << QRect(0, 400, 1280, 624) << QPoint(309, 400);
    QTest::newRow("second screen on the left") << QRect(-1024, 0, 1024, 768) << QPoint(-461, 338);
    QTest::newRow("screen smaller than the window") << QRect(0, 0, 400, 150) << QPoint(0, 0);
  }
  void WindowOpensOnTheScreen() {
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);
    const QRect designed(QPoint(kDesignedLeft, kDesignedTop), QSize(kClientWidth, kClientHeight));
    QCOMPARE(FitInside(designed, available), expected);
  }

  // The help and the message boxes go next to the calculator, never over it.
  void WindowsGoNextToTheCalculator_data() {
    // The expected places leave 8 pixels between the windows: 770 + 8 = 778 on the right and 514 +
    // 8 = 522 below. On 800 x 600 there are 22 pixels on the right, 301 on the left, 78 below and
    // 330 above, so the help goes above, cut to a height of 330 and moved left to 800 - 560 = 240.
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("shrinks");
    QTest::addColumn<QRect>("expected");
    const QSize help(560, 480);
    QTest::newRow("help right on a wide screen")
        << QRect(0, 0, 1920, 1080) << help << true << QRect(778, 338, 560, 480);
    QTest::newRow("help below on 1280 x 1024")
        << QRect(0, 0, 1280, 1024) << help << true << QRect(309, 522, 560, 480);
    QTest::newRow("help in the most room, shrunk")
        << QRect(0, 0, 800, 600) << help << true << QRect(240, 0, 560, 330);
    QTest::newRow("box below") << QRect(0, 0, 1280, 1024) << QSize(300, 120) << false
                               << QRect(309, 522, 300, 120);
    QTest::newRow("box right when no room below")
        << QRect(0, 0, 1280, 600) << QSize(300, 120) << false << QRect(778, 338, 300, 120);
  }
  void WindowsGoNextToTheCalculator() {
    QFETCH(QRect, available);
    QFETCH(QSize, size);
    QFETCH(bool, shrinks);
    QFETCH(QRect, expected);
    const QRect calculator(309, 338, 461, 176);
    // The order is the preference: the help tries the right side first, the boxes below try
    // underneath first.
    static constexpr std::array<Side, 4> kHelpSides = {Side::Right, Side::Left, Side::Below,
                                                       Side::Above};
    static constexpr std::array<Side, 4> kBoxSides = {Side::Below, Side::Right, Side::Left,
                                                      Side::Above};
    // The last argument is the smallest size allowed. Passing the full size there means that a box
    // may be moved to another side but not shrunk.
    const QRect placed = PlaceNextTo(calculator, size, available,
                                     shrinks ? std::span<const Side>(kHelpSides) : kBoxSides,
                                     shrinks ? QSize(320, 200) : size);
    QCOMPARE(placed, expected);
    QVERIFY(available.contains(placed));
    QVERIFY(!placed.intersects(calculator));
  }

  // With the help, the formula dialog and an error box up at once (framed: 2 px wider, 25 px
  // taller), wherever the calculator stands, none covers another or leaves the screen.
  void WindowsStayClearOfEachOther_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("calculator");
    const QRect screen(0, 0, 1280, 1024);
    const QRect scaled(0, 0, 1280, 800);  // 2560 x 1600 at scale factor 2
    for (const QRect& available : {screen, scaled}) {
      // These are the furthest positions at which the calculator is still whole on the screen, 819
      // and 848 on 1280 x 1024.
      const int right = available.width() - 461;
      const int bottom = available.height() - 176;
      const QString size = QStringLiteral("%1x%2 ").arg(available.width()).arg(available.height());
      QTest::newRow(qPrintable(size + "centre")) << available << QPoint(right / 2, bottom / 2);
      QTest::newRow(qPrintable(size + "top left")) << available << QPoint(0, 0);
      QTest::newRow(qPrintable(size + "top right")) << available << QPoint(right, 0);
      QTest::newRow(qPrintable(size + "bottom left")) << available << QPoint(0, bottom);
      QTest::newRow(qPrintable(size + "bottom right")) << available << QPoint(right, bottom);
    }
  }
  void WindowsStayClearOfEachOther() {
    QFETCH(QRect, available);
    QFETCH(QPoint, calculator);
    static constexpr std::array<Side, 4> kHelpSides = {Side::Right, Side::Left, Side::Below,
                                                       Side::Above};
    const QRect owner(calculator, QSize(461, 176));
    const QSize frame(2, 25);
    std::vector<QRect> placed;
    // The help is placed first, with only the calculator to avoid, and may shrink to 322 x 225
    // with its frame.
    placed.push_back(PlaceNextTo(owner, QSize(560, 480) + frame, available, kHelpSides,
                                 QSize(320, 200) + frame));
    // Neither of these may shrink. Each call gets the windows placed so far as further obstacles,
    // and it has returned before push_back adds its result, so a window is never its own obstacle.
    for (const QSize dialog : {QSize(361, 240), QSize(257, 110)}) {  // the formula dialog, a box
      placed.push_back(
          PlaceNextTo(owner, dialog + frame, available, kBelowFirst, dialog + frame, placed));
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
      QVERIFY(available.contains(placed[i]));
      QVERIFY(!placed[i].intersects(owner));
      // Starting j below i compares each pair once and no window with itself.
      for (std::size_t j = 0; j < i; ++j) QVERIFY(!placed[i].intersects(placed[j]));
    }
  }
};

// The macro supplies main and creates the QApplication before a test method runs; widgets cannot
// be built without one.
QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
