// SPDX-License-Identifier: MIT
// Parse plus sum of formulas, as a face does for each typed character: time per formula and per
// character, and heap allocations per formula. The 10 kB inputs are the parser's worst shapes:
// deep nesting and a long group multiplied again and again.
#include <benchmark/benchmark.h>

#include <string>

#include "AllocationCounter.h"
#include "Formula.h"

namespace {

// 30 characters: two groups, brackets of two kinds, three parts.
constexpr std::string_view kThirtyCharacters = "K4[Fe(CN)6]·3H2O·(NH4)2SO4·H2O";

std::string Repeat(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

std::string DeepNesting() {
  return Repeat("(", 3300) + "H" + Repeat(")2", 3300);
}
std::string LongGroupMultiplied() {
  return Repeat("(", 20) + Repeat("H", 9000) + Repeat(")2", 20);
}

void BM_Formula(benchmark::State& state, std::string text) {
  long allocations = 0;
  for (auto _ : state) {
    const long before = quorvel::bench::AllocationCount();
    const quorvel::formula::FormulaResult result = quorvel::formula::ParseFormula(text);
    allocations += quorvel::bench::AllocationCount() - before;
    benchmark::DoNotOptimize(result.ExactWeight());
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["ns_per_char"] =
      benchmark::Counter(runs * static_cast<double>(text.size()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_parse"] = static_cast<double>(allocations) / runs;
}

BENCHMARK_CAPTURE(BM_Formula, salt, std::string("NaCl"));
BENCHMARK_CAPTURE(BM_Formula, hydrate, std::string("CuSO4·5H2O"));
BENCHMARK_CAPTURE(BM_Formula, thirty_characters, std::string(kThirtyCharacters));
BENCHMARK_CAPTURE(BM_Formula, refused, std::string("CuSO4·xH2O"));
BENCHMARK_CAPTURE(BM_Formula, deep_nesting_10k, DeepNesting());
BENCHMARK_CAPTURE(BM_Formula, long_group_multiplied_10k, LongGroupMultiplied());

}  // namespace

BENCHMARK_MAIN();
