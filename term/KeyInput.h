// SPDX-License-Identifier: MIT
#pragma once
// What a code from the terminal (curses getch) means to the calculator.

namespace quorvel::term {

enum class KeyAction : unsigned char {
  Type,     ///< type `Key` into the calculator
  Quit,     ///< leave the calculator
  Help,     ///< show the help over whatever is under way
  Formula,  ///< ask for a chemical formula and type its weight
  Redraw,   ///< the screen changed size or asked to be redrawn
  Mouse,    ///< a mouse event is waiting
  Escape,   ///< an escape: the start of a sequence the terminal could not name
  Ignore,   ///< function keys and everything else above 255
};

struct KeyEvent {
  KeyAction Action;
  char Key = '\0';  ///< for Type: the caption character; '\r' is Enter, '\b' Backspace
};

/// Translates one getch code. Enter and Backspace arrive under several codes depending on the
/// terminal; each becomes the one key the calculator knows.
KeyEvent TranslateKey(int code);

/// What an ESC turned out to be once the rest of its sequence is read.
enum class EscapeKind : unsigned char {
  Alone,  ///< the Esc key itself
  Enter,  ///< the keypad's Enter in application mode (ESC O M), where terminfo does not name it
  Other,  ///< a sequence the terminal could not name: dropped, so that its bytes (for example
          ///< the "C" of a cursor key with a modifier) are not typed as letters
};

/// Reads the rest of an escape sequence after ESC.
EscapeKind ReadEscape();

}  // namespace quorvel::term
