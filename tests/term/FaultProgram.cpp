// SPDX-License-Identifier: MIT
// The full-screen terminal's ways out that no key of the calculator reaches: a fault of the
// program (an exception nobody caught, std::terminate) and a second signal while the first is
// handled. It takes the terminal as the calculator does, shows the main prompt, waits for a
// key, then fails in the way named; the tmux test checks the terminal modes afterwards.
// usage: quorvel_term_fault throw|terminate|signals
#include <curses.h>

#include <csignal>
#include <exception>
#include <stdexcept>
#include <string_view>

#include "CursesSession.h"
#include "Guard.h"

namespace {

// SIGHUP and SIGTERM at once: both pending, then let go together. The first is handled; the
// second comes while its handler runs.
void TwoSignals() {
  sigset_t both;
  sigemptyset(&both);
  sigaddset(&both, SIGHUP);
  sigaddset(&both, SIGTERM);
  sigprocmask(SIG_BLOCK, &both, nullptr);
  raise(SIGTERM);
  raise(SIGHUP);
  sigprocmask(SIG_UNBLOCK, &both, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  return quorvel::term::Guarded([mode] {
    quorvel::term::CursesSession session;
    mvaddstr(1, 1, " FIND V,W,DIL,CNC");
    refresh();
    getch();
    if (mode == "throw") throw std::runtime_error("a fault of the program");
    if (mode == "terminate") std::terminate();
    if (mode == "signals") TwoSignals();
    return 0;
  });
}
