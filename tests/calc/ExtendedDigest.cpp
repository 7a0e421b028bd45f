// SPDX-License-Identifier: MIT
// A digest of many random extended operations: conversions from and to double and the four
// operations on related operands, chained as formulas chain them. A build for another platform
// (the WebAssembly module) prints the same digest only if it computes every bit the same. Where
// `long double` is the x87 format the program also digests the x87's answers and fails unless
// the two agree, so the digest it prints is the hardware's.
//
// Usage: quorvel-extended-digest [ROUNDS]   prints "digest HEX of N results"
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "ExtendedOutcome.h"
#include "ExtendedSamples.h"
#include "X87.h"

namespace quorvel::testing {
namespace {

constexpr std::uint64_t kSeed = 0xd16e57ULL;
constexpr long kDefaultRounds = 100'000;

/// FNV-1a over every field of each outcome.
class Digest {
 public:
  void Add(const Outcome& o) {
    Mix(o.Faulted ? 1U + static_cast<unsigned>(o.Fault) : 0U);
    Mix(o.SignExponent);
    Mix(o.Bits);
    ++Count;
  }
  std::uint64_t Value = 0xcbf29ce484222325ULL;
  long Count = 0;

 private:
  void Mix(std::uint64_t word) {
    for (int i = 0; i < 8; ++i, word >>= 8) {
      Value = (Value ^ (word & 0xffU)) * 0x100000001b3ULL;
    }
  }
};

struct Digests {
  Digest Ours;
#ifdef QUORVEL_TEST_HAVE_X87
  Digest Theirs;
#endif

  void Operate(const Operation& op, Extended a, Extended b) {
    Ours.Add(Outcome::Run([&] { return op.Ours(a, b); }));
#ifdef QUORVEL_TEST_HAVE_X87
    Theirs.Add(Expected(op, a, b));
#endif
  }
  void FromDouble(double d) {
    Ours.Add(Outcome::Of(Extended::FromDouble(d)));
#ifdef QUORVEL_TEST_HAVE_X87
    Theirs.Add(Expected(static_cast<long double>(d)));
#endif
  }
  void ToDouble(Extended e) {
    Ours.Add(Outcome::Run([&] { return e.ToDouble(); }));
#ifdef QUORVEL_TEST_HAVE_X87
    Theirs.Add(Expected(static_cast<double>(Hardware(e))));
#endif
  }
};

/// One round: each kind of operand and operation once, then a short chain.
void Round(ExtendedSamples& samples, Digests& digests) {
  digests.FromDouble(samples.AnyDouble());
  digests.ToDouble(samples.NearDoubleRange());
  digests.ToDouble(samples.AnyExtended());
  const Extended x = Extended::FromDouble(samples.AnyDouble());
  const Extended y = Extended::FromDouble(samples.AnyDouble());
  const Extended a = samples.AnyExtended();
  const Extended b = samples.PartnerOf(a);
  for (const Operation& op : kOperations) {
    digests.Operate(op, x, y);
    digests.Operate(op, a, b);
    digests.Operate(op, b, a);
  }
  const auto [dividend, divisor] = samples.NearTieQuotient();
  digests.Operate(kOperations.back(), dividend, divisor);
  Extended chain = Extended::FromDouble(samples.AnyDouble());
  for (int step = 0; step < 4; ++step) {
    const Operation& op = kOperations[samples.Index(kOperations.size())];
    const Extended operand = Extended::FromDouble(samples.AnyDouble());
    const Outcome outcome = Outcome::Run([&] { return op.Ours(chain, operand); });
    digests.Operate(op, chain, operand);
    if (outcome.Faulted) break;
    chain = Extended::FromBits(outcome.SignExponent, outcome.Bits);
  }
  digests.ToDouble(chain);
}

long Rounds(int argc, char** argv) {
  if (argc < 2) return kDefaultRounds;
  const std::string_view text = argv[1];
  long rounds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rounds);
  return error == std::errc() && end == text.data() + text.size() && rounds > 0 ? rounds : -1;
}

}  // namespace
}  // namespace quorvel::testing

int main(int argc, char** argv) {
  using namespace quorvel::testing;
  const long rounds = Rounds(argc, argv);
  if (rounds < 0) {
    std::fputs("usage: quorvel-extended-digest [ROUNDS]\n", stderr);
    return 2;
  }
  ExtendedSamples samples(kSeed);
  Digests digests;
  for (long i = 0; i < rounds; ++i) Round(samples, digests);
  std::printf("digest %016llx of %ld results\n",
              static_cast<unsigned long long>(digests.Ours.Value), digests.Ours.Count);
#ifdef QUORVEL_TEST_HAVE_X87
  if (digests.Theirs.Value != digests.Ours.Value || digests.Theirs.Count != digests.Ours.Count) {
    std::printf("the x87 gives digest %016llx of %ld results\n",
                static_cast<unsigned long long>(digests.Theirs.Value), digests.Theirs.Count);
    return 1;
  }
  std::puts("the x87 agrees");
#endif
  return 0;
}
