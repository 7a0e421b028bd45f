// SPDX-License-Identifier: MIT
// The program block: the application, its one calculator window, and the event loop until the
// window closes. No command line, files or settings of its own.
#include <QApplication>

#include "Application.h"
#include "CalcWindow.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  quorvel::SetUpApplication();
  quorvel::CalcWindow CalcDlg(QString::fromLatin1(quorvel::kHelpFileName));
  CalcDlg.show();
  return QApplication::exec();
}
