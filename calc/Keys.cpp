// SPDX-License-Identifier: MIT
// The key handler: turns a caption into a key, edits the entry and composes the display line.
#include "Calc.h"
#include "UnitWords.h"

namespace quorvel {
namespace {

constexpr char kBackspace = '\b';
constexpr char kEnter = '\r';
constexpr char kEscape = '\x1b';
constexpr char kMicroSign = '\xb5';  // ISO 8859-1, and the last byte of the sign in UTF-8
constexpr char kNoBreakSpace = '\xa0';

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

// No keys, but typed between digits they make two numbers of one: 1/2, 10^6, 2*3, 5-10.
constexpr std::string_view kNumberBreaks = "/^*+-()[]:\xd7\xf7";  // and the signs × and ÷

bool IsNumberBreak(char c) {
  return kNumberBreaks.find(c) != std::string_view::npos;
}

// No keys either, but no answer that holds them can be read as its digits: a power (10³, 5 m³)
// or a fraction (2½).
constexpr std::string_view kUnreadable = "\xb9\xb2\xb3\xbc\xbd\xbe";  // ¹ ² ³ ¼ ½ ¾

bool IsUnreadable(char c) {
  return kUnreadable.find(c) != std::string_view::npos;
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
  } else if (IsNumberBreak(key)) {
    KeyBreak();
  } else if (IsUnreadable(key) && EntryState == entry::kEditing) {
    Unreadable = true;
  } else if (key == ' ' || key == '\t' || key == kNoBreakSpace) {
    KeyBlank();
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
  BeginUnbroken();
}

void TCalcDlg::BeginLetters() {
  if (EntryState != entry::kFresh) return;
  EntryState = entry::kEditing;
  Letters.Clear();
  BeginUnbroken();
}

void TCalcDlg::BeginUnbroken() {
  OwnDigits = false;
  ReadAsShown();
}

void TCalcDlg::ReadAsShown() {
  BreakTyped = false;
  DigitsAfterBreak = false;
  Unreadable = false;
  WordEnd = kUnbroken;
}

void TCalcDlg::KeyBlank() {
  if (EntryState != entry::kEditing || Letters.empty() || WordEnd != kUnbroken) return;
  WordEnd = static_cast<std::uint8_t>(Letters.size());
}

bool TCalcDlg::InSecondWord() const {
  return WordEnd != kUnbroken && Letters.size() > WordEnd;
}

std::string_view TCalcDlg::UnitLetters() const {
  return InSecondWord() ? UnitPart(Letters.View(), WordEnd) : Letters.View();
}

void TCalcDlg::KeyDigit(char digit) {
  BeginNumber();
  if (InSecondWord()) return;  // the substance's formula: MgCl2, H2O
  TypedNumberKey();
  if (Digits == "0") Digits.Clear();
  Digits.Append(digit);
}

void TCalcDlg::KeyPoint() {
  BeginNumber();
  // After the unit's letters a point ends an abbreviation (5 ml., wt.%), and is no number's; a
  // digit after it still makes two numbers.
  if (InSecondWord() || BreakTyped) return;
  TypedNumberKey();
  if (!Digits.Contains('.')) {
    Digits.Append('.');
  } else {
    Unreadable = true;  // not shown, as the keypad ignores it, but the answer is refused
  }
}

void TCalcDlg::TypedNumberKey() {
  OwnDigits = true;
  if (BreakTyped) DigitsAfterBreak = true;
}

void TCalcDlg::KeyLetter(char letter) {
  BeginLetters();
  KeyBreak();
  Letters.Append(letter);
}

void TCalcDlg::KeyBreak() {
  if (EntryState != entry::kEditing) return;  // a sign alone begins no entry
  if (OwnDigits) BreakTyped = true;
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
  // Erased back to digits alone, the entry is read as it is shown (letters erase first); erased
  // back to the first word, it has no second one.
  if (Letters.empty()) ReadAsShown();
  if (WordEnd != kUnbroken && Letters.size() <= WordEnd) WordEnd = kUnbroken;
}

bool TCalcDlg::NumberBroken() const {
  return DigitsAfterBreak || Unreadable;
}

void TCalcDlg::AskAgain() {
  Digits.Clear();
  Letters.Assign(Asked.View());
}

void TCalcDlg::ComposeDisplay() {
  Edit1.Clear();
  Edit1.Append(Sign);
  Edit1.Append(Digits.View());
  Edit1.Append(Letters.View());
}

}  // namespace quorvel
