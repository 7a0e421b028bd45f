// SPDX-License-Identifier: MIT
// The start-up floor: the least a Qt Widgets program with the calculator window's controls
// costs to show its first frame. A frameless 461 x 176 window, the same face picture, one line
// edit and 41 plain buttons; no fonts, shape, styling or behaviour of its own.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include "FirstFrame.h"

namespace {

constexpr int kWidth = 461;
constexpr int kHeight = 176;
constexpr int kButtons = 41;

struct ButtonBlock {
  int First;  ///< index of the block's first button
  int Columns;
  int Left;
  int Top;
  int Width;
  int Height;
  int StepX;
  int StepY;
};

// A letter block on the left and a digit block on the right, roughly where the keys sit.
constexpr ButtonBlock kBlocks[] = {
    {0, 10, 7, 104, 25, 16, 33, 22},
    {29, 3, 341, 39, 31, 23, 40, 34},
};

const ButtonBlock& BlockOf(int index) {
  return index < kBlocks[1].First ? kBlocks[0] : kBlocks[1];
}

void AddButtons(QWidget& window) {
  for (int index = 0; index < kButtons; ++index) {
    const ButtonBlock& block = BlockOf(index);
    const int slot = index - block.First;
    auto* button = new QPushButton(QString::number(index), &window);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(block.Left + slot % block.Columns * block.StepX,
                        block.Top + slot / block.Columns * block.StepY, block.Width, block.Height);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
  window.setFixedSize(kWidth, kHeight);
  auto* picture = new QLabel(&window);
  picture->setPixmap(QPixmap(QStringLiteral(":/floor/face.bmp")));
  picture->setGeometry(0, 0, kWidth, kHeight);
  auto* display = new QLineEdit(QStringLiteral(" FIND V,W,DIL,CNC"), &window);
  display->setReadOnly(true);
  display->setGeometry(80, 35, 217, 30);
  AddButtons(window);
  quorvel::ReportFirstFrame(window);
  window.show();
  return QApplication::exec();
}
