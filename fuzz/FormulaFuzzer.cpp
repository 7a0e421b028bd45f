// SPDX-License-Identifier: MIT
// Reads the input bytes as a formula and checks what the faces rely on: a weight that is the sum
// of its composition and its own rounding, or a refusal whose message is UTF-8 and names a place
// inside the text (but for an empty text, which has none to name).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "Formula.h"

namespace {

using quorvel::formula::FormulaResult;

// Checks that each lead byte is followed by its full number of continuation bytes, which is what a
// message cut inside a character would break.
bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80    ? 1
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC2 ? 2
                                              : 0;
    // A length of 0, from a byte that cannot lead, must end the loop here, as `i` would no longer
    // advance.
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

const char* Broken(const FormulaResult& result, std::string_view text) {
  const std::size_t size = text.size();
  if (result.Ok()) {
    std::int64_t sum = 0;
    for (const auto& component : result.Composition()) {
      if (component.Count == 0) return "an element with no atoms";
      sum += component.Mass;
    }
    if (result.Composition().Empty()) return "a weight without a composition";
    if (sum != result.ExactWeight()) return "the weight is not the sum of the composition";
    if (sum <= 0 || sum >= quorvel::formula::kWeightLimit) return "a weight out of range";
    if (result.WeightText() != quorvel::formula::RoundWeight(sum).Text()) {
      return "the weight text is not the rounded sum";
    }
    return nullptr;
  }
  const std::string_view message = result.Message();
  const bool empty = quorvel::formula::WithoutBlanks(text).empty();
  if (message.starts_with("at ") == empty) {
    return empty ? "an empty formula's message names a place" : "a message that names no place";
  }
  if (!IsUtf8(message)) return "a message that is not UTF-8";
  if (result.ErrorOffset() > size) return "a place past the end";
  if (result.ErrorColumn() < 1 || result.ErrorColumn() > result.ErrorOffset() + 1) {
    return "a column that does not match the offset";
  }
  return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const FormulaResult result = quorvel::formula::ParseFormula(text);
  if (const char* broken = Broken(result, text)) {
    std::fprintf(stderr, "broken: %s\n", broken);
    std::abort();
  }
  return 0;
}
