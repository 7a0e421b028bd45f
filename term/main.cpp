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
#include "Guard.h"
#include "Leaving.h"
#include "LineMode.h"
#include "OutputCheck.h"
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
    "Usage: quorvel-term [--trace] [ANSWER ...]\n"
    "  or:  quorvel-term --line\n"
    "  or:  quorvel-term --formula-weight [--composition] FORMULA ...\n"
#ifdef QUORVEL_TAPE
    "  or:  quorvel-term --tape [--format=md|csv|jsonl] [--since=DATE]\n"
    "  or:  quorvel-term --tape-verify\n"
#endif
    "\n"
    "With ANSWERs, types each one followed by Enter; without, types standard input (LF or CR is\n"
    "Enter; a last line without one is answered too). After each Enter prints the display line,\n"
    "or 'error: MESSAGE.' when the answer raised an arithmetic error. With both standard input\n"
    "and output on a terminal and no ANSWERs, runs the calculator full-screen, or line by line\n"
    "where the terminal cannot draw it (TERM=dumb, an unknown TERM). Options may come in any\n"
    "order.\n"
    "\n";

constexpr std::string_view kExitStatuses =
    "\n"
    "Exit status: 0 when every answer went through, 3 when an answer raised an arithmetic error\n"
    "(its error line is printed and the run goes on), 1 when reading or writing failed, 2 for a\n"
    "wrong command line, 70 for a fault of the program itself. With --formula-weight: 0, 2 when\n"
    "a formula cannot be read, 1 when the weights could not be written. A closed pipe on\n"
    "standard output ends the command by SIGPIPE, as it ends most tools (status 141 in the\n"
    "shell); where SIGPIPE is ignored, the write fails and the status is 1.\n"
#ifdef QUORVEL_TAPE
    "With --record, 1 also when the tape could not be written (the run goes on). With\n"
    "--tape-verify: 0 when the chain is intact, 4 when a record breaks it.\n"
#endif
    ;

// Writes by length, because a string_view need not end in a null character.
void Print(std::FILE* to, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), to);
}

/// What the command line asks for: one command, its settings and its operands.
enum class Command : unsigned char { Calculate, FormulaWeight, Tape, TapeVerify, Help, Version };

struct CommandLine {
  Command Run = Command::Calculate;
  bool Trace = false;
  bool Line = false;
  bool Composition = false;
  bool Record = false;                     ///< the batch command's calculations go on the tape
  bool NoTape = false;                     ///< the interactive calculator records nothing
  std::optional<std::string_view> Format;  ///< --tape's format
  std::optional<std::string_view> Since;   ///< --tape's first date
  std::vector<std::string_view> Operands;  ///< the ANSWERs, or the FORMULAs
};

// An option sets something on the command line; one that takes a value (Value names it in the
// usage text) gets it from "--name=VALUE" or from the next argument.
struct Option {
  std::string_view Name;
  std::string_view Alias;  ///< a short name, or empty
  std::string_view Value;  ///< the name of its value in the usage text, or empty for none
  std::string_view Help;   ///< its line in the usage text
  void (*Set)(CommandLine&, std::string_view value);
};

constexpr Option kOptions[] = {
    {"--trace", "", "", "print one JSON object per key with the display and the whole state",
     [](CommandLine& c, std::string_view) { c.Trace = true; }},
    {"--line", "", "", "the calculator line by line: each display line, then read one answer",
     [](CommandLine& c, std::string_view) { c.Line = true; }},
    {"--formula-weight", "", "",
     "print each FORMULA's weight in g/mol, one per line (58.440 for\n"
     "NaCl; the help has the syntax)",
     [](CommandLine& c, std::string_view) { c.Run = Command::FormulaWeight; }},
    {"--composition", "", "",
     "with --formula-weight, a line per element after each weight:\n"
     "symbol, atoms and mass percent, tab-separated",
     [](CommandLine& c, std::string_view) { c.Composition = true; }},
#ifdef QUORVEL_TAPE
    {"--record", "", "", "record the batch command's calculations on the tape",
     [](CommandLine& c, std::string_view) { c.Record = true; }},
    {"--no-tape", "", "", "the calculator without recording on the tape",
     [](CommandLine& c, std::string_view) { c.NoTape = true; }},
    {"--tape", "", "",
     "print the tape, a record per calculation, oldest first. The tape\n"
     "is $QUORVEL_TAPE, else $XDG_DATA_HOME/quorvel/tape.sqlite",
     [](CommandLine& c, std::string_view) { c.Run = Command::Tape; }},
    {"--format", "", "FORMAT",
     "with --tape: md, a Markdown bench record (the default); csv;\n"
     "or jsonl, the stored records",
     [](CommandLine& c, std::string_view value) { c.Format = value; }},
    {"--since", "", "DATE",
     "with --tape: the records from that day (YYYY-MM-DD) or time\n"
     "(YYYY-MM-DDTHH:MM) on",
     [](CommandLine& c, std::string_view value) { c.Since = value; }},
    {"--tape-verify", "", "", "check the tape's chain of hashes from its first record to its last",
     [](CommandLine& c, std::string_view) { c.Run = Command::TapeVerify; }},
#endif
    {"--help", "-h", "", "show this help",
     [](CommandLine& c, std::string_view) { c.Run = Command::Help; }},
    {"--version", "", "", "show the version",  // --help, anywhere, wins
     [](CommandLine& c, std::string_view) {
       if (c.Run != Command::Help) c.Run = Command::Version;
     }},
};

