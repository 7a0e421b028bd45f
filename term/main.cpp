// SPDX-License-Identifier: MIT
// quorvel-term: the calculator in a terminal, or as a batch command.
#include <unistd.h>

#include <cstdio>
#include <string_view>
#include <vector>

#include "Batch.h"
#include "FormulaWeight.h"
#include "Interactive.h"
#include "Version.h"

namespace {

constexpr std::string_view kUsage =
    "usage: quorvel-term [--trace] [ANSWER ...]\n"
    "       quorvel-term --formula-weight [--composition] FORMULA ...\n"
    "\n"
    "With ANSWERs, types each one followed by Enter; without, types standard input (LF or CR is\n"
    "Enter). After each Enter prints the display line, or 'error: MESSAGE.' when the answer\n"
    "raised an arithmetic error. With both standard input and output on a terminal and no\n"
    "ANSWERs, runs the calculator full-screen.\n"
    "\n"
    "  --trace     print one JSON object per key with the display and the whole state\n"
    "  --formula-weight  print each FORMULA's weight in g/mol, one per line: 58.440 for NaCl\n"
    "              (CuSO4.5H2O, K4[Fe(CN)6]*3H2O; the help has the syntax); exit status 2 when\n"
    "              one cannot be read\n"
    "  --composition     with --formula-weight, after each weight one tab-separated line per\n"
    "              element: symbol, atoms, mass percent\n"
    "  --help      show this help\n"
    "  --version   show the version\n"
    "  --          end of options; what follows are answers\n";

void Print(std::FILE* to, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), to);
}

}  // namespace

int main(int argc, char** argv) {
  bool trace = false;
  std::vector<std::string_view> answers;
  bool options = true;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (options && arg == "--") {
      options = false;
    } else if (options && arg == "--trace") {
      trace = true;
    } else if (options && arg == "--formula-weight") {
      const std::vector<std::string_view> rest(argv + i + 1, argv + argc);
      return quorvel::term::RunFormulaWeight(rest, stdout, stderr);
    } else if (options && arg == "--help") {
      Print(stdout, kUsage);
      return 0;
    } else if (options && arg == "--version") {
      Print(stdout, "quorvel-term ");
      Print(stdout, quorvel::kFileVersion);
      Print(stdout, "\n");
      return 0;
    } else if (options && arg.size() > 1 && arg.front() == '-') {
      Print(stderr, "quorvel-term: unknown option '");
      Print(stderr, arg);
      Print(stderr, "'\n");
      Print(stderr, kUsage);
      return 2;
    } else {
      options = false;
      answers.push_back(arg);
    }
  }
#ifdef QUORVEL_FULL_SCREEN
  if (answers.empty() && !trace && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
    return quorvel::term::RunInteractive();
  }
#endif
  return quorvel::term::RunBatch(answers, trace, stdin, stdout);
}
