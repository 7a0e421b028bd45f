// SPDX-License-Identifier: MIT
// The batch command's contract: one line per Enter, CR LF as one Enter, the trace format, and
// that any bytes are just keys.
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Batch.h"
#include "Press.h"

namespace quorvel::term {
namespace {

// Runs the batch command on `input` (or on `answers`) and returns what it wrote.
std::string RunOn(const std::string& input, bool trace = false,
                  std::vector<std::string_view> answers = {}) {
  std::FILE* in = std::tmpfile();
  std::FILE* out = std::tmpfile();
  std::fwrite(input.data(), 1, input.size(), in);
  std::rewind(in);
  EXPECT_EQ(RunBatch(answers, trace, in, out), 0);
  std::string text;
  std::rewind(out);
  char buf[4096];
  std::size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, out)) > 0) text.append(buf, n);
  std::fclose(in);
  std::fclose(out);
  return text;
}

std::vector<nlohmann::json> TraceOf(const std::string& input) {
  std::vector<nlohmann::json> lines;
  std::istringstream text(RunOn(input, true));
  for (std::string line; std::getline(text, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(Batch, EnterKinds) {
  EXPECT_EQ(RunOn("V\n"), " WT DESIRED ?\n");
  EXPECT_EQ(RunOn("V\r"), " WT DESIRED ?\n");
  EXPECT_EQ(RunOn("V\r\n5G\r\n"), " WT DESIRED ?\n CONC DESIRED ?\n");  // CR LF is one Enter
  EXPECT_EQ(RunOn("V\n\r5G\n"), " WT DESIRED ?\n WT DESIRED ?\n CONC DESIRED ?\n");
}

TEST(Batch, AnswersEachFollowedByEnter) {
  EXPECT_EQ(RunOn("ignored\n", false, {"V", "5G"}), " WT DESIRED ?\n CONC DESIRED ?\n");
}

TEST(Batch, ErrorLine) {
  EXPECT_EQ(RunOn("W\n1L\n100%\nN\nY\n"),
            " VOL DESIRED ?\n CONC DESIRED ?\n V=SOLUTION Y/N\n V=SOLVENT Y/N\n"
            "error: Floating point division by zero.\n");
}

TEST(Batch, NoInputNoOutput) {
  EXPECT_EQ(RunOn(""), "");
}

TEST(Trace, OneObjectPerKeyWithEveryField) {
  const auto lines = TraceOf("V\n5G\n");
  ASSERT_EQ(lines.size(), 5U);
  EXPECT_EQ(lines[0]["key"], "V");
  EXPECT_EQ(lines[1]["key"], "\r");
  EXPECT_EQ(lines[1]["display"], " WT DESIRED ?");
  EXPECT_EQ(lines[1]["Mode"], 1);
  EXPECT_EQ(lines[1]["Step"], 1);
  EXPECT_EQ(lines[1]["ConcUnit"], "");
  EXPECT_EQ(lines[1]["Sign"], " ");
  EXPECT_EQ(lines[4]["Weight"], 5.0);
  EXPECT_EQ(lines[4]["Letters"], "CONC DESIRED ?");
  EXPECT_TRUE(lines[4]["error"].is_null());
  EXPECT_EQ(lines[4]["help"], false);
  std::size_t fields = 0;
  ForEachField(TCalcDlg(), [&](const char* name, const auto&) {
    EXPECT_TRUE(lines[4].contains(name)) << name;
    ++fields;
  });
  EXPECT_EQ(lines[4].size(), 4 + fields);
}

TEST(Trace, DoublesReadBackExactly) {
  const std::string keys = "V\n5G\n0.1M\n58.44\n";
  TCalcDlg calc;
  for (char c : keys) Press(calc, c);
  const auto last = TraceOf(keys).back();
  EXPECT_EQ(last["Volume"].get<double>(), calc.Volume);
  EXPECT_EQ(last["Weight"].get<double>(), calc.Weight);
  EXPECT_EQ(last["FormulaWt"].get<double>(), calc.FormulaWt);
  EXPECT_EQ(last["Conc"].get<double>(), calc.Conc);
}

TEST(Trace, ErrorAndHelp) {
  auto lines = TraceOf("W\n1L\n100%\nN\nY\n");
  EXPECT_EQ(lines.back()["error"], "Floating point division by zero.");
  EXPECT_EQ(lines.back()["display"], " Y");
  lines = TraceOf("?\n");
  EXPECT_EQ(lines.back()["help"], true);
  EXPECT_EQ(lines.front()["help"], false);
}

TEST(Trace, Latin1KeysBecomeUtf8AndNulEmpty) {
  const auto lines = TraceOf(std::string("\xe9\0", 2));
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[0]["key"], "\xc3\xa9");
  EXPECT_EQ(lines[1]["key"], "");
  EXPECT_EQ(lines[1]["display"], " FIND V,W,DIL,CNC");
}

TEST(Batch, BinaryNoiseIsJustKeys) {
  std::mt19937 rng(7);
  std::string noise;
  for (int i = 0; i < 200000; ++i) noise.push_back(static_cast<char>(rng() & 0xFF));
  const std::string out = RunOn(noise);
  EXPECT_FALSE(out.empty());
  std::size_t crLfPairs = 0;  // a CR directly followed by LF is one key
  for (std::size_t i = 1; i < 5000; ++i) crLfPairs += noise[i - 1] == '\r' && noise[i] == '\n';
  EXPECT_EQ(TraceOf(noise.substr(0, 5000)).size(), 5000U - crLfPairs);
}

}  // namespace
}  // namespace quorvel::term
