// SPDX-License-Identifier: MIT
#include "HelpFiles.h"

#include <algorithm>

#include "Calc.h"
#include "HelpText.h"

namespace quorvel::term {
namespace {

struct HelpFile {
  std::string_view Name;           ///< the name the calculator asks for
  std::string_view (*Document)();  ///< the Markdown built into the program
};

constexpr HelpFile kHelpFiles[] = {
    {kHelpFile, HelpText},
};

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return Lower(x) == Lower(y); });
}

}  // namespace

std::optional<std::string_view> HelpDocument(std::string_view helpFile) {
  for (const HelpFile& file : kHelpFiles) {
    if (SameName(file.Name, helpFile)) return file.Document();
  }
  return std::nullopt;
}

}  // namespace quorvel::term
