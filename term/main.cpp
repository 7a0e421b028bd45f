// SPDX-License-Identifier: MIT
// quorvel-term: the calculator in a terminal, full-screen or line by line, or as a batch command.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Batch.h"
#include "ExitStatus.h"
#include "FormulaWeight.h"
#include "LineMode.h"
#include "Version.h"
#ifdef QUORVEL_FULL_SCREEN
#include "FullScreen.h"
#endif
#ifdef QUORVEL_TAPE
#include "TapeCommands.h"
#endif

namespace {

using quorvel::term::kExitOk;
using quorvel::term::kExitUsage;

constexpr std::string_view kUsage =
    "usage: quorvel-term [--trace] [ANSWER ...]\n"
    "       quorvel-term [--line]\n"
    "       quorvel-term --formula-weight [--composition] FORMULA ...\n"
#ifdef QUORVEL_TAPE
    "       quorvel-term --tape [--format md|csv|jsonl] [--since DATE]\n"
    "       quorvel-term --tape-verify\n"
#endif
    "\n"
    "With ANSWERs, types each one followed by Enter; without, types standard input (LF or CR is\n"
    "Enter). After each Enter prints the display line, or 'error: MESSAGE.' when the answer\n"
    "raised an arithmetic error. With both standard input and output on a terminal and no\n"
    "ANSWERs, runs the calculator full-screen, or line by line where the terminal cannot draw\n"
    "it (TERM=dumb, an unknown TERM).\n"
    "\n";

constexpr std::string_view kExitStatuses =
    "\n"
    "Exit status: 0 when every answer went through, 3 when an answer raised an arithmetic error\n"
    "(its error line is printed and the run goes on), 1 when reading or writing failed, 2 for a\n"
    "wrong command line. With --formula-weight: 0, or 2 when a formula cannot be read.\n"
#ifdef QUORVEL_TAPE
    "With --record, 1 also when the tape could not be written (the run goes on). With\n"
    "--tape-verify: 0 when the chain is intact, 4 when a record breaks it.\n"
#endif
    ;

void Print(std::FILE* to, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), to);
}

struct CommandLine {
  bool Trace = false;
  bool Line = false;
  bool Record = false;  ///< the batch command's calculations go on the tape
  bool NoTape = false;  ///< the interactive calculator records nothing
  std::vector<std::string_view> Answers;
};

// An option changes the command line, or is a command of its own: then it gets the arguments
// after it and gives the exit status.
using OptionAction = std::optional<int> (*)(CommandLine&, std::span<const std::string_view> rest);

struct Option {
  std::string_view Name;
  std::string_view Alias;  ///< a short name, or empty
  std::string_view Help;   ///< its line in the usage text
  OptionAction Act;
};

std::optional<int> ShowUsage(CommandLine&, std::span<const std::string_view>);

// An option that only sets its flag.
template <bool CommandLine::*Flag>
std::optional<int> SetFlag(CommandLine& command, std::span<const std::string_view>) {
  command.*Flag = true;
  return std::nullopt;
}

std::optional<int> ShowVersion(CommandLine&, std::span<const std::string_view>) {
  Print(stdout, "quorvel-term ");
  Print(stdout, quorvel::kFileVersion);
  Print(stdout, "\n");
  return kExitOk;
}

constexpr Option kOptions[] = {
    {"--trace", "", "print one JSON object per key with the display and the whole state",
     [](CommandLine& c, std::span<const std::string_view>) -> std::optional<int> {
       c.Trace = true;
       return std::nullopt;
     }},
    {"--line", "", "the calculator line by line: each display line, then read one answer",
     [](CommandLine& c, std::span<const std::string_view>) -> std::optional<int> {
       c.Line = true;
       return std::nullopt;
     }},
    {"--formula-weight", "",
     "print each FORMULA's weight in g/mol, one per line (58.440 for\n"
     "NaCl; the help has the syntax); --composition adds a line per\n"
     "element: symbol, atoms and mass percent, tab-separated",
     [](CommandLine&, std::span<const std::string_view> rest) -> std::optional<int> {
       return quorvel::term::RunFormulaWeight(rest, stdout, stderr);
     }},
#ifdef QUORVEL_TAPE
    {"--record", "", "record the batch command's calculations on the tape",
     SetFlag<&CommandLine::Record>},
    {"--no-tape", "", "the calculator without recording on the tape",
     SetFlag<&CommandLine::NoTape>},
    {"--tape", "",
     "print the tape, a record per calculation: a Markdown bench record\n"
     "(md, the default), CSV or JSON Lines; --since DATE from that day\n"
     "(YYYY-MM-DD) or time (YYYY-MM-DDTHH:MM) on. The tape is\n"
     "$QUORVEL_TAPE, else $XDG_DATA_HOME/quorvel/tape.sqlite",
     [](CommandLine&, std::span<const std::string_view> rest) -> std::optional<int> {
       return quorvel::term::RunTapeListing(rest, STDOUT_FILENO);
     }},
    {"--tape-verify", "", "check the tape's chain of hashes from its first record to its last",
     [](CommandLine&, std::span<const std::string_view> rest) -> std::optional<int> {
       return quorvel::term::RunTapeVerify(rest, STDOUT_FILENO);
     }},
#endif
    {"--help", "-h", "show this help", ShowUsage},
    {"--version", "", "show the version", ShowVersion},
};

