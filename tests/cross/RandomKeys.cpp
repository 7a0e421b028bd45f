// SPDX-License-Identifier: MIT
// Random key scripts for comparing traces across machines: whole calculations of every command,
// kind and unit, answered as the calculator asks, with noise among them (refused and misspelt
// answers, Backspace, stray bytes of any value, lower case, CR and CR LF, results too large to
// show, arithmetic errors). The same seed gives the same bytes.
//
// It answers the question that is pending, so it types into a calculator of its own through the
// batch command's key feed; the input therefore follows the calculations of the core it was built
// with, on the machine that makes it.
//
// usage: quorvel_random_keys SEED KEYS > FILE    (at least KEYS keys; a summary on stderr)
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "Calc.h"
#include "KeyFeed.h"

namespace quorvel::testing {
namespace {

/// splitmix64: a few lines, the same numbers on every compiler and library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : State(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (State += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  std::size_t Below(std::size_t count) { return static_cast<std::size_t>(Next() % count); }
  bool Percent(unsigned percent) { return Below(100) < percent; }
  template <std::size_t N>
  std::string_view OneOf(const std::array<std::string_view, N>& words) {
    return words[Below(N)];
  }

 private:
  std::uint64_t State;
};

// What a question wants, by the pending Step.
enum class Wants : unsigned char {
  Command,
  Weight,
  Volume,
  Conc,
  Substance,
  Atoms,
  Density,
  YesNo,
  DensityTarget,
  NextCalculation
};

constexpr std::array<Wants, steps::kLast + 1> kWantsByStep = {
    Wants::Command,        // kNone: the main prompt
    Wants::Weight,         // kWtDesired
    Wants::Conc,           // kConcDesired
    Wants::Substance,      // kFormulaWt
    Wants::Substance,      // kEquivWt
    Wants::Substance,      // kIonAtomicWt
    Wants::Atoms,          // kAtomsPerMole
    Wants::YesNo,          // kVIsSolution
    Wants::YesNo,          // kVIsSolvent
    Wants::Density,        // kFinalDensity
    Wants::Volume,         // kVolDesired
    Wants::YesNo,          // kFindDilVol
    Wants::YesNo,          // kFindDilConc
    Wants::Volume,         // kOrigVol
    Wants::Conc,           // kOrigConc
    Wants::Density,        // kOrigDensity
    Wants::DensityTarget,  // kFindDensityTarget
};

// Only the first letter counts; the longer words and other spellings are typed as people do.
constexpr std::array<std::string_view, 9> kCommands = {"V",   "W",  "C",   "D",  "H",
                                                       "VOL", "WT", "DIL", "CNC"};
constexpr std::array<std::string_view, 5> kAtMainPrompt = {"CLEAR", "?", "X", "Z9", "CLEARS"};
// The micro sign comes in ISO 8859-1 (0xB5), in UTF-8 (0xC2 0xB5) and as the Greek mu.
constexpr std::array<std::string_view, 12> kWeightUnits = {
    "UG", "MG", "G", "KG", "OZ", "LB", "GRAMS", "KILO", "MCG", "\xb5G", "\xc2\xb5G", "MICROGRAMS"};
constexpr std::array<std::string_view, 12> kVolumeUnits = {
    "UL",     "ML",    "L",   "OZ",    "QT",        "GAL",
    "LITRES", "MILLI", "MCL", "\xb5L", "\xce\xbcL", "MICROLITRES"};
// Kind letters, the words read whole (mM, mg/mL, ppb...) and the refused ones (mg, ppt).
constexpr std::array<std::string_view, 24> kKinds = {
    "M",    "N",     "%",     "WV",  "PPM",       "IPPM", "W/V%",  "MOLAR",
    "MM",   "UM",    "\xb5M", "NM",  "\xce\xbcM", "MN",   "MEQ/L", "MG/ML",
    "MG/L", "UG/ML", "G/L",   "PPB", "%W/V",      "W/W",  "MG",    "PPT"};
constexpr std::array<std::string_view, 4> kYesNo = {"Y", "N", "YES", "NO"};
constexpr std::array<std::string_view, 5> kDensityTargets = {"D", "V", "W", "DEN", "VOL"};
constexpr std::array<std::string_view, 6> kWrongWords = {"X", "B", "ZZ", "E", "T", "F"};
// Numbers that steer into the edges: the solvent basis at 100 %, a million ppm, round values.
constexpr std::array<std::string_view, 8> kEdgeNumbers = {"100",   "1000000", "1",   "0.1",
                                                          "58.44", "2",       "1E5", "0.0"};
// A whole solution of solute: on a solvent basis no solvent is left to weigh.
constexpr std::array<std::string_view, 3> kAllSolute = {"100%", "1000000PPM", "100.0%"};
constexpr std::array<std::string_view, 6> kOddNumbers = {".5", "5.", "007.50", "1.2.3", "", "."};
constexpr std::array<std::string_view, 3> kEnters = {"\n", "\r\n", "\r"};
constexpr std::array<std::string_view, 2> kBackspaces = {"\b", "<"};

class Generator {
 public:
  explicit Generator(std::uint64_t seed)
      : Rng(seed), Feed(Calc, [this](const TCalcDlg&, const term::KeyOutcome& outcome) {
          ++Keys;
          if (outcome.Fault) ++Errors;
        }) {}

