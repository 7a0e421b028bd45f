// SPDX-License-Identifier: MIT
#include "KeyCase.h"

namespace quorvel::testing {

double FieldValue(const TCalcDlg& c, std::string_view name) {
  struct Entry {
    std::string_view name;
    double value;
  };
  const Entry entries[] = {
      {"EntryState", static_cast<double>(c.EntryState)},
      {"Mode", static_cast<double>(c.Mode)},
      {"FindDilConc", static_cast<double>(c.FindDilConc)},
      {"Step", static_cast<double>(c.Step)},
      {"Sign", static_cast<double>(c.Sign)},
      {"FormulaWt", c.FormulaWt},
      {"EquivWt", c.EquivWt},
      {"IonAtomicWt", c.IonAtomicWt},
      {"AtomsPerMole", c.AtomsPerMole},
      {"FinalDensity", c.FinalDensity},
      {"OrigVolume", c.OrigVolume},
      {"OrigConc", c.OrigConc},
      {"OrigDensity", c.OrigDensity},
      {"IonFactor", c.IonFactor},
      {"Volume", c.Volume},
      {"Weight", c.Weight},
      {"Conc", c.Conc},
      {"ConcUnit", static_cast<double>(c.ConcUnit)},
      {"OrigConcUnit", static_cast<double>(c.OrigConcUnit)},
  };
  for (const Entry& e : entries) {
    if (e.name == name) return e.value;
  }
  ADD_FAILURE() << "no field " << name;
  return 0;
}

void ExpectKeyCase(const KeyCase& row) {
  TCalcDlg calc;
  const std::string error = Type(calc, row.keys);
  EXPECT_EQ(Display(calc), row.display);
  EXPECT_EQ(error, row.error);
  for (const FieldIs& f : row.fields) {
    EXPECT_DOUBLE_EQ(FieldValue(calc, f.field), f.value) << f.field;
  }
}

TEST_P(KeyCaseTest, Run) {
  ExpectKeyCase(GetParam());
}

}  // namespace quorvel::testing
