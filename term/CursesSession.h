// SPDX-License-Identifier: MIT
#pragma once
// The terminal in curses mode for the life of one object, restored on every way out: the
// destructor, exit() (atexit) and the signals that end the program (SIGINT, SIGTERM, SIGHUP).

#include <curses.h>

namespace quorvel::term {

class CursesSession {
 public:
  /// Takes over the terminal on standard input and output; Ok() tells whether that worked.
  CursesSession();
  ~CursesSession();
  CursesSession(const CursesSession&) = delete;
  CursesSession& operator=(const CursesSession&) = delete;

  [[nodiscard]] bool Ok() const { return Screen != nullptr; }

 private:
  SCREEN* Screen;
};

}  // namespace quorvel::term
