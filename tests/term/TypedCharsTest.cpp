// SPDX-License-Identifier: MIT
// Characters typed into the formula prompt, from the terminal's bytes: UTF-8 where the bytes form
// it, each other byte an ISO 8859-1 character, so that no byte is lost or swallows the next.
#include <gtest/gtest.h>

#include <string>

#include "TypedChars.h"

namespace quorvel::term {
namespace {

struct Case {
  const char* Name;
  std::string Bytes;
  std::u32string Chars;
};

// Octal escapes, which end after three digits, where a digit or letter follows a byte.
const Case kCases[] = {
    {"ascii", "NaCl", U"NaCl"},
    {"middle dot in UTF-8", "CuSO4\302\2675H2O", U"CuSO4\u00B75H2O"},
    {"middle dot alone, as Latin-1 sends it", "CuSO4\2675H2O", U"CuSO4\u00B75H2O"},
    {"subscripts, three bytes each", "H\xE2\x82\x82O", U"H\u2082O"},
    {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
    {"Latin-1 letters that look like a lead byte", "\303a\351", U"\u00C3a\u00E9"},
    {"a sequence cut short", "\342\202O", U"\u00E2\u0082O"},
    {"overlong forms are bytes", "\xC0\xAF\xE0\x80\xAF", U"\u00C0\u00AF\u00E0\u0080\u00AF"},
    {"surrogates are bytes", "\xED\xA0\x80", U"\u00ED\u00A0\u0080"},
    {"beyond Unicode is bytes", "\xF4\x90\x80\x80", U"\u00F4\u0090\u0080\u0080"},
    {"the last byte alone", "Na\xC2", U"Na\u00C2"},
};

TEST(TypedChars, ReadsUtf8AndEveryOtherByteAsLatin1) {
  for (const Case& c : kCases) EXPECT_EQ(TypedChars(c.Bytes), c.Chars) << c.Name;
}

TEST(TypedChars, Utf8RoundTripsEveryLength) {
  for (const char32_t code : {U'A', U'\u00B7', U'\u2082', U'\U0001F600', U'\U0010FFFF'}) {
    std::string text;
    AppendUtf8(text, code);
    EXPECT_EQ(TypedChars(text), std::u32string(1, code)) << static_cast<unsigned>(code);
    EXPECT_EQ(text.size(), SequenceLength(static_cast<unsigned char>(text[0])));
  }
}

}  // namespace
}  // namespace quorvel::term
