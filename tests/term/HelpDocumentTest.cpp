// SPDX-License-Identifier: MIT
// The help document built into the program: it opens at the topic the calculator asks for, and
// every worked example shows what the calculator really displays.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Calc.h"
#include "HelpFiles.h"
#include "HelpRender.h"
#include "HelpText.h"
#include "KeyFeed.h"

namespace quorvel::term {
namespace {

struct Example {
  std::string Task, Answers, Display;
};

// The list items of the section "Worked examples" that read "- TASK: ANSWERS gives `DISPLAY`",
// an item's continuation lines joined to it.
std::vector<Example> WorkedExamples() {
  std::vector<Example> examples;
  std::string_view text = HelpText();
  const auto section = text.find("## Worked examples");
  if (section == std::string_view::npos) return examples;
  text.remove_prefix(section);
  text = text.substr(0, text.find("\n## ", 1));
  std::vector<std::string> items;
  while (!text.empty()) {
    const std::string_view line = text.substr(0, text.find('\n'));
    if (line.starts_with("- ")) {
      items.emplace_back(line.substr(2));
    } else if (line.starts_with("  ") && !items.empty()) {
      items.back() += ' ';
      items.back() += line.substr(2);
    }
    text.remove_prefix(std::min(text.size(), line.size() + 1));
  }
  for (const std::string& item : items) {
    const auto colon = item.find(": ");
    const auto gives = item.find(" gives `");
    if (colon == std::string::npos || gives == std::string::npos || gives < colon) continue;
    const auto display = gives + 8;
    examples.push_back({item.substr(0, colon), item.substr(colon + 2, gives - colon - 2),
                        item.substr(display, item.find('`', display) - display)});
  }
  return examples;
}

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
  EXPECT_EQ(HelpDocument(asked), HelpText());
  std::string upper = asked;
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  EXPECT_EQ(HelpDocument(upper), HelpText());
  EXPECT_EQ(HelpDocument("Other.hlp"), std::nullopt);
  EXPECT_EQ(HelpDocument(""), std::nullopt);
}

TEST(HelpDocument, BeginsWithTheContentsTopic) {
  const auto lines = RenderHelp(HelpText(), 80);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().Text, kHelpContents);
  EXPECT_TRUE(lines.front().Bold);
  EXPECT_EQ(FindTopic(lines, kHelpContents), 0u);
}

TEST(HelpDocument, WorkedExamplesShowTheRealDisplay) {
  const auto examples = WorkedExamples();
  ASSERT_GE(examples.size(), 10u);
  for (const Example& example : examples) {
    EXPECT_EQ(TypeAnswers(example.Answers), example.Display)
        << example.Task << ": " << example.Answers;
  }
}

}  // namespace
}  // namespace quorvel::term
