// SPDX-License-Identifier: MIT
#include "HelpRender.h"

#include <algorithm>

namespace quorvel::term {
namespace {

constexpr std::size_t kNarrowest = 20;
constexpr std::string_view kCodeIndent = "    ";
constexpr std::string_view kColumnGap = "  ";

// Strips spaces only, so tabs stay. The result is a view into `s`, empty when `s` holds nothing
// but spaces.
std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Inline markup is dropped: the terminal shows code spans and strong text as plain text.
std::string Plain(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // No pairing is checked: each backtick and each "**" goes, while a single "*" stays, so "2 *
    // `x`" becomes "2 * x".
    if (s[i] == '`') continue;
    if (s.substr(i, 2) == "**") {
      ++i;
      continue;
    }
    out += s[i];
  }
  return out;
}

// The marker of a list item ("- " or "12. "), or 0 when the line is none.
std::size_t ListMarker(std::string_view line) {
  if (line.starts_with("- ") || line.starts_with("* ")) return 2;
  // For "12. Press" the digits end at index 2 and the marker is 4 long; "1.5" has no space after
  // its dot and gives 0.
  const auto digits = line.find_first_not_of("0123456789");
  if (digits == 0 || digits == std::string_view::npos) return 0;
  return line.substr(digits).starts_with(". ") ? digits + 2 : 0;
}

std::vector<std::string> SplitCells(std::string_view row) {
  row = Trim(row);
  // The outer bars go first, or "| a | b |" would yield an empty cell at either end besides "a"
  // and "b".
  if (row.starts_with('|')) row.remove_prefix(1);
  if (row.ends_with('|')) row.remove_suffix(1);
  std::vector<std::string> cells;
  for (std::size_t bar = row.find('|');; bar = row.find('|')) {
    cells.push_back(Plain(Trim(row.substr(0, bar))));
    if (bar == std::string_view::npos) break;
    row.remove_prefix(bar + 1);
  }
  return cells;
}

// Recognises the row under a table's header, such as |---|:--:|. One empty cell is enough to make
// a row count as data.
bool IsRule(const std::vector<std::string>& cells) {
  return std::all_of(cells.begin(), cells.end(), [](const std::string& c) {
    return !c.empty() && c.find_first_not_of("-: ") == std::string::npos;
  });
}

// Takes the document line by line and holds back text whose layout depends on lines still to come.
// Between calls at most one of Paragraph and Table is non-empty, because each kind of line flushes
// the other first; this keeps the output in document order.
class Renderer {
 public:
  explicit Renderer(std::size_t width) : Width(std::max(width, kNarrowest)) {}

  void Line(std::string_view line) {
    // Tested before Code, since otherwise the closing fence would be emitted as code. The fence
    // line itself, with any language name on it, is dropped.
    if (Trim(line).starts_with("```")) {
      Flush();
      Code = !Code;
    } else if (Code) {
      Emit(std::string(kCodeIndent) + std::string(line), false);
    } else if (Trim(line).starts_with('|')) {
      FlushParagraph();
      Table.push_back(SplitCells(line));
    } else {
      FlushTable();
      Prose(line);
    }
  }

  // Moves the lines out, so it is the last call on a renderer.
  std::vector<HelpLine> Finish() {
    Flush();
    return std::move(Lines);
  }

 private:
  void Prose(std::string_view line) {
    if (Trim(line).empty()) {
      FlushParagraph();
      // Several blank lines in a row leave one, and none is put at the very top.
      if (!Lines.empty() && !Lines.back().Text.empty()) Emit("", false);
    } else if (line.starts_with('#')) {
      // A heading is emitted as one unwrapped line whatever its length, which lets FindTopic
      // compare it whole.
      FlushParagraph();
      // A heading of nothing but #s is an empty heading.
      Emit(Plain(Trim(line.substr(std::min(line.find_first_not_of('#'), line.size())))), true);
    } else if (const std::size_t marker = ListMarker(line); marker != 0) {
      FlushParagraph();
      // Lines that follow join the item's Paragraph, and the prefix waits for the flush. "12. "
      // makes a prefix of 6 characters, so wrapped lines start under the item's text.
      Prefix = "  " + std::string(line.substr(0, marker));
      Paragraph = std::string(line.substr(marker));
    } else {
      if (!Paragraph.empty()) Paragraph += ' ';
      Paragraph += Trim(line);
    }
  }

