// SPDX-License-Identifier: MIT
// The unit word tables: each question's words, tried in order.
#include "UnitWords.h"

#include <array>
#include <span>

namespace quorvel {
namespace {

constexpr char kRefused = '\0';

struct UnitWord {
  std::string_view Prefix;
  char Letter;  // kRefused for a refused word
};

// What may follow a word: anything (a spelt-out word goes on: MILLIMOLAR), what ends a symbol
// (EndsSymbol), or nothing (mg/L run into "glucose" would be 0.1Mglucose read as mg/L).
enum class After : unsigned char { Anything, SymbolEnd, Nothing };

struct ConcWord {
  std::string_view Prefix;
  char Kind;  // kRefused for a refused word
  double Divisor;
  After Rest = After::Anything;
};

// A word stands before the shorter ones it begins with. A word refused at a question names a unit
// of another question (mL at a weight, mg at a volume): its first letter alone would read it as
// this question's unit of that letter, a thousand times or more off.
// clang-format off
constexpr std::array<UnitWord, 19> kWeightWords = {{
    {"MCGML", kRefused}, {"MCGL", kRefused},  // mcg/mL, mcg/L
    {"MCG", 'U'},
    {"MICROL", kRefused},  // microlitre
    {"MICRO", 'U'},
    {"MILLIL", kRefused},  // millilitre
    {"MGML", kRefused}, {"MGL", kRefused}, {"UGML", kRefused}, {"UGL", kRefused},
    {"GML", kRefused}, {"GL", kRefused}, {"KGL", kRefused},
    {"ML", kRefused}, {"UL", kRefused}, {"MCL", kRefused},
    {"LB", 'L'},
    {"L", kRefused},    // the litre: the pound is LB
    {"GAL", kRefused},  // the gallon
}};

constexpr std::array<UnitWord, 11> kVolumeWords = {{
    {"MCL", 'U'},
    {"FLOZ", 'O'},  // fl oz
    {"MICROG", kRefused},  // microgram
    {"MICRO", 'U'},
    {"MILLIG", kRefused},  // milligram
    {"MG", kRefused}, {"UG", kRefused}, {"MCG", kRefused},
    {"LB", kRefused},
    {"GA", 'G'},      // gal, gallon
    {"G", kRefused},  // the gram: the gallon is GAL
}};

// An amount of substance is no weight and no volume, wherever it stands (5mmol, 5mEq).
constexpr std::array<std::string_view, 2> kAmountParts = {"MOL", "EQ"};

// The spelt-out words stand before the symbols, and each word before the shorter ones it begins
// with (MGML before MG, MMOLML before MM). MCG is refused as MG and UG are: read by its first
// letter, "MCG" would be molar.
constexpr std::array<ConcWord, 50> kConcWords = {{
    {"MILLIM", 'M', 1e3},
    {"MICROM", 'M', 1e6},
    {"NANOM", 'M', 1e9},
    {"PICOM", 'M', 1e12},
    {"MILLIN", 'N', 1e3},
    {"MILLIG", kRefused, 1},
    {"MICROG", kRefused, 1},
    {"NANOG", kRefused, 1},
    {"MGML", 'W', 10, After::Nothing},    // mg/mL
    {"MGL", 'W', 1e4, After::Nothing},    // mg/L
    {"UGML", 'W', 1e4, After::Nothing},   // ug/mL
    {"UGL", 'W', 1e7, After::Nothing},    // ug/L
    {"MCGML", 'W', 1e4, After::Nothing},  // mcg/mL
    {"MCGL", 'W', 1e7, After::Nothing},   // mcg/L
    {"GL", 'W', 10, After::Nothing},      // g/L
    {"MG", kRefused, 1},
    {"UG", kRefused, 1},
    {"MCG", kRefused, 1},
    {"NG", kRefused, 1},
    {"KG", kRefused, 1},
    {"MMOLML", 'M', 1, After::Nothing},    // mmol/mL is molar
    {"UMOLML", 'M', 1e3, After::Nothing},  // umol/mL is millimolar
    {"NMOLML", 'M', 1e6, After::Nothing},
    {"MOLML", kRefused, 1},  // a thousand molar
    {"MEQML", 'N', 1, After::Nothing},
    {"EQML", kRefused, 1},
    {"MOL%", kRefused, 1},  // mole percent
    {"MOSM", kRefused, 1},  // milliosmolar
    {"MEQ", 'N', 1e3},      // milliequivalents per litre
    {"EQ", 'N', 1},         // equivalents per litre
    {"MM", 'M', 1e3, After::SymbolEnd},
    {"UM", 'M', 1e6, After::SymbolEnd},   // also µM: the micro sign types U
    {"NM", 'M', 1e9, After::SymbolEnd},
    {"PM", 'M', 1e12, After::SymbolEnd},  // picomolar, not ppm
    {"MN", 'N', 1e3, After::SymbolEnd},
    {"MV", 'W', 1},         // m/v: mass per volume
    {"PPMWV", 'W', 1e4},    // ppm w/v is mg/L
    {"PPBWV", 'W', 1e7},    // ppb w/v is ug/L
    {"PPMV", kRefused, 1},  // ppm by volume
    {"PPB", 'P', 1e3},
    {"PPT", kRefused, 1},   // per thousand or per trillion
    {"PERCENT", '%', 1},    // read by its first letter, it would be ppm
    {"PCT", '%', 1},
    {"%WTV", 'W', 1},       // % wt/vol
    {"%WV", 'W', 1},        // %w/v
    {"%MV", 'W', 1},        // % m/v
    {"%V", kRefused, 1},    // % v/v: no kind is by volume
    {"WTV", 'W', 1},        // wt/vol
    {"WT", '%', 1},         // wt%, weight percent
    {"WW", '%', 1},         // w/w
}};
// clang-format on

// Per kilogram is no kind of the calculator's (mol/kg, molal): the first letter would read it as
// molar.
constexpr std::array<std::string_view, 2> kPerMassParts = {"KG", "MOLAL"};

// Second words that go on naming the unit of the first: a basis, with what may follow it (w/v%,
// wt/vol), and whole words alone: m/v, m/m, a volume or mass it is per (L, mL, kg), the ounce of
// "fl oz". A substance may begin as these do (LiCl, MMA): only the whole word counts for them.
constexpr std::array<std::string_view, 6> kUnitSecondWordStarts = {"WV", "WW",  "VV",
                                                                   "WT", "VOL", "PER"};
constexpr std::array<std::string_view, 7> kUnitSecondWords = {"MV", "MM", "L", "ML",
                                                              "DL", "KG", "OZ"};

// What may follow a symbol: nothing, per litre, the rest of mol (mmol/L, umoles). Any other
// letters would be a substance typed without a blank, "0.1MNACL", where the symbol reads "MN".
bool EndsSymbol(std::string_view rest) {
  return rest.empty() || rest == "L" || rest.starts_with("OL");
}

constexpr std::array<std::string_view, 2> kThousandMolarMasses = {"KDA", "KG"};
// Densities of the value of g/mL; "G" alone is taken for it too.
constexpr std::array<std::string_view, 6> kDensityUnits = {"GML",    "GCC", "GCM",
                                                           "GPERML", "KGL", "SG"};

bool MayFollow(After rest, std::string_view letters) {
  switch (rest) {
    case After::Anything: return true;
    case After::SymbolEnd: return EndsSymbol(letters);
    case After::Nothing: return letters.empty();
  }
  return true;
}

char FirstOf(std::string_view letters) {
  return letters.empty() ? '\0' : letters.front();
}

bool HasAny(std::string_view letters, std::span<const std::string_view> parts) {
  for (const std::string_view part : parts) {
    if (letters.find(part) != std::string_view::npos) return true;
  }
  return false;
}

bool StartsWithAny(std::string_view letters, std::span<const std::string_view> starts) {
  for (const std::string_view start : starts) {
    if (letters.starts_with(start)) return true;
  }
  return false;
}

template <std::size_t N>
char UnitLetter(const std::array<UnitWord, N>& words, std::string_view letters) {
  if (HasAny(letters, kAmountParts)) return kRefused;
  for (const UnitWord& word : words) {
    if (letters.starts_with(word.Prefix)) return word.Letter;
  }
  return FirstOf(letters);
}

}  // namespace

std::string_view UnitPart(std::string_view letters, std::size_t wordEnd) {
  const std::string_view second = letters.substr(wordEnd);
  if (StartsWithAny(second, kUnitSecondWordStarts)) return letters;
  for (const std::string_view word : kUnitSecondWords) {
    if (second == word) return letters;
  }
  return letters.substr(0, wordEnd);
}

bool MolarMassRefused(std::string_view letters) {
  return StartsWithAny(letters, kThousandMolarMasses);
}

bool DensityRefused(std::string_view letters) {
  if (letters.empty() || letters == "G") return false;
  return !StartsWithAny(letters, kDensityUnits);
}

char WeightUnitLetter(std::string_view letters) {
  return UnitLetter(kWeightWords, letters);
}

char VolumeUnitLetter(std::string_view letters) {
  return UnitLetter(kVolumeWords, letters);
}

ConcReading ReadConcWord(std::string_view letters) {
  if (HasAny(letters, kPerMassParts)) return {FirstOf(letters), true, 1};
  for (const ConcWord& word : kConcWords) {
    if (!letters.starts_with(word.Prefix)) continue;
    const bool unclear = !MayFollow(word.Rest, letters.substr(word.Prefix.size()));
    if (word.Kind == kRefused || unclear) return {FirstOf(letters), true, 1};
    return {word.Kind, false, word.Divisor};
  }
  return {FirstOf(letters), false, 1};
}

}  // namespace quorvel
