// SPDX-License-Identifier: MIT
#pragma once
// The terminal in curses mode for the life of one object, restored on every way out: the
// destructor, exit() (atexit) and the signals that end the program (SIGINT, SIGTERM, SIGHUP).
// Only the files that draw include curses.h: its macros (OK, ERR, getch, ...) stay there.

struct screen;  // curses' SCREEN

namespace quorvel::term {

class CursesSession {
 public:
  /// Whether the terminal of standard output is known and can address the cursor and clear the
  /// screen, which the face needs; asks the terminal database without drawing anything.
  static bool CanDrawFace();

  /// Takes over the terminal on standard input and output; Ok() tells whether that worked.
  CursesSession();
  ~CursesSession();
  CursesSession(const CursesSession&) = delete;
  CursesSession& operator=(const CursesSession&) = delete;

  [[nodiscard]] bool Ok() const { return Screen != nullptr; }

 private:
  screen* Screen;
};

}  // namespace quorvel::term
