// SPDX-License-Identifier: MIT
#pragma once

namespace quorvel::term {

/// How a view that takes over the keyboard ended.
enum class ModalEnd : unsigned char {
  Closed,  ///< back to the calculator
  Quit,    ///< the user asked to leave the program
};

}  // namespace quorvel::term
