// SPDX-License-Identifier: MIT
#include "HelpFiles.h"

#include <algorithm>
#include <string>

#include "Calc.h"
#include "HelpFaces.h"
#include "HelpText.h"

namespace quorvel::term {
namespace {

struct HelpFile {
  std::string_view Name;           ///< the name the calculator asks for
  std::string_view (*Document)();  ///< the Markdown built into the program
};

/// The help document as the terminal shows it: without the window's and the web page's parts.
std::string_view TerminalHelp() {
  static const std::string kReading = HelpForFace(HelpText(), kTerminalFace);
  return kReading;
}

constexpr HelpFile kHelpFiles[] = {
    {kHelpFile, TerminalHelp},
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
