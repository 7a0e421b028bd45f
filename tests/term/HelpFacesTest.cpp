// SPDX-License-Identifier: MIT
// One help document, its parts marked by face: each face's reading keeps its own parts and the
// common ones, drops the others' and the markers; and the document itself names only faces that
// exist, and gives each face the instructions of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "Calc.h"
#include "HelpFaces.h"
#include "HelpFiles.h"
#include "HelpText.h"

namespace quorvel {
namespace {

constexpr std::string_view kMarked =
    "# Contents\n"
    "<!-- face: window -->\n"
    "window only\n"
    "<!-- face: web, terminal -->\n"
    "web and terminal\n"
    "  <!-- face: all -->  \r\n"
    "everyone\n"
    "<!-- face: web -->\n"
    "web to the end";

struct FaceCase {
  const char* Name;
  std::string_view Face;
  std::string_view Reading;
};

class HelpForFaceTest : public testing::TestWithParam<FaceCase> {};

TEST_P(HelpForFaceTest, KeepsItsOwnPartsAndTheCommonOnes) {
  EXPECT_EQ(HelpForFace(kMarked, GetParam().Face), GetParam().Reading);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, HelpForFaceTest,
    testing::Values(FaceCase{"Window", kWindowFace, "# Contents\nwindow only\neveryone\n"},
                    FaceCase{"Terminal", kTerminalFace, "# Contents\nweb and terminal\neveryone\n"},
                    FaceCase{"Web", kWebFace,
                             "# Contents\nweb and terminal\neveryone\nweb to the end"},
                    FaceCase{"UnknownFaceSeesTheCommonParts", "phone", "# Contents\neveryone\n"}),
    [](const testing::TestParamInfo<FaceCase>& param) { return param.param.Name; });

TEST(HelpForFace, TextWithoutMarkersIsEveryFacesAsItIs) {
  constexpr std::string_view kPlain = "# Contents\n<!-- a comment -->\n<!-- face:web\n";
  EXPECT_EQ(HelpForFace(kPlain, kWebFace), kPlain);
  EXPECT_EQ(HelpForFace("", kWebFace), "");
}

TEST(HelpDocumentFaces, MarkersNameOnlyFacesThatExist) {
  std::string_view text = term::HelpText();
  int markers = 0;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size() - 1);
    if (const auto faces = MarkedFaces(text.substr(0, end + 1))) {
      ++markers;
      std::string_view names = *faces;
      while (!names.empty()) {
        const std::size_t comma = std::min(names.find(','), names.size());
        std::string_view name = names.substr(0, comma);
        while (name.starts_with(' ')) name.remove_prefix(1);
        while (name.ends_with(' ')) name.remove_suffix(1);
        EXPECT_NE(std::find(kFaceNames.begin(), kFaceNames.end(), name), kFaceNames.end())
            << "no face is named '" << name << "'";
        names.remove_prefix(std::min(comma + 1, names.size()));
      }
    }
    text.remove_prefix(end + 1);
  }
  EXPECT_GT(markers, 0);
}

// What each face's reading must and must not tell: its own instructions, never another face's
// (the web page's reader must not be told Ctrl+W or Ctrl+Q, which close the browser).
struct Instructions {
  std::string_view Face;
  std::string_view Has;
  std::string_view HasNot;
};

TEST(HelpDocumentFaces, EachFaceGetsItsOwnInstructions) {
  const Instructions rows[] = {
      {kWindowFace, "## Using the window", "## Using the web page"},
      {kWebFace, "## Using the web page", "## Using the window"},
      {kWebFace, "Cancel button", "Ctrl+W"},
      {kWebFace, "Esc", "Ctrl+Q"},
      {kTerminalFace, "## The terminal calculator", "## Using the window"},
      {kTerminalFace, "## The terminal calculator", "## Using the web page"},
  };
  for (const Instructions& row : rows) {
    const std::string reading = HelpForFace(term::HelpText(), row.Face);
    EXPECT_NE(reading.find(row.Has), std::string::npos) << row.Face << " lacks " << row.Has;
    EXPECT_EQ(reading.find(row.HasNot), std::string::npos) << row.Face << " has " << row.HasNot;
    EXPECT_EQ(reading.find("<!-- face:"), std::string::npos) << row.Face << " shows a marker";
  }
  EXPECT_EQ(term::HelpDocument(kHelpFile), HelpForFace(term::HelpText(), kTerminalFace));
}

}  // namespace
}  // namespace quorvel
