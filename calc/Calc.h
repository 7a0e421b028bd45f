// SPDX-License-Identifier: MIT
#pragma once
// The calculator: one object holds the whole state and every rule.
//
// The path of one key: a front end calls SpeedButton1Click with a one-character caption (or
// "Enter"). Digits, point, letters and Backspace edit Sign, Digits and Letters. An accepted Enter
// goes to the dispatch: at the main prompt it selects a command and asks its first question
// (AskFor); during a calculation it calls the handler of the pending Step, which reads the answer
// (ReadEntry, FirstLetter), stores it and asks the next question, or computes the result and
// calls ShowResult (directly or through ConvertAndDilute); ShowResult scales the value, writes the
// unit label and has ShowNumber write the number. Last, the key handler composes the display line
// Sign + Digits + Letters into Edit1. Nothing else writes Edit1.
//
// Formulas run through the arithmetic layer (Arith.h): extended intermediates, double fields.
// Division by zero, invalid operations and overflow throw FloatError out of SpeedButton1Click;
// the state keeps what the failing handler stored before the fault and Edit1 keeps its old line.

#include <cstdint>
#include <functional>
#include <string_view>

#include "FloatError.h"
#include "ShortString.h"
#include "Strings.h"

namespace quorvel {

/// The question steps: the value of `Step` while a question is pending (0 = none).
namespace steps {
inline constexpr std::uint8_t kNone = 0;
inline constexpr std::uint8_t kWtDesired = 1;
inline constexpr std::uint8_t kConcDesired = 2;
inline constexpr std::uint8_t kFormulaWt = 3;
inline constexpr std::uint8_t kEquivWt = 4;
inline constexpr std::uint8_t kIonAtomicWt = 5;
inline constexpr std::uint8_t kAtomsPerMole = 6;
inline constexpr std::uint8_t kVIsSolution = 7;
inline constexpr std::uint8_t kVIsSolvent = 8;
inline constexpr std::uint8_t kFinalDensity = 9;
inline constexpr std::uint8_t kVolDesired = 10;
inline constexpr std::uint8_t kFindDilVol = 11;
inline constexpr std::uint8_t kFindDilConc = 12;
inline constexpr std::uint8_t kOrigVol = 13;
inline constexpr std::uint8_t kOrigConc = 14;
inline constexpr std::uint8_t kOrigDensity = 15;
inline constexpr std::uint8_t kFindDensityTarget = 16;
inline constexpr std::uint8_t kLast = 16;
}  // namespace steps

/// What the calculator is doing: the value of `Mode`.
namespace modes {
inline constexpr std::uint8_t kCommand = 0;      ///< waiting for a command word
inline constexpr std::uint8_t kFindVolume = 1;   ///< V
inline constexpr std::uint8_t kFindWeight = 2;   ///< W
inline constexpr std::uint8_t kDilution = 3;     ///< D
inline constexpr std::uint8_t kFindConc = 4;     ///< C
inline constexpr std::uint8_t kDensity = 5;      ///< H
inline constexpr std::uint8_t kResultShown = 6;  ///< the next Enter returns to the main prompt
}  // namespace modes

/// The not-entered sentinel of Volume, Weight, Conc and OrigConc.
inline constexpr double kNotEntered = -1.0;

/// The help file the "?" command asks for, and its topic.
inline constexpr std::string_view kHelpFile = "Quorvel.hlp";
inline constexpr std::string_view kHelpContents = "Contents";

class TCalcDlg {
 public:
  /// Asked by "?" at the main prompt: show the topic of the help file. Set by the front end.
  using HelpHook = std::function<void(std::string_view helpFile, std::string_view topic)>;

  /// A fresh calculator at the main prompt (the zero state, then ResetCalculator).
  TCalcDlg();

  /// The one key handler. `caption` is a keypad caption ("7", "<-", "Enter", ...) or the
  /// one-character text of a typed character, in ISO 8859-1. Throws FloatError when the formula
  /// of an accepted Enter faults; Edit1 then keeps the line it showed before the key.
  void SpeedButton1Click(std::string_view caption);

