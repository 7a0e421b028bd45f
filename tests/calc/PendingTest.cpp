// SPDX-License-Identifier: MIT
// The question still waiting after a key: what an error box tells the user.
#include <gtest/gtest.h>

#include "Pending.h"
#include "Typing.h"

namespace quorvel::testing {
namespace {

struct PendingCase {
  const char* Name;
  const char* Keys;
  const char* Prompt;
};

class PendingTest : public ::testing::TestWithParam<PendingCase> {};

TEST_P(PendingTest, NamesTheQuestion) {
  TCalcDlg calc;
  Type(calc, GetParam().Keys);
  EXPECT_EQ(PendingPrompt(calc), GetParam().Prompt);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Pending, PendingTest,
    ::testing::Values(
        PendingCase{"NoneAtMainPrompt", "", ""},
        PendingCase{"NoneAfterResult", "V\n5G\n0.1M\n58.44\n", ""},
        PendingCase{"AfterDivisionError", "W\n1L\n100%\nN\nY\n", "V=SOLVENT Y/N"},
        PendingCase{"RefusedUnitStillTheWeight", "V\n5X\n", "WT DESIRED ?"},
        PendingCase{"KindAloneInConcentrationCommand", "C\n5G\n1L\n", "CONC. UNITS ?"},
        PendingCase{"ConcentrationInVolumeCommand", "V\n5G\n", "CONC DESIRED ?"},
        PendingCase{"DensityTarget", "H\n", "FIND V,W,DEN ?"},
        PendingCase{"StockDensity", "D\nY\n1L\n1M\n2%\n", "D ORIG SOLUTION"}),
    RowName{});
// clang-format on

}  // namespace
}  // namespace quorvel::testing
