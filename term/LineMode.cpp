// SPDX-License-Identifier: MIT
// Line mode: nothing but lines of text, so that it works on a dumb terminal, over a serial line,
// with a screen reader in a console, and under script or expect. Errors and help come as lines
// too; the key feed is the batch command's.
#include "LineMode.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>

#include "ExitStatus.h"
#include "HelpFiles.h"
#include "HelpRender.h"
#include "KeyFeed.h"
#include "Output.h"
#include "Pending.h"
#include "ReadInput.h"

namespace quorvel::term {
namespace {

constexpr std::size_t kDefaultWidth = 80;
// On standard error, so that a script reading the display lines does not see it.
constexpr std::string_view kHint = "Type a command word and Enter; ? for help; Ctrl-D to end\n";

void PutLine(Output& out, std::string_view text) {
  out.Put(text);
  out.Put('\n');
}

// The help is laid out for the terminal's width, one column short of it so that no line wraps
// on a terminal that moves to the next line after the last column.
std::size_t HelpWidth(int fd) {
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 1) return size.ws_col - 1U;
  return kDefaultWidth - 1;
}

class Dialogue {
 public:
  Dialogue(Output& out, int outFd, KeyWatcher* watcher)
      : Out(out),
        OutFd(outFd),
        Feed(
            Calc,
            [this](const TCalcDlg&, const KeyOutcome& outcome) {
              if (outcome.Key == '\r') Answered(outcome);
            },
            watcher) {}

  void Start() { PutLine(Out, Calc.Edit1.View()); }
  void Type(std::string_view bytes) { Feed.Type(bytes); }
  void Finish() { Feed.Finish(); }
  /// Whether an Enter raised an arithmetic error.
  [[nodiscard]] bool Faulted() const { return AnyFault; }

 private:
  void Answered(const KeyOutcome& outcome) {
    if (outcome.Fault) {
      AnyFault = true;
      Out.Put("error: ");
      PutLine(Out, ErrorText(*outcome.Fault));
      if (const std::string_view prompt = PendingPrompt(Calc); !prompt.empty()) {
        Out.Put(prompt);
        PutLine(Out, kStillWaiting);
      }
      return;
    }
    if (outcome.Help) ShowHelp(outcome);
    PutLine(Out, Calc.Edit1.View());
  }

  void ShowHelp(const KeyOutcome& outcome) {
    const std::optional<std::string_view> document = HelpDocument(outcome.HelpFile);
    if (!document) {
      Out.Put("error: no help file ");
      PutLine(Out, outcome.HelpFile);
      return;
    }
    const std::vector<HelpLine> lines = RenderHelp(*document, HelpWidth(OutFd));
    for (std::size_t i = FindTopic(lines, outcome.HelpTopic); i < lines.size(); ++i) {
      PutLine(Out, lines[i].Text);
    }
    Out.Put('\n');
  }

  Output& Out;
  int OutFd;
  bool AnyFault = false;
  TCalcDlg Calc;
  KeyFeed Feed;
};

}  // namespace

int RunLineMode(int in, int out, KeyWatcher* watcher) {
  Output output(Output::ToFile(out));
  Output::ToFile(STDERR_FILENO)(kHint);
  Dialogue dialogue(output, out, watcher);
  dialogue.Start();
  const bool readOk =
      ReadInput(in, output, [&dialogue](std::string_view bytes) { dialogue.Type(bytes); });
  if (readOk) dialogue.Finish();
  if (!readOk) std::perror("quorvel-term: standard input");
  if (!output.Flush()) std::perror("quorvel-term: standard output");
  if (!readOk || output.Failed()) return kExitIoError;
  return dialogue.Faulted() ? kExitArithmetic : kExitOk;
}

}  // namespace quorvel::term
