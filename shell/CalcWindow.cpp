// SPDX-License-Identifier: MIT
#include "CalcWindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include "Controls.h"
#include "DragBand.h"
#include "HelpWindow.h"
#include "KeyButton.h"
#include "Press.h"
#include "RoundedRegion.h"
#include "TypedKeys.h"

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

}  // namespace

CalcWindow::CalcWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), DragBandFilter(new DragBand(*this)) {
  setObjectName(QStringLiteral("CalcDlg"));
  setWindowTitle(QGuiApplication::applicationDisplayName());
  setFont(QFont(QString::fromLatin1(kKeyFont), kKeyPoints));
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  setFixedSize(kClientWidth, kClientHeight);
  move(kDesignedLeft, kDesignedTop);
  setMask(RoundedRegion(kClientWidth, kClientHeight, kCornerDiameter));
  BuildControls();
  // The window keeps the keyboard itself; clicks on keys or picture never take it away.
  setFocusPolicy(Qt::NoFocus);
  setFocus();
  Calc.HelpJump = [this](std::string_view helpFile, std::string_view topic) {
    ShowHelp(helpFile, topic);
  };
}

CalcWindow::~CalcWindow() = default;

void CalcWindow::BuildControls() {
  for (const ControlSpec& row : kControls) {
    QWidget* control = MakeControl(row);
    control->setObjectName(QString::fromLatin1(row.Name));
    control->setGeometry(row.Left, row.Top, row.Width, row.Height);
    control->setFont(FontOf(row));
    control->setAccessibleName(QString::fromLatin1(row.Spoken));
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
  const char* caption = row.Caption;  // the table outlives the window
  connect(key, &QAbstractButton::clicked, this, [this, caption] { FeedKey(caption); });
  return key;
}

QWidget* CalcWindow::MakeClose(const ControlSpec& /*row*/) {
  auto* close = new KeyButton(KeyButton::Face::Flat, this);
  connect(close, &QAbstractButton::clicked, this, &QWidget::close);
  return close;
}

QWidget* CalcWindow::MakeDisplay(const ControlSpec& /*row*/) {
  Edit1 = new QLineEdit(Latin1(Calc.Edit1.View()), this);
  Edit1->setReadOnly(true);
  Edit1->setFocusPolicy(Qt::ClickFocus);  // no tab stop, yet a click focuses it
  Edit1->setBackgroundRole(QPalette::Button);
  QPalette palette = Edit1->palette();
  palette.setBrush(QPalette::Base, palette.button());
  Edit1->setPalette(palette);
  return Edit1;
}

void CalcWindow::FeedKey(std::string_view caption) {
  if (const std::optional<FloatFault> fault = Press(Calc, KeyOfCaption(caption))) {
    ShowFloatError(*fault);  // the display keeps the line it showed before the key
    return;
  }
  ShowDisplay();
}

void CalcWindow::ShowDisplay() {
  Edit1->setText(Latin1(Calc.Edit1.View()));
}

void CalcWindow::ShowFloatError(FloatFault fault) {
  QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                  Latin1(ErrorText(fault)), QMessageBox::Ok, this);
  box.exec();
}

void CalcWindow::ShowHelp(std::string_view helpFile, std::string_view topic) {
  if (HelpViewer == nullptr) HelpViewer = new HelpWindow(this);
  HelpViewer->Open(Latin1(helpFile), Latin1(topic));
}

void CalcWindow::keyPressEvent(QKeyEvent* event) {
  // Only characters typed while the window itself has the focus are keys; a focused display
  // lets the rest pass up to here, and those must not reach the calculator.
  const std::string captions = hasFocus() ? TypedCaptions(*event) : std::string();
  if (captions.empty()) {
    QWidget::keyPressEvent(event);
    return;
  }
  for (const char c : captions) FeedKey(std::string_view(&c, 1));
}

}  // namespace quorvel
