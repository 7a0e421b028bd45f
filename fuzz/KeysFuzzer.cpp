// SPDX-License-Identifier: MIT
// Types the input bytes as keys into one fresh calculator and stops at the first broken rule; the
// byte 0x02 hands a formula weight over in place of the answer, as the faces do.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "Invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quorvel::TCalcDlg calc;
  for (std::size_t i = 0; i < size; ++i) {
    const char byte = static_cast<char>(data[i]);
    if (const char* broken = quorvel::testing::PressAndCheck(calc, byte)) {
      std::fprintf(stderr, "broken after key %zu (byte 0x%02x): %s\n", i, data[i], broken);
      std::abort();
    }
  }
  return 0;
}
