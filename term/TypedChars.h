// SPDX-License-Identifier: MIT
#pragma once
// Characters typed on a terminal, read from its bytes without asking the locale: UTF-8 where the
// bytes form it, else ISO 8859-1, so that a Latin-1 terminal's middle dot (the byte 0xB7) is a
// middle dot too, as it is to the batch command.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace quorvel::term {

/// One character and the bytes it took.
struct TypedChar {
  char32_t Code;
  std::size_t Size;
};

/// How many bytes the UTF-8 sequence that `lead` starts would have: 2 to 4, or 1 for ASCII and
/// for a byte that starts no sequence.
std::size_t SequenceLength(unsigned char lead);

/// Whether `byte` continues a UTF-8 sequence (0x80 to 0xBF).
bool IsContinuation(unsigned char byte);

/// Whether `code`, read from a UTF-8 sequence of `size` bytes (1 to 4), is a Unicode scalar value
/// in its shortest form.
bool IsScalar(char32_t code, std::size_t size);

/// The first character of `bytes` (not empty): a whole, shortest UTF-8 sequence of a Unicode
/// scalar value at their start; else the first byte alone as an ISO 8859-1 character.
TypedChar FirstTypedChar(std::span<const unsigned char> bytes);

/// Every character of `text`, read as FirstTypedChar reads them.
std::u32string TypedChars(std::string_view text);

/// Appends `code` to `text` in UTF-8.
void AppendUtf8(std::string& text, char32_t code);

}  // namespace quorvel::term
