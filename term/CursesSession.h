// SPDX-License-Identifier: MIT
#pragma once
// The terminal in curses mode for the life of one object, and restored on every way out: the
// destructor, exit(), std::terminate and the signals that end the program. A signal that asks
// the program to end (Leaving.h) is only noted, the first time, and the program ends by its
// quit key; otherwise the signal handler only writes bytes prepared beforehand and sets the
// saved terminal modes, so it is safe in a signal handler and may run twice without harm.
// Only the files that draw include curses.h: its macros (OK, ERR, getch, ...) stay there.

#include <cstdio>

struct screen;  // curses' SCREEN

namespace quorvel::term {

class CursesSession {
 public:
  /// Whether the terminal of standard output is known and can address the cursor and clear the
  /// screen, which the face needs; asks the terminal database without drawing anything.
  static bool CanDrawFace();

  /// Takes over the terminal that `out` and `in` are open on; Ok() tells whether that worked.
  explicit CursesSession(std::FILE* out = stdout, std::FILE* in = stdin);
  ~CursesSession();
  CursesSession(const CursesSession&) = delete;
  CursesSession& operator=(const CursesSession&) = delete;

  [[nodiscard]] bool Ok() const { return Screen != nullptr; }

  /// Ctrl+Z: gives the terminal back and stops the program, as a shell's job control does with
  /// any program; when the shell continues it (fg), takes the terminal again. The caller then
  /// draws the whole screen anew.
  static void Suspend();

 private:
  screen* Screen;
};

}  // namespace quorvel::term
