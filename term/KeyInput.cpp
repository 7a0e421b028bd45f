// SPDX-License-Identifier: MIT
#include "KeyInput.h"

#include <curses.h>

namespace quorvel::term {
namespace {

constexpr int kCtrlC = 3;
constexpr int kCtrlD = 4;
constexpr int kCtrlH = 8;
constexpr int kCtrlL = 12;
constexpr int kEscape = 27;
constexpr int kDelete = 127;

struct CodeMeaning {
  int Code;
  KeyEvent Event;
};

// Codes with a meaning of their own; every other code up to 255 is typed as it is.
constexpr CodeMeaning kMeanings[] = {
    {KEY_ENTER, {KeyAction::Type, '\r'}}, {'\n', {KeyAction::Type, '\r'}},
    {'\r', {KeyAction::Type, '\r'}},      {KEY_BACKSPACE, {KeyAction::Type, '\b'}},
    {kDelete, {KeyAction::Type, '\b'}},   {kCtrlH, {KeyAction::Type, '\b'}},
    {kCtrlC, {KeyAction::Quit}},          {kCtrlD, {KeyAction::Quit}},
    {KEY_F(10), {KeyAction::Quit}},       {KEY_F(1), {KeyAction::Help}},
    {KEY_F(2), {KeyAction::Formula}},     {KEY_RESIZE, {KeyAction::Redraw}},
    {kCtrlL, {KeyAction::Redraw}},        {KEY_MOUSE, {KeyAction::Mouse}},
    {kEscape, {KeyAction::Escape}},
};

bool EndsSequence(int code) {
  return code >= 0x40 && code <= 0x7e;
}

}  // namespace

KeyEvent TranslateKey(int code) {
  for (const CodeMeaning& meaning : kMeanings) {
    if (meaning.Code == code) return meaning.Event;
  }
  if (code < 0 || code > 255) return {KeyAction::Ignore};
  return {KeyAction::Type, static_cast<char>(code)};
}

EscapeKind ReadEscape() {
  nodelay(stdscr, TRUE);
  const int introducer = getch();
  int final = ERR;
  if (introducer == '[' || introducer == 'O') {
    // CSI parameters and intermediates run up to one final byte; SS3 has just the final byte.
    final = getch();
    while (introducer == '[' && final != ERR && !EndsSequence(final)) final = getch();
  }
  nodelay(stdscr, FALSE);
  if (introducer == ERR) return EscapeKind::Alone;
  return introducer == 'O' && final == 'M' ? EscapeKind::Enter : EscapeKind::Other;
}

}  // namespace quorvel::term
