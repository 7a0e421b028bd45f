// SPDX-License-Identifier: MIT
#include "Guard.h"

#include <cstdio>
#include <exception>

#include "ExitStatus.h"
#include "Leaving.h"

namespace quorvel::term {

int Guarded(const std::function<int()>& work) {
  // This value stands when work throws, because the assignment below is then never reached.
  int status = kExitInternal;
  try {
    status = work();
  } catch (const std::exception& fault) {
    std::fprintf(stderr, "quorvel-term: internal error: %s\n", fault.what());
  } catch (...) {
    std::fputs("quorvel-term: internal error\n", stderr);
  }
  // Placed after the try block so that both endings pass here, with work's locals already
  // destroyed.
  DieOfLeavingSignal();
  return status;
}

}  // namespace quorvel::term
