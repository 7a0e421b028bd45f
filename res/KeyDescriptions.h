// SPDX-License-Identifier: MIT
#pragma once
// What the face's controls do, in words for assistive technology: the description that goes
// with each control's spoken name (res/Controls.h). No toolkit here.

#include <array>
#include <string_view>

namespace quorvel {

struct ControlDescription {
  std::string_view Name;  ///< object name of the control
  std::string_view Text;
};

/// Controls that do more than type their caption.
inline constexpr std::array<ControlDescription, 4> kControlDescriptions = {{
    {"SpeedButton40", "Enter: answers the question"},
    {"SpeedButton1", "Backspace: erases the last letter, then the last digit"},
    {"SpeedButton18", "types the decimal point"},
    {"SpeedButton2", "closes the calculator"},
}};

/// Every other key is described as typing its caption: "types V".
inline constexpr std::string_view kTypesCaption = "types ";

}  // namespace quorvel
