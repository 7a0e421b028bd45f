// SPDX-License-Identifier: MIT
// Time and heap allocations per key for whole typed calculations: command, answers, result, and
// the Enter back to the main prompt.
#include <benchmark/benchmark.h>

#include <string_view>

#include "AllocationCounter.h"
#include "Press.h"

namespace {

// '\n' is Enter.
constexpr std::string_view kVolumeMolar = "V\n5G\n0.1M\n58.44\n\n";
constexpr std::string_view kDilutionCrossKind = "D\nY\n1L\n100I\n1M\n1\n58.44\n35.45\n1\n\n";
constexpr std::string_view kWeightSolvent = "W\n0.9L\n10%\nN\nY\n\n";
constexpr std::string_view kEditing = "V\n12345.678MG<<<<\b\b\b9KG\n\n";
// Unit words read whole: micrograms, a refused word, then micromolar.
constexpr std::string_view kUnitWords = "V\n50MCG\n10MG\n\xb5M\n58.44\n\n";

void TypeAll(quorvel::TCalcDlg& calc, std::string_view keys) {
  for (const char c : keys) benchmark::DoNotOptimize(quorvel::Press(calc, c));
}

void BM_Keys(benchmark::State& state, std::string_view keys) {
  quorvel::TCalcDlg calc;
  long allocations = 0;  // counted around our keys only, not the framework's own work
  for (auto _ : state) {
    const long before = quorvel::bench::AllocationCount();
    TypeAll(calc, keys);
    allocations += quorvel::bench::AllocationCount() - before;
    benchmark::DoNotOptimize(calc.Edit1);
  }
  const auto keyCount = static_cast<double>(state.iterations()) * static_cast<double>(keys.size());
  state.counters["ns_per_key"] =
      benchmark::Counter(keyCount, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_key"] = static_cast<double>(allocations) / keyCount;
  state.SetItemsProcessed(static_cast<std::int64_t>(keyCount));
}

BENCHMARK_CAPTURE(BM_Keys, volume_molar, kVolumeMolar);
BENCHMARK_CAPTURE(BM_Keys, dilution_cross_kind, kDilutionCrossKind);
BENCHMARK_CAPTURE(BM_Keys, weight_solvent, kWeightSolvent);
BENCHMARK_CAPTURE(BM_Keys, editing, kEditing);
BENCHMARK_CAPTURE(BM_Keys, unit_words, kUnitWords);

}  // namespace

BENCHMARK_MAIN();