  /// The display line: Sign, Digits and Letters joined. Rewritten after every key.
  ShortString<46> Edit1{" FIND V,W,DIL,CNC"};
  /// Called for the help command; may be empty.
  HelpHook HelpJump;

  // --- State --------------------------------------------------------------------------------
  std::uint8_t EntryState = 0;  ///< 0 fresh (next key starts an entry), 1 editing, 2 error
  std::uint8_t Mode = 0;        ///< see `modes`
  bool FindDilConc = false;     ///< dilution target: false the stock volume, true the concentration
  std::uint8_t Step = 0;        ///< the pending question, see `steps`
  char Sign = '\0';             ///< blank or '-', shown before Digits
  double Ten = 0;               ///< 10
  double Thousand = 0;          ///< 1000
  double TenThousand = 0;       ///< 10000
  double Million = 0;           ///< 1000000
  double FormulaWt = 0;         ///< g/mol; kept across calculations
  double EquivWt = 0;           ///< g/equivalent; kept across calculations
  double IonAtomicWt = 0;       ///< g/mol of the ion; kept across calculations
  double AtomsPerMole = 0;      ///< atoms of the ion per formula unit; kept across calculations
  double FinalDensity = 0;      ///< g/mL of the final solution; also the density result
  double OrigVolume = 0;        ///< litres of stock solution; kept across calculations
  double OrigConc = 0;          ///< stock concentration in the kind OrigConcUnit; -1 not entered
  double OrigDensity = 0;       ///< g/mL of the stock solution
  double IonFactor = 0;         ///< FormulaWt / (AtomsPerMole * IonAtomicWt); kept
  double Volume = 0;            ///< litres; -1 not entered
  double Weight = 0;            ///< grams; -1 not entered
  double Conc = 0;              ///< in the kind ConcUnit; -1 not entered
  char ConcUnit = '\0';         ///< kind letter of Conc (M N % W P I), or 0
  char OrigConcUnit = '\0';     ///< kind letter of OrigConc; in the density command the target
  ShortString<30> Letters;      ///< letter part of the display: prompt, typed letters or label
  ShortString<15> Digits;       ///< number part of the display: typed number, result or "ERROR"

  // --- Shared operations --------------------------------------------------------------------
  void ResetCalculator();
  void ShowError();
  [[nodiscard]] char FirstLetter() const;
  void AskFor(std::string_view text, std::uint8_t step);
  void AskFor(Str text, std::uint8_t step) { AskFor(LoadStr(text), step); }
  void BeginNumber();
  void BeginLetters();
  void ReadEntry(double& field) const;
  void ShowNumber(double value);
  void ShowResult();
  void ConvertAndDilute();

  // --- Question steps -----------------------------------------------------------------------
  void StepWtDesired();
  void StepVolDesired();
  void StepOrigVol();
  void StepConcDesired();
  void StepOrigConc();
  void StepFormulaWt();
  void StepEquivWt();
  void StepIonAtomicWt();
  void StepAtomsPerMole();
  void StepVIsSolution();
  void StepVIsSolvent();
  void StepFindDilVol();
  void StepFindDilConc();
  void StepFinalDensity();
  void StepOrigDensity();
  void StepFindDensityTarget();

 private:
  void KeyDigit(char digit);
  void KeyPoint();
  void KeyLetter(char letter);
  void KeyBackspace();
  void KeyEnter();
  void SelectCommand();
  void ComposeDisplay();

  // Step-family helpers.
  enum class ReadWhen : unsigned char { NotEntered, EveryAnswer };
  bool TakeNumber(double& field, ReadWhen when, Str prompt, std::uint8_t step);
  bool AnswerYesNo(Str prompt, std::uint8_t step, Str otherPrompt, std::uint8_t otherStep);
  void AskPropertyForKinds();
};

}  // namespace quorvel
