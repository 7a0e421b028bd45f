// SPDX-License-Identifier: MIT
#include "CursesSession.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace quorvel::term {
namespace {

// Long enough for the rest of a function key's sequence to arrive, short enough that a lone Esc
// acts at once.
constexpr int kEscapeDelayMs = 25;
constexpr const char* kNeededCapabilities[] = {"cup", "clear"};
constexpr int kLeavingSignals[] = {SIGINT, SIGTERM, SIGHUP};

void RestoreTerminal() {
  if (!isendwin()) endwin();
}

// Restores the terminal, then dies of the same signal so the parent sees why we ended.
extern "C" void LeaveOnSignal(int signal) {
  RestoreTerminal();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void InstallRestorers() {
  std::atexit(RestoreTerminal);
  struct sigaction action {};
  action.sa_handler = LeaveOnSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : kLeavingSignals) sigaction(signal, &action, nullptr);
}

void SetModes() {
  raw();  // Ctrl-C and Ctrl-D arrive as keys, so leaving is an ordinary exit
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  curs_set(0);
  set_escdelay(kEscapeDelayMs);
  mouseinterval(0);  // report presses at once instead of waiting to make clicks of them
  mousemask(BUTTON1_PRESSED | BUTTON1_CLICKED, nullptr);
}

bool HasString(const char* capability) {
  const char* value = tigetstr(capability);
  return value != nullptr && value != reinterpret_cast<const char*>(-1);
}

// Curses learns the terminal's character set from the character-type category alone, which it
// must know before it starts, to draw the formula prompt's subscripts and dots. Nothing else in
// the program reads that category: numbers and keys are the program's own text.
screen* StartCurses() {
  std::setlocale(LC_CTYPE, "");
  return newterm(nullptr, stdout, stdin);
}

}  // namespace

bool CursesSession::CanDrawFace() {
  int found = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &found) != OK) return false;
  bool able = true;
  for (const char* capability : kNeededCapabilities) able = able && HasString(capability);
  del_curterm(cur_term);
  return able;
}

CursesSession::CursesSession() : Screen(StartCurses()) {
  if (Screen == nullptr) return;
  set_term(Screen);
  InstallRestorers();
  SetModes();
}

CursesSession::~CursesSession() {
  if (Screen == nullptr) return;
  RestoreTerminal();
  delscreen(Screen);
}

}  // namespace quorvel::term
