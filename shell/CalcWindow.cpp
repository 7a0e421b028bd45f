// SPDX-License-Identifier: MIT
#include "CalcWindow.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <array>

#include "Announce.h"
#include "Controls.h"
#include "Correction.h"
#include "Display.h"
#include "DragBand.h"
#include "FaceTexts.h"
#include "FormulaDialog.h"
#include "HelpWindow.h"
#include "InitialsDialog.h"
#include "KeyButton.h"
#include "KeyDescriptions.h"
#include "NoticeBox.h"
#include "Pending.h"
#include "Placement.h"
#include "Press.h"
#include "RoundedRegion.h"
#include "TapeWindow.h"
#include "TypedKeys.h"
#include "Utf8.h"
#include "WindowTape.h"

namespace quorvel {
namespace {

QString Latin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QFont FontOf(const ControlSpec& row) {
  QFont font(QString::fromLatin1(row.FontFamily));
  font.setPointSize(row.FontPoints);
  return font;
}

QString DescriptionOf(const ControlSpec& row) {
  for (const ControlDescription& described : kControlDescriptions) {
    if (described.Name == row.Name) return Latin1(described.Text);
  }
  if (row.Kind != ControlKind::Key) return {};
  return Latin1(kTypesCaption) + QString::fromLatin1(row.Caption);
}

// The designed place, or the nearest place where the whole window is on the screen.
QPoint OpeningPlace() {
  const QPoint designed(kDesignedLeft, kDesignedTop);
  const QScreen* screen = QGuiApplication::screenAt(designed);
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return designed;
  return FitInside(QRect(designed, QSize(kClientWidth, kClientHeight)),
                   screen->availableGeometry());
}

}  // namespace

CalcWindow::CalcWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      DragBandFilter(new DragBand(*this)),
      Tape(new WindowTape(this)) {
  setObjectName(QStringLiteral("CalcDlg"));
  setWindowTitle(QGuiApplication::applicationDisplayName());
  setFont(QFont(QString::fromLatin1(kKeyFont), kKeyPoints));
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  setFixedSize(kClientWidth, kClientHeight);
  move(OpeningPlace());
  setMask(RoundedRegion(kClientWidth, kClientHeight, kCornerDiameter));
  BuildControls();
  AddCommands();
  // The display holds the keyboard focus, so that assistive technology reads it; typed keys
  // pass through it to the calculator.
  setFocusPolicy(Qt::NoFocus);
  setFocusProxy(Edit1);
  Edit1->setFocus();
  // Only noted here: the help opens once the key has been handled.
  Calc.HelpJump = [this](std::string_view helpFile, std::string_view topic) {
    HelpAsked = HelpRequest{std::string(helpFile), std::string(topic)};
  };
  connect(Tape, &WindowTape::WentOff, this,
          [this](const QString& notice) { ShowNotice(QMessageBox::Warning, notice, {}); });
  connect(Tape, &WindowTape::CorrectionChanged, this, &CalcWindow::ShowCorrection);
  QTimer::singleShot(0, this, &CalcWindow::AskInitialsOnce);
}

void CalcWindow::AskInitialsOnce() {
  if (!Tape->Records().On() || Tape->InitialsAsked()) return;
  auto* asker = new InitialsDialog(this, *Tape);
  ReturnKeyboardAfter(*asker);
  asker->Ask();
}

CalcWindow::~CalcWindow() = default;

void CalcWindow::BuildControls() {
  for (const ControlSpec& row : kControls) {
    QWidget* control = MakeControl(row);
    control->setObjectName(QString::fromLatin1(row.Name));
    control->setGeometry(row.Left, row.Top, row.Width, row.Height);
    control->setFont(FontOf(row));
    control->setAccessibleName(QString::fromLatin1(row.Spoken));
    control->setAccessibleDescription(DescriptionOf(row));
    // The display handles its own mouse: a press on its top rows does not drag.
    if (row.Kind != ControlKind::Display) Drag().Watch(*control);
  }
}

QWidget* CalcWindow::MakeControl(const ControlSpec& row) {
  switch (row.Kind) {
    case ControlKind::Picture: return MakePicture(row);
    case ControlKind::Key: return MakeKey(row);
    case ControlKind::Close: return MakeClose(row);
    case ControlKind::Display: return MakeDisplay(row);
  }
  return nullptr;
}

QWidget* CalcWindow::MakePicture(const ControlSpec& /*row*/) {
  auto* picture = new QLabel(this);
  picture->setPixmap(QPixmap(QStringLiteral(":/quorvel/face.bmp")));
  return picture;
}

QWidget* CalcWindow::MakeKey(const ControlSpec& row) {
  auto* key = new KeyButton(
      row.Transparent ? KeyButton::Face::RaisedTransparent : KeyButton::Face::Raised, this);
  key->setText(QString::fromLatin1(row.Caption));
  const char typed = KeyOfCaption(row.Caption);
  connect(key, &QAbstractButton::clicked, this,
          [this, typed] { TypeKeys(std::string_view(&typed, 1)); });
  return key;
}

QWidget* CalcWindow::MakeClose(const ControlSpec& /*row*/) {
  auto* close = new KeyButton(KeyButton::Face::Flat, this);
  close->setToolTip(tr("Close"));
  connect(close, &QAbstractButton::clicked, this, &CalcWindow::CloseCalculator);
  return close;
}

QWidget* CalcWindow::MakeDisplay(const ControlSpec& /*row*/) {
  Edit1 = new Display(this);
  Edit1->setText(Latin1(Calc.Edit1.View()));
  return Edit1;
}

// One row per command of the context menu (on the face and on the display), in menu order;
// each keeps its keys as a shortcut while the window is active, or in every window of the
// program (Close: Ctrl+Q also from the help and the formula dialog).
void CalcWindow::AddCommands() {
  struct Command {
    const char* Name;
    const char* Text;
    void (CalcWindow::*Run)();
    QKeySequence::StandardKey Standard;  ///< the platform's keys for it, or none
    QKeyCombination Key;                 ///< else this key
    Qt::ShortcutContext Reach;
  };
  constexpr Qt::ShortcutContext kWindow = Qt::WindowShortcut;
  // clang-format off
  static constexpr std::array<Command, 7> kCommands = {{
      {"CopyCommand",    QT_TR_NOOP("&Copy"),               &CalcWindow::CopyLine,
       QKeySequence::Copy,         {},                    kWindow},
      {"PasteCommand",   QT_TR_NOOP("&Paste"),              &CalcWindow::PasteLine,
       QKeySequence::Paste,        {},                    kWindow},
      // F2 as in the terminal; Ctrl+M cannot be a shortcut, X11 types it as a carriage return.
      {"FormulaCommand", QT_TR_NOOP("&Formula weight\u2026"), &CalcWindow::AskFormula,
       QKeySequence::UnknownKey,   Qt::Key_F2,            kWindow},
      {"TapeCommand",    QT_TR_NOOP("&Tape\u2026"),           &CalcWindow::ShowTape,
       QKeySequence::UnknownKey,   Qt::CTRL | Qt::Key_H,  kWindow},
      {"CancelCommand",  QT_TR_NOOP("C&ancel calculation"), &CalcWindow::CancelCalculation,
       QKeySequence::UnknownKey,   Qt::Key_Escape,        kWindow},
      {"HelpCommand",    QT_TR_NOOP("&Help"),               &CalcWindow::ShowContents,
       QKeySequence::HelpContents, {},                    kWindow},
      {"CloseCommand",   QT_TR_NOOP("Cl&ose"),              &CalcWindow::CloseCalculator,
       QKeySequence::UnknownKey,   Qt::CTRL | Qt::Key_Q,  Qt::ApplicationShortcut},
  }};
  // clang-format on
  for (const Command& command : kCommands) {
    auto* action = new QAction(tr(command.Text), this);
    action->setObjectName(QString::fromLatin1(command.Name));
    if (command.Standard != QKeySequence::UnknownKey) {
      action->setShortcuts(command.Standard);
    } else {
      action->setShortcut(QKeySequence(command.Key));
    }
    action->setShortcutContext(command.Reach);
    connect(action, &QAction::triggered, this, command.Run);
    addAction(action);
  }
  setContextMenuPolicy(Qt::ActionsContextMenu);
  Edit1->addActions(actions());
}

void CalcWindow::TypeKeys(std::string_view keys) {
  HelpAsked.reset();
  std::optional<FloatFault> fault;
  for (const char key : keys) {
    fault = Press(Calc, key);
    Tape->Saw(Calc, key, fault);
    if (fault) break;  // the display keeps the line before the faulting key
  }
  ShowOutcome(keys, fault);
}

void CalcWindow::TypeAnswer(std::string_view keys) {
  HelpAsked.reset();
  const std::optional<FloatFault> fault = PressAnswer(Calc, keys);
  Tape->Saw(Calc, '\0', fault);
  ShowOutcome(keys, fault);
}

void CalcWindow::ShowOutcome(std::string_view keys, std::optional<FloatFault> fault) {
  const bool newLine = keys.find_first_of("\r\n\x1b") != std::string_view::npos;
  Edit1->ShowLine(Latin1(Calc.Edit1.View()),
                  newLine ? Display::Change::NewLine : Display::Change::Edit);
  if (HelpAsked) ShowHelp(HelpAsked->File, HelpAsked->Topic);
  if (fault) ShowFloatError(*fault);
}

// The keyboard goes back to the calculator, also where no window manager hands it over.
void CalcWindow::ReturnKeyboardAfter(const QDialog& dialog) {
  connect(&dialog, &QDialog::finished, this, [this] { activateWindow(); });
}

void CalcWindow::ShowFloatError(FloatFault fault) {
  const std::string_view waiting = PendingPrompt(Calc);
  ShowNotice(QMessageBox::Critical, Latin1(ErrorText(fault)),
             waiting.empty() ? QString() : Latin1(waiting) + Latin1(kStillWaiting));
}

void CalcWindow::ShowNotice(QMessageBox::Icon icon, const QString& text, const QString& details) {
  auto* box = new NoticeBox(icon, text, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  if (!details.isEmpty()) box->setInformativeText(details);
  connect(box, &NoticeBox::HelpWanted, this, &CalcWindow::ShowContents);
  ReturnKeyboardAfter(*box);
  box->open();  // holds the calculator, not the help, until it is answered
}

void CalcWindow::ShowHelp(std::string_view helpFile, std::string_view topic) {
  if (HelpViewer == nullptr) HelpViewer = std::make_unique<HelpWindow>(this);
  if (HelpViewer->Open(Latin1(helpFile), Latin1(topic))) return;
  ShowNotice(QMessageBox::Warning,
             tr("Help cannot be shown: Quorvel has no help file named %1.").arg(Latin1(helpFile)),
             {});
}

void CalcWindow::CopyLine() {
  QGuiApplication::clipboard()->setText(Edit1->CopiedText());
}

void CalcWindow::PasteLine() {
  TypeKeys(TextCaptions(FirstLine(QGuiApplication::clipboard()->text())));
}

void CalcWindow::AskFormula() {
  if (Formulas == nullptr) {
    Formulas = new FormulaDialog(this);
    // The weight replaces the answer being typed, without Enter: the user sees it, then answers.
    connect(Formulas, &FormulaDialog::WeightChosen, this,
            [this](const QString& weight) { TypeAnswer(weight.toStdString()); });
    connect(Formulas, &FormulaDialog::HelpWanted, this,
            [this] { ShowHelp(kHelpFile, kHelpFormulas); });
    ReturnKeyboardAfter(*Formulas);
  }
  Formulas->Ask();
}

void CalcWindow::ShowTape() {
  if (TapeView == nullptr) {
    TapeView = new TapeWindow(this, *Tape);
    connect(TapeView, &TapeWindow::HelpWanted, this, [this] { ShowHelp(kHelpFile, kHelpTape); });
    connect(TapeView, &TapeWindow::CorrectWanted, this, &CalcWindow::CorrectRecord);
    ReturnKeyboardAfter(*TapeView);
  }
  TapeView->Ask();
}

constexpr char kEscape = '\x1b';

// Screen readers say a line that follows Enter by themselves, not one that follows Esc.
void CalcWindow::CancelCalculation() {
  TypeKeys(std::string_view(&kEscape, 1));
  Announce(*Edit1, Edit1->text());
}

// The command word typed as a person types it, so that the calculation is the usual one.
void CalcWindow::CorrectRecord(std::int64_t seq, char command) {
  TypeKeys(std::string_view(&kEscape, 1));
  Tape->CorrectNext(seq);
  const std::array<char, 2> keys = {command, '\r'};
  TypeKeys(std::string_view(keys.data(), keys.size()));
  raise();
  activateWindow();
  Edit1->setFocus();
  Announce(*Edit1, Utf8(tape::CorrectingText(seq)) + ' ' + Edit1->text());
}

void CalcWindow::ShowCorrection() {
  const std::optional<std::int64_t> seq = Tape->UnderCorrection();
  const QString name = QGuiApplication::applicationDisplayName();
  setWindowTitle(seq ? tr("%1: correcting record %2").arg(name).arg(*seq) : name);
}

void CalcWindow::ShowContents() {
  ShowHelp(kHelpFile, kHelpContents);
}

void CalcWindow::CloseCalculator() {
  close();
}

void CalcWindow::keyPressEvent(QKeyEvent* event) {
  // Typed characters reach here from the window and, passed on, from the display.
  const std::string captions = TypedCaptions(*event);
  if (captions.empty()) {
    QWidget::keyPressEvent(event);
    return;
  }
  TypeKeys(captions);
}

void CalcWindow::closeEvent(QCloseEvent* event) {
  if (HelpViewer != nullptr) HelpViewer->close();
  if (Formulas != nullptr) Formulas->close();
  if (TapeView != nullptr) TapeView->close();
  Tape->Close();
  QWidget::closeEvent(event);
}

}  // namespace quorvel
