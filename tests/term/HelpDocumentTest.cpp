// SPDX-License-Identifier: MIT
// The help document built into the program: it opens at the topic the calculator asks for, and
// every worked example shows what the calculator really displays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Calc.h"
#include "HelpFaces.h"
#include "HelpFiles.h"
#include "HelpRender.h"
#include "HelpText.h"
#include "KeyFeed.h"

namespace quorvel::term {
namespace {

// Checks the built-in help against a live calculator. Cells and WorkedExamples cut the examples
// table out of the raw Markdown, and TypeAnswers plays each row's answers into a new calculator,
// whose display must equal the row's last cell. The other tests ask for the document by the name
// the calculator reports and check that it opens at the contents topic. A change in the
// calculator's output or in the table's heading therefore fails here until both agree.
std::vector<std::string> Cells(std::string_view row) {
  std::vector<std::string> cells;
  std::string cell;
  for (char c : row.substr(1)) {
    if (c == '|') {
      // Trims the blanks around a cell: " 5, 3 " has its first character at 1 and its last at 4,
      // giving the four characters "5, 3". A cell of blanks alone becomes empty.
      const auto first = cell.find_first_not_of(' ');
      cells.push_back(first == std::string::npos
                          ? ""
                          : cell.substr(first, cell.find_last_not_of(' ') - first + 1));
      cell.clear();
    } else {
      cell += c;
    }
  }
  return cells;
}

struct Example {
  std::string Task, Answers, Display;
};

// The rows of the table headed "| Task | Answers | Display |".
std::vector<Example> WorkedExamples() {
  std::vector<Example> examples;
  std::string_view text = HelpText();
  const auto table = text.find("| Task | Answers | Display |");
  if (table == std::string_view::npos) return examples;
  text.remove_prefix(table);
  text.remove_prefix(text.find('\n') + 1);  // header
  text.remove_prefix(text.find('\n') + 1);  // rule
  while (text.starts_with('|')) {
    const auto cells = Cells(text.substr(0, text.find('\n')));
    if (cells.size() == 3) {
      std::string display = cells[2];
      // The backquotes are Markdown for code, not part of what the display shows.
      std::erase(display, '`');
      examples.push_back({cells[0], cells[1], display});
    }
    text.remove_prefix(text.find('\n') + 1);
  }
  return examples;
}

// Each comma ends an answer, and so does the end of the text: "5, 3" is typed as 5, Enter, 3,
// Enter. The display is copied out because the calculator ends with this call.
std::string TypeAnswers(std::string_view answers) {
  TCalcDlg calc;
  KeyFeed feed(calc, [](const TCalcDlg&, const KeyOutcome&) {});
  std::string keys(answers);
  std::erase(keys, ' ');
  std::replace(keys.begin(), keys.end(), ',', '\r');
  feed.Type(keys + '\r');
  return std::string(calc.Edit1.View());
}

// The faces open the file the core names; the name is the core's, in any case.
TEST(HelpDocument, FoundByTheNameTheCoreAsksFor) {
  std::string asked;
  TCalcDlg calc;
  KeyFeed feed(calc, [&](const TCalcDlg&, const KeyOutcome& o) {
    if (o.Help) asked = o.HelpFile;
  });
  feed.Type("?\n");
  ASSERT_FALSE(asked.empty());
  const std::string terminal = HelpForFace(HelpText(), kTerminalFace);
  EXPECT_EQ(HelpDocument(asked), terminal);
  std::string upper = asked;
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  EXPECT_EQ(HelpDocument(upper), terminal);
  EXPECT_EQ(HelpDocument("Other.hlp"), std::nullopt);
  EXPECT_EQ(HelpDocument(""), std::nullopt);
}

TEST(HelpDocument, BeginsWithTheContentsTopic) {
  const auto lines = RenderHelp(HelpText(), 80);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().Text, kHelpContents);
  EXPECT_TRUE(lines.front().Bold);
  // FindTopic also gives 0 for a heading it cannot find, so the check of the first line's text
  // above is what proves the topic is there.
  EXPECT_EQ(FindTopic(lines, kHelpContents), 0u);
}

TEST(HelpDocument, WorkedExamplesShowTheRealDisplay) {
  const auto examples = WorkedExamples();
  // Without this, a table that is not found would leave the loop empty and the test would pass.
  ASSERT_GE(examples.size(), 10u);
  for (const Example& example : examples) {
    EXPECT_EQ(TypeAnswers(example.Answers), example.Display)
        << example.Task << ": " << example.Answers;
  }
}

}  // namespace
}  // namespace quorvel::term