constexpr std::size_t kNameColumn = 20;

// Two blanks at least between an option and its text, and its text's later lines under its
// first: the layout that manual-page generators read as a list of options.
void PrintOption(std::FILE* to, std::string_view names, std::string_view help) {
  std::string line = "  " + std::string(names);
  line.resize(std::max(line.size() + 2, kNameColumn), ' ');
  const std::string indent(line.size(), ' ');
  for (std::size_t at = 0; at <= help.size();) {
    const std::size_t end = std::min(help.find('\n', at), help.size());
    if (at > 0) line += indent;
    line.append(help.substr(at, end - at)).push_back('\n');
    at = end + 1;
  }
  Print(to, line);
}

void PrintUsage(std::FILE* to) {
  Print(to, kUsage);
  for (const Option& option : kOptions) {
    std::string names(option.Name);
    if (!option.Value.empty()) names.append("=").append(option.Value);
    if (!option.Alias.empty()) names.append(", ").append(option.Alias);
    PrintOption(to, names, option.Help);
  }
  PrintOption(to, "--", "end of options; what follows are operands");
  Print(to, kExitStatuses);
}

const Option* FindOption(std::string_view name) {
  for (const Option& option : kOptions) {
    if (name == option.Name || (!option.Alias.empty() && name == option.Alias)) return &option;
  }
  return nullptr;
}

int Refuse(std::string_view message, bool withUsage = true) {
  Print(stderr, "quorvel-term: " + std::string(message) + "\n");
  if (withUsage) PrintUsage(stderr);
  return kExitUsage;
}

// The argument as a script wrote it, with its line breaks shown.
std::string Shown(std::string_view arg) {
  std::string shown = "'";
  for (char c : arg) {
    if (c == '\n') {
      shown += "\\n";
    } else if (c == '\r') {
      shown += "\\r";
    } else {
      shown += c;
    }
  }
  return shown + "'";
}

// Reads the arguments into `command`; a message when they are wrong.
std::optional<std::string> Parse(std::span<const std::string_view> args, CommandLine& command) {
  bool options = true;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (options && arg == "--") {
      options = false;
      continue;
    }
    if (!options || arg.size() < 2 || arg.front() != '-') {
      command.Operands.push_back(arg);
      continue;
    }
    const std::size_t equals = arg.find('=');
    const Option* option = FindOption(arg.substr(0, equals));
    if (option == nullptr) return "unknown option '" + std::string(arg) + "'";
    std::string_view value;
    if (option->Value.empty()) {
      if (equals != std::string_view::npos) return std::string(option->Name) + " takes no value";
    } else if (equals != std::string_view::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      return std::string(option->Name) + " needs a " + std::string(option->Value);
    }
    option->Set(command, value);
  }
  return std::nullopt;
}

// What the options do not allow together.
std::optional<std::string> Check(const CommandLine& command) {
  const bool calculating = command.Trace || command.Line || command.Record || command.NoTape;
  if (command.Run == Command::Tape || command.Run == Command::TapeVerify) {
    if (calculating || command.Composition || !command.Operands.empty()) {
      return "--tape and --tape-verify take no ANSWERs and no other options";
    }
    if (command.Run == Command::TapeVerify && (command.Format || command.Since)) {
      return "--format and --since go with --tape";
    }
    return std::nullopt;
  }
  if (command.Format || command.Since) return "--format and --since go with --tape";
  if (command.Record && command.NoTape) return "--record and --no-tape contradict";
  if (command.Run == Command::FormulaWeight) {
    if (command.Trace || command.Line) return "--formula-weight takes no --trace and no --line";
    if (command.Operands.empty()) return "--formula-weight needs a FORMULA";
    return std::nullopt;
  }
  if (command.Composition) return "--composition goes with --formula-weight";
  if (command.Line && (command.Trace || !command.Operands.empty())) {
    return "--line takes no ANSWERs and no --trace";
  }
  return std::nullopt;
}

