// SPDX-License-Identifier: MIT
#include "TypedKeys.h"

#include <QKeyEvent>
#include <array>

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

constexpr char kNoKey = '\x7f';  // delete: the calculator ignores it
constexpr char16_t kGreekMu = u'\u03bc';
constexpr char kMicroSign = '\xb5';  // which the calculator types as U

// Greek keyboards and some fonts' pickers give the Greek mu for the micro sign.
char CaptionOf(QChar c) {
  if (c.unicode() == kGreekMu) return kMicroSign;
  return c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : kNoKey;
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
