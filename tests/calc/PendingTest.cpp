// SPDX-License-Identifier: MIT
// The question still waiting, as an error message names it: after ordinary answers and after an
// answer whose formula faults.
#include <gtest/gtest.h>

#include "Pending.h"
#include "Typing.h"

namespace quorvel::testing {
namespace {

struct PendingCase {
  const char* name;
  const char* keys;  // '\n' is Enter; blanks are no key
  const char* prompt;
};

class PendingTest : public ::testing::TestWithParam<PendingCase> {};

TEST_P(PendingTest, NamesTheQuestion) {
  TCalcDlg calc;
  Type(calc, GetParam().keys);
  EXPECT_EQ(PendingPrompt(calc), GetParam().prompt);
}

INSTANTIATE_TEST_SUITE_P(
    Pending, PendingTest,
    ::testing::Values(PendingCase{"MainPrompt", "", ""},
                      PendingCase{"FirstQuestion", "V\n", "WT DESIRED ?"},
                      PendingCase{"UnitListKeepsItsQuestion", "V\n 5\n", "WT DESIRED ?"},
                      PendingCase{"TypedAnswerNotYetGiven", "V\n 5G", "WT DESIRED ?"},
                      PendingCase{"ConcentrationOfAWeight", "W\n 1L\n", "CONC DESIRED ?"},
                      PendingCase{"KindAloneOfTheConcCommand", "C\n 1G\n 1L\n", "CONC. UNITS ?"},
                      PendingCase{"SolventAfterItsFault", "W\n 1L\n 100%\n N\n Y\n",
                                  "V=SOLVENT Y/N"},
                      PendingCase{"DensityTarget", "H\n", "FIND V,W,DEN ?"},
                      PendingCase{"ResultShown", "V\n 5G\n 0.1M\n 58.44\n", ""},
                      PendingCase{"Abandoned", "V\n 5G\x1b", ""}),
    RowName{});

}  // namespace
}  // namespace quorvel::testing
