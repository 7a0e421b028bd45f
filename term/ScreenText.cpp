// SPDX-License-Identifier: MIT
#include "ScreenText.h"

#include <curses.h>

#include <algorithm>
#include <array>
#include <cwchar>
#include <span>

#include "TypedChars.h"

namespace quorvel::term {
namespace {

// Reads typed characters from curses, and lays out and draws text by the cells it takes.
// ReadTypedChar collects bytes from getch and gives the surplus back to its queue. The layout
// functions measure with Cells, and Put draws a character that wcwidth rejects as one '?', the
// single cell that Cells counts for it, so measured and drawn widths agree.
constexpr std::u32string_view kCut = U"...";
// How long the rest of a character's bytes may take to arrive, as for an escape sequence.
constexpr int kRestOfCharacterMs = 25;

}  // namespace

char32_t ReadTypedChar(int first) {
  std::array<unsigned char, 4> bytes{static_cast<unsigned char>(first)};
  std::size_t count = 1;
  const std::size_t wanted = SequenceLength(bytes[0]);
  if (wanted > 1) {
    timeout(kRestOfCharacterMs);
    while (count < wanted) {
      const int next = getch();
      if (next == ERR) break;
      // A code above 0xFF is a curses key, not a byte of this character, so it goes back to be
      // read next.
      if (next > 0xFF) {
        ungetch(next);
        break;
      }
      bytes[count++] = static_cast<unsigned char>(next);
      if ((next & 0xC0) != 0x80) break;
    }
    timeout(-1);
  }
  const TypedChar typed = FirstTypedChar(std::span(bytes.data(), count));
  // ungetch gives back the last code pushed first, so the surplus is returned from the end: with
  // three bytes read and one used, the third is pushed before the second.
  for (std::size_t i = count; i > typed.Size; --i) ungetch(bytes[i - 1]);
  return typed.Code;
}

int Cells(char32_t code) {
  const int cells = wcwidth(static_cast<wchar_t>(code));
  return cells < 0 ? 1 : cells;
}

int Cells(std::u32string_view text) {
  int cells = 0;
  for (char32_t code : text) cells += Cells(code);
  return cells;
}

void Put(std::u32string_view text) {
  for (char32_t code : text) {
    if (wcwidth(static_cast<wchar_t>(code)) < 0) {
      addch('?');
    } else {
      const std::array<wchar_t, 2> wide{static_cast<wchar_t>(code), L'\0'};
      addnwstr(wide.data(), 1);
    }
  }
}

void Put(int row, int column, std::u32string_view text) {
  move(row, column);
  Put(text);
}

std::u32string Chars(std::string_view ascii) {
  return {ascii.begin(), ascii.end()};
}

std::u32string_view Head(std::u32string_view text, int width) {
  std::size_t end = 0;
  for (int used = 0; end < text.size() && used + Cells(text[end]) <= width; ++end) {
    used += Cells(text[end]);
  }
  return text.substr(0, end);
}

// With width 4, "ab cdefg" gives "ab", "cdef" and "g": the long word does not fit after "ab", so
// it starts a new line and is cut there.
std::vector<std::u32string> Wrap(std::u32string_view text, int width) {
  std::vector<std::u32string> lines;
  if (width <= 0) return lines;
  std::u32string line;
  const auto endLine = [&lines, &line] {
    lines.push_back(line);
    line.clear();
  };
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t space = std::min(text.find(U' ', at), text.size());
    std::u32string_view word = text.substr(at, space - at);
    at = space + 1;
    if (!line.empty() && Cells(line) + 1 + Cells(word) > width) endLine();
    if (!line.empty()) line += U' ';
    while (Cells(line) + Cells(word) > width) {
      std::u32string_view head = Head(word, width - Cells(line));
      // Taking one character anyway keeps the loop advancing; an empty head would repeat it
      // forever.
      if (head.empty() && line.empty()) head = word.substr(0, 1);  // wider than a whole line
      line.append(head);
      endLine();
      word.remove_prefix(head.size());
    }
    line += word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void Shorten(std::vector<std::u32string>& lines, std::size_t count, int width) {
  if (lines.size() <= count) return;
  lines.resize(count);
  // With no line kept, back() below would have nothing to refer to.
  if (count == 0) return;
  std::u32string& last = lines.back();
  last = std::u32string(Head(last, width - static_cast<int>(kCut.size()))).append(kCut);
}

}  // namespace quorvel::term
