// SPDX-License-Identifier: MIT
#pragma once
// The start-up benchmark's probe: when QUORVEL_REPORT_FIRST_FRAME is set, the program prints
// "first-frame <monotonic ns> <process CPU ns>" on standard output once its top-level window has
// painted and flushed its first frame. Without the variable nothing is installed.

class QWidget;

namespace quorvel {

inline constexpr const char* kFirstFrameVariable = "QUORVEL_REPORT_FIRST_FRAME";

/// Watches `window` for its first frame if the variable asks for it; call before show().
void ReportFirstFrame(QWidget& window);

}  // namespace quorvel
