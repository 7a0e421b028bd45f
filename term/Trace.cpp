// SPDX-License-Identifier: MIT
#include "Trace.h"

#include <nlohmann/json.hpp>
#include <type_traits>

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

// Kind letters and the sign are characters; Letters and Digits are text; the rest are numbers.
template <class Value>
Json FieldJson(const Value& value) {
  if constexpr (std::is_same_v<Value, char>) {
    return CharText(value);
  } else if constexpr (std::is_same_v<Value, std::string_view>) {
    return std::string(value);
  } else {
    return value;
  }
}

}  // namespace

std::string TraceLine(const TCalcDlg& c, const KeyOutcome& outcome) {
  Json j;
  j["key"] = CharText(outcome.Key);
  j["display"] = std::string(c.Edit1.View());
  j["error"] = outcome.Fault ? Json(std::string(ErrorText(*outcome.Fault))) : Json(nullptr);
  j["help"] = outcome.Help;
  ForEachField(c, [&j](const char* name, const auto& value) { j[name] = FieldJson(value); });
  return j.dump();
}

}  // namespace quorvel::term