  void Flush() {
    FlushParagraph();
    FlushTable();
  }

  void FlushParagraph() {
    if (!Paragraph.empty()) Wrap(Prefix, Plain(Paragraph), false);
    Paragraph.clear();
    Prefix.clear();
  }

  // Words fill each line; later lines are indented as far as the prefix reaches.
  void Wrap(const std::string& prefix, std::string_view text, bool bold) {
    const std::string indent(prefix.size(), ' ');
    std::string line = prefix;
    std::size_t wordsOnLine = 0;
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = std::min(text.find(' ', at), text.size());
      const std::string_view word = text.substr(at, end - at);
      at = end + 1;
      if (word.empty()) continue;
      // With a Width of 20 and 15 characters on the line, a word of 4 still fits (15 + 1 + 4) and
      // one of 5 wraps. The first word is placed without this test, so an overlong word sticks out
      // instead of leaving an empty line before it.
      if (wordsOnLine > 0 && line.size() + 1 + word.size() > Width) {
        Emit(line, bold);
        line = indent;
        wordsOnLine = 0;
      }
      if (wordsOnLine > 0) line += ' ';
      line += word;
      ++wordsOnLine;
    }
    // Empty text still emits the prefix, so an empty cell in a record shows its header name.
    Emit(line, bold);
  }

  void FlushTable() {
    if (Table.empty()) return;
    // The dashes must be gone before measuring, or they could widen a column.
    std::erase_if(Table, IsRule);
    std::vector<std::size_t> widths;
    for (const auto& row : Table) {
      // Rows may differ in their number of cells; columns added here start at width 0.
      widths.resize(std::max(widths.size(), row.size()));
      for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
    }
    std::size_t total = 0;
    // Widths 5 and 8 give 7 + 10 = 17, just what AlignedTable draws: indent 2, cell 5, gap 2, cell
    // 8.
    for (std::size_t w : widths) total += w + kColumnGap.size();
    // A table left without rows has total 0 and comes this way, so RecordTable can rely on a first
    // row.
    if (total <= Width) {
      AlignedTable(widths);
    } else {
      RecordTable();
    }
    Table.clear();
  }

  void AlignedTable(const std::vector<std::size_t>& widths) {
    for (std::size_t r = 0; r < Table.size(); ++r) {
      std::string line(kColumnGap);
      for (std::size_t i = 0; i < Table[r].size(); ++i) {
        line += Table[r][i];
        // Pads up to the column's width plus the gap; the last cell gets no trailing spaces.
        if (i + 1 < Table[r].size()) line.append(widths[i] - Table[r][i].size() + 2, ' ');
      }
      Emit(line, r == 0);
    }
  }

  // Too wide to align: each row becomes a block of "Header: value" lines.
  void RecordTable() {
    const std::vector<std::string>& header = Table.front();
    for (std::size_t r = 1; r < Table.size(); ++r) {
      for (std::size_t i = 0; i < Table[r].size(); ++i) {
        // A row can have more cells than the header; the surplus ones get an empty name.
        const std::string name = i < header.size() ? header[i] : std::string();
        Wrap(std::string(kColumnGap) + name + ": ", Table[r][i], i == 0);
      }
      if (r + 1 < Table.size()) Emit("", false);
    }
  }

  void Emit(std::string text, bool bold) { Lines.push_back({std::move(text), bold}); }

  std::size_t Width;
  std::vector<HelpLine> Lines;
  std::string Paragraph;
  std::string Prefix;
  // Rows wait here until the table ends, as the column widths depend on all of them.
  std::vector<std::vector<std::string>> Table;
  bool Code = false;
};

}  // namespace

std::vector<HelpLine> RenderHelp(std::string_view markdown, std::size_t width) {
  Renderer renderer(width);
  while (!markdown.empty()) {
    const std::size_t end = std::min(markdown.find('\n'), markdown.size());
    std::string_view line = markdown.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    renderer.Line(line);
    // A last line without a newline has end equal to the size, and removing one character more
    // would be undefined behaviour.
    markdown.remove_prefix(std::min(end + 1, markdown.size()));
  }
  return renderer.Finish();
}

std::size_t FindTopic(const std::vector<HelpLine>& lines, std::string_view topic) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The match is exact, case included. Bold lines from tables begin with two spaces, so they
    // don't match a topic written without them.
    if (lines[i].Bold && lines[i].Text == topic) return i;
  }
  return 0;
}

}  // namespace quorvel::term
