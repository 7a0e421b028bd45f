// SPDX-License-Identifier: MIT
#pragma once
// The start-up benchmark's probe: prints "first-frame <monotonic ns> <process CPU ns>" on
// standard output once a top-level window has painted and flushed its first frame.

class QWidget;

namespace quorvel {

/// Watches `window` for its first frame; call before show().
void ReportFirstFrame(QWidget& window);

}  // namespace quorvel
