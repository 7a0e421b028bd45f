// SPDX-License-Identifier: MIT
#include "Application.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <array>

#include "Accessible.h"
#include "Controls.h"
#include "Version.h"

namespace quorvel {
namespace {

// Pairs each designed font name with an installed one, then hands the pairs, the program's
// identity and the accessibility factory to Qt's process-wide settings, where widgets made later
// find them.
struct FontSubstitute {
  const char* Designed;
  const char* Installed;
};

// The designed fonts are not on Linux; these metric-alike ones keep the captions' widths.
constexpr std::array<FontSubstitute, 2> kFontSubstitutes = {{
    {kKeyFont, "Liberation Sans"},
    {kDisplayFont, "Liberation Sans Narrow"},
}};

}  // namespace

void SetUpApplication() {
  for (const FontSubstitute& font : kFontSubstitutes) {
    // The substitution goes by family name: a QFont asked for kKeyFont resolves to Liberation Sans
    // when no font of the designed name is installed.
    QFont::insertSubstitution(QString::fromLatin1(font.Designed),
                              QString::fromLatin1(font.Installed));
  }
  QApplication::setApplicationName(QString::fromLatin1(kTitle));
  QApplication::setApplicationDisplayName(QString::fromLatin1(kTitle));
  QApplication::setApplicationVersion(QString::fromLatin1(kFileVersion));
  QApplication::setDesktopFileName(QStringLiteral("quorvel"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/quorvel/quorvel.png")));
  InstallAccessibleInterfaces();
}

}  // namespace quorvel
