// SPDX-License-Identifier: MIT
// The record's JSON: canonical (sorted members, no blanks, minimal escapes, valid UTF-8), read
// back to the same record, and any text that is no record refused without harm.
#include <gtest/gtest.h>

#include <string>

#include "Json.h"
#include "RecordJson.h"
#include "RecordTyping.h"
#include "Typing.h"

namespace quorvel::tape::testing {
namespace {

// Checks the record's JSON in both directions. CanonicalJson is compared character by character,
// since the hash depends on the exact text, and AppendJsonString is run over strings that need
// escapes or hold broken UTF-8. ParseRecord must then give back an equal record, accept blanks,
// escapes and members it does not know, and return nothing for malformed text.
TEST(CanonicalJson, SortedMembersNoBlanks) {
  Record record = SampleRecord(1);
  record.Seq = 12;
  record.Prev = std::string(kNoPrev);
  record.Hash = "ab";
  EXPECT_EQ(
      CanonicalJson(record, WithHash::Yes),
      R"({"answers":[{"prompt":"WT DESIRED ?","typed":"5G","unit":"g","value":"5"}],)"
      R"("command":"V","error":"","face":"batch","hash":"ab","note":"","operator":"AB",)"
      R"("prev":"0000000000000000000000000000000000000000000000000000000000000000",)"
      R"("program":"quorvel-term","result":{"display":" 855.5783709788ML","unit":"mL",)"
      R"("value":"855.5783709787817"},"seq":12,"status":"ok","supersedes":null,)"
      R"("time":"2024-05-01T14:03:22+02:00","utc":"2024-05-01T12:03:22Z","version":"1.0.0.1"})");
  // Without the hash, the text that is hashed.
  EXPECT_EQ(CanonicalJson(record, WithHash::No).find("\"hash\""), std::string::npos);
}

struct TextCase {
  const char* Name;
  // A std::string rather than a C string, so that the text can hold a NUL: the Nul row passes its
  // length of 3.
  std::string Text;
  std::string Json;
};

class JsonStringTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(JsonStringTest, EscapedOnlyWhereNeeded) {
  std::string out;
  AppendJsonString(out, GetParam().Text);
  EXPECT_EQ(out, GetParam().Json);
}

INSTANTIATE_TEST_SUITE_P(
    Strings, JsonStringTest,
    ::testing::Values(
        TextCase{"Plain", "lot 7/B", R"("lot 7/B")"},
        TextCase{"QuoteAndBackslash", R"(a"b\c)", R"("a\"b\\c")"},
        TextCase{"ControlCharacters", std::string("\b\f\n\r\t\x01\x1f", 7),
                 R"("\b\f\n\r\t\u0001\u001f")"},
        TextCase{"Nul", std::string("a\0b", 3), R"("a\u0000b")"},
        TextCase{"Utf8AsItIs", "\xC2\xB5L \xF0\x9F\xA7\xAA", "\"\xC2\xB5L \xF0\x9F\xA7\xAA\""},
        TextCase{"LoneLatin1Byte", "5\xB5L", "\"5\xEF\xBF\xBDL\""},
        TextCase{"Overlong", "\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        TextCase{"Surrogate", "\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        TextCase{"CutSequence", "ab\xE2\x82", "\"ab\xEF\xBF\xBD\xEF\xBF\xBD\""}),
    quorvel::testing::RowName());

TEST(ParseRecord, ReadsBackWhatWasWritten) {
  Record record = SampleRecord();
  record.Seq = 3;
  // Mixes what must be escaped (quotes, backslash, line break, tab, control character) with
  // two-byte and four-byte UTF-8 that must pass unchanged.
  record.Note = "lot \"7\"\\B\nline two\t\x01 \xC2\xB5g \xF0\x9F\xA7\xAA";
  record.Supersedes = 2;
  // "p" and "h" are no real hashes: parsing takes them as text and leaves the chain unchecked.
  record.Prev = "p";
  record.Hash = "h";
  EXPECT_EQ(ParseRecord(CanonicalJson(record, WithHash::Yes)), record);
}

TEST(ParseRecord, TakesBlanksEscapesAndUnknownMembers) {
  const std::optional<Record> record = ParseRecord(
      " { \"seq\" : 5 , \"note\" : \"\\u00b5\\ud83e\\uddea\\/\", \"later\" : [1, {\"a\": null}, "
      "true, -2.5e3], \"answers\" : [ ] , \"supersedes\" : 4 } ");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->Seq, 5);
  EXPECT_EQ(record->Note, "\xC2\xB5\xF0\x9F\xA7\xAA/");
  EXPECT_EQ(record->Supersedes, 4);
  EXPECT_TRUE(record->Answers.empty());
}

class RefusedJsonTest : public ::testing::TestWithParam<std::string> {};

TEST_P(RefusedJsonTest, IsNoRecord) {
  EXPECT_FALSE(ParseRecord(GetParam()));
}

// Numbers that do not fit must be refused, not wrapped: 18446744073709551617 is 2^64 + 1 and would
// turn into 1 in 64 bits. The 100000 nested brackets are well-formed JSON, but a reader that
// recursed once per level could exhaust the stack. Half a surrogate pair and a raw tab inside a
// string are refused as well.
INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedJsonTest,
    ::testing::Values("", "{", "[]", "null", R"({"seq":"1"})", R"({"seq":1,})", R"({"seq":1} x)",
                      R"({"note":"a\x"})", R"({"note":"\ud800"})", R"({"note":"\udc00x"})",
                      R"({"note":"tab	in"})", R"({"answers":[{"prompt":1}]})",
                      R"({"answers":[}]})", R"({"seq":99999999999999999999999})",
                      R"({"seq":18446744073709551617})", R"({"seq":-9223372036854775808})",
                      R"({"x":)" + std::string(100000, '[') + std::string(100000, ']') + "}",
                      R"({"supersedes":nul})"));

}  // namespace
}  // namespace quorvel::tape::testing
