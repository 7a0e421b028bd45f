// SPDX-License-Identifier: MIT
// The calculator window as the program `quorvel` starts it, reporting its first frame for the
// start-up benchmark (bench/startup.sh).
#include "CalcWindow.h"
#include "FirstFrame.h"
#include "StartUp.h"

int main(int argc, char* argv[]) {
  const std::unique_ptr<QApplication> app = quorvel::OpenApplication(argc, argv);
  quorvel::CalcWindow CalcDlg;
  quorvel::ReportFirstFrame(CalcDlg);
  CalcDlg.show();
  CalcDlg.activateWindow();  // typed keys and shortcuts go to the new window
  return QApplication::exec();
}
