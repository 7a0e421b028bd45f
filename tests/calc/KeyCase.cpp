// SPDX-License-Identifier: MIT
#include "KeyCase.h"

#include <string>
#include <type_traits>
#include <vector>

namespace quorvel::testing {

// Runs table rows by typing their keys into a new calculator and comparing its display and named
// fields. The lookup turns any arithmetic field into a double, so one comparison serves numbers
// and characters. An unknown or non-numeric name fails the test.
double FieldValue(const TCalcDlg& c, std::string_view name) {
  double found = 0;
  bool known = false;
  ForEachField(c, [&](std::string_view field, const auto& value) {
    // Decided at compile time for each field's type, since the cast below would not compile for a
    // string.
    if constexpr (std::is_arithmetic_v<std::remove_cvref_t<decltype(value)>>) {
      if (field != name) return;
      found = static_cast<double>(value);
      known = true;
    }
  });
  if (!known) ADD_FAILURE() << "no numeric field " << name;
  return found;
}

void ExpectKeyCase(const KeyCase& row) {
  TCalcDlg calc;
  const std::string error = Type(calc, row.Keys);
  EXPECT_EQ(Display(calc), row.Display);
  EXPECT_EQ(error, row.Error);
  for (const FieldIs& f : row.Fields) {
    EXPECT_DOUBLE_EQ(FieldValue(calc, f.Field), f.Value) << f.Field;
  }
}

TEST_P(KeyCaseTest, Run) {
  ExpectKeyCase(GetParam());
}

TEST_P(DialogueTest, Run) {
  const DialogueCase& row = GetParam();
  TCalcDlg calc;
  std::vector<std::string> lines;
  for (const char* key = row.Keys; *key != '\0'; ++key) {
    Press(calc, *key);
    // Keys after the last Enter still change the fields.
    if (*key == '\n') lines.push_back(Display(calc));
  }
  EXPECT_EQ(lines, std::vector<std::string>(row.Lines.begin(), row.Lines.end()));
  for (const FieldIs& f : row.Fields) {
    EXPECT_DOUBLE_EQ(FieldValue(calc, f.Field), f.Value) << f.Field;
  }
}

}  // namespace quorvel::testing
