// SPDX-License-Identifier: MIT
// The program block: the application, its one calculator window, and the event loop until the
// window closes. No command line, files or settings of its own; the only variable it reads asks
// for the start-up benchmark's first-frame report.
#include <QApplication>

#include "Application.h"
#include "CalcWindow.h"
#include "FirstFrame.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  quorvel::SetUpApplication();
  quorvel::CalcWindow CalcDlg;
  quorvel::ReportFirstFrame(CalcDlg);  // only for the start-up benchmark
  CalcDlg.show();
  return QApplication::exec();
}
