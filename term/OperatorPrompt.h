// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "Face.h"
#include "Modal.h"
#include "Tape.h"

namespace quorvel::term {

/// Where the settings have no operator yet, asks for the initials under the display (they are
/// optional: Esc gives none) and keeps the answer in the settings, so that it is asked once.
ModalEnd AskOperatorOnce(Face& face, std::string_view display, tape::Tape& tape);

}  // namespace quorvel::term
