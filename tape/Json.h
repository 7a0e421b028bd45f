// SPDX-License-Identifier: MIT
#pragma once
// The little JSON the tape needs: canonical text out (no blanks, strings escaped only where they
// must be, valid UTF-8), and a reader that walks a document without building a tree of it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel::tape {

/// `text` with every byte sequence that is not UTF-8 replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);

/// Appends `text` as a JSON string: quotes, backslashes and control characters escaped, the rest
/// as it is, after ValidUtf8.
void AppendJsonString(std::string& out, std::string_view text);

/// Reads one JSON document from its text. Every method returns false at the first thing that is
/// not what it asks for (and stays failed); nesting is limited, so no text can exhaust the stack.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : Text(text) {}

  /// Opens an object (`{`) or an array (`[`).
  bool Open(char bracket);
  /// Inside an object: the next member's name into `name`, having read its colon; false at the
  /// closing brace (then `Closed()` is true) or on an error.
  bool NextMember(std::string& name);
  /// Inside an array: true when another element follows, false at the closing bracket.
  bool NextElement();
  bool String(std::string& out);
  bool Integer(std::int64_t& out);
  /// `null`: true and `isNull` set, or nothing consumed and `isNull` cleared.
  bool MaybeNull(bool& isNull);
  /// Any value, skipped.
  bool Skip();
  /// Whether the whole text has been read and nothing failed.
  [[nodiscard]] bool AtEnd();
  [[nodiscard]] bool Failed() const { return Broken; }

 private:
  bool Fail() {
    Broken = true;
    return false;
  }
  void SkipBlanks();
  bool Peek(char c);
  bool Take(char c);
  bool Hex4(std::uint32_t& out);
  bool Escape(std::string& out);
  bool Close();

  static constexpr int kMaxDepth = 32;

  std::string_view Text;
  std::size_t At = 0;
  int Depth = 0;  ///< objects and arrays open
  /// Per open object or array: whether its next member or element is its first.
  std::array<bool, kMaxDepth + 1> FirstAt{};
  bool Broken = false;
};

}  // namespace quorvel::tape
