// SPDX-License-Identifier: MIT
#pragma once

#include <exception>

namespace quorvel {

/// The three floating-point faults that are errors, never infinities or NaNs.
enum class FloatFault : unsigned char { ZeroDivide, Invalid, Overflow };

/// Raised by the arithmetic layer; a key that raises it leaves the key handling at once.
class FloatError : public std::exception {
 public:
  explicit FloatError(FloatFault fault) noexcept : fault_(fault) {}
  [[nodiscard]] FloatFault Fault() const noexcept { return fault_; }
  /// The run-time text, without the full stop that the error box adds.
  [[nodiscard]] const char* what() const noexcept override {
    switch (fault_) {
      case FloatFault::ZeroDivide: return "Floating point division by zero";
      case FloatFault::Invalid: return "Invalid floating point operation";
      case FloatFault::Overflow: return "Floating point overflow";
    }
    return "Floating point error";
  }

 private:
  FloatFault fault_;
};

}  // namespace quorvel
