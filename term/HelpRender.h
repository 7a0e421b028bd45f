// SPDX-License-Identifier: MIT
#pragma once
// Lays the Markdown help out as plain lines for a terminal of a given width: headings bold,
// paragraphs and list items wrapped, tables aligned (or one record per row when too wide), code
// blocks as they are.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::term {

struct HelpLine {
  std::string Text;
  bool Bold = false;
};

std::vector<HelpLine> RenderHelp(std::string_view markdown, std::size_t width);

/// The line of the heading named `topic`, or 0 when there is none.
std::size_t FindTopic(const std::vector<HelpLine>& lines, std::string_view topic);

}  // namespace quorvel::term
