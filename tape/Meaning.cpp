// SPDX-License-Identifier: MIT
#include "Meaning.h"

#include <array>

#include "DecimalText.h"
#include "Kinds.h"

namespace quorvel::tape {
namespace {

// A number question: the field it fills and the unit the field holds.
struct NumberQuestion {
  std::uint8_t Step;
  double TCalcDlg::*Field;
  std::string_view Unit;
};

using T = TCalcDlg;
constexpr std::array<NumberQuestion, 9> kNumberQuestions = {{
    {steps::kWtDesired, &T::Weight, "g"},
    {steps::kFormulaWt, &T::FormulaWt, "g/mol"},
    {steps::kEquivWt, &T::EquivWt, "g/eq"},
    {steps::kIonAtomicWt, &T::IonAtomicWt, "g/mol"},
    {steps::kAtomsPerMole, &T::AtomsPerMole, ""},
    {steps::kFinalDensity, &T::FinalDensity, "g/mL"},
    {steps::kVolDesired, &T::Volume, "L"},
    {steps::kOrigVol, &T::OrigVolume, "L"},
    {steps::kOrigDensity, &T::OrigDensity, "g/mL"},
}};

// The questions answered by a letter alone: the letter is the value.
constexpr std::array<std::uint8_t, 5> kLetterQuestions = {steps::kVIsSolution, steps::kVIsSolvent,
                                                          steps::kFindDilVol, steps::kFindDilConc,
                                                          steps::kFindDensityTarget};

struct KindUnit {
  char Kind;
  std::string_view Unit;
  std::string_view PercentUnit;  ///< where the volume and weight commands take ppm as percent
};

constexpr std::array<KindUnit, 6> kKindUnits = {{
    {'M', "mol/L", "mol/L"},
    {'N', "eq/L", "eq/L"},
    {'%', "% w/w", "% w/w"},
    {'W', "% w/v", "% w/v"},
    {'P', "ppm", "% w/w"},
    {'I', "ppm of the ion", "% w/w of the ion"},
}};

std::string_view KindUnitText(char kind, bool asPercent) {
  for (const KindUnit& row : kKindUnits) {
    if (row.Kind == kind) return asPercent ? row.PercentUnit : row.Unit;
  }
  return {};
}

// A result's label (Letters after ShowResult): the field shown and its unit.
struct ResultLabel {
  std::string_view Label;
  double TCalcDlg::*Field;
  std::string_view Unit;
};

constexpr std::array<ResultLabel, 14> kResultLabels = {{
    {"DENSITY", &T::FinalDensity, "g/mL"},
    {"G", &T::Weight, "g"},
    {"KG", &T::Weight, "kg"},
    {"MG", &T::Weight, "mg"},
    {"UG", &T::Weight, "\xC2\xB5g"},
    {"L", &T::Volume, "L"},
    {"ML", &T::Volume, "mL"},
    {"UL", &T::Volume, "\xC2\xB5L"},
    {"M", &T::Conc, "mol/L"},
    {"N", &T::Conc, "eq/L"},
    {"%", &T::Conc, "% w/w"},
    {"W/V%", &T::Conc, "% w/v"},
    {"PPM", &T::Conc, "ppm"},
    {"IPPM", &T::Conc, "ppm of the ion"},
}};

// The kind of a concentration just answered. A result shown at once clears the kind letters:
// at "CONC DESIRED ?" only the kind W gives its result at once, and at "ORIG CONC ?" only a
// stock of the desired kind, which was taken before.
char AnsweredKind(const TCalcDlg& calc, const Before& before) {
  const bool shown = calc.Mode == modes::kResultShown;
  if (before.Step == steps::kConcDesired) return shown ? 'W' : calc.ConcUnit;
  return shown ? before.ConcUnit : calc.OrigConcUnit;
}

void DescribeConc(const TCalcDlg& calc, const Before& before, Answer& answer) {
  const char kind = AnsweredKind(calc, before);
  const bool desired = before.Step == steps::kConcDesired;
  // The volume and weight commands take ppm as percent at once (divided by ten thousand).
  const bool percent =
      desired && (before.Mode == modes::kFindVolume || before.Mode == modes::kFindWeight);
  answer.Unit = KindUnitText(kind, percent && IsPpm(kind));
  // The concentration command asks the kind alone; the number there is not used.
  if (desired && before.Mode == modes::kFindConc) return;
  answer.Value = ShortestDecimal(desired ? calc.Conc : calc.OrigConc);
}

}  // namespace

void DescribeAnswer(const TCalcDlg& calc, const Before& before, Answer& answer) {
  if (before.Step == steps::kConcDesired || before.Step == steps::kOrigConc) {
    DescribeConc(calc, before, answer);
    return;
  }
  for (const NumberQuestion& question : kNumberQuestions) {
    if (question.Step == before.Step) {
      answer.Value = ShortestDecimal(calc.*question.Field);
      answer.Unit = question.Unit;
      return;
    }
  }
  for (std::uint8_t step : kLetterQuestions) {
    if (step == before.Step) answer.Value = std::string(1, before.FirstLetter);
  }
}

bool ResultTooLarge(const TCalcDlg& calc) {
  return calc.Digits == LoadStr(Str::Error);
}

Result DescribeResult(const TCalcDlg& calc) {
  Result result{std::string(calc.Edit1.View()), "", ""};
  for (const ResultLabel& row : kResultLabels) {
    if (calc.Letters == row.Label) {
      result.Unit = row.Unit;
      if (!ResultTooLarge(calc)) result.Value = ShortestDecimal(calc.*row.Field);
    }
  }
  return result;
}

char CommandLetter(std::uint8_t mode) {
  static constexpr std::array<char, 6> kLetters = {'\0', 'V', 'W', 'D', 'C', 'H'};
  return mode < kLetters.size() ? kLetters[mode] : '\0';
}

}  // namespace quorvel::tape
