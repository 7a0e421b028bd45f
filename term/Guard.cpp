// SPDX-License-Identifier: MIT
#include "Guard.h"

#include <cstdio>
#include <exception>

#include "ExitStatus.h"

namespace quorvel::term {

int Guarded(const std::function<int()>& work) {
  try {
    return work();
  } catch (const std::exception& fault) {
    std::fprintf(stderr, "quorvel-term: internal error: %s\n", fault.what());
  } catch (...) {
    std::fputs("quorvel-term: internal error\n", stderr);
  }
  return kExitInternal;
}

}  // namespace quorvel::term
