// SPDX-License-Identifier: MIT
#pragma once
// One help document for every face (res/help.md), with the parts that differ marked by face. A
// line "<!-- face: web -->" (or "<!-- face: window, terminal -->") starts a part that only the
// faces named show; "<!-- face: all -->" ends it. Each face shows its own reading: the parts for
// other faces and the marker lines go. Markdown hosts show a marker as nothing. No toolkit here.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

inline constexpr std::string_view kWindowFace = "window";
inline constexpr std::string_view kTerminalFace = "terminal";
inline constexpr std::string_view kWebFace = "web";
inline constexpr std::string_view kAllFaces = "all";
inline constexpr std::array<std::string_view, 4> kFaceNames = {kWindowFace, kTerminalFace, kWebFace,
                                                               kAllFaces};

namespace detail {

constexpr std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace detail

/// The faces a marker line names, as written ("web", "window, terminal", "all"), or nothing when
/// the line is no marker.
constexpr std::optional<std::string_view> MarkedFaces(std::string_view line) {
  constexpr std::string_view kOpen = "<!-- face:";
  constexpr std::string_view kClose = "-->";
  line = detail::TrimBlanks(line);
  if (!line.starts_with(kOpen) || !line.ends_with(kClose)) return std::nullopt;
  line.remove_prefix(kOpen.size());
  line.remove_suffix(kClose.size());
  return detail::TrimBlanks(line);
}

/// Whether `face` is among `faces`, a marker's comma-separated names.
constexpr bool NamesFace(std::string_view faces, std::string_view face) {
  while (!faces.empty()) {
    const std::size_t comma = std::min(faces.find(','), faces.size());
    const std::string_view name = detail::TrimBlanks(faces.substr(0, comma));
    if (name == face || name == kAllFaces) return true;
    faces.remove_prefix(std::min(comma + 1, faces.size()));
  }
  return false;
}

/// `markdown` as `face` shows it.
inline std::string HelpForFace(std::string_view markdown, std::string_view face) {
  std::string shown;
  bool showing = true;
  while (!markdown.empty()) {
    const std::size_t end = std::min(markdown.find('\n'), markdown.size() - 1);
    const std::string_view line = markdown.substr(0, end + 1);  // with its line end
    markdown.remove_prefix(line.size());
    if (const std::optional<std::string_view> faces = MarkedFaces(line)) {
      showing = NamesFace(*faces, face);
    } else if (showing) {
      shown += line;
    }
  }
  return shown;
}

}  // namespace quorvel
