// SPDX-License-Identifier: MIT
// The batch command: how users script the calculator and how its behaviour is checked from
// outside. Without --trace it writes the display line after each Enter; with it, everything.
#include "Batch.h"

#include <string>

#include "KeyFeed.h"
#include "Trace.h"

namespace quorvel::term {
namespace {

void WriteLine(std::FILE* out, std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), out);
  std::fputc('\n', out);
}

void WriteOutcome(std::FILE* out, bool trace, const TCalcDlg& calc, const KeyOutcome& outcome) {
  if (trace) {
    WriteLine(out, TraceLine(calc, outcome));
  } else if (outcome.Key == '\r') {
    if (outcome.Fault) {
      WriteLine(out, std::string("error: ").append(ErrorText(*outcome.Fault)));
    } else {
      WriteLine(out, calc.Edit1.View());
    }
  } else {
    return;
  }
  std::fflush(out);  // a script driving us through a pipe sees each answer at once
}

}  // namespace

int RunBatch(std::span<const std::string_view> answers, bool trace, std::FILE* in, std::FILE* out) {
  TCalcDlg calc;
  KeyFeed feed(calc,
               [&](const TCalcDlg& c, const KeyOutcome& o) { WriteOutcome(out, trace, c, o); });
  if (!answers.empty()) {
    for (std::string_view answer : answers) {
      for (char c : answer) feed.Press(c);
      feed.Press('\r');
    }
  } else {
    char buf[4096];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, in)) > 0) feed.Type(std::string_view(buf, n));
    if (std::ferror(in)) {
      std::perror("quorvel-term: standard input");
      return 1;
    }
  }
  return std::ferror(out) ? 1 : 0;
}

}  // namespace quorvel::term
