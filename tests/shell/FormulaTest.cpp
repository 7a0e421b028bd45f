// SPDX-License-Identifier: MIT
// The formula dialog: the weight as one types, "Type it" typing it into the calculator, the
// refusals in place, the session's formulas, and where the dialog stands.
#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextBrowser>

#include "ShellTesting.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// Up to "FORMULA WT ?" of the volume of 0.1 M that holds 5 g.
constexpr const char* kAskingFormulaWeight = "v\n5g\n0.1m\n";

QDialog* OpenDialog(const QWidget& window) {
  QTest::keyClick(window.windowHandle(), Qt::Key_F2);
  auto* dialog = TopLevel<QDialog>("FormulaDialog");
  if (dialog == nullptr || !QTest::qWaitForWindowActive(dialog)) return nullptr;
  return dialog;
}

QLineEdit* LineOf(const QDialog& dialog) {
  return Find<QLineEdit>(dialog, "FormulaText");
}

QString SaidIn(const QDialog& dialog) {
  return Find<QLabel>(dialog, "FormulaWeight")->text();
}

// Types `text` where the dialog's focus is, one key event per character, as typing does (also
// characters that no key of the test's keyboard carries, as an input method types them).
void TypeInto(const QDialog& dialog, const QString& text) {
  QWidget* focused = QApplication::focusWidget();
  QCOMPARE(focused->window(), &dialog);
  for (const QChar c : text) {
    QTest::sendKeyEvent(QTest::Click, focused, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

QStringList Rows(const QDialog& dialog) {
  const auto* table = Find<QTableWidget>(dialog, "FormulaComposition");
  QStringList rows;
  for (int row = 0; row < table->rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column) {
      cells << table->item(row, column)->text();
    }
    rows << cells.join(QLatin1Char('|'));
  }
  return rows;
}

}  // namespace

class FormulaTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpApplication(); }

  // F2, a formula, Enter: the weight is typed as keys and the question still waits for Enter.
  void TypeItAnswersTheQuestion() {
    const auto window = ShownWindow();
    Type(*window, kAskingFormulaWeight);
    QDialog* dialog = OpenDialog(*window);
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Formula weight"));
    TypeInto(*dialog, QStringLiteral("NaCl"));
    QCOMPARE(SaidIn(*dialog), QStringLiteral("58.440 g/mol"));
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(DisplayText(*window), QStringLiteral(" 58.440"));
    Type(*window, "\n");
    QCOMPARE(DisplayText(*window), QStringLiteral(" 855.5783709788ML"));
  }

  // The weight replaces whatever was typed for the answer: after 58 it reads 58.440, not
  // 5858.440; over a shown result it starts afresh too.
  void TypeItReplacesTheAnswer_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("afterEnter");
    QTest::newRow("after digits") << QByteArray("58") << " 855.5783709788ML";
    QTest::newRow("after digits and letters") << QByteArray("5mg") << " 855.5783709788ML";
    QTest::newRow("over a result") << QByteArray("58.44\n") << QString::fromLatin1(kMainPrompt);
  }
  void TypeItReplacesTheAnswer() {
    QFETCH(QByteArray, before);
    QFETCH(QString, afterEnter);
    const auto window = ShownWindow();
    Type(*window, kAskingFormulaWeight);
    Type(*window, before.constData());
    QDialog* dialog = OpenDialog(*window);
    QVERIFY(dialog != nullptr);
    TypeInto(*dialog, QStringLiteral("NaCl"));
    QTest::mouseClick(Find<QPushButton>(*dialog, "FormulaType"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(DisplayText(*window), QStringLiteral(" 58.440"));
    Type(*window, "\n");
    QCOMPARE(DisplayText(*window), afterEnter);
  }

  void WeightAndCompositionAsOneTypes_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("hydrate with a middle dot")
        << QStringLiteral("CuSO4\u00b75H2O") << "249.677 g/mol"
        << QStringList{"Cu (copper)|1|25.451", "S (sulfur)|1|12.841", "O (oxygen)|9|57.671",
                       "H (hydrogen)|10|4.037"};
    QTest::newRow("subscripts") << QStringLiteral("H\u2082O") << "18.015 g/mol"
                                << QStringList{"H (hydrogen)|2|11.191", "O (oxygen)|1|88.809"};
    QTest::newRow("empty line") << QString() << "Type a formula, such as NaCl or CuSO4\u00b75H2O."
                                << QStringList{};
    QTest::newRow("ambiguous charge")
        << "Fe3+"
        << "at 3: 'Fe3+' is ambiguous: write Fe^3+ for the charge 3+, or Fe3^+ for the count 3"
        << QStringList{};
    QTest::newRow("empty part") << "CuSO4."
                                << "at 7: expected a formula part after the separator"
                                << QStringList{};
    QTest::newRow("unknown element") << "Xx"
                                     << "at 1: unknown element 'Xx'" << QStringList{};
    QTest::newRow("oxidation state")
        << "Cu(II)SO4"
        << "at 3: the oxidation state (II) is not part of a formula; write CuSO4" << QStringList{};
  }
  void WeightAndCompositionAsOneTypes() {
    QFETCH(QString, formula);
    QFETCH(QString, said);
    QFETCH(QStringList, rows);
    const auto window = ShownWindow();
    QDialog* dialog = OpenDialog(*window);
    QVERIFY(dialog != nullptr);
    TypeInto(*dialog, formula);
    QCOMPARE(SaidIn(*dialog), said);
    QCOMPARE(Rows(*dialog), rows);
    auto* typeIt = Find<QPushButton>(*dialog, "FormulaType");
    QCOMPARE(typeIt->isEnabled(), !rows.isEmpty());
    // Enter types only a weight: on no formula the dialog stays, the display is untouched.
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
    QCOMPARE(dialog->isVisible(), rows.isEmpty());
    QCOMPARE(DisplayText(*window) != QString::fromLatin1(kMainPrompt), !rows.isEmpty());
    if (dialog->isVisible()) QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
  }

  void EscapeTypesNothing() {
    const auto window = ShownWindow();
    Type(*window, kAskingFormulaWeight);
    QDialog* dialog = OpenDialog(*window);
    QVERIFY(dialog != nullptr);
    TypeInto(*dialog, QStringLiteral("NaCl"));
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(DisplayText(*window), QStringLiteral(" FORMULA WT ?"));
    // The keyboard is the calculator's again.
    Type(*window, "58.44\n");
    QCOMPARE(DisplayText(*window), QStringLiteral(" 855.5783709788ML"));
  }

  // The dialog leaves the calculator in reach; F2 there brings the dialog back as it was.
  void CalculatorInReachWhileOpen() {
    const auto window = ShownWindow();
    QDialog* dialog = OpenDialog(*window);
    QVERIFY(dialog != nullptr);
    TypeInto(*dialog, QStringLiteral("NaCl"));
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    QCOMPARE(OpenDialog(*window), dialog);
    TypeInto(*dialog, QStringLiteral("KC"));
    QTest::mouseClick(Key(*window, QStringLiteral("V")), Qt::LeftButton);
    QCOMPARE(DisplayText(*window), QStringLiteral(" V"));
    window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window.get());
    QCOMPARE(OpenDialog(*window), dialog);
    QCOMPARE(LineOf(*dialog)->text(), QStringLiteral("KC"));
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
  }

  // Up and Down bring back the formulas typed, the last first and each once; the line opens on
  // the last one, selected, so that typing replaces it.
  void SessionFormulasInTheLine() {
    const auto window = ShownWindow();
    for (const char* formula : {"NaCl", "KCl", "NaCl"}) {
      QDialog* dialog = OpenDialog(*window);
      QVERIFY(dialog != nullptr);
      TypeInto(*dialog, QString::fromLatin1(formula));
      QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
      QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    QDialog* dialog = OpenDialog(*window);
    QVERIFY(dialog != nullptr);
    QLineEdit* line = LineOf(*dialog);
    QCOMPARE(line->selectedText(), QStringLiteral("NaCl"));
    const auto press = [&dialog](Qt::Key key) { QTest::keyClick(dialog->windowHandle(), key); };
    press(Qt::Key_Up);
    QCOMPARE(line->text(), QStringLiteral("KCl"));
    QCOMPARE(SaidIn(*dialog), QStringLiteral("74.548 g/mol"));
    press(Qt::Key_Up);  // there is nothing older
    QCOMPARE(line->text(), QStringLiteral("KCl"));
    press(Qt::Key_Down);
    QCOMPARE(line->text(), QStringLiteral("NaCl"));
    // Below the last formula is the text being typed, kept while one looks back.
    press(Qt::Key_Down);
    QCOMPARE(line->text(), QString());
    TypeInto(*dialog, QStringLiteral("H2"));
    press(Qt::Key_Up);
    QCOMPARE(line->text(), QStringLiteral("NaCl"));
    press(Qt::Key_Down);
    QCOMPARE(line->text(), QStringLiteral("H2"));
    press(Qt::Key_Escape);
  }

  // The dialog stands next to the calculator, inside the screen, never over its display.
  void StandsBesideTheCalculator_data() {
    QTest::addColumn<QPoint>("place");
    QTest::newRow("designed place") << QPoint(309, 338);
    QTest::newRow("near the bottom") << QPoint(309, 620);
    QTest::newRow("bottom right corner") << QPoint(339, 624);
  }
  void StandsBesideTheCalculator() {
    QFETCH(QPoint, place);
    const auto window = ShownWindow();
    window->move(place);
    QDialog* dialog = OpenDialog(*window);
    QVERIFY(dialog != nullptr);
    const QRect frame = dialog->frameGeometry();
    QVERIFY(window->screen()->availableGeometry().contains(frame));
    const QLineEdit* display = DisplayOf(*window);
    QVERIFY(!frame.intersects({display->mapToGlobal(QPoint()), display->size()}));
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
  }

  // F1 shows the help on formulas beside the calculator; the dialog waits with its formula.
  void HelpOnFormulas() {
    const auto window = ShownWindow();
    QDialog* dialog = OpenDialog(*window);
    QVERIFY(dialog != nullptr);
    TypeInto(*dialog, QStringLiteral("NaCl"));
    QTest::keyClick(dialog->windowHandle(), Qt::Key_F1);
    QWidget* help = TopLevel("HelpWindow");
    QVERIFY(help != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(help));
    const auto* text = Find<QTextBrowser>(*help, "HelpText");
    QCOMPARE(text->textCursor().block().text(), QStringLiteral("Formula weights"));
    QVERIFY(!help->frameGeometry().intersects(dialog->frameGeometry()));
    QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
    QVERIFY(!help->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QCOMPARE(LineOf(*dialog)->text(), QStringLiteral("NaCl"));
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
  }

  // A screen reader finds the line by its label and hears the weight once typing pauses.
  void LabelledAndAnnounced() {
    const auto window = ShownWindow();
    QDialog* dialog = OpenDialog(*window);
    QVERIFY(dialog != nullptr);
    QLineEdit* edit = LineOf(*dialog);
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(edit);
    QCOMPARE(line->text(QAccessible::Name), QStringLiteral("Formula"));
    TypeInto(*dialog, QStringLiteral("NaCl"));
    QTRY_COMPARE(line->text(QAccessible::Description), QStringLiteral("58.440 grams per mole"));
    TypeInto(*dialog, QStringLiteral("."));
    QTRY_COMPARE(line->text(QAccessible::Description),
                 QStringLiteral("at 6: expected a formula part after the separator"));
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
  }
};

QTEST_MAIN(FormulaTest)
#include "FormulaTest.moc"
