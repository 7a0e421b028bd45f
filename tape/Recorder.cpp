// SPDX-License-Identifier: MIT
// A calculation runs while Mode is one of the commands'. Each accepted Enter in it is an answer
// to the question its display asked; the record ends when Mode leaves the commands: at a result
// (Mode 6), or back at the main prompt without one (abandoned).
#include "Recorder.h"

namespace quorvel::tape {
namespace {

constexpr char kEnter = '\r';

bool Calculating(std::uint8_t mode) {
  return mode >= modes::kFindVolume && mode <= modes::kDensity;
}

constexpr std::string_view kTooLarge = "The result is too large to show (10^15 or more).";

}  // namespace

Recorder::Recorder(const TCalcDlg& calc) {
  Remember(calc, false);
}

void Recorder::Remember(const TCalcDlg& calc, bool faulted) {
  Last = {calc.Mode, calc.Step, calc.FirstLetter(), calc.ConcUnit};
  LastEntryState = calc.EntryState;
  LastDisplay.assign(calc.Edit1.View());
  // While a question is pending and nothing is typed yet, Letters holds its prompt; after a
  // fault they hold the answer, and the question is the one asked before.
  if (!faulted && calc.EntryState == entry::kFresh && Calculating(calc.Mode)) {
    Prompt.assign(calc.Letters.View());
  }
}

void Recorder::Begin(const TCalcDlg& calc) {
  Draft.emplace();
  Draft->Command = std::string(1, CommandLetter(calc.Mode));
  Draft->Supersedes = Correcting;
  Correcting.reset();
  Recorded = false;
}

std::optional<Record> Recorder::Observe(const TCalcDlg& calc, char key,
                                        std::optional<FloatFault> fault) {
  const bool enter = (key == kEnter || key == '\n') && LastEntryState == entry::kEditing;
  std::optional<Record> ended;
  if (enter && Calculating(Last.Mode) && Draft) {
    ended = Answered(calc, fault);
  } else if (enter && Last.Mode == modes::kCommand && Calculating(calc.Mode)) {
    Begin(calc);
  } else if (enter && Last.Mode == modes::kCommand) {
    Correcting.reset();  // a word that starts no calculation leaves nothing to correct with
  } else if (Draft && !Calculating(calc.Mode)) {
    ended = End(kStatusAbandoned, "");
  }
  Remember(calc, fault.has_value());
  return ended;
}

std::optional<Record> Recorder::Answered(const TCalcDlg& calc, std::optional<FloatFault> fault) {
  Answer& answer = Draft->Answers.emplace_back();
  answer.Prompt = Prompt;
  // The display line begins with the sign, a blank while a question is answered.
  const std::string_view shown = LastDisplay;
  answer.Typed = shown.empty() || shown.front() != ' ' ? shown : shown.substr(1);
  Recorded = false;
  if (fault) return End(kStatusError, ErrorText(*fault));
  const bool result = calc.Mode == modes::kResultShown;
  // A question asked again (a refused unit, kind or letter, or a zero) took nothing.
  const bool askedAgain = !result && calc.Mode == Last.Mode && calc.Step == Last.Step;
  if (!askedAgain) DescribeAnswer(calc, Last, answer);
  if (result) {
    Draft->Outcome = DescribeResult(calc);
    return ResultTooLarge(calc) ? End(kStatusError, kTooLarge) : End(kStatusOk, "");
  }
  if (!Calculating(calc.Mode)) return End(kStatusAbandoned, "");
  return std::nullopt;
}

std::optional<Record> Recorder::End(std::string_view status, std::string_view error) {
  if (Recorded) {  // ended by an error and then left with nothing more answered
    Draft.reset();
    return std::nullopt;
  }
  Record record = *Draft;
  // Leaving a correction cancels it: what the person gave up on replaces nothing.
  if (status == kStatusAbandoned) record.Supersedes.reset();
  record.Status = status;
  record.Error = error;
  if (status == kStatusError && error != kTooLarge) {
    Recorded = true;  // the calculation may go on
  } else {
    Draft.reset();
  }
  return record;
}

std::optional<Record> Recorder::Close() {
  if (!Draft) return std::nullopt;
  return End(kStatusAbandoned, "");
}

}  // namespace quorvel::tape
