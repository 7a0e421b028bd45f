// SPDX-License-Identifier: MIT
#pragma once
// What the terminal's codes (curses getch) mean to the calculator: every view reads its keys
// through ReadKey, so that Esc, function keys, the keypad and Ctrl+Z mean the same everywhere.

namespace quorvel::term {

enum class KeyAction : unsigned char {
  Type,     ///< type `Key` into the calculator
  Quit,     ///< leave the calculator
  Help,     ///< show the help over whatever is under way
  Formula,  ///< ask for a chemical formula and type its weight
  Tape,     ///< show the tape
  Redraw,   ///< the screen changed size, asked to be redrawn, or came back from Ctrl+Z
  Mouse,    ///< a mouse event is waiting
  Ignore,   ///< function keys, sequences the terminal could not name, everything else above 255
};

inline constexpr char kEscapeKey = '\x1b';

struct KeyEvent {
  KeyAction Action;
  char Key = '\0';  ///< for Type: the caption character; '\r' is Enter, '\b' Backspace, Esc
  int Code = 0;     ///< the terminal's code as curses gave it, for views with keys of their own
};

/// Translates one getch code. Enter and Backspace arrive under several codes depending on the
/// terminal; each becomes the one key the calculator knows.
KeyEvent TranslateKey(int code);

/// Reads the next key. An Esc is read with the rest of its sequence: alone it is the Esc key;
/// followed by a byte that starts no sequence (fast typing, a paste, Alt+key) it is Esc, and
/// that byte is the next key; the application keypad's sequences type their keys; any other
/// sequence is dropped, so that its bytes (the "C" of a cursor key with a modifier) are not typed
/// as letters. Ctrl+Z suspends the program (CursesSession::Suspend) and reads as Redraw. After a
/// signal that asks the program to end (Leaving.h), every key reads as Quit.
KeyEvent ReadKey();

/// Tells curses the application keypad's sequences (ESC O p ... ESC O y, ESC O n, ESC O M and
/// the operators), which many terminals' descriptions leave out, as the keys they type.
void DefineKeypadKeys();

}  // namespace quorvel::term
