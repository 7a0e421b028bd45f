// SPDX-License-Identifier: MIT
#pragma once
// The tape's settings, shared by the native faces: one line per setting, NAME=VALUE, in
// $XDG_CONFIG_HOME/quorvel/tape.conf (~/.config/quorvel/tape.conf by default).

#include <map>
#include <optional>
#include <string>

namespace quorvel::tape {

/// The operator's initials: absent until they were asked for, empty when none were given.
inline constexpr char kOperatorSetting[] = "operator";
/// "off" when the window records nothing.
inline constexpr char kWindowTapeSetting[] = "window-tape";

class Settings {
 public:
  /// The settings in the file at `path` (none when it cannot be read).
  explicit Settings(std::string path);

  [[nodiscard]] std::optional<std::string> Get(const std::string& name) const;
  void Set(const std::string& name, const std::string& value) { Values[name] = value; }
  /// Writes the file (and its folder), replacing it whole. False, with `why`, when it cannot.
  bool Save(std::string& why) const;

 private:
  std::string File;
  std::map<std::string, std::string> Values;
};

/// $XDG_CONFIG_HOME/quorvel/tape.conf, else ~/.config/quorvel/tape.conf.
std::string DefaultSettingsPath();

/// Initials as the tape keeps them: blanks at the ends and control characters gone, at most 16
/// characters.
std::string CleanInitials(const std::string& typed);

}  // namespace quorvel::tape
