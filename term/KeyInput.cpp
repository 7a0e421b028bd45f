// SPDX-License-Identifier: MIT
#include "KeyInput.h"

#include <curses.h>

#include <string>

#include "CursesSession.h"
#include "Leaving.h"

namespace quorvel::term {
namespace {

constexpr int kCtrlC = 3;
constexpr int kCtrlD = 4;
constexpr int kCtrlH = 8;
constexpr int kCtrlL = 12;
constexpr int kCtrlZ = 26;
constexpr int kEscape = 27;
constexpr int kDelete = 127;
// How long the rest of an escape sequence may take, as curses waits for a function key's.
constexpr int kSequenceMs = 25;
// How long a wait for a key goes before it looks again whether a signal asked the program to
// end: one that came just before the wait began cuts no read short.
constexpr int kLookAgainMs = 200;

struct CodeMeaning {
  int Code;
  KeyEvent Event;
};

// Codes with a meaning of their own; every other code up to 255 is typed as it is. The keypad's
// corners and centre are the digits where they stand (terminfo's a1, a3, b2, c1, c3).
constexpr CodeMeaning kMeanings[] = {
    {KEY_ENTER, {KeyAction::Type, '\r'}}, {'\n', {KeyAction::Type, '\r'}},
    {'\r', {KeyAction::Type, '\r'}},      {KEY_BACKSPACE, {KeyAction::Type, '\b'}},
    {kDelete, {KeyAction::Type, '\b'}},   {kCtrlH, {KeyAction::Type, '\b'}},
    {KEY_A1, {KeyAction::Type, '7'}},     {KEY_A3, {KeyAction::Type, '9'}},
    {KEY_B2, {KeyAction::Type, '5'}},     {KEY_C1, {KeyAction::Type, '1'}},
    {KEY_C3, {KeyAction::Type, '3'}},     {kCtrlC, {KeyAction::Quit}},
    {kCtrlD, {KeyAction::Quit}},          {KEY_F(10), {KeyAction::Quit}},
    {KEY_F(1), {KeyAction::Help}},        {KEY_F(2), {KeyAction::Formula}},
    {KEY_F(3), {KeyAction::Tape}},        {KEY_RESIZE, {KeyAction::Redraw}},
    {kCtrlL, {KeyAction::Redraw}},        {KEY_MOUSE, {KeyAction::Mouse}},
};

// The application keypad: ESC O and one of these finals, and the key each one types.
struct KeypadKey {
  char Final;
  char Key;
};
constexpr KeypadKey kKeypad[] = {
    {'p', '0'}, {'q', '1'}, {'r', '2'}, {'s', '3'}, {'t', '4'}, {'u', '5'},
    {'v', '6'}, {'w', '7'}, {'x', '8'}, {'y', '9'}, {'n', '.'}, {'M', '\r'},
    {'j', '*'}, {'k', '+'}, {'l', ','}, {'m', '-'}, {'o', '/'}, {'X', '='},
};

bool EndsSequence(int code) {
  return code >= 0x40 && code <= 0x7e;
}

KeyEvent Typed(char key) {
  return {KeyAction::Type, key, static_cast<unsigned char>(key)};
}

// After ESC: the rest of a sequence, or the Esc key alone with the byte after it put back.
KeyEvent ReadEscape() {
  timeout(kSequenceMs);
  const int introducer = getch();
  KeyEvent event = Typed(kEscapeKey);
  if (introducer == '[' || introducer == 'O') {
    int final = getch();
    if (final == ERR) {
      ungetch(introducer);  // Alt+[ or Alt+O
    } else {
      // CSI parameters and intermediates run up to one final byte; SS3 has just the final byte.
      while (introducer == '[' && final != ERR && !EndsSequence(final)) final = getch();
      event = {KeyAction::Ignore, '\0', final};
      for (const KeypadKey& key : kKeypad) {
        if (introducer == 'O' && final == key.Final) event = Typed(key.Key);
      }
    }
  } else if (introducer != ERR) {
    ungetch(introducer);
  }
  timeout(-1);
  return event;
}

// The next code from the terminal, or ERR once a signal asked the program to end.
int WaitForKey() {
  for (;;) {
    if (LeavingSignal() != 0) return ERR;
    timeout(kLookAgainMs);
    const int code = getch();
    timeout(-1);
    if (code != ERR) return code;
  }
}

}  // namespace

KeyEvent TranslateKey(int code) {
  for (const CodeMeaning& meaning : kMeanings) {
    if (meaning.Code == code) return {meaning.Event.Action, meaning.Event.Key, code};
  }
  if (code < 0 || code > 255) return {KeyAction::Ignore, '\0', code};
  return {KeyAction::Type, static_cast<char>(code), code};
}

KeyEvent ReadKey() {
  const int code = WaitForKey();
  // Asked to end by a signal: every view leaves, as by the quit key.
  if (code == ERR) return {KeyAction::Quit, '\0', code};
  if (code == kEscape) return ReadEscape();
  if (code == kCtrlZ) {
    CursesSession::Suspend();
    return {KeyAction::Redraw, '\0', code};
  }
  return TranslateKey(code);
}

void DefineKeypadKeys() {
  for (const KeypadKey& key : kKeypad) {
    const std::string sequence{'\x1b', 'O', key.Final};
    define_key(sequence.c_str(), static_cast<unsigned char>(key.Key));
  }
}

}  // namespace quorvel::term
