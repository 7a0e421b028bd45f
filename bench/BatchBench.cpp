// SPDX-License-Identifier: MIT
// The whole batch path in memory: the key feed, the lines written and the trace's formatting, on
// 400,000 calculations (the six of six-calculations.in, repeated). The output is taken in
// memory and dropped, so no system call is timed.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Batch.h"

namespace {

constexpr int kCalculationsInFile = 6;
constexpr int kCalculations = 400'000;

std::string Calculations() {
  std::ifstream file(QUORVEL_SIX_CALCULATIONS, std::ios::binary);
  std::ostringstream six;
  six << file.rdbuf();
  std::string all;
  for (int i = 0; i < kCalculations / kCalculationsInFile + 1; ++i) all += six.str();
  return all;
}

void BM_Batch(benchmark::State& state, bool trace) {
  static const std::string kInput = Calculations();
  if (kInput.size() < 100) {
    state.SkipWithError("cannot read " QUORVEL_SIX_CALCULATIONS);
    return;
  }
  std::size_t written = 0;
  for (auto _ : state) {
    quorvel::term::Output out([&written](std::string_view bytes) {
      written += bytes.size();
      return true;
    });
    quorvel::term::Batch batch(out, trace);
    batch.Type(kInput);
    out.Flush();
  }
  benchmark::DoNotOptimize(written);
  const auto keys = static_cast<double>(state.iterations()) * static_cast<double>(kInput.size());
  state.counters["ns_per_key"] =
      benchmark::Counter(keys, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["bytes_per_key"] = static_cast<double>(written) / keys;
  state.SetItemsProcessed(static_cast<std::int64_t>(keys));
}

BENCHMARK_CAPTURE(BM_Batch, lines, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Batch, trace, true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
