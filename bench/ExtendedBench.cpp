// SPDX-License-Identifier: MIT
// The cost of one extended operation and of the conversions at either end of a formula.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

#include "Arith.h"

namespace quorvel {
namespace {

// Typical field values and constants, so that the timings include ordinary rounding work.
constexpr std::array kDoubles{58.44, 0.5, 1000.0, 0.029574, 35.45, 1e-3, 250.0, 3.7854};
constexpr std::size_t kMask = kDoubles.size() - 1;

std::array<Extended, kDoubles.size()> Operands() {
  std::array<Extended, kDoubles.size()> values{};
  for (std::size_t i = 0; i < kDoubles.size(); ++i) values[i] = Extended::FromDouble(kDoubles[i]);
  return values;
}

template <Extended (*Op)(Extended, Extended)>
void BM_Operation(benchmark::State& state) {
  const auto values = Operands();
  std::size_t i = 0;
  for (auto _ : state) {
    Extended a = values[i & kMask];
    Extended b = values[(i + 3) & kMask];
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    Extended r = Op(a, b);
    benchmark::DoNotOptimize(r);
    ++i;
  }
}

Extended Add(Extended a, Extended b) {
  return a + b;
}
Extended Sub(Extended a, Extended b) {
  return a - b;
}
Extended Mul(Extended a, Extended b) {
  return a * b;
}
Extended Div(Extended a, Extended b) {
  return a / b;
}
BENCHMARK(BM_Operation<Add>)->Name("Extended/Add");
BENCHMARK(BM_Operation<Sub>)->Name("Extended/Sub");
BENCHMARK(BM_Operation<Mul>)->Name("Extended/Mul");
BENCHMARK(BM_Operation<Div>)->Name("Extended/Div");

void BM_FromDouble(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    double d = kDoubles[i++ & kMask];
    benchmark::DoNotOptimize(d);
    Extended e = Extended::FromDouble(d);
    benchmark::DoNotOptimize(e);
  }
}
BENCHMARK(BM_FromDouble)->Name("Extended/FromDouble");

void BM_ToDouble(benchmark::State& state) {
  const auto values = Operands();
  std::array<Extended, kDoubles.size()> thirds{};  // inexact values, so that rounding happens
  for (std::size_t k = 0; k < values.size(); ++k) thirds[k] = values[k] / Extended::FromDouble(3.0);
  std::size_t i = 0;
  for (auto _ : state) {
    Extended e = thirds[i++ & kMask];
    benchmark::DoNotOptimize(e);
    double d = e.ToDouble();
    benchmark::DoNotOptimize(d);
  }
}
BENCHMARK(BM_ToDouble)->Name("Extended/ToDouble");

// A whole formula as the calculator evaluates one: Volume = Weight / (Conc * FormulaWt).
void BM_Formula(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    double weight = kDoubles[i & kMask], conc = kDoubles[(i + 1) & kMask],
           wt = kDoubles[(i + 2) & kMask];
    benchmark::DoNotOptimize(weight);
    benchmark::DoNotOptimize(conc);
    benchmark::DoNotOptimize(wt);
    double volume = Store(X(weight) / (X(conc) * X(wt)));
    benchmark::DoNotOptimize(volume);
    ++i;
  }
}
BENCHMARK(BM_Formula)->Name("Extended/Formula");

}  // namespace
}  // namespace quorvel
