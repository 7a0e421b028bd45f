// SPDX-License-Identifier: MIT
#pragma once
// The signals that ask a person's calculator to end (Ctrl-C, kill, a terminal closed): caught
// while it runs, so that it ends as by its quit key, with a calculation under way recorded as
// abandoned, and then dies of the signal as if it had not been caught. A second such signal
// before that ends the program at once.

#include <array>
#include <csignal>
#include <iterator>

namespace quorvel::term {

inline constexpr int kLeavingSignals[] = {SIGINT, SIGTERM, SIGHUP};

/// Whether `signal` is one of kLeavingSignals.
bool IsLeavingSignal(int signal);

/// The first leaving signal caught, or 0.
int LeavingSignal();

/// For a signal handler: notes `signal` as the one to die of, unless one was noted before.
/// False when one was: the program is to end at once.
bool NoteLeavingSignal(int signal);

/// For a signal handler: dies at once of the noted leaving signal, else of `signal`, by its
/// default action. Async-signal-safe; returns only where that default is to go on.
void DieNow(int signal);

/// Once the program has ended its work: dies of the noted leaving signal, if any, after
/// flushing the standard streams; else returns.
void DieOfLeavingSignal();

/// While it lives, the leaving signals are noted, and a second one ends the program at once;
/// reads of input return EINTR (no restarting), so that the program sees the first at once.
class LeavingCaught {
 public:
  LeavingCaught();
  ~LeavingCaught();
  LeavingCaught(const LeavingCaught&) = delete;
  LeavingCaught& operator=(const LeavingCaught&) = delete;

 private:
  std::array<struct sigaction, std::size(kLeavingSignals)> Previous{};
};

}  // namespace quorvel::term
