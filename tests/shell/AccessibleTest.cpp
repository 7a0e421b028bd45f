// SPDX-License-Identifier: MIT
// What assistive technology reads: the windows' roles and names, the keys' names and
// descriptions, the display's text (every boundary query answers) and its announcements.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <QAccessible>
#include <QTextBlock>
#include <QTextBrowser>

#include "ShellTesting.h"
#include "TextItems.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// The display's text changes, as a screen reader would receive them: "+2 G" (G inserted at 2),
// "-2 G" (removed from 2), "=0  WT DESIRED ?" (the whole line replaced by this one).
QStringList gTextChanges;
QStringList gFocusedLinks;  // the names of the link objects given the focus
// The handler has to be a plain function, since QAccessible takes a bare function pointer that can
// carry no state, so the results go into the two lists at file scope. A record is sign, position,
// blank, text: the line " V" put in whole at 0 becomes "=0  V", with one blank from the format and
// one from the line itself.
void RecordTextChanges(QAccessibleEvent* event) {
  // Links come before the filter on Edit1 below, because the focus event of a link belongs to
  // another object and would be dropped there.
  if (event->type() == QAccessible::Focus && event->accessibleInterface() != nullptr &&
      event->accessibleInterface()->role() == QAccessible::Link) {
    gFocusedLinks << event->accessibleInterface()->text(QAccessible::Name);
  }
  if (event->object() == nullptr || event->object()->objectName() != QStringLiteral("Edit1")) {
    return;
  }
  // The event's type tells which subclass it is, so each static_cast is valid only under its own
  // test.
  if (event->type() == QAccessible::TextInserted) {
    const auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
    gTextChanges
        << QStringLiteral("+%1 %2").arg(inserted->changePosition()).arg(inserted->textInserted());
  } else if (event->type() == QAccessible::TextRemoved) {
    const auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
    gTextChanges
        << QStringLiteral("-%1 %2").arg(removed->changePosition()).arg(removed->textRemoved());
  } else if (event->type() == QAccessible::TextUpdated) {
    // An update carries both the old and the new text. Only the new text is recorded, so a test
    // can't tell from the list what was replaced.
    const auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
    gTextChanges
        << QStringLiteral("=%1 %2").arg(updated->changePosition()).arg(updated->textInserted());
  }
}

// While it lives, accessibility is on (as when a screen reader attaches) and the display's
// events are recorded instead of going to the platform.
class ScreenReader {
 public:
  // The recorder is in place and both lists are empty before accessibility goes on, so events sent
  // from the activation onwards are recorded and nothing is left over from an earlier reader.
  ScreenReader() : Previous(QAccessible::installUpdateHandler(RecordTextChanges)) {
    gTextChanges.clear();
    gFocusedLinks.clear();
    Platform()->setActive(true);
  }
  // Undone in reverse: accessibility goes off while the recorder is still installed, and only then
  // does the former handler come back.
  ~ScreenReader() {
    Platform()->setActive(false);
    QAccessible::installUpdateHandler(Previous);
  }
  // A copy would put the former handler back a second time when destroyed, so copying is ruled
  // out.
  ScreenReader(const ScreenReader&) = delete;
  ScreenReader& operator=(const ScreenReader&) = delete;

 private:
  static QPlatformAccessibility* Platform() {
    return QGuiApplicationPrivate::platformIntegration()->accessibility();
  }
  QAccessible::UpdateHandler Previous;
};

// The interface stays owned by QAccessible, so callers must not delete it. A missing one ends the
// whole program with qFatal, because QVERIFY returns without a value and can't be used in a
// function that returns a pointer.
QAccessibleInterface* Accessible(QObject* object) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
  if (accessible == nullptr) qFatal("no accessible interface");
  return accessible;
}

// The text interface belongs to the object's accessible interface and must not be used after that
// object is gone.
QAccessibleTextInterface* TextOf(QObject* object) {
  QAccessibleTextInterface* text = Accessible(object)->textInterface();
  if (text == nullptr) qFatal("no text interface");
  return text;
}

constexpr auto kChar = QAccessible::CharBoundary;
constexpr auto kWord = QAccessible::WordBoundary;
constexpr auto kLine = QAccessible::LineBoundary;

}  // namespace

// Lets the enum travel through QVariant, as the test table's columns do. The macro has to stand at
// global scope, outside the namespaces.
Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)

class AccessibleTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpApplication(); }

  // The items of the display's one line: before, at and after each offset.
  void TextItems_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("at");
    QTest::addColumn<QString>("after");
    // Offsets in the prompt: 0 is the leading blank, 1 to 4 are FIND, 5 is a blank, 6 to 16 are
    // V,W,DIL,CNC, and 17 is the end, behind the last character.
    const QString prompt = QString::fromLatin1(kMainPrompt);
    // A word item keeps the blanks that follow it, and the line's leading blank joins the first
    // word. The items therefore cover the line without gaps: 0 to 6, then 6 to 17.
    QTest::newRow("word at 0 takes the leading blank") << prompt << 0 << kWord << ""
                                                       << " FIND "
                                                       << "V,W,DIL,CNC";
    QTest::newRow("word inside the first") << prompt << 3 << kWord << ""
                                           << " FIND "
                                           << "V,W,DIL,CNC";
    QTest::newRow("word on the blank after it") << prompt << 5 << kWord << ""
                                                << " FIND "
                                                << "V,W,DIL,CNC";
    // The end offset counts as part of the last word, so a caret behind the text still finds one.
    // The character query differs: at 17 it gives an empty item.
    QTest::newRow("word at the end is the last") << prompt << 17 << kWord << " FIND "
                                                 << "V,W,DIL,CNC"
                                                 << "";
    // One past the end is outside the line, so all three answers are empty and not the nearest
    // word.
    QTest::newRow("word past the end") << prompt << 18 << kWord << ""
                                       << ""
                                       << "";
    QTest::newRow("word before the start") << prompt << -1 << kWord << ""
                                           << ""
                                           << "";
    // The text has 18 characters, so 18 is its end offset and the single word is expected.
    QTest::newRow("word of a line without blanks") << "-1666.6666666667UL" << 18 << kWord << ""
                                                   << "-1666.6666666667UL"
                                                   << "";
    QTest::newRow("word of an empty line") << "" << 0 << kWord << ""
                                           << ""
                                           << "";
    // With no word to attach to, the blanks form one item of their own.
    QTest::newRow("word of blanks only") << "   " << 3 << kWord << ""
                                         << "   "
                                         << "";
    // Offset 4 is the second of the two blanks. Both belong to the item from 0 to 5, and "?"
    // starts the next one at 5.
    QTest::newRow("word with two blanks") << " WT  ?" << 4 << kWord << ""
                                          << " WT  "
                                          << "?";
    QTest::newRow("character at 0") << prompt << 0 << kChar << ""
                                    << " "
                                    << "F";
    QTest::newRow("character at the end") << prompt << 17 << kChar << "C"
                                          << ""
                                          << "";
    // Offset 16 is the last character, so nothing follows it, although 17 is still a valid offset.
    QTest::newRow("character before the end") << prompt << 16 << kChar << "N"
                                              << "C"
                                              << "";
    QTest::newRow("line at the end") << prompt << 17 << kLine << "" << prompt << "";
    QTest::newRow("line at 0") << prompt << 0 << kLine << "" << prompt << "";
  }
  void TextItems() {
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(QAccessible::TextBoundaryType, boundary);
    QFETCH(QString, before);
    QFETCH(QString, at);
    QFETCH(QString, after);
    // Text and boundary are fixed here, so ItemBefore and ItemAfter can ask for items at other
    // offsets by the offset alone.
    const auto itemAt = [&](int o) { return ItemAt(text, o, boundary); };
    // End is exclusive: an item from 0 to 6 gives six characters, and one with Start equal to End
    // gives an empty text.
    const auto textOf = [&text](TextItem item) {
      return text.mid(item.Start, item.End - item.Start);
    };
    const int length = static_cast<int>(text.size());
    QCOMPARE(textOf(ItemBefore(itemAt, offset, length)), before);
    QCOMPARE(textOf(itemAt(offset)), at);
    QCOMPARE(textOf(ItemAfter(itemAt, offset, length)), after);
  }

  // Every word query on the display answers, at every offset and around it.
  void DisplayAnswersEveryWordQuery() {
    const auto window = ShownWindow();
    // Fetched once and kept while the display changes, so the same interface has to follow the new
    // text.
    QAccessibleTextInterface* text = TextOf(DisplayOf(*window));
    // The window isn't reset between the rounds: the third string starts at the question WT
    // DESIRED ? that the second one opened.
    for (const char* keys : {"", "v\n", "v\n5g\n0.1m\n58.44\n"}) {
      Type(*window, keys);
      const int count = text->characterCount();
      QCOMPARE(count, DisplayText(*window).size());
      // For a line of 17 characters this asks at -1 to 18: one before the start, the end offset
      // 17, and one past it.
      for (int offset = -1; offset <= count + 1; ++offset) {
        // The presets are outside the offsets asked for, so they can't be taken for a real
        // position.
        int start = -2;
        int end = -2;
        const QString word = text->textAtOffset(offset, kWord, &start, &end);
        // The bounds returned must cut exactly the returned word out of the line; an empty word
        // passes with equal bounds.
        QCOMPARE(word, DisplayText(*window).mid(start, end - start));
        // Only textAtOffset has its result compared in this loop; these two calls just have to
        // return.
        text->textBeforeOffset(offset, kWord, &start, &end);
        text->textAfterOffset(offset, kWord, &start, &end);
      }
    }
  }

  void DisplayTextInterface() {
    const auto window = ShownWindow();
    QAccessibleInterface* display = Accessible(DisplayOf(*window));
    QAccessibleTextInterface* text = display->textInterface();
    QCOMPARE(display->role(), QAccessible::EditableText);
    QCOMPARE(display->text(QAccessible::Name), QStringLiteral("display"));
    QCOMPARE(display->text(QAccessible::Value), QString::fromLatin1(kMainPrompt));
    // Typed keys change it, as in any text field (screen readers speak what follows Enter in
    // an editable line only).
    QVERIFY(display->state().editable && !display->state().readOnly);
    QVERIFY(display->state().focused);
    // The end is exclusive, and the start is 1 because offset 0 holds the blank.
    QCOMPARE(text->text(1, 5), QStringLiteral("FIND"));
    QCOMPARE(text->cursorPosition(), 17);
    int start = -1;
    int end = -1;
    // The whole line has one format, so asking at offset 4 gives back the full run from 0 to 17.
    const QString attributes = text->attributes(4, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, 17);
    QVERIFY2(attributes.contains(QStringLiteral("font-family:Liberation Sans Narrow;")),
             qPrintable(attributes));
    QVERIFY2(attributes.contains(QStringLiteral("font-size:12pt;")), qPrintable(attributes));
    // Characters lie left to right inside the display, and a point finds its character.
    const QRect first = text->characterRect(1);
    // Characters 1 and 2 are F and I; the leading blank at 0 is passed over.
    const QRect second = text->characterRect(2);
    QVERIFY(first.isValid() && second.left() >= first.right());
    QVERIFY(DisplayOnScreenContains(*window, first));
    // The point lies a quarter of the width left of the centre, clearly in the left half, so
    // rounding to the nearest gap between characters gives 1 too.
    QCOMPARE(text->offsetAtPoint(first.center() - QPoint(first.width() / 4, 0)), 1);
    // The arguments are selection index, start and exclusive end. The selection is made through
    // accessibility and read back from the widget, so the two must act on the same state.
    text->setSelection(0, 1, 5);
    QCOMPARE(DisplayOf(*window)->selectedText(), QStringLiteral("FIND"));
  }

  void WindowsAreWindows() {
    const auto window = ShownWindow();
    QAccessibleInterface* calculator = Accessible(window.get());
    QCOMPARE(calculator->role(), QAccessible::Window);
    QCOMPARE(calculator->text(QAccessible::Name), QStringLiteral("Quorvel"));
    // Sent to the window handle, as a key from the platform would be, and not straight to one
    // widget.
    QTest::keyClick(window->windowHandle(), Qt::Key_F1);
    QWidget* help = TopLevel("HelpWindow");
    QVERIFY(help != nullptr);
    QCOMPARE(Accessible(help)->role(), QAccessible::Window);
    QCOMPARE(Accessible(help)->text(QAccessible::Name), QStringLiteral("Quorvel Help"));
    QAccessibleInterface* document = Accessible(Find(*help, "HelpText"));
    QCOMPARE(document->text(QAccessible::Name), QStringLiteral("Help text"));
    QVERIFY(document->state().multiLine && document->state().readOnly);
    QAccessibleTextInterface* text = document->textInterface();
    const int count = text->characterCount();
    QVERIFY(text->text(0, count).startsWith(QStringLiteral("Contents\n")));
    int start = -1;
    int end = -1;
    // The line break counts as the blank that follows a word. The first line is a single word,
    // which is why the word query and the line query below give the same text.
    QCOMPARE(text->textAtOffset(0, kWord, &start, &end), QStringLiteral("Contents\n"));
    // As on the display, the end offset still answers with the last word, which must reach up to
    // the end.
    QVERIFY(!text->textAtOffset(count, kWord, &start, &end).isEmpty());
    QCOMPARE(end, count);
    QCOMPARE(text->textAtOffset(3, kLine, &start, &end), QStringLiteral("Contents\n"));
    help->close();
  }

  // The entries of the help's contents are links for assistive technology: objects of the link
  // role, named by their words, whose action goes to their section.
  void HelpLinksAreLinks() {
    const auto window = ShownWindow();
    QTest::keyClick(window->windowHandle(), Qt::Key_F1);
    QWidget* help = TopLevel("HelpWindow");
    QVERIFY(help != nullptr);
    auto* browser = Find<QTextBrowser>(*help, "HelpText");
    QAccessibleInterface* document = Accessible(browser);
    QStringList names;
    QAccessibleInterface* usingWindow = nullptr;
    for (int i = 0; i < document->childCount(); ++i) {
      QAccessibleInterface* child = document->child(i);
      if (child->role() != QAccessible::Link) continue;
      // A screen reader walks the tree in both directions, so child, indexOfChild and parent have
      // to agree with one another.
      QCOMPARE(document->indexOfChild(child), i);
      QCOMPARE(child->parent(), document);
      names << child->text(QAccessible::Name);
      if (names.back() == QStringLiteral("Using the window")) usingWindow = child;
    }
    QVERIFY2(names.contains(QStringLiteral("Using the calculator")), qPrintable(names.join('|')));
    QVERIFY(usingWindow != nullptr);
    QVERIFY(usingWindow->rect().isValid());
    // The press action moves the text cursor, so the block it lands in tells which section was
    // reached.
    usingWindow->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(browser->textCursor().block().text(), QStringLiteral("Using the window"));
    // Tab takes a link, which then has the focus as a link object.
    const ScreenReader reader;
    // The reader is created only after the press action and starts with an empty list, so only
    // focus given from here on is recorded.
    QTest::keyClick(help->windowHandle(), Qt::Key_Tab);
    // The link taken by Tab is selected in the browser, so the selected text is its name.
    const QString taken = browser->textCursor().selectedText();
    QVERIFY(names.contains(taken));
    // Exactly one entry: a second focus event for the same link would fail as well.
    QCOMPARE(gFocusedLinks, QStringList{taken});
    help->close();
  }

  void KeysAreNamedAndDescribed_data() {
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("description");
    QTest::newRow("letter") << "V"
                            << "types V";
    QTest::newRow("digit") << "7"
                           << "types 7";
    // The name is a word while the description keeps the symbol, so the two columns can't be
    // derived from one another.
    QTest::newRow("percent") << "percent"
                             << "types %";
    QTest::newRow("point") << "point"
                           << "types the decimal point";
    QTest::newRow("Enter") << "Enter"
                           << "Enter: answers the question";
    QTest::newRow("Backspace") << "Backspace"
                               << "Backspace: erases the last letter, then the last digit";
  }
  void KeysAreNamedAndDescribed() {
    QFETCH(QString, spoken);
    QFETCH(QString, description);
    // The window is never shown; names and descriptions must be there as soon as it is
    // constructed.
    const CalcWindow window;
    // The spoken name also serves to find the key, so a row needs no separate identifier.
    QAccessibleInterface* key = Accessible(Key(window, spoken));
    QCOMPARE(key->text(QAccessible::Name), spoken);
    QCOMPARE(key->text(QAccessible::Description), description);
  }

  // As from a text field: an edit as the smallest difference (the typed or the erased
  // character), a line after Enter or Esc whole; a key that changes nothing sends nothing.
  void DisplayAnnouncesEachChange() {
    const auto window = ShownWindow();
    // Created after the window is shown, so opening it adds nothing to the list, and destroyed
    // before the window, so closing it adds nothing either.
    const ScreenReader reader;
    // The second Enter has nothing to answer and sends no event. The 5 replaces the question as a
    // whole line, " 5", so the G typed next goes in at offset 2.
    Click(*window, {"V", "Enter", "Enter", "5", "G", "Backspace", "G", "Enter"});
    Type(*window, "0.1m\x1b");
    // Esc has already brought back the main prompt, where Backspace changes nothing. Fourteen keys
    // in all, two of them silent, leave the twelve records below.
    Click(*window, {"Backspace"});
    QCOMPARE(gTextChanges, (QStringList{"=0  V", "=0  WT DESIRED ?", "=0  5", "+2 G", "-2 G",
                                        "+2 G", "=0  CONC DESIRED ?", "=0  0", "+2 .", "+3 1",
                                        "+4 M", "=0  FIND V,W,DIL,CNC"}));
  }

 private:
  // Character rectangles are in screen coordinates, so the display's own rectangle is moved there
  // before the two are compared.
  static bool DisplayOnScreenContains(const QWidget& window, const QRect& rect) {
    const QLineEdit* display = DisplayOf(window);
    return QRect(display->mapToGlobal(QPoint()), display->size()).contains(rect);
  }
};

// Supplies main with a QApplication. The moc file is included below because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_MAIN(AccessibleTest)
#include "AccessibleTest.moc"
