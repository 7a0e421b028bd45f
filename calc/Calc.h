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

/// What the entry is doing: the value of `EntryState`.
namespace entry {
inline constexpr std::uint8_t kFresh = 0;    ///< the next digit, point or letter starts an entry
inline constexpr std::uint8_t kEditing = 1;  ///< typed since the last question, or a result shown
inline constexpr std::uint8_t kError = 2;    ///< "ERROR" shown; only Enter's absence ends it
}  // namespace entry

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
/// The help's section on formula weights, which the faces' formula lines open with F1.
inline constexpr std::string_view kHelpFormulas = "Formula weights";

class TCalcDlg {
 public:
  /// Asked by "?" at the main prompt: show the topic of the help file. Set by the front end.
  using HelpHook = std::function<void(std::string_view helpFile, std::string_view topic)>;

  /// A fresh calculator at the main prompt (the zero state, then ResetCalculator).
  TCalcDlg();

  /// The one key handler. `caption` is a keypad caption ("7", "<-", "Enter", ...) or the
  /// one-character text of a typed character, in ISO 8859-1: a comma is the point key, the micro
  /// sign types U, and the Escape character abandons whatever is under way (ResetCalculator).
  /// Letters or a sign such as '/' between the digits of an answer, a second point, a power (³)
  /// or a fraction (½) make it no one number: its Enter asks the question again as it was asked,
  /// reading nothing.
  /// Throws FloatError when the formula of an accepted Enter faults; Edit1 then keeps the line it
  /// showed before the key. Faces call it through Press (Press.h).
  void SpeedButton1Click(std::string_view caption);
  /// Types `keys` (one-character captions) in place of the answer being typed, or of the result
  /// shown: the entry starts afresh, as right after a question, then each key is typed. A formula
  /// weight handed over while "58" was typed thus reads 58.440, not 5858.440. Empty `keys` change
  /// nothing. Throws as SpeedButton1Click does. Faces call it through PressAnswer (Press.h).
  void ReplaceAnswer(std::string_view keys);

  /// The display line: Sign, Digits and Letters joined. Rewritten after every key.
  ShortString<46> Edit1;
  /// Called for the help command; may be empty.
  HelpHook HelpJump;

  // --- State --------------------------------------------------------------------------------
  std::uint8_t EntryState = 0;  ///< see `entry`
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
  /// Back to the main prompt: a fresh entry, Mode and Step 0, the sentinels and constants set;
  /// the substance properties, OrigVolume, IonFactor and OrigConcUnit are kept.
  void ResetCalculator();
  /// "ERROR" in Digits for a result too large to show; ShowResult then sets the entry to editing.
  void ShowError();
  /// The first letter of the typed answer, or 0 when none was typed.
  [[nodiscard]] char FirstLetter() const;
  /// Asks a question: its prompt into Letters and its step into Step; touches nothing else.
  void AskFor(std::string_view text, std::uint8_t step);
  /// Asks a question of the string table.
  void AskFor(Str text, std::uint8_t step) { AskFor(LoadStr(text), step); }
  /// Starts a typed number, only on a fresh entry: Digits "0", a blank sign, no letters.
  void BeginNumber();
  /// Starts typed letters, only on a fresh entry: Letters emptied, Digits kept.
  void BeginLetters();
  /// Reads Sign and Digits into `field` as a number; text that is no number reads as 0.
  void ReadEntry(double& field) const;
  /// Writes `value` into Sign and Digits in the display's form, or "ERROR" when too large.
  void ShowNumber(double value);
  /// Shows the running command's answer, scaled and labelled; leaves Mode at result-shown.
  void ShowResult();
  /// Brings both concentrations of a dilution to one kind, then computes the stock volume.
  void ConvertAndDilute();

  // --- Question steps: each reads the answer to its question ----------------------------------
  void StepWtDesired();          ///< "WT DESIRED ?": the weight, in a weight unit
  void StepVolDesired();         ///< "VOL DESIRED ?": the volume, in a volume unit
  void StepOrigVol();            ///< "ORIG VOL ?": the stock volume, in a volume unit
  void StepConcDesired();        ///< "CONC DESIRED ?" and "CONC. UNITS ?": number and kind
  void StepOrigConc();           ///< "ORIG CONC ?": the stock concentration and its kind
  void StepFormulaWt();          ///< "FORMULA WT ?"
  void StepEquivWt();            ///< "EQUIVALENT WT ?"
  void StepIonAtomicWt();        ///< "ION ATOMIC WT ?"
  void StepAtomsPerMole();       ///< "ATOMS / MOLE ?"
  void StepVIsSolution();        ///< "V=SOLUTION Y/N"
  void StepVIsSolvent();         ///< "V=SOLVENT Y/N"
  void StepFindDilVol();         ///< "F DIL VOL Y/N"
  void StepFindDilConc();        ///< "F DIL CONC Y/N"
  void StepFinalDensity();       ///< "D FINAL SOLUTION"
  void StepOrigDensity();        ///< "D ORIG SOLUTION"
  void StepFindDensityTarget();  ///< "FIND V,W,DEN ?": the letter of the quantity to find

