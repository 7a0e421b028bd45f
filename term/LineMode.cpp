// SPDX-License-Identifier: MIT
// Line mode: nothing but lines of text, so that it works on a dumb terminal, over a serial line,
// with a screen reader in a console, and under script or expect. Errors and help come as lines
// too; the key feed is the batch command's.
#include "LineMode.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ExitStatus.h"
#include "FaceTexts.h"
#include "HelpFiles.h"
#include "HelpRender.h"
#include "KeyFeed.h"
#include "Leaving.h"
#include "Output.h"
#include "Pending.h"
#include "ReadInput.h"

namespace quorvel::term {
namespace {

constexpr std::size_t kDefaultWidth = 80;
constexpr std::size_t kDefaultRows = 24;
constexpr std::string_view kMore = "-- more: Enter for the next page, q and Enter to stop --";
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

// The help's lines that fit a terminal's screen with the pager's prompt under them.
std::size_t PageRows(int fd) {
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_row > 2) return size.ws_row - 1U;
  return kDefaultRows - 1;
}

// The help a page at a time on a terminal: each line of answer shows the next page, "q" stops.
// Piped, the help comes whole: a script reads it without answering.
class Pager {
 public:
  explicit Pager(Output& out) : Out(out) {}

  /// Shows the first page of `lines`; true while more is to come.
  bool Start(std::vector<HelpLine> lines, std::size_t rows) {
    Lines = std::move(lines);
    Next = 0;
    Rows = rows;
    return ShowPage();
  }

  [[nodiscard]] bool Active() const { return Next < Lines.size(); }

  /// Takes the bytes of one answer to the prompt, up to its line end, and returns the rest. A
  /// whole answer shows the next page or, when it is "q", stops.
  std::string_view Take(std::string_view bytes) {
    const std::size_t end = bytes.find_first_of("\r\n");
    Answer.append(bytes.substr(0, end));
    if (end == std::string_view::npos) return {};
    if (Answer == "q" || Answer == "Q") {
      Next = Lines.size();
    } else {
      ShowPage();
    }
    Answer.clear();
    return bytes.substr(end + 1);
  }

 private:
  bool ShowPage() {
    const std::size_t last = std::min(Lines.size(), Next + Rows);
    for (; Next < last; ++Next) PutLine(Out, Lines[Next].Text);
    if (Active()) {
      Out.Put(kMore);  // no line end: the answer's Enter gives it one
    } else {
      Out.Put('\n');
    }
    return Active();
  }

  Output& Out;
  std::vector<HelpLine> Lines;
  std::size_t Next = 0;
  std::size_t Rows = kDefaultRows;
  std::string Answer;
};

class Dialogue {
 public:
  Dialogue(Output& out, int outFd, KeyWatcher* watcher)
      : Out(out),
        OutFd(outFd),
        Paging(isatty(outFd) == 1),
        Help(out),
        Feed(
            Calc,
            [this](const TCalcDlg&, const KeyOutcome& outcome) {
              if (outcome.Key == '\r') Answered(outcome);
            },
            watcher) {}

  void Start() { PutLine(Out, Calc.Edit1.View()); }

  /// Types the bytes a line at a time: while the help is paged, its lines answer the pager.
  void Type(std::string_view bytes) {
    while (!bytes.empty()) {
      if (Help.Active()) {
        bytes = Help.Take(bytes);
        if (!Help.Active()) PutLine(Out, Calc.Edit1.View());
        continue;
      }
      const std::size_t end = bytes.find_first_of("\r\n");
      const std::size_t line = end == std::string_view::npos ? bytes.size() : end + 1;
      Feed.Type(bytes.substr(0, line));
      bytes.remove_prefix(line);
    }
  }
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
    if (outcome.Help && ShowHelp(outcome)) return;  // the display line once the pager ends
    PutLine(Out, Calc.Edit1.View());
  }

  // The help from the topic on; true while a pager still shows it.
  bool ShowHelp(const KeyOutcome& outcome) {
    const std::optional<std::string_view> document = HelpDocument(outcome.HelpFile);
    if (!document) {
      Out.Put("error: no help file ");
      PutLine(Out, outcome.HelpFile);
      return false;
    }
    std::vector<HelpLine> lines = RenderHelp(*document, HelpWidth(OutFd));
    lines.erase(lines.begin(),
                lines.begin() + static_cast<std::ptrdiff_t>(FindTopic(lines, outcome.HelpTopic)));
    const std::size_t rows = Paging ? PageRows(OutFd) : lines.size();
    return Help.Start(std::move(lines), rows);
  }

  Output& Out;
  int OutFd;
  bool Paging;  ///< the output is a terminal: the help comes a page at a time
  bool AnyFault = false;
  Pager Help;
  TCalcDlg Calc;
  KeyFeed Feed;
};

}  // namespace

int RunLineMode(int in, int out, KeyWatcher* watcher) {
  Output output(Output::ToFile(out));
  Output::ToFile(STDERR_FILENO)(kHint);
  Dialogue dialogue(output, out, watcher);
  dialogue.Start();
  if (watcher != nullptr) watcher->FaceReady();
  const bool readOk = ReadInput(
      in, output, [&dialogue](std::string_view bytes) { dialogue.Type(bytes); },
      [] { return LeavingSignal() != 0; });
  // Asked to end by a signal, a line typed so far is no answer.
  if (readOk && LeavingSignal() == 0) dialogue.Finish();
  if (!readOk) std::perror("quorvel-term: standard input");
  if (!output.Flush()) std::perror("quorvel-term: standard output");
  if (!readOk || output.Failed()) return kExitIoError;
  return dialogue.Faulted() ? kExitArithmetic : kExitOk;
}

}  // namespace quorvel::term
