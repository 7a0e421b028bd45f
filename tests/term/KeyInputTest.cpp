// SPDX-License-Identifier: MIT
#include <curses.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "CursesSession.h"
#include "KeyInput.h"

namespace quorvel::term {
namespace {

// Feeds curses key codes one by one to TranslateKey and compares both the action and the character
// it returns with a table row. A new code needs only a new row.
struct Case {
  int Code;
  KeyAction Action;
  // '\0' in every row whose action is not Type. Code 0 is typed as '\0' too, so the character
  // alone cannot tell whether a key was typed.
  char Key;
};

// Terminals differ in the codes they send for Enter and Backspace; each must reach the
// calculator as the one key it knows.
constexpr Case kCases[] = {
    {KEY_ENTER, KeyAction::Type, '\r'}, {'\n', KeyAction::Type, '\r'},
    {'\r', KeyAction::Type, '\r'},      {KEY_BACKSPACE, KeyAction::Type, '\b'},
    {127, KeyAction::Type, '\b'},       {8, KeyAction::Type, '\b'},
    {'v', KeyAction::Type, 'v'},        {'%', KeyAction::Type, '%'},
    {'<', KeyAction::Type, '<'},        {0, KeyAction::Type, '\0'},
    {0xe9, KeyAction::Type, '\xe9'},    {27, KeyAction::Type, '\x1b'},
    {KEY_A1, KeyAction::Type, '7'},  // the keypad's corners and centre, where terminfo names them
    {KEY_A3, KeyAction::Type, '9'},     {KEY_B2, KeyAction::Type, '5'},
    {KEY_C1, KeyAction::Type, '1'},     {KEY_C3, KeyAction::Type, '3'},
    {3, KeyAction::Quit, '\0'},         {4, KeyAction::Quit, '\0'},
    {KEY_F(10), KeyAction::Quit, '\0'}, {KEY_RESIZE, KeyAction::Redraw, '\0'},
    {12, KeyAction::Redraw, '\0'},      {KEY_MOUSE, KeyAction::Mouse, '\0'},
    {KEY_F(1), KeyAction::Help, '\0'},  {KEY_F(2), KeyAction::Formula, '\0'},
    {KEY_F(3), KeyAction::Tape, '\0'},  {KEY_F(4), KeyAction::Ignore, '\0'},
    {KEY_UP, KeyAction::Ignore, '\0'},  {KEY_DC, KeyAction::Ignore, '\0'},
    {256, KeyAction::Ignore, '\0'},     {ERR, KeyAction::Ignore, '\0'},
};

TEST(TranslateKey, MapsEveryCodeToItsAction) {
  for (const Case& c : kCases) {
    const KeyEvent event = TranslateKey(c.Code);
    EXPECT_EQ(event.Action, c.Action) << "code " << c.Code;
    EXPECT_EQ(event.Key, c.Key) << "code " << c.Code;
    EXPECT_EQ(event.Code, c.Code) << "code " << c.Code;
  }
}

// A curses session on a pseudo-terminal whose other side the test writes, as a terminal
// emulator (or ssh) hands over the bytes of keys, all in one write(2).
class OnTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TERM", "xterm", 1);
    int slave = -1;
    ASSERT_EQ(openpty(&Master, &slave, nullptr, nullptr, nullptr), 0);
    Out = fdopen(dup(slave), "w");
    In = fdopen(slave, "r");
    Session.emplace(Out, In);
    ASSERT_TRUE(Session->Ok());
  }

  void TearDown() override {
    Session.reset();
    std::fclose(Out);
    std::fclose(In);
    close(Master);
  }

  void Send(std::string_view bytes) const {
    ASSERT_EQ(write(Master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

  // The keys the calculator gets for `bytes`, written at once: typed characters, '!' for a
  // dropped sequence. A key of its own, written a moment later while they are read, ends them,
  // so that a lost key shows as a shorter answer rather than a wait.
  std::string KeysOf(std::string_view bytes) const {
    Send(bytes);
    std::thread later([this] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      Send(std::string_view(&kEnd, 1));
    });
    std::string keys;
    for (KeyEvent event = ReadKey(); event.Key != kEnd; event = ReadKey()) {
      keys.push_back(event.Action == KeyAction::Type ? event.Key : '!');
    }
    later.join();
    return keys;
  }

  static constexpr char kEnd = '~';
  int Master = -1;
  std::FILE* Out = nullptr;
  std::FILE* In = nullptr;
  std::optional<CursesSession> Session;
};

TEST_F(OnTerminal, EscapeSequencesAndTheKeysAfterThem) {
  const struct {
    std::string_view Name;
    std::string_view Bytes;
    std::string_view Keys;
  } cases[] = {
      {"Esc alone", "\x1b", "\x1b"},
      {"Esc and the next key together (Alt+V, fast typing, a paste)", "\x1bv", "\x1bv"},
      {"Esc twice", "\x1b\x1b", "\x1b\x1b"},
      {"Alt+O", "\x1bO", "\x1bO"},
      {"Alt+[", "\x1b[", "\x1b["},
      {"a sequence the terminal cannot name, then a digit", "\x1b[1;5C5", "!5"},
      {"the keypad's digits and point",
       "\x1bOp\x1bOq\x1bOr\x1bOs\x1bOt\x1bOu\x1bOv\x1bOw\x1bOx\x1bOy\x1bOn", "0123456789."},
      {"the keypad's Enter", "\x1bOM", "\r"},
      {"the keypad's operators and comma", "\x1bOj\x1bOk\x1bOl\x1bOm\x1bOo\x1bOX", "*+,-/="},
      {"keypad keys after Esc", "\x1b\x1bOq",
       "\x1b"
       "1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeysOf(c.Bytes), c.Keys) << c.Name;
  }
}

}  // namespace
}  // namespace quorvel::term
