// SPDX-License-Identifier: MIT
#pragma once

namespace quorvel::term {

/// What the exit status of quorvel-term tells a script.
inline constexpr int kExitOk = 0;          ///< every answer went through
inline constexpr int kExitIoError = 1;     ///< reading the input or writing the output failed
inline constexpr int kExitUsage = 2;       ///< the command line was wrong
inline constexpr int kExitArithmetic = 3;  ///< an Enter raised an arithmetic error; the run went on
inline constexpr int kExitBrokenChain = 4;  ///< --tape-verify found the tape changed
inline constexpr int kExitInternal = 70;    ///< a fault of the program itself (sysexits' software)

}  // namespace quorvel::term
