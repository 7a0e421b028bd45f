// SPDX-License-Identifier: MIT
#pragma once
// What happens before the window: the command line (--help and --version print and exit, with
// or without a display) and the connection to the display, which, when there is none, ends the
// program with one line that points to the terminal calculator.

#include <QApplication>
#include <memory>
#include <optional>

namespace quorvel {

/// Answers --help or --version on standard output and ends the process, before any display is
/// opened; returns when neither is asked for.
void AnswerCommandLine(int argc, char* argv[]);

/// The application on the display, set up for the window (SetUpApplication). Where no display
/// can be opened it prints one line to standard error and ends the process with status 1.
[[nodiscard]] std::unique_ptr<QApplication> OpenApplication(int& argc, char* argv[]);

/// Once the application has taken Qt's own options (-platform, -display, ...): an unknown
/// option or any argument is refused with a message and exit status 2; else nothing.
[[nodiscard]] std::optional<int> RefuseUnknownArguments();

}  // namespace quorvel