 private:
  void KeyDigit(char digit);
  void KeyPoint();
  void KeyLetter(char letter);
  void KeyBackspace();
  void KeyEnter();
  void SelectCommand();
  void ComposeDisplay();
  void KeyBreak();
  void TypedNumberKey();
  void BeginUnbroken();
  void ReadAsShown();
  [[nodiscard]] bool NumberBroken() const;
  void AskAgain();

  // The number typed in an entry must be one number: letters or a sign such as "/" between its
  // digits ("1E3", "5M3", "1/2"), a second point ("1,000.5"), a power ("5 m³") or a fraction
  // ("2½") would otherwise read as the digits run together or cut short, a thousand times off.
  // Enter then asks the question again, as it was asked.
  bool OwnDigits = false;         // a digit or point typed in this entry
  bool BreakTyped = false;        // letters or a sign typed after them
  bool DigitsAfterBreak = false;  // and a digit or point typed after that
  bool Unreadable = false;        // a second point, a power (³) or a fraction (½) typed
  ShortString<30> Asked;          // the question last asked, as AskFor asked it

  // A blank after the unit's letters may begin a second word, the substance ("0.1 M NaCl",
  // "1 M MgCl2"): its letters do not make the unit another ("MN" would be millinormal), nor its
  // digits the number another. Letters' length at that blank, or kUnbroken.
  static constexpr std::uint8_t kUnbroken = 0xFF;
  std::uint8_t WordEnd = kUnbroken;
  void KeyBlank();
  [[nodiscard]] bool InSecondWord() const;
  /// The letters that name the unit or kind: all of them, or the first word when a second one
  /// follows that is no part of a unit (UnitPart).
  [[nodiscard]] std::string_view UnitLetters() const;

  // Step-family helpers.
  enum class ReadWhen : unsigned char { NotEntered, EveryAnswer };
  using UnitRefused = bool (*)(std::string_view letters);
  bool TakeNumber(double& field, ReadWhen when, Str prompt, std::uint8_t step,
                  UnitRefused refused = nullptr);
  [[nodiscard]] bool ReadsNumberInto(double field) const;
  bool AnswerYesNo(Str prompt, std::uint8_t step, Str otherPrompt, std::uint8_t otherStep);
  void AskPropertyForKinds();
  void ShowByUnitWeight(double unitWeight);
  void DiluteByWeight();
};

/// Calls `visit(name, value)` for every state field in declaration order (numbers, flags and kind
/// letters as they are, Letters and Digits as text), so that traces and tests need no list of
/// their own.
template <class Visit>
void ForEachField(const TCalcDlg& c, Visit&& visit) {
  visit("EntryState", c.EntryState);
  visit("Mode", c.Mode);
  visit("FindDilConc", c.FindDilConc);
  visit("Step", c.Step);
  visit("Sign", c.Sign);
  visit("Ten", c.Ten);
  visit("Thousand", c.Thousand);
  visit("TenThousand", c.TenThousand);
  visit("Million", c.Million);
  visit("FormulaWt", c.FormulaWt);
  visit("EquivWt", c.EquivWt);
  visit("IonAtomicWt", c.IonAtomicWt);
  visit("AtomsPerMole", c.AtomsPerMole);
  visit("FinalDensity", c.FinalDensity);
  visit("OrigVolume", c.OrigVolume);
  visit("OrigConc", c.OrigConc);
  visit("OrigDensity", c.OrigDensity);
  visit("IonFactor", c.IonFactor);
  visit("Volume", c.Volume);
  visit("Weight", c.Weight);
  visit("Conc", c.Conc);
  visit("ConcUnit", c.ConcUnit);
  visit("OrigConcUnit", c.OrigConcUnit);
  visit("Letters", c.Letters.View());
  visit("Digits", c.Digits.View());
}

}  // namespace quorvel