// A CR that ends an answer (a line of a Windows file) is no part of it; a line break inside one
// would type two answers where the script wrote one.
std::optional<std::string> CleanAnswers(std::vector<std::string_view>& answers) {
  for (std::size_t i = 0; i < answers.size(); ++i) {
    std::string_view& answer = answers[i];
    if (answer.ends_with('\r')) answer.remove_suffix(1);
    if (answer.find_first_of("\r\n") != std::string_view::npos) {
      return "answer " + std::to_string(i + 1) + ", " + Shown(answer) +
             ", holds a line break: give each answer as an argument of its own";
    }
  }
  return std::nullopt;
}

int ShowVersion() {
  Print(stdout, "quorvel-term ");
  Print(stdout, quorvel::kFileVersion);
  Print(stdout, "\n");
  return quorvel::term::CheckedOutput(stdout, "standard output", kExitOk);
}

// The batch command; scripts record only when asked, so that they never fill a person's tape.
int Batch(const CommandLine& command) {
  using namespace quorvel::term;
#ifdef QUORVEL_TAPE
  if (command.Record) {
    return RunRecorded("batch", true, [&](TapeWatcher* watcher) {
      return RunBatch(command.Operands, command.Trace, STDIN_FILENO, STDOUT_FILENO, watcher);
    });
  }
#endif
  return RunBatch(command.Operands, command.Trace, STDIN_FILENO, STDOUT_FILENO);
}

// The calculator for a person: full-screen, or line by line (--line, or where the terminal
// cannot draw the face).
#ifdef QUORVEL_TAPE
using Watcher = quorvel::term::TapeWatcher;
#else
using Watcher = quorvel::term::KeyWatcher;
#endif
int Interactive(const CommandLine& command, Watcher* watcher) {
  using namespace quorvel::term;
  if (command.Line) return RunLineMode(STDIN_FILENO, STDOUT_FILENO, watcher);
#ifdef QUORVEL_FULL_SCREEN
  if (const std::optional<int> status = RunFullScreen(watcher)) return *status;
#endif
  return RunLineMode(STDIN_FILENO, STDOUT_FILENO, watcher);
}

int Calculate(const CommandLine& command) {
  using namespace quorvel::term;
  const bool interactive = command.Operands.empty() && !command.Trace &&
                           (command.Line || (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)));
  if (!interactive) return Batch(command);
  // Ctrl-C, kill and a closed terminal end it as its quit key does, so that a calculation under
  // way is recorded as abandoned; then it dies of the signal (Guarded).
  const LeavingCaught leaving;
#ifdef QUORVEL_TAPE
  if (!command.NoTape) {
    return RunRecorded("terminal", false,
                       [&](TapeWatcher* watcher) { return Interactive(command, watcher); });
  }
#endif
  return Interactive(command, nullptr);
}

int Run(const CommandLine& command) {
  switch (command.Run) {
    case Command::Help:
      PrintUsage(stdout);
      return quorvel::term::CheckedOutput(stdout, "standard output", kExitOk);
    case Command::Version: return ShowVersion();
    case Command::FormulaWeight:
      return quorvel::term::RunFormulaWeight(command.Operands, command.Composition, stdout, stderr);
#ifdef QUORVEL_TAPE
    case Command::Tape:
      return quorvel::term::RunTapeListing(command.Format.value_or("md"),
                                           command.Since.value_or(""), STDOUT_FILENO);
    case Command::TapeVerify: return quorvel::term::RunTapeVerify(STDOUT_FILENO);
#else
    case Command::Tape:
    case Command::TapeVerify: break;
#endif
    case Command::Calculate: break;
  }
  return Calculate(command);
}

}  // namespace

int main(int argc, char** argv) {
  return quorvel::term::Guarded([argc, argv] {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    CommandLine command;
    if (const std::optional<std::string> wrong = Parse(args, command)) return Refuse(*wrong);
    if (command.Run == Command::Help || command.Run == Command::Version) return Run(command);
    if (const std::optional<std::string> wrong = Check(command)) return Refuse(*wrong);
    if (command.Run == Command::Calculate) {
      if (const std::optional<std::string> wrong = CleanAnswers(command.Operands)) {
        return Refuse(*wrong, false);
      }
    }
    return Run(command);
  });
}
