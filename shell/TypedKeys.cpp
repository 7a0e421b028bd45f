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
constexpr std::array<NamedKey, 3> kNamedKeys = {{
    {Qt::Key_Return, '\r'},
    {Qt::Key_Enter, '\r'},
    {Qt::Key_Backspace, '\b'},
}};

constexpr char kNoKey = '\x7f';  // delete: the calculator ignores it

}  // namespace

std::string TypedCaptions(const QKeyEvent& event) {
  for (const NamedKey& named : kNamedKeys) {
    if (event.key() == named.Key) return std::string(1, named.Character);
  }
  std::string captions;
  for (const QChar c : event.text()) {
    captions += c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : kNoKey;
  }
  return captions;
}

}  // namespace quorvel
