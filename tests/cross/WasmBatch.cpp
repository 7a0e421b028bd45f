// SPDX-License-Identifier: MIT
// The batch command as WebAssembly, run under Node: the keys of standard input, the display
// lines (or with --trace the whole state after every key) on standard output, as quorvel-term
// gives them. make cross-test compares its output with the native command's, byte for byte.
//
// Usage: node quorvel-batch.js [--trace] <KEYS
#include <unistd.h>

#include <cstdio>
#include <string_view>

#include "Batch.h"
#include "ExitStatus.h"

int main(int argc, char** argv) {
  const bool trace = argc == 2 && std::string_view(argv[1]) == "--trace";
  if (argc > 2 || (argc == 2 && !trace)) {
    std::fputs("usage: quorvel-batch [--trace] <KEYS\n", stderr);
    return quorvel::term::kExitUsage;
  }
  return quorvel::term::RunBatch({}, trace, STDIN_FILENO, STDOUT_FILENO);
}
