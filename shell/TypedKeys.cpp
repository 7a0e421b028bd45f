// SPDX-License-Identifier: MIT
#include "TypedKeys.h"

#include <QKeyEvent>
#include <array>

#include "TypedCharacter.h"

namespace quorvel {
namespace {

struct NamedKey {
  int Key;
  char Character;
};

// Keys whose text differs between platforms (keypad Enter may type nothing or character 3).
constexpr std::array<NamedKey, 4> kNamedKeys = {{
    {Qt::Key_Return, '\r'},
    {Qt::Key_Enter, '\r'},
    {Qt::Key_Backspace, '\b'},
    {Qt::Key_Escape, '\x1b'},
}};

// A surrogate (half of a character beyond the first plane) is no key.
char CaptionOf(QChar c) {
  return KeyOfCharacter(c.unicode());
}

}  // namespace

std::string TypedCaptions(const QKeyEvent& event) {
  for (const NamedKey& named : kNamedKeys) {
    if (event.key() == named.Key) return std::string(1, named.Character);
  }
  return TextCaptions(event.text());
}

std::string TextCaptions(QStringView text) {
  std::string captions;
  captions.reserve(static_cast<std::size_t>(text.size()));
  for (const QChar c : text) captions += CaptionOf(c);
  return captions;
}

QStringView FirstLine(QStringView text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('\n') || text[i] == QLatin1Char('\r')) return text.first(i);
  }
  return text;
}

}  // namespace quorvel
