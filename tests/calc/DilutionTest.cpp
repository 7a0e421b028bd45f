// SPDX-License-Identifier: MIT
// The dilution between two kinds: each pair rule with its own formula.
#include "KeyCase.h"

namespace quorvel::testing {
namespace {

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Pairs, KeyCaseTest,
    ::testing::Values(
        KeyCase{"MolarFromPercent", "D\nY\n1L\n0.1M\n10%\n1.2\n58.44\n", " 48.7ML"},
        KeyCase{"WeightPerVolumeFromMolar", "D\nY\n1L\n5W\n2M\n58.44\n", " 427.7891854894ML"},
        KeyCase{"MolarFromNormal", "D\nY\n0.25L\n0.5M\n2N\n49.04\n98.08\n", " 125ML"},
        KeyCase{"NormalFromWeightPerVolume", "D\nY\n1L\n0.1N\n10W\n40\n", " 40ML"},
        KeyCase{"PercentFromWeightPerVolume", "D\nY\n1L\n5%\n20W\n1.05\n", " 262.5ML"},
        KeyCase{"IonFromMolar", "D\nY\n1L\n100I\n1M\n1\n58.44\n35.45\n1\n", " 2.8208744711ML"},
        KeyCase{"PpmFromPercent", "D\nY\n1L\n100P\n10%\n1.2\n1\n", " 833.3333333333UL"},
        KeyCase{"PpmFromIon", "D\nY\n1L\n100P\n1000I\n1\n1\n58.44\n35.45\n1\n",
                " 60.6605065024ML", {{"ConcUnit", 0}, {"Mode", modes::kResultShown}}},
        KeyCase{"MolarFromWeightPerVolume", "D\nY\n5L\n1M\n10W\n58.44\n", " 2.922L"},
        KeyCase{"NormalFromMolar", "D\nY\n1L\n1N\n1M\n49.04\n98.08\n", " 500ML"},
        KeyCase{"NormalFromPercent", "D\nY\n1L\n0.1N\n10%\n1.2\n40\n", " 33.3333333333ML"},
        KeyCase{"WeightPerVolumeFromNormal", "D\nY\n1L\n4W\n2N\n40\n", " 500ML"},
        KeyCase{"WeightPerVolumeFromPercent", "D\nY\n1L\n6W\n10%\n1.2\n", " 500ML"},
        KeyCase{"PercentFromMolar", "D\nY\n1L\n5.844%\n2M\n1\n58.44\n", " 500ML"},
        KeyCase{"PercentFromNormal", "D\nY\n1L\n4%\n2N\n1\n40\n", " 500ML"},
        KeyCase{"ZeroDesiredGivesZero", "D\nY\n1L\n0M\n2N\n49.04\n98.08\n", " 0UL"}),
    RowName{});
// clang-format on

}  // namespace
}  // namespace quorvel::testing
