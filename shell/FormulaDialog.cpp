// SPDX-License-Identifier: MIT
#include "FormulaDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>

#include "Announce.h"
#include "BesideOwner.h"
#include "FaceTexts.h"
#include "Formula.h"
#include "Utf8.h"

namespace quorvel {
namespace {

// Weighs the formula anew at each change of the line and keeps the weight's text as the sign of
// validity: while it is empty, nothing can be typed into the calculator. A change runs from the
// line to Weigh, which fills the label and table at once and restarts a timer; when that runs out,
// Announce passes on the spoken wording. TypeIt stores the formula in the history, and Ask and
// Recall put old formulas back through the same line, so they are weighed like typed ones.
constexpr int kHistorySize = 10;     // formulas kept for Up and Down, the last first
constexpr int kSpokenAfterMs = 700;  // the weight is said once typing pauses, not at every key
constexpr int kLineWidth = 280;
constexpr int kVisibleRows = 4;

QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(alignment | Qt::AlignVCenter);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

void ShowComposition(QTableWidget& table, const formula::FormulaResult& result) {
  // The rows must exist before the cells are set, since setItem ignores a row out of range. The
  // table owns its cells and deletes one that is replaced.
  table.setRowCount(static_cast<int>(result.Composition().Size()));
  int row = 0;
  for (const formula::Component& part : result.Composition()) {
    const QString element =
        Utf8(part.Atom->Symbol) + QStringLiteral(" (") + Utf8(part.Atom->Name) + QLatin1Char(')');
    table.setItem(row, 0, Cell(element, Qt::AlignLeft));
    table.setItem(row, 1, Cell(QString::number(part.Count), Qt::AlignRight));
    table.setItem(row, 2, Cell(Utf8(part.Percent.Text()), Qt::AlignRight));
    ++row;
  }
}

QTableWidget* MakeTable(QWidget* parent) {
  auto* table = new QTableWidget(0, 3, parent);
  table->setObjectName(QStringLiteral("FormulaComposition"));
  table->setAccessibleName(QObject::tr("Composition"));
  table->setHorizontalHeaderLabels(
      {QObject::tr("Element"), QObject::tr("Atoms"), QObject::tr("Mass %")});
  table->verticalHeader()->hide();
  table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setTabKeyNavigation(false);
  // Room for the heading, four rows and both edges of the frame, so the dialog keeps its height as
  // the composition changes; a fifth element is reached by scrolling.
  table->setFixedHeight(table->horizontalHeader()->sizeHint().height() +
                        kVisibleRows * table->verticalHeader()->defaultSectionSize() +
                        2 * table->frameWidth());
  return table;
}

}  // namespace

FormulaDialog::FormulaDialog(QWidget* owner)
    : QDialog(owner),
      Line(new QLineEdit(this)),
      Said(new QLabel(this)),
      Table(MakeTable(this)),
      TypeButton(new QPushButton(tr("&Type it"), this)),
      Pause(new QTimer(this)),
      Placer(new BesideOwner(*this, owner, kBelowFirst)) {
  setObjectName(QStringLiteral("FormulaDialog"));
  setWindowTitle(tr("Formula weight"));
  // Not modal: the help it opens with F1 stays usable, and the calculator stays in reach.
  setWindowModality(Qt::NonModal);

  Line->setObjectName(QStringLiteral("FormulaText"));
  Line->setMinimumWidth(kLineWidth);
  Line->setAccessibleName(tr("Formula"));
  Line->setPlaceholderText(tr("CuSO4\u00b75H2O"));
  Line->setToolTip(tr("Up and Down bring back the formulas typed before."));
  Line->installEventFilter(this);
  Said->setObjectName(QStringLiteral("FormulaWeight"));
  Said->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Said->setWordWrap(true);

  auto* lineLabel = new QLabel(tr("&Formula:"), this);
  lineLabel->setBuddy(Line);
  auto* form = new QFormLayout;
  form->addRow(lineLabel, Line);
  form->addRow(tr("Weight:"), Said);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  TypeButton->setObjectName(QStringLiteral("FormulaType"));
  TypeButton->setDefault(true);
  buttons->addButton(TypeButton, QDialogButtonBox::AcceptRole);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(Table);
  layout->addWidget(buttons);
  setFocusProxy(Line);

  Pause->setSingleShot(true);
  Pause->setInterval(kSpokenAfterMs);
  connect(Pause, &QTimer::timeout, this, &FormulaDialog::Announce);
  connect(Line, &QLineEdit::textChanged, this, &FormulaDialog::Weigh);
  // textEdited comes from the user's edits and not from setText, so Recall keeps its place in the
  // history, while a typed change turns a recalled formula into the user's own text.
  connect(Line, &QLineEdit::textEdited, this, [this] { Recalled = -1; });
  connect(buttons, &QDialogButtonBox::accepted, this, &FormulaDialog::TypeIt);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
          &FormulaDialog::HelpWanted);
  // No change of the line has run this yet: it puts up the example and disables the button for the
  // empty line.
  Weigh();
}

