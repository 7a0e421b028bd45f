// SPDX-License-Identifier: MIT
#include <curses.h>
#include <gtest/gtest.h>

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
    {KEY_ENTER, KeyAction::Type, '\r'},
    {'\n', KeyAction::Type, '\r'},
    {'\r', KeyAction::Type, '\r'},
    {KEY_BACKSPACE, KeyAction::Type, '\b'},
    {127, KeyAction::Type, '\b'},
    {8, KeyAction::Type, '\b'},
    {'v', KeyAction::Type, 'v'},
    {'%', KeyAction::Type, '%'},
    {'<', KeyAction::Type, '<'},
    {0, KeyAction::Type, '\0'},
    {0xe9, KeyAction::Type, '\xe9'},
    {3, KeyAction::Quit, '\0'},
    {4, KeyAction::Quit, '\0'},
    {KEY_F(10), KeyAction::Quit, '\0'},
    {KEY_RESIZE, KeyAction::Redraw, '\0'},
    {12, KeyAction::Redraw, '\0'},
    {KEY_MOUSE, KeyAction::Mouse, '\0'},
    {27, KeyAction::Escape, '\0'},
    {KEY_F(1), KeyAction::Help, '\0'},
    {KEY_F(2), KeyAction::Formula, '\0'},
    {KEY_F(3), KeyAction::Ignore, '\0'},
    {KEY_UP, KeyAction::Ignore, '\0'},
    {KEY_DC, KeyAction::Ignore, '\0'},
    {256, KeyAction::Ignore, '\0'},
    {ERR, KeyAction::Ignore, '\0'},
};

TEST(TranslateKey, MapsEveryCodeToItsAction) {
  for (const Case& c : kCases) {
    const KeyEvent event = TranslateKey(c.Code);
    // EXPECT lets the loop go on after a mismatch, so the code is printed to tell which row
    // failed.
    EXPECT_EQ(event.Action, c.Action) << "code " << c.Code;
    EXPECT_EQ(event.Key, c.Key) << "code " << c.Code;
  }
}

}  // namespace
}  // namespace quorvel::term
