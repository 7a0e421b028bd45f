// SPDX-License-Identifier: MIT
#pragma once
// What the program block sets on the application before the window exists.

namespace quorvel {

inline constexpr const char* kTitle = "Quorvel";

/// Title, version, icon, installed fonts for the designed font names, and the accessible
/// interfaces of the window's widgets. Call it once the application object exists, before the
/// window is made.
void SetUpApplication();

}  // namespace quorvel
