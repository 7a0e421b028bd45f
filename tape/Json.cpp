// SPDX-License-Identifier: MIT
#include "Json.h"

#include <array>

namespace quorvel::tape {
namespace {

// Writes strings as JSON and reads JSON text piece by piece without building a tree. On the way
// out, bytes that are not UTF-8 are replaced before escaping. The reader moves the position `At`
// forward through `Text`: a caller opens a bracket, asks for the next member or element until the
// answer is false, and reads or skips each value in between. That false means either the closing
// bracket or a failure, and `Broken` tells the two apart.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the UTF-8 sequence that starts `text`, or 0 when it is none. Overlong forms,
// surrogates and code points above U+10FFFF are none.
std::size_t SequenceLength(std::string_view text) {
  // Reads the first byte unchecked, so `text` must not be empty.
  const auto b0 = static_cast<unsigned char>(text[0]);
  if (b0 < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  // C0 and C1 are left out because they could only begin overlong forms of ASCII.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    // Only the second byte has narrower limits: after E0 it starts at A0 (U+0800), after ED it
    // ends at 9F (U+D7FF, just below the surrogates), after F0 it starts at 90 (U+10000) and after
    // F4 it ends at 8F (U+10FFFF).
    if (b0 == 0xE0) low = 0xA0;
    if (b0 == 0xED) high = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    if (b0 == 0xF0) low = 0x90;
    if (b0 == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xBF)) return 0;
  }
  return length;
}

// Spreads the code point over bytes of six bits each behind a lead byte: U+20AC becomes E2 82 AC.
// It does not check `cp`; `Escape` has ruled out lone surrogates before calling.
void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

std::string ValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const std::size_t length = SequenceLength(text);
    if (length == 0) {
      out.append(kReplacement);
      // Moves on by a single byte, so a good character after a broken sequence survives: E2 82 41
      // gives two replacements and then "A".
      text.remove_prefix(1);
    } else {
      out.append(text.substr(0, length));
      text.remove_prefix(length);
    }
  }
  return out;
}

void AppendJsonString(std::string& out, std::string_view text) {
  static constexpr std::array<char, 16> kHex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
  out.push_back('"');
  for (char c : ValidUtf8(text)) {
    switch (c) {
      case '"': out.append("\\\""); break;
      case '\\': out.append("\\\\"); break;
      case '\b': out.append("\\b"); break;
      case '\f': out.append("\\f"); break;
      case '\n': out.append("\\n"); break;
      case '\r': out.append("\\r"); break;
      case '\t': out.append("\\t"); break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out.append("\\u00");
          out.push_back(kHex[static_cast<unsigned char>(c) >> 4]);
          out.push_back(kHex[static_cast<unsigned char>(c) & 0xF]);
        } else {
          out.push_back(c);
        }
    }
  }
  out.push_back('"');
}

void JsonReader::SkipBlanks() {
  while (At < Text.size() &&
         (Text[At] == ' ' || Text[At] == '\t' || Text[At] == '\n' || Text[At] == '\r')) {
    ++At;
  }
}

// Blanks are skipped even when the answer is false, so `At` may move, but never past a character
// that counts.
bool JsonReader::Peek(char c) {
  SkipBlanks();
  return !Broken && At < Text.size() && Text[At] == c;
}

bool JsonReader::Take(char c) {
  if (!Peek(c)) return false;
  ++At;
  return true;
}

bool JsonReader::Open(char bracket) {
  // The depth is tested before the bracket is taken, which keeps the index into `FirstAt` at
  // `kMaxDepth` or below and also bounds the recursion in `Skip`.
  if (Depth == kMaxDepth || !Take(bracket)) return Fail();
  FirstAt[static_cast<std::size_t>(++Depth)] = true;
  return true;
}

// Returns false so that `NextMember` and `NextElement` can pass it straight on as the end of the
// caller's loop.
bool JsonReader::Close() {
  --Depth;
  return false;
}

bool JsonReader::NextMember(std::string& name) {
  if (Depth == 0) return Fail();
  if (Take('}')) return Close();
  bool& first = FirstAt[static_cast<std::size_t>(Depth)];
  // After a comma a name must follow, so {"a":1,} fails at the closing brace.
  if (!first && !Take(',')) return Fail();
  first = false;
  return (String(name) && Take(':')) || Fail();
}

bool JsonReader::NextElement() {
  if (Depth == 0) return Fail();
  if (Take(']')) return Close();
  bool& first = FirstAt[static_cast<std::size_t>(Depth)];
  // In [1,] the comma is accepted here, and reading the element then meets the bracket.
  if (!first && !Take(',')) return Fail();
  first = false;
  return !Broken;
}

