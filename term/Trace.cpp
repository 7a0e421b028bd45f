// SPDX-License-Identifier: MIT
// The trace is written directly, not built as a JSON document per key, and its bytes are those
// the JSON library writes for the same object (the tests compare them): keys in this order, no
// spaces, strings in UTF-8 with control characters escaped, doubles as the library writes them.
#include "Trace.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string_view>
#include <type_traits>

#include "BitCast.h"

namespace quorvel::term {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

// One character of the ISO 8859-1 input, as it goes inside a JSON string.
void PutChar(Output& out, char c) {
  const auto code = static_cast<unsigned char>(c);
  switch (c) {
    case '"': out.Put("\\\""); return;
    case '\\': out.Put("\\\\"); return;
    case '\b': out.Put("\\b"); return;
    case '\f': out.Put("\\f"); return;
    case '\n': out.Put("\\n"); return;
    case '\r': out.Put("\\r"); return;
    case '\t': out.Put("\\t"); return;
    default: break;
  }
  if (code < 0x20) {
    const char escape[] = {'\\', 'u', '0', '0', kHexDigits[code >> 4], kHexDigits[code & 0xF]};
    out.Put(std::string_view(escape, sizeof escape));
  } else if (code < 0x80) {
    out.Put(c);
  } else {
    out.Put(static_cast<char>(0xC0 | (code >> 6)));
    out.Put(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

void PutString(Output& out, std::string_view text) {
  out.Put('"');
  for (char c : text) PutChar(out, c);
  out.Put('"');
}

// Kind letters, the sign and the key are one character each; character 0 is the empty string.
void PutLetter(Output& out, char c) {
  out.Put('"');
  if (c != '\0') PutChar(out, c);
  out.Put('"');
}

template <class Integer>
void PutInteger(Output& out, Integer value) {
  std::array<char, 24> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  out.Put(std::string_view(text.data(), static_cast<std::size_t>(end - text.data())));
}

}  // namespace

void TraceWriter::PutNumber(Output& out, std::size_t field, double value) {
  if (!std::isfinite(value)) {
    out.Put("null");  // what JSON has for them; the core raises an error before storing one
    return;
  }
  NumberText scratch;
  NumberText& text = field < Numbers.size() ? Numbers[field] : scratch;
  const auto bits = BitCast<std::uint64_t>(value);
  if (text.Size == 0 || text.Bits != bits) {
    // The JSON library's own conversion, so the digits are exactly those it always wrote.
    char* end =
        nlohmann::detail::to_chars(text.Text.data(), text.Text.data() + text.Text.size(), value);
    text.Bits = bits;
    text.Size = static_cast<unsigned char>(end - text.Text.data());
  }
  out.Put(std::string_view(text.Text.data(), text.Size));
}

void TraceWriter::Write(Output& out, const TCalcDlg& calc, const KeyOutcome& outcome) {
  out.Put("{\"key\":");
  PutLetter(out, outcome.Key);
  out.Put(",\"display\":");
  PutString(out, calc.Edit1.View());
  out.Put(",\"error\":");
  if (outcome.Fault) {
    PutString(out, ErrorText(*outcome.Fault));
  } else {
    out.Put("null");
  }
  out.Put(outcome.Help ? ",\"help\":true" : ",\"help\":false");
  std::size_t field = 0;
  ForEachField(calc, [&](const char* name, const auto& value) {
    using Value = std::decay_t<decltype(value)>;
    out.Put(",\"");
    out.Put(std::string_view(name));
    out.Put("\":");
    if constexpr (std::is_same_v<Value, char>) {
      PutLetter(out, value);
    } else if constexpr (std::is_same_v<Value, std::string_view>) {
      PutString(out, value);
    } else if constexpr (std::is_same_v<Value, bool>) {
      out.Put(value ? "true" : "false");
    } else if constexpr (std::is_same_v<Value, double>) {
      PutNumber(out, field, value);
    } else {
      PutInteger(out, value);
    }
    ++field;
  });
  out.Put("}\n");
}

}  // namespace quorvel::term
