// SPDX-License-Identifier: MIT
// The unit word tables: each question's words, tried in order.
#include "UnitWords.h"

#include <array>

namespace quorvel {
namespace {

struct UnitWord {
  std::string_view Prefix;
  char Letter;
};

constexpr char kRefused = '\0';

struct ConcWord {
  std::string_view Prefix;
  char Kind;  // kRefused for a refused word
  double Divisor;
};

constexpr std::array<UnitWord, 2> kWeightWords = {{{"MCG", 'U'}, {"MICRO", 'U'}}};
constexpr std::array<UnitWord, 2> kVolumeWords = {{{"MCL", 'U'}, {"MICRO", 'U'}}};

// A word stands before the shorter ones it begins with (MGML before MG, MILLIM before MM...),
// and the spelt-out words before the symbols. MCG is refused as MG and UG are: read by its first
// letter, "MCG/ML" would be molar.
// clang-format off
constexpr std::array<ConcWord, 27> kConcWords = {{
    {"MILLIM", 'M', 1e3},
    {"MICROM", 'M', 1e6},
    {"NANOM", 'M', 1e9},
    {"MILLIN", 'N', 1e3},
    {"MILLIG", kRefused, 1},
    {"MICROG", kRefused, 1},
    {"NANOG", kRefused, 1},
    {"MGML", 'W', 10},    // mg/mL
    {"MGL", 'W', 1e4},    // mg/L
    {"UGML", 'W', 1e4},   // ug/mL
    {"UGL", 'W', 1e7},    // ug/L
    {"GL", 'W', 10},      // g/L
    {"MG", kRefused, 1},
    {"UG", kRefused, 1},
    {"MCG", kRefused, 1},
    {"NG", kRefused, 1},
    {"KG", kRefused, 1},
    {"MEQ", 'N', 1e3},    // milliequivalents per litre
    {"MM", 'M', 1e3},
    {"UM", 'M', 1e6},     // also µM: the micro sign types U
    {"NM", 'M', 1e9},
    {"MN", 'N', 1e3},
    {"PPB", 'P', 1e3},
    {"PPT", kRefused, 1}, // per thousand or per trillion
    {"PERCENT", '%', 1},  // read by its first letter, it would be ppm
    {"%WV", 'W', 1},      // %w/v
    {"WW", '%', 1},       // w/w
}};
// clang-format on

char FirstOf(std::string_view letters) {
  return letters.empty() ? '\0' : letters.front();
}

template <std::size_t N>
char UnitLetter(const std::array<UnitWord, N>& words, std::string_view letters) {
  for (const UnitWord& word : words) {
    if (letters.starts_with(word.Prefix)) return word.Letter;
  }
  return FirstOf(letters);
}

}  // namespace

char WeightUnitLetter(std::string_view letters) {
  return UnitLetter(kWeightWords, letters);
}

char VolumeUnitLetter(std::string_view letters) {
  return UnitLetter(kVolumeWords, letters);
}

ConcReading ReadConcWord(std::string_view letters) {
  for (const ConcWord& word : kConcWords) {
    if (!letters.starts_with(word.Prefix)) continue;
    if (word.Kind == kRefused) return {FirstOf(letters), true, 1};
    return {word.Kind, false, word.Divisor};
  }
  return {FirstOf(letters), false, 1};
}

}  // namespace quorvel
