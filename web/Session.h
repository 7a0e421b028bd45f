// SPDX-License-Identifier: MIT
#pragma once
// One calculator of the web page and what the page reads of it after each call.

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "Calc.h"
#include "Formula.h"

namespace quorvel::web {

/// The longest formula the page can hand over, in bytes.
inline constexpr std::size_t kFormulaCapacity = 4096;

struct Session {
  Session() { Arm(); }
  /// Points the help request of the (possibly fresh) calculator at this session.
  void Arm() {
    Calc.HelpJump = [this](std::string_view, std::string_view) { HelpAsked = true; };
  }

  /// `text` with an ending 0, in Out until the next call that returns a text.
  const char* Hand(std::string_view text) {
    const std::size_t size = std::min(text.size(), Out.size() - 1);
    std::copy_n(text.data(), size, Out.data());
    Out[size] = '\0';
    return Out.data();
  }

  TCalcDlg Calc;
  std::optional<FloatFault> Fault;                   ///< what the last key raised
  bool HelpAsked = false;                            ///< the last key asked for the help
  std::array<char, kFormulaCapacity> FormulaText{};  ///< the page writes a formula here
  formula::FormulaResult Weighed;                    ///< the last formula weighed
  std::array<char, 256> Out{};                       ///< a text handed to the page
};

}  // namespace quorvel::web