bool JsonReader::Hex4(std::uint32_t& out) {
  out = 0;
  for (int i = 0; i < 4; ++i, ++At) {
    if (At >= Text.size()) return false;
    const char c = Text[At];
    std::uint32_t digit = 0;
    if (c >= '0' && c <= '9') {
      digit = static_cast<std::uint32_t>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      digit = static_cast<std::uint32_t>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
      digit = static_cast<std::uint32_t>(c - 'A' + 10);
    } else {
      return false;
    }
    out = out * 16 + digit;
  }
  return true;
}

// After a backslash.
bool JsonReader::Escape(std::string& out) {
  if (At >= Text.size()) return false;
  const char c = Text[At++];
  switch (c) {
    case '"':
    case '\\':
    case '/': out.push_back(c); return true;
    case 'b': out.push_back('\b'); return true;
    case 'f': out.push_back('\f'); return true;
    case 'n': out.push_back('\n'); return true;
    case 'r': out.push_back('\r'); return true;
    case 't': out.push_back('\t'); return true;
    case 'u': break;
    default: return false;
  }
  std::uint32_t cp = 0;
  if (!Hex4(cp)) return false;
  if (cp >= 0xD800 && cp <= 0xDBFF) {
    std::uint32_t low = 0;
    if (Text.substr(At, 2) != "\\u") return false;
    At += 2;
    if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
    // Each half of the pair carries ten bits: D83D and DE00 give 10000 + F400 + 200 = 1F600, all
    // in hex.
    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
  } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
    return false;
  }
  AppendUtf8(out, cp);
  return true;
}

bool JsonReader::String(std::string& out) {
  out.clear();
  if (!Take('"')) return Fail();
  while (At < Text.size()) {
    const char c = Text[At++];
    if (c == '"') return true;
    // A control character must come escaped, so a raw line break inside a string is a failure.
    if (static_cast<unsigned char>(c) < 0x20) return Fail();
    if (c != '\\') {
      out.push_back(c);
    } else if (!Escape(out)) {
      return Fail();
    }
  }
  return Fail();
}

bool JsonReader::Integer(std::int64_t& out) {
  SkipBlanks();
  const bool negative = At < Text.size() && Text[At] == '-';
  if (negative) ++At;
  const std::size_t start = At;
  constexpr std::uint64_t kMost = UINT64_C(1) << 62;  // far beyond any seq, and no overflow
  std::uint64_t value = 0;
  while (At < Text.size() && Text[At] >= '0' && Text[At] <= '9') {
    const auto digit = static_cast<std::uint64_t>(Text[At++] - '0');
    // Tested before multiplying, so `value` never exceeds `kMost` and can be negated without
    // overflow. At 461168601842738790 a further digit 4 still fits and 5 fails.
    if (value > (kMost - digit) / 10) return Fail();
    value = value * 10 + digit;
  }
  // Catches a lone minus sign or no digits at all; `out` is then left unchanged.
  if (At == start || Broken) return Fail();
  out = negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
  return true;
}

// The result tells only whether reading can go on. Any other value stays unread, with `isNull`
// false, for the caller to read next.
bool JsonReader::MaybeNull(bool& isNull) {
  SkipBlanks();
  isNull = !Broken && Text.substr(At, 4) == "null";
  if (isNull) At += 4;
  return !Broken;
}

bool JsonReader::Skip() {
  SkipBlanks();
  if (Broken || At >= Text.size()) return Fail();
  std::string scratch;
  const char c = Text[At];
  if (c == '"') return String(scratch);
  if (c == '{' || c == '[') {
    const bool object = c == '{';
    if (!Open(c)) return false;
    while (object ? NextMember(scratch) : NextElement()) {
      if (!Skip()) return false;
    }
    // The loop also ends when a name or comma is wrong, so its end alone does not mean success.
    return !Broken;
  }
  for (std::string_view word : {"null", "true", "false"}) {
    if (Text.substr(At, word.size()) == word) {
      At += word.size();
      return true;
    }
  }
  // A number: the characters that may stand in one.
  const std::size_t start = At;
  while (At < Text.size() &&
         std::string_view("+-.eE0123456789").find(Text[At]) != std::string_view::npos) {
    ++At;
  }
  return At > start || Fail();
}

// To be asked after the outermost value: anything but blanks behind it makes this false.
bool JsonReader::AtEnd() {
  SkipBlanks();
  return !Broken && At == Text.size();
}

}  // namespace quorvel::tape
