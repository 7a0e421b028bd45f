// SPDX-License-Identifier: MIT
#pragma once
// A row of a key-driven test table: keys typed from a fresh calculator, the display line after
// them, the error the last key raised, and fields of the state.
#include <string_view>
#include <vector>

#include "Typing.h"

namespace quorvel::testing {

struct FieldIs {
  const char* Field;  // a state field by its name; characters compare by their code
  double Value;
};

struct KeyCase {
  const char* Name;
  const char* Keys;     // '\n' is Enter; blanks are no key, so they may separate answers
  const char* Display;  // Edit1 after the last key
  std::vector<FieldIs> Fields = {};
  const char* Error = "";  // the run-time text the last key raised
};

/// A row that follows a calculation question by question: the display after every Enter, as the
/// batch command prints it, then fields of the state at the end.
struct DialogueCase {
  const char* Name;
  const char* Keys;                // '\n' is Enter
  std::vector<const char*> Lines;  // Edit1 after each Enter, in order
  std::vector<FieldIs> Fields = {};
};

/// A state field by its name, as a number (characters by their code).
double FieldValue(const TCalcDlg& calc, std::string_view name);

/// Types the row's keys into a fresh calculator and checks the display, the error and the fields.
void ExpectKeyCase(const KeyCase& row);

/// Every key-driven table instantiates this one test (KeyCase.cpp) with its own rows.
class KeyCaseTest : public ::testing::TestWithParam<KeyCase> {};
/// And the tables of whole dialogues this one.
class DialogueTest : public ::testing::TestWithParam<DialogueCase> {};

}  // namespace quorvel::testing