  /// Types calculations until at least `keys` keys went in; returns the bytes typed.
  std::string Run(std::size_t keys) {
    while (Keys < keys) Answer();
    return Typed;
  }

  void Summarise(std::FILE* to) const {
    std::fprintf(to,
                 "%zu keys, %zu bytes: results V %zu, W %zu, D %zu, C %zu, H %zu; %zu ERROR "
                 "displays, %zu arithmetic errors, %zu answers asked again\n",
                 Keys, Typed.size(), Results[modes::kFindVolume], Results[modes::kFindWeight],
                 Results[modes::kDilution], Results[modes::kFindConc], Results[modes::kDensity],
                 ErrorDisplays, Errors, AskedAgain);
  }

 private:
  // One answer to what is pending, with Enter, and what it led to.
  void Answer() {
    const std::uint8_t mode = Calc.Mode;
    const std::uint8_t step = Calc.Step;
    const std::size_t errors = Errors;
    std::string answer =
        Text(mode == modes::kResultShown ? Wants::NextCalculation : kWantsByStep[step]);
    if (Rng.Percent(25)) AddNoise(answer);
    Type(answer);
    Type(Rng.Percent(85) ? kEnters[0] : Rng.OneOf(kEnters));
    if (Calc.Mode == modes::kResultShown && mode != modes::kResultShown) ++Results[mode];
    if (Calc.Digits == "ERROR") ++ErrorDisplays;
    if (step != steps::kNone && Calc.Step == step && Calc.Mode == mode && Errors == errors) {
      ++AskedAgain;
    }
  }

  std::string Text(Wants wants) {
    switch (wants) {
      case Wants::Command:
        return std::string(Rng.Percent(90) ? Rng.OneOf(kCommands) : Rng.OneOf(kAtMainPrompt));
      case Wants::Weight: return Number() + std::string(Rng.OneOf(kWeightUnits));
      case Wants::Volume: return Number() + std::string(Rng.OneOf(kVolumeUnits));
      case Wants::Conc:
        if (Rng.Percent(5)) return std::string(Rng.OneOf(kAllSolute));
        // The concentration command asks the kind alone ("CONC. UNITS ?").
        return (Calc.Mode == modes::kFindConc && Rng.Percent(90) ? std::string() : Number()) +
               std::string(Rng.OneOf(kKinds));
      case Wants::Substance: return Rng.Percent(80) ? LabNumber() : Number();
      case Wants::Atoms: return Rng.Percent(80) ? std::to_string(1 + Rng.Below(4)) : Number();
      case Wants::Density:
        return Rng.Percent(80) ? std::to_string(Rng.Below(3)) + '.' + Digits(1 + Rng.Below(4))
                               : Number();
      case Wants::YesNo: return std::string(Rng.OneOf(kYesNo));
      case Wants::DensityTarget: return std::string(Rng.OneOf(kDensityTargets));
      case Wants::NextCalculation: return Rng.Percent(90) ? std::string() : Number();
    }
    return {};
  }

