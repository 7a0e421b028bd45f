// SPDX-License-Identifier: MIT
// Seeded random typing: thousands of key sequences, the calculator's rules checked after every key.
// The fuzzer searches the same rules far longer; this keeps a fixed sample in every test run.
#include <gtest/gtest.h>

#include <array>
#include <bitset>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "Invariants.h"

namespace quorvel::testing {
namespace {

constexpr std::uint32_t kSeed = 20240611;
constexpr int kSequences = 4000;
constexpr std::size_t kMaxKeys = 120;

// Keys drawn by class, weighted towards what moves a calculation on, with some bytes of any
// value. Some whole numbers come from a short list: a random walk would hardly type a full
// percent or the extremes of the display by itself.
enum class DrawKind : unsigned char { OneOf, AnyByte, Number, Word };

struct KeyClass {
  double Weight;
  DrawKind Draw;
  std::string_view Keys;  // for OneOf
};

constexpr std::array<KeyClass, 15> kKeyClasses = {{
    {16, DrawKind::OneOf, "\n"},          // Enter
    {5, DrawKind::OneOf, "VWCDH"},        // command letters
    {22, DrawKind::OneOf, "0123456789"},  // digits
    {4, DrawKind::OneOf, "."},
    {12, DrawKind::OneOf, "UMGKOLQA"},  // weight and volume unit letters
    {10, DrawKind::OneOf, "MN%WPI"},    // kinds
    {9, DrawKind::OneOf, "YN"},
    {3, DrawKind::OneOf, "\b<"},   // Backspace
    {2, DrawKind::OneOf, ","},     // the decimal comma
    {1, DrawKind::OneOf, "\x1b"},  // Esc
    {1, DrawKind::OneOf, "?"},
    {3, DrawKind::AnyByte, {}},
    {3, DrawKind::Number, {}},
    {6, DrawKind::Word, {}},
    {1, DrawKind::OneOf, "\x02"},  // a formula weight handed over (kHandOver)
}};

// Unit words read whole, refused words, and the micro sign in ISO 8859-1 and UTF-8.
constexpr std::array<std::string_view, 20> kWords = {
    "MM",  "UM",  "NM",  "MN", "MEQ", "MGML", "MGL",   "UGML", "UGL",  "GL",
    "PPB", "PPT", "%WV", "WW", "MCG", "MCL",  "MICRO", "MG",   "\xb5", "\xc2\xb5",
};

constexpr std::array<std::string_view, 5> kNumbers = {"100", "58.44", "0.1", "999999999999999",
                                                      "0.00000000001"};

class KeyDraw {
 public:
  explicit KeyDraw(std::uint32_t seed) : Random(seed) {
    std::array<double, kKeyClasses.size()> weights{};
    for (std::size_t i = 0; i < kKeyClasses.size(); ++i) weights[i] = kKeyClasses[i].Weight;
    Classes = std::discrete_distribution<std::size_t>(weights.begin(), weights.end());
  }

  std::string Sequence() {
    const std::size_t length = 1 + Index(kMaxKeys);
    std::string keys;
    while (keys.size() < length) Append(keys);
    return keys;
  }

 private:
  void Append(std::string& keys) {
    const KeyClass& drawn = kKeyClasses[Classes(Random)];
    switch (drawn.Draw) {
      case DrawKind::OneOf: keys += drawn.Keys[Index(drawn.Keys.size())]; break;
      case DrawKind::AnyByte: keys += static_cast<char>(Index(256)); break;
      case DrawKind::Number: keys += kNumbers[Index(kNumbers.size())]; break;
      case DrawKind::Word: keys += kWords[Index(kWords.size())]; break;
    }
  }

  std::size_t Index(std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(Random);
  }

  std::mt19937 Random;
  std::discrete_distribution<std::size_t> Classes;
};

// A key sequence as C-escaped text, to paste into a regression test.
std::string Escaped(std::string_view keys) {
  std::string out;
  for (char c : keys) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      out += "\\n";
    } else if (byte >= 0x20 && byte < 0x7f && c != '\\' && c != '"') {
      out += c;
    } else {
      out += '\\';  // three octal digits: the escape cannot run on into the next character
      out += static_cast<char>('0' + (byte >> 6));
      out += static_cast<char>('0' + ((byte >> 3) & 7));
      out += static_cast<char>('0' + (byte & 7));
    }
  }
  return out;
}

TEST(RandomTyping, EveryKeyKeepsTheRules) {
  KeyDraw draw(kSeed);
  std::bitset<steps::kLast + 1> stepsAsked;
  int results = 0;
  for (int sequence = 0; sequence < kSequences; ++sequence) {
    const std::string keys = draw.Sequence();
    TCalcDlg calc;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (const char* broken = PressAndCheck(calc, keys[i])) {
        FAIL() << broken << "\n  after key " << i << " of \"" << Escaped(keys) << "\"";
      }
      stepsAsked.set(calc.Step);
      if (keys[i] == '\n' && calc.Mode == modes::kResultShown) ++results;
    }
  }
  // The sample is worth something only if it reaches every question and shows results.
  EXPECT_TRUE(stepsAsked.all()) << "questions asked: " << stepsAsked;
  EXPECT_GT(results, 0);
  RecordProperty("results", results);
}

}  // namespace
}  // namespace quorvel::testing
