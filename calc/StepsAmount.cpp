// SPDX-License-Identifier: MIT
// The weight and volume questions: "WT DESIRED ?", "VOL DESIRED ?", "ORIG VOL ?".
#include <array>

#include "Arith.h"
#include "Calc.h"
#include "Kinds.h"
#include "UnitWords.h"

namespace quorvel {
namespace {

// How a number in a unit becomes grams or litres.
enum class Scaling : unsigned char { DivMillion, DivThousand, One, MulThousand, MulConst };

// One row of a unit table: the letter that names the unit and the way its number reaches grams or
// litres. Constant is read only for MulConst, so the other rows leave it empty.
struct Unit {
  char Letter;
  Scaling Factor;
  Extended Constant;  // for MulConst
};

constexpr std::array<Unit, 6> kWeightUnits = {{
    {'U', Scaling::DivMillion, {}},
    {'M', Scaling::DivThousand, {}},
    {'G', Scaling::One, {}},
    {'K', Scaling::MulThousand, {}},
    {'O', Scaling::MulConst, xconst::kOunceGrams},
    {'L', Scaling::MulConst, xconst::kPoundGrams},
}};

// A letter can mean another unit here than among the weights: L is the litre, not the pound, and G
// the gallon, not the gram, so each question must search its own table.
constexpr std::array<Unit, 6> kVolumeUnits = {{
    {'U', Scaling::DivMillion, {}},
    {'M', Scaling::DivThousand, {}},
    {'L', Scaling::One, {}},
    {'O', Scaling::MulConst, xconst::kFlOunceLitres},
    {'Q', Scaling::MulConst, xconst::kQuartLitres},
    {'G', Scaling::MulConst, xconst::kGallonLitres},
}};

// The result points into the table itself and is null when no row has the letter, so callers test
// it before converting.
template <std::size_t N>
const Unit* FindUnit(const std::array<Unit, N>& table, char letter) {
  for (const Unit& unit : table) {
    if (unit.Letter == letter) return &unit;
  }
  return nullptr;
}

double Convert(double value, const Unit& unit, const TCalcDlg& calc) {
  switch (unit.Factor) {
    case Scaling::DivMillion: return Store(X(value) / X(calc.Million));
    case Scaling::DivThousand: return Store(X(value) / X(calc.Thousand));
    case Scaling::One: return value;
    case Scaling::MulThousand: return Store(X(value) * X(calc.Thousand));
    case Scaling::MulConst: return Store(X(value) * unit.Constant);
  }
  return value;
}

}  // namespace

void TCalcDlg::StepWtDesired() {
  if (!TakeNumber(Weight, ReadWhen::NotEntered, Str::WtDesired, steps::kWtDesired)) return;
  const Unit* unit = FindUnit(kWeightUnits, WeightUnitLetter(UnitLetters()));
  if (unit == nullptr) {
    // The number stays in Weight unconverted, so letters alone can still supply the unit: 250
    // without a known unit, then milligrams, ends as 0.25 g.
    AskFor(Str::WeightUnits, steps::kWtDesired);
    return;
  }
  Weight = Convert(Weight, *unit, *this);
  if (Mode == modes::kFindVolume) {
    AskFor(Str::ConcDesired, steps::kConcDesired);
  } else if (Mode == modes::kFindConc || (Mode == modes::kDensity && OrigConcUnit == 'D')) {
    AskFor(Str::VolDesired, steps::kVolDesired);
  } else if (Mode == modes::kDensity) {
    AskFor(Str::DOrigSolution, steps::kOrigDensity);
  }
}

void TCalcDlg::StepVolDesired() {
  if (!TakeNumber(Volume, ReadWhen::NotEntered, Str::VolDesired, steps::kVolDesired)) return;
  const Unit* unit = FindUnit(kVolumeUnits, VolumeUnitLetter(UnitLetters()));
  if (unit == nullptr) {
    AskFor(Str::VolumeUnits, steps::kVolDesired);
    return;
  }
  Volume = Convert(Volume, *unit, *this);
  switch (Mode) {
    case modes::kFindWeight: AskFor(Str::ConcDesired, steps::kConcDesired); break;
    case modes::kFindConc: AskFor(Str::ConcUnits, steps::kConcDesired); break;
    case modes::kDensity:
      if (OrigConcUnit == 'D') {
        // Grams over litres times a thousand is grams per millilitre: 600 g in 0.5 L gives 600 /
        // (0.5 * 1000) = 1.2.
        FinalDensity = Store(X(Weight) / (X(Volume) * X(Thousand)));
        ShowResult();
      } else {
        AskFor(Str::DOrigSolution, steps::kOrigDensity);
      }
      break;
    case modes::kDilution:
      // ConcUnit tells which way the dilution came. When the concentration is sought, StepOrigConc
      // has already copied the stock's kind into it; when the volume is sought, it is still unset
      // and the desired concentration is asked next.
      if (IsByWeight(ConcUnit)) {
        AskFor(Str::DOrigSolution, steps::kOrigDensity);
      } else if (IsByVolume(ConcUnit)) {
        Conc = Store(X(OrigVolume) * X(OrigConc) / X(Volume));
        ShowResult();
      } else if (ConcUnit == '\0') {
        AskFor(Str::ConcDesired, steps::kConcDesired);
      }
      break;
    default: break;
  }
}

void TCalcDlg::StepOrigVol() {
  if (!TakeNumber(Volume, ReadWhen::NotEntered, Str::OrigVol, steps::kOrigVol)) return;
  const Unit* unit = FindUnit(kVolumeUnits, VolumeUnitLetter(UnitLetters()));
  if (unit != nullptr) {
    Volume = Convert(Volume, *unit, *this);
    OrigVolume = Volume;
    AskFor(Str::OrigConc, steps::kOrigConc);
  } else {
    AskFor(Str::VolumeUnits, steps::kOrigVol);
  }
  // Volume only carried the stock's volume through reading and conversion. Emptied, it makes the
  // later volume question read its own number instead of keeping this one.
  Volume = kNotEntered;
}

}  // namespace quorvel
