// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <exception>
#include <string_view>

namespace quorvel {

/// The three floating-point faults that are errors, never infinities or NaNs.
enum class FloatFault : unsigned char { ZeroDivide, Invalid, Overflow };

namespace detail {
struct FaultText {
  const char* RunTime;  ///< the run-time text
  const char* Message;  ///< the same with the error box's full stop
};
// clang-format off
#define QV_FAULT_TEXT(text) FaultText{text, text "."}
// clang-format on
inline constexpr std::array<FaultText, 3> kFaultTexts = {
    QV_FAULT_TEXT("Floating point division by zero"),
    QV_FAULT_TEXT("Invalid floating point operation"),
    QV_FAULT_TEXT("Floating point overflow"),
};
#undef QV_FAULT_TEXT
}  // namespace detail

/// The error box's text for a fault: the run-time text with its full stop.
constexpr std::string_view ErrorText(FloatFault fault) noexcept {
  return detail::kFaultTexts[static_cast<std::size_t>(fault)].Message;
}

/// Raised by the arithmetic layer; a key that raises it leaves the key handling at once.
class FloatError : public std::exception {
 public:
  explicit FloatError(FloatFault fault) noexcept : Kind(fault) {}
  [[nodiscard]] FloatFault Fault() const noexcept { return Kind; }
  /// The run-time text, without the full stop that the error box adds.
  [[nodiscard]] const char* what() const noexcept override {
    return detail::kFaultTexts[static_cast<std::size_t>(Kind)].RunTime;
  }

 private:
  FloatFault Kind;
};

}  // namespace quorvel
