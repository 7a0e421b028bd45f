// SPDX-License-Identifier: MIT
#pragma once
// Types keys as a user does: each character is a one-character caption; '\n' is the Enter key.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "Press.h"

namespace quorvel::testing {

/// Types the keys; returns the message of the floating-point error the last key raised, or "".
inline std::string Type(TCalcDlg& calc, std::string_view keys) {
  std::optional<FloatFault> fault;
  for (char c : keys) fault = Press(calc, c);
  return fault ? FloatError(*fault).what() : "";
}

/// Names a parameterised case after its row's `name`.
struct RowName {
  template <class Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& row) const {
    return row.param.Name;
  }
};

inline std::string Display(const TCalcDlg& calc) {
  return std::string(calc.Edit1.View());
}

}  // namespace quorvel::testing
