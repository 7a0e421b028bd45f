// SPDX-License-Identifier: MIT
// A picture of the calculator window, corners cut, for a person to look at (make screenshot):
//
//   quorvel-screenshot OUTPUT.png [KEYS]
//
// KEYS are typed first, each character a key; "\n" (a backslash and n, or a line break) is
// Enter.
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <cstdio>

#include "Application.h"
#include "CalcWindow.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  quorvel::SetUpApplication();
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s OUTPUT.png [KEYS]\n", argv[0]);
    return 2;
  }
  quorvel::CalcWindow CalcDlg;
  CalcDlg.show();
  QApplication::processEvents();
  QString keys = QString::fromLocal8Bit(argc == 3 ? argv[2] : "");
  keys.replace(QStringLiteral("\\n"), QStringLiteral("\r"))
      .replace(QLatin1Char('\n'), QLatin1Char('\r'));
  for (const QChar key : keys) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
    QApplication::sendEvent(&CalcDlg, &press);
  }
  QImage image(CalcDlg.size(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  CalcDlg.render(&image, QPoint(), CalcDlg.mask());
  if (!image.save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  std::printf("%s\n", argv[1]);
  return 0;
}
