// SPDX-License-Identifier: MIT
#pragma once
// What must hold after every key, whatever is typed. Shared by the fuzzer and the property test,
// so it needs nothing but the core: no test framework, no allocation per key.

#include <array>
#include <string_view>

#include "Press.h"

namespace quorvel::testing {

inline constexpr std::string_view kMainPromptLine = " FIND V,W,DIL,CNC";

/// Every text that asks something, with the steps it may be asked for.
struct Prompt {
  Str Text;
  std::uint8_t Step;
  std::uint8_t OtherStep;
};

inline constexpr std::array<Prompt, 21> kPrompts = {{
    {Str::FindVWDilCnc, steps::kNone, steps::kNone},
    {Str::WtDesired, steps::kWtDesired, steps::kWtDesired},
    {Str::WeightUnits, steps::kWtDesired, steps::kWtDesired},
    {Str::ConcDesired, steps::kConcDesired, steps::kConcDesired},
    {Str::ConcUnits, steps::kConcDesired, steps::kConcDesired},
    {Str::ConcKinds, steps::kConcDesired, steps::kOrigConc},
    {Str::FormulaWt, steps::kFormulaWt, steps::kFormulaWt},
    {Str::EquivalentWt, steps::kEquivWt, steps::kEquivWt},
    {Str::IonAtomicWt, steps::kIonAtomicWt, steps::kIonAtomicWt},
    {Str::AtomsPerMole, steps::kAtomsPerMole, steps::kAtomsPerMole},
    {Str::VIsSolution, steps::kVIsSolution, steps::kVIsSolution},
    {Str::VIsSolvent, steps::kVIsSolvent, steps::kVIsSolvent},
    {Str::DFinalSolution, steps::kFinalDensity, steps::kFinalDensity},
    {Str::VolDesired, steps::kVolDesired, steps::kVolDesired},
    {Str::VolumeUnits, steps::kVolDesired, steps::kOrigVol},
    {Str::FDilVol, steps::kFindDilVol, steps::kFindDilVol},
    {Str::FDilConc, steps::kFindDilConc, steps::kFindDilConc},
    {Str::OrigVol, steps::kOrigVol, steps::kOrigVol},
    {Str::OrigConc, steps::kOrigConc, steps::kOrigConc},
    {Str::DOrigSolution, steps::kOrigDensity, steps::kOrigDensity},
    {Str::FindVWDen, steps::kFindDensityTarget, steps::kFindDensityTarget},
}};

/// True when Letters holds a question and Step is a step that question is asked for.
inline bool AsksPendingQuestion(const TCalcDlg& calc) {
  for (const Prompt& prompt : kPrompts) {
    if (calc.Letters == LoadStr(prompt.Text)) {
      return calc.Step == prompt.Step || calc.Step == prompt.OtherStep;
    }
  }
  return false;
}

/// The state's own rules, true between any two keys. Returns what is broken, or nullptr.
inline const char* BrokenStateRule(const TCalcDlg& calc) {
  if (calc.Digits.size() > 15) return "Digits holds more than 15 characters";
  if (calc.Letters.size() > 30) return "Letters holds more than 30 characters";
  if (calc.EntryState > entry::kEditing)
    return "EntryState is neither fresh nor editing between keys";
  if (calc.Sign != ' ' && calc.Sign != '-') return "Sign is neither a blank nor a minus";
  if (calc.Mode > modes::kResultShown) return "Mode is out of range";
  const bool asking = calc.Mode >= modes::kFindVolume && calc.Mode <= modes::kDensity;
  if (asking && (calc.Step < 1 || calc.Step > steps::kLast))
    return "no question pending in Modes 1-5";
  if (!asking && calc.Step != steps::kNone) return "a question is pending in Mode 0 or 6";
  return nullptr;
}

/// What the random typing hands over as a whole answer, as the faces hand over a formula weight,
/// where its input has the byte kHandOver (no key).
inline constexpr std::string_view kHandedOver = "58.440";
inline constexpr char kHandOver = '\x02';

/// Hands kHandedOver over in place of the answer being typed; it must be the whole entry after,
/// whatever was typed or shown before, with the same question pending.
inline const char* HandOverAndCheck(TCalcDlg& calc) {
  const std::uint8_t modeBefore = calc.Mode;
  const std::uint8_t stepBefore = calc.Step;
  if (PressAnswer(calc, kHandedOver)) return "handing over digits raised a FloatError";
  if (const char* broken = BrokenStateRule(calc)) return broken;
  if (calc.Mode != modeBefore || calc.Step != stepBefore) {
    return "an answer handed over changed the question";
  }
  if (calc.Edit1.View() != " 58.440" || calc.EntryState != entry::kEditing) {
    return "an answer handed over is not the whole entry";
  }
  return nullptr;
}

/// Presses the key of one typed byte and checks everything that must hold afterwards. A FloatError
/// is an expected outcome, with rules of its own. Returns what is broken, or nullptr.
inline const char* PressAndCheck(TCalcDlg& calc, char byte) {
  if (byte == kHandOver) return HandOverAndCheck(calc);
  const ShortString<46> lineBefore = calc.Edit1;
  const std::uint8_t modeBefore = calc.Mode;
  const std::uint8_t stepBefore = calc.Step;
  const bool enter = byte == '\n' || byte == '\r';
  const bool accepted = enter && calc.EntryState == entry::kEditing;
  const bool raised = Press(calc, byte).has_value();
  if (const char* broken = BrokenStateRule(calc)) return broken;
  if (raised) {
    if (!enter) return "a key other than Enter raised a FloatError";
    if (!(calc.Edit1 == lineBefore)) return "a FloatError changed the display line";
    if (calc.Mode != modeBefore || calc.Step != stepBefore) {
      return "a FloatError did not leave its question pending";
    }
    return nullptr;
  }
  ShortString<46> composed;
  composed.Append(calc.Sign);
  composed.Append(calc.Digits.View());
  composed.Append(calc.Letters.View());
  if (!(calc.Edit1 == composed)) return "Edit1 is not Sign, Digits and Letters joined";
  if (enter && modeBefore == modes::kResultShown &&
      (calc.Mode != modes::kCommand || calc.Edit1.View() != kMainPromptLine)) {
    return "Enter after a result did not return to the main prompt";
  }
  // An answer that cannot be used is asked for again, never left without a question.
  if (accepted && calc.Mode != modes::kResultShown &&
      (calc.EntryState != entry::kFresh || !AsksPendingQuestion(calc))) {
    return "an accepted Enter led neither to a question nor to a result";
  }
  return nullptr;
}

}  // namespace quorvel::testing
