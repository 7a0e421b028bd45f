// SPDX-License-Identifier: MIT
#pragma once
// A row of a key-driven test table: keys typed from a fresh calculator, the display line after
// them, the error the last key raised, and fields of the state.
#include <initializer_list>
#include <string_view>
#include <vector>

#include "Typing.h"

namespace quorvel::testing {

struct FieldIs {
  const char* field;  // a state field by its name; characters compare by their code
  double value;
};

struct KeyCase {
  const char* name;
  const char* keys;     // '\n' is Enter; blanks are no key, so they may separate answers
  const char* display;  // Edit1 after the last key
  std::vector<FieldIs> fields = {};
  const char* error = "";  // the run-time text the last key raised
};

inline double FieldValue(const TCalcDlg& c, std::string_view name) {
  struct Entry {
    std::string_view name;
    double value;
  };
  const Entry entries[] = {
      {"EntryState", static_cast<double>(c.EntryState)}, {"Mode", static_cast<double>(c.Mode)},
      {"FindDilConc", static_cast<double>(c.FindDilConc)}, {"Step", static_cast<double>(c.Step)},
      {"Sign", static_cast<double>(c.Sign)}, {"FormulaWt", c.FormulaWt},
      {"EquivWt", c.EquivWt}, {"IonAtomicWt", c.IonAtomicWt},
      {"AtomsPerMole", c.AtomsPerMole}, {"FinalDensity", c.FinalDensity},
      {"OrigVolume", c.OrigVolume}, {"OrigConc", c.OrigConc},
      {"OrigDensity", c.OrigDensity}, {"IonFactor", c.IonFactor},
      {"Volume", c.Volume}, {"Weight", c.Weight},
      {"Conc", c.Conc}, {"ConcUnit", static_cast<double>(c.ConcUnit)},
      {"OrigConcUnit", static_cast<double>(c.OrigConcUnit)},
  };
  for (const Entry& e : entries) {
    if (e.name == name) return e.value;
  }
  ADD_FAILURE() << "no field " << name;
  return 0;
}

inline void ExpectKeyCase(const KeyCase& row) {
  TCalcDlg calc;
  const std::string error = Type(calc, row.keys);
  EXPECT_EQ(Display(calc), row.display);
  EXPECT_EQ(error, row.error);
  for (const FieldIs& f : row.fields) {
    EXPECT_DOUBLE_EQ(FieldValue(calc, f.field), f.value) << f.field;
  }
}

class KeyCaseTest : public ::testing::TestWithParam<KeyCase> {};

}  // namespace quorvel::testing
