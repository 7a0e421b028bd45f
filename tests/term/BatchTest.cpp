// SPDX-License-Identifier: MIT
// The batch command's contract: one line per Enter, CR LF as one Enter, the exit status, the
// trace format, and that any bytes are just keys.
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Batch.h"
#include "ExitStatus.h"
#include "Press.h"

namespace quorvel::term {
namespace {

// Feeds keystrokes to the batch command and compares its text, trace and exit status. RunOn goes
// through RunBatch and real file descriptors, so it covers reading, the Enter added at the end of
// input, and the status. TraceText drives Batch in memory and adds no Enter, so its lines match
// the given keys. ReferenceTrace rebuilds the trace with the JSON library from the same key feed,
// and the last tests compare the two on real calculations and on random bytes.
struct Ran {
  int Status;
  std::string Text;
};

// Runs the batch command on `input` (or on `answers`) through files, as the program does.
Ran RunOn(const std::string& input, bool trace = false,
          std::vector<std::string_view> answers = {}) {
  std::FILE* in = std::tmpfile();
  std::FILE* out = std::tmpfile();
  std::fwrite(input.data(), 1, input.size(), in);
  // Rewinding also flushes what fwrite buffered. RunBatch reads the descriptor and not the FILE,
  // so without this it would miss those bytes or start at the end.
  std::rewind(in);
  Ran run{RunBatch(answers, trace, fileno(in), fileno(out)), ""};
  // The command's writes moved the offset that this FILE shares with the descriptor, so reading
  // must start again from the front.
  std::rewind(out);
  char buf[4096];
  std::size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, out)) > 0) run.Text.append(buf, n);
  std::fclose(in);
  std::fclose(out);
  return run;
}

std::string OutputOf(const std::string& input, std::vector<std::string_view> answers = {}) {
  const Ran run = RunOn(input, false, std::move(answers));
  // For input that is meant to succeed: a wrong status fails the test even when the text is right.
  EXPECT_EQ(run.Status, kExitOk);
  return run.Text;
}

// The trace in memory, without files.
std::string TraceText(std::string_view input) {
  std::string text;
  Output out([&text](std::string_view bytes) {
    text.append(bytes);
    return true;
  });
  Batch batch(out, true);
  batch.Type(input);
  // Output holds bytes back until it is flushed, so the text may be incomplete before this.
  out.Flush();
  return text;
}

