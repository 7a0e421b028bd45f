// SPDX-License-Identifier: MIT
#pragma once
// Text on the curses screen measured in screen cells, not bytes: subscripts and the middle dot
// are one cell each, and a character the terminal's character set cannot show is drawn as '?'.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::term {

/// Screen cells of a character, or of a text.
int Cells(char32_t code);
int Cells(std::u32string_view text);

/// Draws `text` where the cursor is, or from (`row`, `column`).
void Put(std::u32string_view text);
void Put(int row, int column, std::u32string_view text);

/// The character typed on the terminal that the code `first` starts: the rest of a UTF-8
/// sequence arrives at once, or the byte stands alone (ISO 8859-1). Codes that turn out to be no
/// part of it are read again.
char32_t ReadTypedChar(int first);

/// ASCII text as characters.
std::u32string Chars(std::string_view ascii);

/// The longest start of `text` that fits `width` cells.
std::u32string_view Head(std::u32string_view text, int width);

/// `text` in lines of at most `width` cells, broken at spaces; a word wider than a line is cut
/// into pieces. Nothing is dropped.
std::vector<std::u32string> Wrap(std::u32string_view text, int width);

/// Keeps at most `count` lines; the last one kept says that more was cut.
void Shorten(std::vector<std::u32string>& lines, std::size_t count, int width);

}  // namespace quorvel::term
