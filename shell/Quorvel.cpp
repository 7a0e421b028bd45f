// SPDX-License-Identifier: MIT
// The program block: the command line, the application on the display, its one calculator
// window, and the event loop until the window closes.
#include "CalcWindow.h"
#include "StartUp.h"

int main(int argc, char* argv[]) {
  quorvel::AnswerCommandLine(argc, argv);
  const std::unique_ptr<QApplication> app = quorvel::OpenApplication(argc, argv);
  if (const std::optional<int> status = quorvel::RefuseUnknownArguments()) return *status;
  quorvel::CalcWindow CalcDlg;
  CalcDlg.show();
  CalcDlg.activateWindow();  // typed keys and shortcuts go to the new window
  return QApplication::exec();
}