  std::string Number() {
    switch (Rng.Below(10)) {
      case 0:
      case 1:
      case 2:
      case 3: return LabNumber();
      case 4:
      case 5: {  // up to 15 significant digits with the point anywhere
        std::string digits = Digits(1 + Rng.Below(15));
        digits.insert(Rng.Below(digits.size() + 1), 1, '.');
        return digits;
      }
      case 6: return "0." + std::string(1 + Rng.Below(12), '0') + Digits(1 + Rng.Below(4));
      case 7: return Digits(10 + Rng.Below(6));  // results too large to show
      case 8: return std::string(Rng.OneOf(kEdgeNumbers));
      default: return std::string(Rng.OneOf(kOddNumbers));
    }
  }
  std::string LabNumber() {
    std::string number = std::to_string(Rng.Below(1000));
    if (Rng.Percent(60)) number += '.' + Digits(1 + Rng.Below(4));
    return number;
  }
  std::string Digits(std::size_t count) {
    std::string digits;
    for (std::size_t i = 0; i < count; ++i) digits += static_cast<char>('0' + Rng.Below(10));
    return digits;
  }

  void AddNoise(std::string& answer) {
    switch (Rng.Below(8)) {
      case 0:  // typed too far, then erased: the same answer, with Backspace
        for (std::size_t i = 0, n = 1 + Rng.Below(4); i < n; ++i) {
          answer += Rng.Percent(50) ? static_cast<char>('0' + Rng.Below(10))
                                    : static_cast<char>('A' + Rng.Below(26));
          answer += Rng.OneOf(kBackspaces);
        }
        break;
      case 1:  // Backspace that really erases, letters first, then digits
        for (std::size_t i = 0, n = 1 + Rng.Below(6); i < n; ++i) answer += Rng.OneOf(kBackspaces);
        break;
      case 2: answer = Number(); break;                             // no unit or kind
      case 3: answer = std::string(Rng.OneOf(kWrongWords)); break;  // letters alone
      case 4: answer = Number() + std::string(Rng.OneOf(kWrongWords)); break;
      case 5:  // stray bytes of any value, Enter excepted
        for (std::size_t i = 0, n = 1 + Rng.Below(3); i < n; ++i) {
          char c = static_cast<char>(Rng.Below(256));
          if (c == '\r' || c == '\n') c = '\0';
          answer.insert(Rng.Below(answer.size() + 1), 1, c);
        }
        break;
      case 6:  // a decimal comma, as comma locales type it
        for (char& c : answer) {
          if (c == '.') c = ',';
        }
        break;
      default:  // lower case
        for (char& c : answer) {
          if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        break;
    }
  }

  void Type(std::string_view bytes) {
    Typed += bytes;
    Feed.Type(bytes);
  }

  Random Rng;
  TCalcDlg Calc;
  term::KeyFeed Feed;
  std::string Typed;
  std::size_t Keys = 0;
  std::size_t Errors = 0;
  std::size_t ErrorDisplays = 0;
  std::size_t AskedAgain = 0;
  std::array<std::size_t, modes::kResultShown> Results{};
};

bool Parse(std::string_view text, std::uint64_t& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace
}  // namespace quorvel::testing

int main(int argc, char** argv) {
  std::uint64_t seed = 0;
  std::uint64_t keys = 0;
  if (argc != 3 || !quorvel::testing::Parse(argv[1], seed) ||
      !quorvel::testing::Parse(argv[2], keys)) {
    std::fputs("usage: quorvel_random_keys SEED KEYS > FILE\n", stderr);
    return 2;
  }
  quorvel::testing::Generator generator(seed);
  const std::string typed = generator.Run(keys);
  std::fwrite(typed.data(), 1, typed.size(), stdout);
  generator.Summarise(stderr);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