constexpr std::size_t kNameColumn = 14;

void PrintUsage(std::FILE* to) {
  Print(to, kUsage);
  for (const Option& option : kOptions) {
    std::string names(option.Name);
    if (!option.Alias.empty()) names.append(", ").append(option.Alias);
    names.resize(std::max(names.size() + 1, kNameColumn), ' ');
    // Lines after the first of a long help stand under its first.
    std::string help(option.Help);
    for (std::size_t at = help.find('\n'); at != std::string::npos; at = help.find('\n', at + 1)) {
      help.insert(at + 1, names.size() + 2, ' ');
    }
    Print(to, "  " + names + help + "\n");
  }
  Print(to, "  --            end of options; what follows are answers\n");
  Print(to, kExitStatuses);
}

std::optional<int> ShowUsage(CommandLine&, std::span<const std::string_view>) {
  PrintUsage(stdout);
  return kExitOk;
}

const Option* FindOption(std::string_view arg) {
  for (const Option& option : kOptions) {
    if (arg == option.Name || (!option.Alias.empty() && arg == option.Alias)) return &option;
  }
  return nullptr;
}

int Refuse(std::string_view message) {
  Print(stderr, "quorvel-term: " + std::string(message) + "\n");
  PrintUsage(stderr);
  return kExitUsage;
}

// Batch unless the calculator has a person at a terminal (or --line) to talk to.
int RunBatchCommand(const CommandLine& command) {
  using namespace quorvel::term;
#ifdef QUORVEL_TAPE
  // Scripts record only when asked, so that they never fill a person's tape.
  if (command.Record) {
    return RunRecorded("batch", true, [&](KeyWatcher* watcher) {
      return RunBatch(command.Answers, command.Trace, STDIN_FILENO, STDOUT_FILENO, watcher);
    });
  }
#endif
  return RunBatch(command.Answers, command.Trace, STDIN_FILENO, STDOUT_FILENO);
}

// The calculator for a person: full-screen, or line by line (--line, or where the terminal
// cannot draw the face).
int RunInteractive(const CommandLine& command, quorvel::term::KeyWatcher* watcher) {
  using namespace quorvel::term;
  if (command.Line) return RunLineMode(STDIN_FILENO, STDOUT_FILENO, watcher);
#ifdef QUORVEL_FULL_SCREEN
  if (const std::optional<int> status = RunFullScreen()) return *status;
#endif
  return RunLineMode(STDIN_FILENO, STDOUT_FILENO, watcher);
}

int Run(const CommandLine& command) {
  using namespace quorvel::term;
  const bool interactive = command.Answers.empty() && !command.Trace &&
                           (command.Line || (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)));
  if (!interactive) return RunBatchCommand(command);
#ifdef QUORVEL_TAPE
  if (!command.NoTape) {
    return RunRecorded("terminal", false,
                       [&](KeyWatcher* watcher) { return RunInteractive(command, watcher); });
  }
#endif
  return RunInteractive(command, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  CommandLine command;
  bool options = true;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (options && arg == "--") {
      options = false;
    } else if (options && arg.size() > 1 && arg.front() == '-') {
      const Option* option = FindOption(arg);
      if (option == nullptr) return Refuse("unknown option '" + std::string(arg) + "'");
      const auto rest = std::span(args).subspan(i + 1);
      if (const std::optional<int> status = option->Act(command, rest)) return *status;
    } else {
      options = false;
      command.Answers.push_back(arg);
    }
  }
  if (command.Line && (command.Trace || !command.Answers.empty())) {
    return Refuse("--line takes no ANSWERs and no --trace");
  }
  if (command.Record && command.NoTape) return Refuse("--record and --no-tape contradict");
  return Run(command);
}
