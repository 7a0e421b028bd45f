// SPDX-License-Identifier: MIT
#include "Trace.h"

#include <nlohmann/json.hpp>

namespace quorvel::term {
namespace {

using Json = nlohmann::ordered_json;

// A character of the ISO 8859-1 input as a JSON string (UTF-8); "" for character 0.
std::string CharText(char c) {
  const auto code = static_cast<unsigned char>(c);
  if (code == 0) return {};
  if (code < 0x80) return std::string(1, c);
  return {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
}

std::string ErrorText(const char* error) { return std::string(error) + '.'; }

}  // namespace

std::string TraceLine(const TCalcDlg& c, const KeyOutcome& outcome) {
  Json j;
  j["key"] = CharText(outcome.key);
  j["display"] = std::string(c.Edit1.View());
  j["error"] = outcome.error != nullptr ? Json(ErrorText(outcome.error)) : Json(nullptr);
  j["help"] = outcome.help;
  j["EntryState"] = c.EntryState;
  j["Mode"] = c.Mode;
  j["FindDilConc"] = c.FindDilConc;
  j["Step"] = c.Step;
  j["Sign"] = CharText(c.Sign);
  j["Ten"] = c.Ten;
  j["Thousand"] = c.Thousand;
  j["TenThousand"] = c.TenThousand;
  j["Million"] = c.Million;
  j["FormulaWt"] = c.FormulaWt;
  j["EquivWt"] = c.EquivWt;
  j["IonAtomicWt"] = c.IonAtomicWt;
  j["AtomsPerMole"] = c.AtomsPerMole;
  j["FinalDensity"] = c.FinalDensity;
  j["OrigVolume"] = c.OrigVolume;
  j["OrigConc"] = c.OrigConc;
  j["OrigDensity"] = c.OrigDensity;
  j["IonFactor"] = c.IonFactor;
  j["Volume"] = c.Volume;
  j["Weight"] = c.Weight;
  j["Conc"] = c.Conc;
  j["ConcUnit"] = CharText(c.ConcUnit);
  j["OrigConcUnit"] = CharText(c.OrigConcUnit);
  j["Letters"] = std::string(c.Letters.View());
  j["Digits"] = std::string(c.Digits.View());
  return j.dump();
}

}  // namespace quorvel::term
