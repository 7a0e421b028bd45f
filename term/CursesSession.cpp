// SPDX-License-Identifier: MIT
#include "CursesSession.h"

#include <curses.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "KeyInput.h"
#include "Leaving.h"

namespace quorvel::term {
namespace {

// Long enough for the rest of a function key's sequence to arrive, short enough that a lone Esc
// acts at once.
constexpr int kEscapeDelayMs = 25;
constexpr const char* kNeededCapabilities[] = {"cup", "clear"};
constexpr int kRestoringSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT};
// Mouse reports for clicks and the wheel (buttons 4 and 5).
constexpr mmask_t kMouseEvents =
    BUTTON1_PRESSED | BUTTON1_CLICKED | BUTTON4_PRESSED | BUTTON5_PRESSED;

// What a way out needs to give the terminal back, prepared while curses runs: the bytes that
// leave its modes (mouse reports, attributes, cursor, keypad, alternate screen) and the terminal
// modes from before it started. A signal handler may use nothing else.
struct Restore {
  int Fd = -1;
  termios Modes{};
  bool HaveModes = false;
  std::array<char, 512> Leave{};
  std::size_t LeaveSize = 0;
  std::atomic_flag Done;  ///< set once the terminal is given back: never twice
};
Restore gRestore;

struct Previous {
  std::array<struct sigaction, std::size(kRestoringSignals)> Actions{};
  std::terminate_handler Terminate = nullptr;
};
Previous gPrevious;

bool HasString(const char* value) {
  return value != nullptr && value != reinterpret_cast<const char*>(-1);
}

void AppendLeave(const char* bytes) {
  if (!HasString(bytes)) return;
  const std::string_view text(bytes);
  if (text.size() > gRestore.Leave.size() - gRestore.LeaveSize) return;
  text.copy(gRestore.Leave.data() + gRestore.LeaveSize, text.size());
  gRestore.LeaveSize += text.size();
}

// The terminal's own strings for leaving each mode curses set. The mouse is switched off by the
// terminal's XM string where it has one, else as xterm's protocol does.
void PrepareRestore(int fd, const termios* modes) {
  gRestore.Fd = fd;
  gRestore.HaveModes = modes != nullptr;
  if (modes != nullptr) gRestore.Modes = *modes;
  gRestore.LeaveSize = 0;
  const char* mouse = tigetstr("XM");
  AppendLeave(HasString(mouse) ? tiparm(mouse, 0) : "\033[?1000l");
  for (const char* capability : {"sgr0", "cnorm", "rmkx", "rmcup"}) {
    AppendLeave(tigetstr(capability));
  }
  gRestore.Done.clear();
}

// Async-signal-safe: write(2) and tcsetattr(3) of what was prepared, once.
void RestoreNow() {
  if (gRestore.Fd < 0 || gRestore.Done.test_and_set()) return;
  std::string_view rest(gRestore.Leave.data(), gRestore.LeaveSize);
  while (!rest.empty()) {
    const ssize_t n = write(gRestore.Fd, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
  if (gRestore.HaveModes) tcsetattr(gRestore.Fd, TCSADRAIN, &gRestore.Modes);
}

// A signal that asks the program to end is noted: the next key read is the quit key, so that
// the program ends as by it (Leaving.h). Any other, or a second one, gives the terminal back and
// then dies of the first signal, so the parent sees why we ended. The other signals of the list
// are blocked meanwhile.
extern "C" void LeaveOnSignal(int signal) {
  const int saved = errno;
  if (!IsLeavingSignal(signal) || !NoteLeavingSignal(signal)) {
    RestoreNow();
    DieNow(signal);
  }
  errno = saved;  // only reached where the program is to go on
}

// An exception nobody caught, or a noexcept function that threw: the terminal first, then the
// usual report (the exception's type and message) and abort.
[[noreturn]] void LeaveOnTerminate() {
  RestoreNow();
  if (gPrevious.Terminate != nullptr) gPrevious.Terminate();
  std::abort();
}

extern "C" void RestoreAtExit() {
  RestoreNow();
}

void InstallRestorers() {
  static const bool kAtExit = std::atexit(RestoreAtExit) == 0;  // once for every session
  static_cast<void>(kAtExit);
  struct sigaction action {};
  action.sa_handler = LeaveOnSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : kRestoringSignals) sigaddset(&action.sa_mask, signal);
  for (std::size_t i = 0; i < std::size(kRestoringSignals); ++i) {
    sigaction(kRestoringSignals[i], &action, &gPrevious.Actions[i]);
  }
  gPrevious.Terminate = std::set_terminate(LeaveOnTerminate);
}

void RemoveRestorers() {
  for (std::size_t i = 0; i < std::size(kRestoringSignals); ++i) {
    sigaction(kRestoringSignals[i], &gPrevious.Actions[i], nullptr);
  }
  std::set_terminate(gPrevious.Terminate);
}

void SetModes() {
  raw();  // Ctrl-C, Ctrl-D and Ctrl-Z arrive as keys, so leaving is an ordinary exit
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  curs_set(0);
  set_escdelay(kEscapeDelayMs);
  mouseinterval(0);  // report presses at once instead of waiting to make clicks of them
  mousemask(kMouseEvents, nullptr);
  DefineKeypadKeys();
}

// Curses learns the terminal's character set from the character-type category alone, which it
// must know before it starts, to draw the formula prompt's subscripts and dots. Nothing else in
// the program reads that category: numbers and keys are the program's own text.
screen* StartCurses(std::FILE* out, std::FILE* in) {
  std::setlocale(LC_CTYPE, "");
  return newterm(nullptr, out, in);
}

}  // namespace

bool CursesSession::CanDrawFace() {
  int found = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &found) != OK) return false;
  bool able = true;
  for (const char* capability : kNeededCapabilities) able = able && HasString(tigetstr(capability));
  del_curterm(cur_term);
  return able;
}

CursesSession::CursesSession(std::FILE* out, std::FILE* in) : Screen(nullptr) {
  termios modes{};
  const int fd = fileno(out);
  const bool haveModes = tcgetattr(fd, &modes) == 0;
  Screen = StartCurses(out, in);
  if (Screen == nullptr) return;
  set_term(Screen);
  PrepareRestore(fd, haveModes ? &modes : nullptr);
  InstallRestorers();
  SetModes();
}

CursesSession::~CursesSession() {
  if (Screen == nullptr) return;
  endwin();
  gRestore.Done.test_and_set();  // given back: a later signal has nothing to restore
  RemoveRestorers();
  delscreen(Screen);
}

void CursesSession::Suspend() {
  endwin();
  struct sigaction stop {};
  struct sigaction previous {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTSTP, &stop, &previous);
  raise(SIGTSTP);  // returns on fg; at once where no shell could continue us
  sigaction(SIGTSTP, &previous, nullptr);
  refresh();  // curses takes the terminal again
}

}  // namespace quorvel::term
