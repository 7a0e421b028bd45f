// SPDX-License-Identifier: MIT
// The key handler: turns a caption into a key, edits the entry and composes the display line.
#include "Calc.h"

namespace quorvel {
namespace {

constexpr char kBackspace = '\b';
constexpr char kEnter = '\r';
constexpr char kEscape = '\x1b';
constexpr char kMicroSign = '\xb5';  // ISO 8859-1, and the last byte of the sign in UTF-8

char KeyOf(std::string_view caption) {
  if (caption == "Enter") return kEnter;
  if (caption.empty()) return '\0';
  char c = caption.front();
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  // Keyboards of comma locales type the decimal separator as a comma: it is the point key.
  if (c == ',') c = '.';
  // 5µL is five microlitres: the micro sign is the micro letter of the unit tables.
  if (c == kMicroSign) c = 'U';
  return c;
}

bool IsLetterKey(char c) {
  return (c >= 'A' && c <= 'Z') || c == '%' || c == '?';
}

}  // namespace

void TCalcDlg::SpeedButton1Click(std::string_view caption) {
  const char key = KeyOf(caption);
  if (key == kEscape) {
    ResetCalculator();  // abandons whatever is under way, as CLEAR does at the main prompt
  } else if (key == kBackspace || key == '<') {
    KeyBackspace();
  } else if (key == kEnter) {
    KeyEnter();  // may throw: then Edit1 is left as it was
  } else if (key >= '0' && key <= '9') {
    KeyDigit(key);
  } else if (key == '.') {
    KeyPoint();
  } else if (IsLetterKey(key)) {
    KeyLetter(key);
  }
  ComposeDisplay();
}

void TCalcDlg::ReplaceAnswer(std::string_view keys) {
  if (keys.empty()) return;
  EntryState = entry::kFresh;  // the next key begins the entry, as after a question
  Digits.Clear();
  Sign = ' ';
  for (const char key : keys) SpeedButton1Click(std::string_view(&key, 1));
}

void TCalcDlg::BeginNumber() {
  if (EntryState != entry::kFresh) return;
  EntryState = entry::kEditing;
  Digits.Assign("0");
  Sign = ' ';
  Letters.Clear();
}

void TCalcDlg::BeginLetters() {
  if (EntryState != entry::kFresh) return;
  EntryState = entry::kEditing;
  Letters.Clear();
}

void TCalcDlg::KeyDigit(char digit) {
  BeginNumber();
  if (Digits == "0") Digits.Clear();
  Digits.Append(digit);
}

void TCalcDlg::KeyPoint() {
  BeginNumber();
  if (!Digits.Contains('.')) Digits.Append('.');
}

void TCalcDlg::KeyLetter(char letter) {
  BeginLetters();
  Letters.Append(letter);
}

void TCalcDlg::KeyBackspace() {
  if (EntryState != entry::kEditing) return;
  if (!Letters.empty()) {
    Letters.PopBack();
  } else if (Digits.size() == 1) {
    Digits.Assign("0");
  } else {
    Digits.PopBack();  // an empty Digits stays empty
  }
}

void TCalcDlg::ComposeDisplay() {
  Edit1.Clear();
  Edit1.Append(Sign);
  Edit1.Append(Digits.View());
  Edit1.Append(Letters.View());
}

}  // namespace quorvel
