// SPDX-License-Identifier: MIT
// The terminal lays the help out with a renderer of its own that knows a subset of Markdown.
// Here a full Markdown parser (md4c, in the dialect the window's help browser reads) reads
// res/help.md: the document must use nothing outside that subset, and the terminal must show
// the words the parser finds, in the same order, no more and no fewer. Whoever adds to the help
// something the terminal cannot show learns it here.
#include <gtest/gtest.h>
#include <md4c.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "HelpFaces.h"
#include "HelpRender.h"
#include "HelpText.h"

namespace quorvel::term {
namespace {

struct Reading {
  std::set<std::string> Unknown;   ///< what the renderer does not know, by name
  std::string Text;                ///< the words, blank-separated, with the items' markers
  std::vector<std::string> Lists;  ///< per open list: its bullet, or the next item's number
};

Reading& Of(void* userdata) {
  return *static_cast<Reading*>(userdata);
}

void Separate(Reading& reading) {
  reading.Text += ' ';
}

int EnterBlock(MD_BLOCKTYPE type, void* detail, void* userdata) {
  Reading& reading = Of(userdata);
  Separate(reading);
  switch (type) {
    case MD_BLOCK_LI: {
      std::string& marker = reading.Lists.back();
      reading.Text += marker + ' ';
      if (marker.ends_with('.')) marker = std::to_string(std::stoi(marker) + 1) + '.';
      break;
    }
    case MD_BLOCK_DOC:
    case MD_BLOCK_H:
    case MD_BLOCK_P:
    case MD_BLOCK_TABLE:
    case MD_BLOCK_THEAD:
    case MD_BLOCK_TBODY:
    case MD_BLOCK_TR:
    case MD_BLOCK_TH:
    case MD_BLOCK_TD: break;
    case MD_BLOCK_UL: {
      const char mark = static_cast<MD_BLOCK_UL_DETAIL*>(detail)->mark;
      if (mark == '+') reading.Unknown.insert("a list with + bullets");
      if (!reading.Lists.empty()) reading.Unknown.insert("a nested list");
      reading.Lists.emplace_back(1, mark);
      break;
    }
    case MD_BLOCK_OL: {
      const auto* list = static_cast<MD_BLOCK_OL_DETAIL*>(detail);
      if (list->mark_delimiter != '.') reading.Unknown.insert("a numbered list with 1) numbers");
      if (!reading.Lists.empty()) reading.Unknown.insert("a nested list");
      reading.Lists.push_back(std::to_string(list->start) + '.');
      break;
    }
    case MD_BLOCK_CODE:
      if (static_cast<MD_BLOCK_CODE_DETAIL*>(detail)->fence_char != '`') {
        reading.Unknown.insert("a code block not fenced with ```");
      }
      break;
    case MD_BLOCK_QUOTE: reading.Unknown.insert("a block quote"); break;
    case MD_BLOCK_HR: reading.Unknown.insert("a horizontal rule"); break;
    case MD_BLOCK_HTML: reading.Unknown.insert("an HTML block"); break;
  }
  return 0;
}

int LeaveBlock(MD_BLOCKTYPE type, void*, void* userdata) {
  Reading& reading = Of(userdata);
  if (type == MD_BLOCK_UL || type == MD_BLOCK_OL) reading.Lists.pop_back();
  Separate(reading);
  return 0;
}

int EnterSpan(MD_SPANTYPE type, void*, void* userdata) {
  switch (type) {
    case MD_SPAN_CODE:
    case MD_SPAN_STRONG: break;
    case MD_SPAN_EM: Of(userdata).Unknown.insert("emphasis"); break;
    case MD_SPAN_A: Of(userdata).Unknown.insert("a link"); break;
    case MD_SPAN_IMG: Of(userdata).Unknown.insert("an image"); break;
    default: Of(userdata).Unknown.insert("a span of kind " + std::to_string(type)); break;
  }
  return 0;
}

int LeaveSpan(MD_SPANTYPE, void*, void*) {
  return 0;
}

int Text(MD_TEXTTYPE type, const MD_CHAR* text, MD_SIZE size, void* userdata) {
  Reading& reading = Of(userdata);
  switch (type) {
    case MD_TEXT_NORMAL:
    case MD_TEXT_CODE: reading.Text.append(text, size); break;
    case MD_TEXT_BR:
    case MD_TEXT_SOFTBR: Separate(reading); break;
    case MD_TEXT_ENTITY: reading.Unknown.insert("an entity " + std::string(text, size)); break;
    default: reading.Unknown.insert("text of kind " + std::to_string(type)); break;
  }
  return 0;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

Reading ReadMarkdown(std::string_view markdown) {
  Reading reading;
  MD_PARSER parser{};
  parser.flags = MD_DIALECT_GITHUB;
  parser.enter_block = EnterBlock;
  parser.leave_block = LeaveBlock;
  parser.enter_span = EnterSpan;
  parser.leave_span = LeaveSpan;
  parser.text = Text;
  EXPECT_EQ(md_parse(markdown.data(), static_cast<MD_SIZE>(markdown.size()), &parser, &reading), 0);
  return reading;
}

// Wide enough that every table is aligned: then the lines hold exactly the document's words.
std::string Rendered(std::string_view markdown) {
  std::string text;
  for (const HelpLine& line : RenderHelp(markdown, 10000)) text += line.Text + '\n';
  return text;
}

void ExpectSameWords(const std::vector<std::string>& parsed,
                     const std::vector<std::string>& shown) {
  std::size_t i = 0;
  while (i < parsed.size() && i < shown.size() && parsed[i] == shown[i]) ++i;
  if (i == parsed.size() && i == shown.size()) return;
  std::string context;
  for (std::size_t j = i < 5 ? 0 : i - 5; j < i; ++j) context += parsed[j] + ' ';
  ADD_FAILURE() << "after \"" << context << "\" the document has \""
                << (i < parsed.size() ? parsed[i] : "(end)") << "\" but the terminal shows \""
                << (i < shown.size() ? shown[i] : "(end)") << "\"";
}

// Each face's reading of the document, as each face shows its own parts of it.
TEST(HelpMarkdown, UsesOnlyWhatTheTerminalShows) {
  for (const std::string_view face : {kWindowFace, kTerminalFace, kWebFace}) {
    SCOPED_TRACE(face);
    const std::string document = HelpForFace(HelpText(), face);
    const Reading reading = ReadMarkdown(document);
    EXPECT_TRUE(reading.Unknown.empty()) << "the terminal cannot show: " << [&] {
      std::string names;
      for (const std::string& name : reading.Unknown) names += "\n  " + name;
      return names;
    }();
    ExpectSameWords(Words(reading.Text), Words(Rendered(document)));
  }
}

// The check itself: constructs outside the subset are caught, by kind or by their words.
TEST(HelpMarkdown, CatchesWhatTheTerminalCannotShow) {
  struct Case {
    const char* Name;
    const char* Markdown;
    bool ByKind;
  } const cases[] = {
      {"link", "See [the help](https://example.org).\n", true},
      {"emphasis", "A *word*.\n", true},
      {"quote", "> quoted\n", true},
      {"nested list", "- a\n  - b\n", true},
      {"indented code", "text\n\n    code\n", true},
      {"entity", "a &amp; b\n", true},
      {"escaped character", "a \\* b\n", false},
      {"underlined heading", "Title\n=====\n", false},
      {"table without outer bars", "a | b\n---|---\n1 | 2\n", false},
      {"list numbered lazily", "1. a\n1. b\n", false},
  };
  for (const Case& c : cases) {
    const Reading reading = ReadMarkdown(c.Markdown);
    const bool wordsDiffer = Words(reading.Text) != Words(Rendered(c.Markdown));
    EXPECT_TRUE(c.ByKind ? !reading.Unknown.empty() : wordsDiffer) << c.Name;
  }
}

}  // namespace
}  // namespace quorvel::term
