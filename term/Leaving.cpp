// SPDX-License-Identifier: MIT
#include "Leaving.h"

#include <cerrno>
#include <cstdio>

namespace quorvel::term {
namespace {

volatile std::sig_atomic_t gLeaving = 0;

extern "C" void NoteOrDie(int signal) {
  const int saved = errno;
  if (!NoteLeavingSignal(signal)) DieNow(signal);
  errno = saved;
}

}  // namespace

bool IsLeavingSignal(int signal) {
  for (int leaving : kLeavingSignals) {
    if (leaving == signal) return true;
  }
  return false;
}

int LeavingSignal() {
  return gLeaving;
}

// The handlers of the leaving signals block each other, so no two run this at once.
bool NoteLeavingSignal(int signal) {
  if (gLeaving != 0) return false;
  gLeaving = signal;
  return true;
}

void DieNow(int signal) {
  const int dying = gLeaving != 0 ? static_cast<int>(gLeaving) : signal;
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(dying, &fallback, nullptr);
  raise(dying);
  // Blocked while a handler runs: unblocked once its action is the default.
  sigset_t own;
  sigemptyset(&own);
  sigaddset(&own, dying);
  sigprocmask(SIG_UNBLOCK, &own, nullptr);
}

void DieOfLeavingSignal() {
  if (gLeaving == 0) return;
  std::fflush(nullptr);
  DieNow(gLeaving);
}

LeavingCaught::LeavingCaught() {
  struct sigaction action {};
  action.sa_handler = NoteOrDie;
  sigemptyset(&action.sa_mask);
  for (int signal : kLeavingSignals) sigaddset(&action.sa_mask, signal);
  for (std::size_t i = 0; i < std::size(kLeavingSignals); ++i) {
    sigaction(kLeavingSignals[i], &action, &Previous[i]);
  }
}

LeavingCaught::~LeavingCaught() {
  for (std::size_t i = 0; i < std::size(kLeavingSignals); ++i) {
    sigaction(kLeavingSignals[i], &Previous[i], nullptr);
  }
}

}  // namespace quorvel::term
