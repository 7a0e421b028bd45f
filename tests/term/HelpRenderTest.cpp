// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "HelpRender.h"

namespace quorvel::term {
namespace {

// Compares rendered help with whole expected pages, written as one string. Join puts one mark
// before each line, a star for bold and a blank otherwise, so an expected line is one character
// longer than the width it was laid out for. The widths are chosen close to the text, to show
// where lines break.
std::string Join(const std::vector<HelpLine>& lines) {
  std::string out;
  for (const HelpLine& line : lines) out += (line.Bold ? "*" : " ") + line.Text + "\n";
  return out;
}

TEST(RenderHelp, HeadingsBoldParagraphsJoinedAndWrapped) {
  const auto lines = RenderHelp("# Contents\n\nOne two three\nfour five six seven.\n", 20);
  EXPECT_EQ(Join(lines), "*Contents\n \n One two three four\n five six seven.\n");
}

// "  - alpha beta gamma" fills exactly 20 columns, so "delta" moves down and lines up under
// "alpha", joined by the item's second source line.
TEST(RenderHelp, ListItemsGetBulletsAndHangingIndent) {
  const auto lines = RenderHelp("- alpha beta gamma delta\n  epsilon\n1. one\n", 20);
  EXPECT_EQ(Join(lines), "   - alpha beta gamma\n     delta epsilon\n   1. one\n");
}

TEST(RenderHelp, CodeBlocksKeptAsTheyAreAndInlineMarkupDropped) {
  const auto lines = RenderHelp("```\n FIND  V\n```\nRun `x` **now**.\n", 40);
  EXPECT_EQ(Join(lines), "      FIND  V\n Run x now.\n");
}

TEST(RenderHelp, TablesAlignWhenTheyFitElseBecomeRecords) {
  const std::string_view table = "| Key | Does |\n|---|---|\n| Enter | gives the answer |\n";
  EXPECT_EQ(Join(RenderHelp(table, 40)), "*  Key    Does\n   Enter  gives the answer\n");
  // The aligned row needs 25 columns, so at 20 each cell gets its own line after its column's
  // heading, and the wrapped "answer" starts under "gives".
  EXPECT_EQ(Join(RenderHelp(table, 20)), "*  Key: Enter\n   Does: gives the\n         answer\n");
}

TEST(RenderHelp, ToleratesCrLfAMissingLastNewlineAndEmptyHeadings) {
  EXPECT_EQ(Join(RenderHelp("# A\r\nb", 30)), "*A\n b\n");
  EXPECT_TRUE(RenderHelp("", 30).empty());
  EXPECT_EQ(Join(RenderHelp("###\nb\n#", 30)), "*\n b\n*\n");
}

TEST(FindTopic, FindsTheHeadingOrTheTop) {
  const auto lines = RenderHelp("# Contents\n\ntext Usage\n\n## Usage\n", 30);
  EXPECT_EQ(FindTopic(lines, "Usage"), 4u);
  EXPECT_EQ(FindTopic(lines, "Contents"), 0u);
  EXPECT_EQ(FindTopic(lines, "Missing"), 0u);
}

}  // namespace
}  // namespace quorvel::term