void FormulaDialog::Ask() {
  if (isVisible()) {  // asked again while open: the formula being typed stays
    raise();
    activateWindow();
    return;
  }
  Draft.clear();
  // The last formula counts as entry 0 already, so the first Up goes on to entry 1, and Down leads
  // to the cleared draft.
  Recalled = Recent.isEmpty() ? -1 : 0;
  if (!Recent.isEmpty()) Line->setText(Recent.front());
  Line->selectAll();
  Line->setFocus();
  show();
  raise();
  activateWindow();
}

void FormulaDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);  // settles the dialog's size
  Placer->Place();
}

void FormulaDialog::Weigh() {
  const QString text = Line->text();
  const QByteArray utf8 = text.toUtf8();
  const formula::FormulaResult result = formula::ParseFormula(
      std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
  // Empty text shows the example whatever the parser says of it, so it must not count as weighed.
  const bool weighed = !text.isEmpty() && result.Ok();
  Weight = weighed ? Utf8(result.WeightText()) : QString();
  if (text.isEmpty()) {
    Said->setText(Utf8(kFormulaExample));
    Spoken.clear();
  } else if (weighed) {
    Said->setText(tr("%1 g/mol").arg(Weight));
    Spoken = tr("%1 grams per mole").arg(Weight);
  } else {
    Said->setText(Utf8(result.Message()));
    Spoken = Said->text();
  }
  if (weighed) {
    ShowComposition(*Table, result);
  } else {
    Table->setRowCount(0);
  }
  TypeButton->setEnabled(weighed);
  // Starting a running timer begins its interval again: with keys 200 ms apart, nothing is said
  // until 700 ms after the last one.
  Pause->start();
}

// The line's description is what a screen reader says when it changes on the focused line.
void FormulaDialog::Announce() {
  DescribeAloud(*Line, Spoken);
}

void FormulaDialog::TypeIt() {
  // Weigh leaves the weight empty for text that is no formula, so such text neither enters the
  // history nor closes the dialog.
  if (Weight.isEmpty()) return;
  Remember(Line->text());
  // Without this, a formula typed and accepted within the pause would still be announced after the
  // dialog has closed.
  Pause->stop();
  accept();
  emit WeightChosen(Weight);
}

void FormulaDialog::Remember(const QString& formula) {
  // A formula used again moves to the front instead of standing twice: B typed with A, B, C stored
  // gives B, A, C. So at most one entry is ever over the limit.
  Recent.removeAll(formula);
  Recent.prepend(formula);
  if (Recent.size() > kHistorySize) Recent.removeLast();
}

void FormulaDialog::Recall(int older) {
  // With two entries, Up goes from -1 to 0 to 1 and then stays, as 2 is clamped to 1; Down leads
  // back to -1. With no entries both bounds are -1 and nothing moves.
  const int entry = std::clamp(Recalled + older, -1, static_cast<int>(Recent.size()) - 1);
  if (entry == Recalled) return;
  // Saved only on leaving the user's own text; a step from one entry to another would otherwise
  // overwrite it with a recalled formula.
  if (Recalled < 0) Draft = Line->text();
  Recalled = entry;
  Line->setText(entry < 0 ? Draft : Recent.at(entry));
}

bool FormulaDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Line && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      Recall(key == Qt::Key_Up ? 1 : -1);
      // Taken even where Recall has nowhere to go, so the line edit never acts on these keys
      // itself.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace quorvel
