// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Face.h"
#include "FaceLayout.h"
#include "HelpView.h"
#include "TapeView.h"

namespace quorvel::term {
namespace {

// Holds the table of face keys and the hint lines to rules of geometry and wording. The tests walk
// FaceKeys for what each key declares and ask KeyAt what lies under a cell, so the drawn layout
// and the mouse's view of it must agree. KeyOf then ties each key to the character the calculator
// receives. The last test measures the hint texts against the widths they are asked for.
TEST(FaceLayout, HasEveryKeyOfTheWindowOnceAndInsideTheFace) {
  const std::string captions = "QWERTYUIOPASDFGHJKL?ZXCVBNM%7894561230.";
  std::set<std::string_view> seen;
  for (const FaceKey& key : FaceKeys()) {
    EXPECT_TRUE(seen.insert(key.Caption).second) << key.Caption;
    EXPECT_GT(key.Column, 0) << key.Caption;
    EXPECT_LT(key.Column + key.Width, kFaceWidth) << key.Caption;
    EXPECT_GT(key.Row, kTitleRow) << key.Caption;
    EXPECT_LT(key.Row, kFaceHeight - 1) << key.Caption;
    // Two cells beyond the caption are the least a key may have: "Enter" needs a width of at least
    // 7.
    EXPECT_GE(key.Width, static_cast<int>(key.Caption.size()) + 2) << key.Caption;
  }
  // The 39 one-character captions above, plus "Enter" and "<-".
  EXPECT_EQ(seen.size(), 41u);
  for (char c : captions) EXPECT_TRUE(seen.contains(std::string_view(&c, 1))) << c;
  EXPECT_TRUE(seen.contains("Enter"));
  EXPECT_TRUE(seen.contains("<-"));
}

TEST(FaceLayout, KeysDoNotOverlapOrTouchTheDisplay) {
  for (const FaceKey& key : FaceKeys()) {
    for (int column = key.Column; column < key.Column + key.Width; ++column) {
      // Compares addresses, not captions: where two keys share a cell, KeyAt can return only one
      // of them, and the other fails here.
      EXPECT_EQ(KeyAt(key.Row, column), &key) << key.Caption << " at column " << column;
    }
    // A key clears the display either by starting right of its frame or by lying below the frame's
    // three rows.
    const bool besideDisplay = key.Column > kDisplayFrameColumn + kDisplayWidth + 1;
    EXPECT_TRUE(besideDisplay || key.Row > kDisplayFrameRow + 2) << key.Caption;
  }
}

TEST(FaceLayout, TypewriterOrderWithTheExtraKeysAfterLAndM) {
  struct Row {
    int Row;
    std::string_view Captions;
  };
  for (const Row& expected : {Row{7, "QWERTYUIOP"}, Row{9, "ASDFGHJKL?"}, Row{11, "ZXCVBNM%E"}}) {
    std::string found;
    for (int column = 0; column < kFaceWidth; ++column) {
      const FaceKey* key = KeyAt(expected.Row, column);
      // Counts a key once, at its left edge, and leaves out the keys that start further right than
      // the display is wide. "Enter" adds its first letter, hence the E ending the third row.
      if (key != nullptr && key->Column == column && key->Column < kDisplayWidth) {
        found += key->Caption.front();
      }
    }
    EXPECT_EQ(found, expected.Captions);
  }
}

TEST(FaceLayout, KeyOfGivesWhatTheCalculatorTakes) {
  for (const FaceKey& key : FaceKeys()) {
    const char expected = key.Caption == "Enter" ? '\r' : key.Caption.front();
    EXPECT_EQ(KeyOf(key), expected) << key.Caption;
  }
  EXPECT_EQ(KeyAt(0, 0), nullptr);
  EXPECT_EQ(KeyAt(kDisplayFrameRow + 1, kDisplayFrameColumn + 1), nullptr);
}

// The hints name Esc and F1 in every width down to 33 columns, and F2 down to 40, whole, never
// cut; under the tape, its keys down to 40.
TEST(Hints, FitTheWidthAndNameEscF1AndF2) {
  for (const int width : {kFaceWidth - 2 * kDisplayFrameColumn, 48, 40, 33}) {
    const std::string_view hint = FaceHint(width);
    EXPECT_LE(static_cast<int>(hint.size()), width) << width;
    EXPECT_NE(hint.find("Esc"), std::string_view::npos) << width;
    EXPECT_NE(hint.find("F1"), std::string_view::npos) << width;
    if (width >= 40) {
      EXPECT_NE(hint.find("F2"), std::string_view::npos) << width;
    }
    const std::string_view footer = HelpFooter(width);
    EXPECT_LE(static_cast<int>(footer.size()), width) << width;
    EXPECT_NE(footer.find("Esc"), std::string_view::npos) << width;
    const std::string_view tape = TapeFooter(width);
    EXPECT_LE(static_cast<int>(tape.size()), width) << width;
    EXPECT_NE(tape.find("Esc"), std::string_view::npos) << width;
    if (width >= 40) {
      // The blank before and the colon after make this match a key's label, not a letter within a
      // word.
      for (const char* key : {" c:", " n:", " r:"}) {
        EXPECT_NE(tape.find(key), std::string_view::npos) << width << ' ' << key;
      }
    }
  }
  EXPECT_NE(HelpFooter(40).find("scroll"), std::string_view::npos);
}

}  // namespace
}  // namespace quorvel::term
