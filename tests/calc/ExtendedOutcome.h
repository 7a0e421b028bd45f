// SPDX-License-Identifier: MIT
#pragma once
// What an arithmetic step gave, value or fault, in a form that compares and prints; and the names
// of the rows of case tables.

#include <cstdint>
#include <ostream>
#include <string>

#include "BitCast.h"
#include "Extended.h"

namespace quorvel::testing {

struct Outcome {
  bool Faulted = false;
  FloatFault Fault = FloatFault::Overflow;
  std::uint16_t SignExponent = 0;  // 0 for a double
  std::uint64_t Bits = 0;          // the significand, or all the bits of a double

  static Outcome Of(Extended e) {
    return {false, FloatFault::Overflow, e.SignExponent(), e.Significand()};
  }
  static Outcome Of(double d) {
    return {false, FloatFault::Overflow, 0, BitCast<std::uint64_t>(d)};
  }
  static Outcome Of(FloatFault fault) { return {true, fault, 0, 0}; }

  /// The outcome of `step`, which may raise FloatError.
  template <class Step>
  static Outcome Run(Step step) {
    try {
      return Of(step());
    } catch (const FloatError& error) {
      return Of(error.Fault());
    }
  }

  friend bool operator==(const Outcome&, const Outcome&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    if (o.Faulted) return out << "fault \"" << FloatError(o.Fault).what() << '"';
    return out << std::hex << "0x" << o.SignExponent << ":0x" << o.Bits << std::dec;
  }
};

/// Names each row of a case table after its Name field (given a test's parameter information;
/// generic, so that this header needs no test framework).
struct CaseName {
  template <class ParamInfo>
  std::string operator()(const ParamInfo& row) const {
    return row.param.Name;
  }
};

}  // namespace quorvel::testing