std::vector<nlohmann::json> TraceOf(const std::string& input) {
  std::vector<nlohmann::json> lines;
  std::istringstream text(TraceText(input));
  // Each line must be a complete JSON value by itself; parse throws on anything else, which fails
  // the test.
  for (std::string line; std::getline(text, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(Batch, EnterKinds) {
  EXPECT_EQ(OutputOf("V\n"), " WT DESIRED ?\n");
  EXPECT_EQ(OutputOf("V\r"), " WT DESIRED ?\n");
  EXPECT_EQ(OutputOf("V\r\n5G\r\n"), " WT DESIRED ?\n CONC DESIRED ?\n");  // CR LF is one Enter
  // Only CR before LF makes a pair. LF before CR is two Enters, and the second, with nothing
  // typed, asks the same question again.
  EXPECT_EQ(OutputOf("V\n\r5G\n"), " WT DESIRED ?\n WT DESIRED ?\n CONC DESIRED ?\n");
}

TEST(Batch, AnswersEachFollowedByEnter) {
  // Answers given as arguments replace the input, which is not read as keys at all.
  EXPECT_EQ(OutputOf("ignored\n", {"V", "5G"}), " WT DESIRED ?\n CONC DESIRED ?\n");
}

TEST(Batch, NoInputNoOutput) {
  EXPECT_EQ(OutputOf(""), "");
}

// The last line of a file that an editor wrote without a final newline is an answer too; a
// last line that has its line end gets no second Enter.
TEST(Batch, LastLineWithoutNewlineIsAnswered) {
  EXPECT_EQ(OutputOf("V\n5G"), " WT DESIRED ?\n CONC DESIRED ?\n");
  EXPECT_EQ(OutputOf("V"), " WT DESIRED ?\n");
  EXPECT_EQ(OutputOf("V\r"), " WT DESIRED ?\n");
  EXPECT_EQ(OutputOf("V\r\n"), " WT DESIRED ?\n");
  const std::string traced = RunOn("V", true).Text;
  // The trace's second line is the Enter that was added. Its first 11 characters are the opening
  // brace and the whole key member, with CR in its escaped form.
  EXPECT_EQ(traced.substr(traced.find('\n') + 1, 11), "{\"key\":\"\\r\"");
}

// An arithmetic error prints its line, the run goes on, and the exit status tells of it.
TEST(Batch, ExitStatus) {
  // An error decides the status for good: in the recovered case Esc starts afresh and the next
  // calculation goes well, yet the status still tells of the error.
  struct Case {
    const char* Name;
    std::string Input;
    bool Trace;
    int Status;
  } const cases[] = {
      {"plain", "V\n5G\n", false, kExitOk},
      {"error", "W\n1L\n100%\nN\nY\n", false, kExitArithmetic},
      {"error then recovered", "W\n1L\n100%\nN\nY\n\x1bV\n5G\n", false, kExitArithmetic},
      {"error traced", "W\n1L\n100%\nN\nY\n", true, kExitArithmetic},
      {"error in a last line without its newline", "W\n1L\n100%\nN\nY", false, kExitArithmetic},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RunOn(c.Input, c.Trace).Status, c.Status) << c.Name;
  }
  EXPECT_EQ(RunOn("W\n1L\n100%\nN\nY\n\x1bV\n").Text,
            " VOL DESIRED ?\n CONC DESIRED ?\n V=SOLUTION Y/N\n V=SOLVENT Y/N\n"
            "error: Floating point division by zero.\n WT DESIRED ?\n");
  EXPECT_EQ(RunOn("", false, {"W", "1L", "100%", "N", "Y"}).Status, kExitArithmetic);
}

TEST(Batch, UnwritableOutputIsAnIoError) {
  std::FILE* in = std::tmpfile();
  // The descriptor is valid but open only for reading, so it is the write that fails and not the
  // opening.
  std::FILE* readOnly = std::fopen("/dev/null", "r");
  ASSERT_NE(readOnly, nullptr);
  std::fputs("V\n", in);
  std::rewind(in);
  EXPECT_EQ(RunBatch({}, false, fileno(in), fileno(readOnly)), kExitIoError);
  std::fclose(in);
  std::fclose(readOnly);
}

TEST(Trace, OneObjectPerKeyWithEveryField) {
  const auto lines = TraceOf("V\n5G\n");
  ASSERT_EQ(lines.size(), 5U);
  EXPECT_EQ(lines[0]["key"], "V");
  // The input had LF here; the trace names either kind of line end as CR.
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
  // The four are key, display, error and help. With every field already found by name, the equal
  // size shows that there is nothing else in the object.
  EXPECT_EQ(lines[4].size(), 4 + fields);
}

TEST(Trace, DoublesReadBackExactly) {
  const std::string keys = "V\n5G\n0.1M\n58.44\n";
  TCalcDlg calc;
  // The same keys go straight to a calculator, whose values are then compared for exact equality:
  // the trace must write enough digits for each double to read back unchanged.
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
  // The error does not replace the display, which still shows the answer that led to it.
  EXPECT_EQ(lines.back()["display"], " Y");
  lines = TraceOf("?\n");
  EXPECT_EQ(lines.back()["help"], true);
  EXPECT_EQ(lines.front()["help"], false);
}

TEST(Trace, Latin1KeysBecomeUtf8AndNulEmpty) {
  // The length is given because the second byte is NUL, which would otherwise end the string after
  // one key.
  const auto lines = TraceOf(std::string("\xe9\0", 2));
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[0]["key"], "\xc3\xa9");
  EXPECT_EQ(lines[1]["key"], "");
  EXPECT_EQ(lines[1]["display"], " FIND V,W,DIL,CNC");
}

// The trace as the JSON library writes the same object: the written trace must keep these bytes.
std::string ReferenceTrace(std::string_view input) {
  using Json = nlohmann::ordered_json;
  const auto charText = [](char c) {
    const auto code = static_cast<unsigned char>(c);
    if (code == 0) return std::string();
    if (code < 0x80) return std::string(1, c);
    // Latin-1 codes from 0x80 up take two bytes in UTF-8. For 0xE9 the upper bits give 0xC0 | 3 =
    // 0xC3 and the lower six 0x80 | 0x29 = 0xA9.
    return std::string{static_cast<char>(0xC0 | (code >> 6)),
                       static_cast<char>(0x80 | (code & 0x3F))};
  };
  std::string text;
  TCalcDlg calc;
  KeyFeed feed(calc, [&](const TCalcDlg& c, const KeyOutcome& o) {
    // ordered_json writes members in the order they were set, where the plain json type sorts them
    // by name. These assignments must therefore follow the order of the trace.
    Json j;
    j["key"] = charText(o.Key);
    j["display"] = std::string(c.Edit1.View());
    j["error"] = o.Fault ? Json(std::string(ErrorText(*o.Fault))) : Json(nullptr);
    j["help"] = o.Help;
    ForEachField(c, [&](const char* name, const auto& value) {
      using Value = std::decay_t<decltype(value)>;
      // A char must be caught before the general case, because the library would store it as a
      // number.
      if constexpr (std::is_same_v<Value, char>) {
        j[name] = charText(value);
      } else if constexpr (std::is_same_v<Value, std::string_view>) {
        j[name] = std::string(value);
      } else {
        j[name] = value;
      }
    });
    text += j.dump() + "\n";
  });
  feed.Type(input);
  return text;
}

TEST(Trace, SameBytesAsTheJsonLibrary) {
  // The seed is fixed and the standard defines this generator's sequence, so a failure can be
  // repeated with the same bytes.
  std::mt19937 rng(11);
  std::string noise;
  for (int i = 0; i < 20000; ++i) noise.push_back(static_cast<char>(rng() & 0xFF));
  // Calculations with results of every size, errors, help, Esc and control characters.
  const std::string_view calculations[] = {
      "V\n5G\n0.1M\n58.44\n\nD\nY\n1L\n100I\n1M\n1\n58.44\n35.45\n1\n\n",
      "W\n0.9L\n10%\nN\nY\n\nW\n1L\n100%\nN\nY\n\x1b",
      "C\n1E20G\n1UL\nM\n0.000001\n\nH\nD\n123456789012345G\n1ML\n\n",
      "V\n0,000012345UG\n7M\n1234.5678\n\n?\n\t\"\\\x7f\x01\x1f",
      "D\nN\nY\n3OZ\n12.5%\n1GAL\n1.05\n1.01\n\n",
  };
  for (std::string_view input : calculations) {
    EXPECT_EQ(TraceText(input), ReferenceTrace(input)) << input;
  }
  // Random bytes reach the control characters, quotes and high codes whose escaping the
  // calculations touch only in part.
  EXPECT_EQ(TraceText(noise), ReferenceTrace(noise));
}

TEST(Batch, BinaryNoiseIsJustKeys) {
  std::mt19937 rng(7);
  std::string noise;
  for (int i = 0; i < 200000; ++i) noise.push_back(static_cast<char>(rng() & 0xFF));
  const Ran run = RunOn(noise);
  EXPECT_FALSE(run.Text.empty());
  std::size_t crLfPairs = 0;  // a CR directly followed by LF is one key
  // Counts within the same 5000 bytes that are traced below. In CR CR LF only the last two make a
  // pair, so three bytes give two keys.
  for (std::size_t i = 1; i < 5000; ++i) crLfPairs += noise[i - 1] == '\r' && noise[i] == '\n';
  EXPECT_EQ(TraceOf(noise.substr(0, 5000)).size(), 5000U - crLfPairs);
}

}  // namespace
}  // namespace quorvel::term
