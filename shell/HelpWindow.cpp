// SPDX-License-Identifier: MIT
#include "HelpWindow.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <array>
#include <string_view>

#include "Calc.h"

namespace quorvel {
namespace {

struct HelpDocument {
  std::string_view FileName;  ///< the name the calculator asks for
  const char* Resource;       ///< the Markdown document compiled into the program
};

constexpr std::array<HelpDocument, 1> kHelpDocuments = {{
    {kHelpFile, ":/quorvel/help.md"},
}};

QString ResourceOf(const QString& helpFile) {
  for (const HelpDocument& document : kHelpDocuments) {
    const QLatin1String name(document.FileName.data(),
                             static_cast<qsizetype>(document.FileName.size()));
    if (helpFile.compare(name, Qt::CaseInsensitive) == 0) {
      return QString::fromLatin1(document.Resource);
    }
  }
  return {};
}

}  // namespace

HelpWindow::HelpWindow(QWidget* owner) : QTextBrowser(owner) {
  // A window of its own, yet owned by the calculator: closing the calculator ends the program.
  setWindowFlag(Qt::Window);
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(tr("Quorvel Help"));
  setOpenExternalLinks(true);
  setSearchPaths({});
  resize(560, 480);
}

bool HelpWindow::Open(const QString& helpFile, const QString& topic) {
  if (helpFile != LoadedFile) {
    const QString resource = ResourceOf(helpFile);
    QFile file(resource);
    if (resource.isEmpty() || !file.open(QIODevice::ReadOnly)) return false;
    setMarkdown(QString::fromUtf8(file.readAll()));
    LoadedFile = helpFile;
  }
  if (!ShowTopic(topic)) moveCursor(QTextCursor::Start);
  show();
  raise();
  activateWindow();
  return true;
}

bool HelpWindow::ShowTopic(const QString& topic) {
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() == 0) continue;
    if (block.text().trimmed().compare(topic, Qt::CaseInsensitive) != 0) continue;
    // Scroll to the end first so that the heading lands at the top of the view.
    moveCursor(QTextCursor::End);
    setTextCursor(QTextCursor(block));
    ensureCursorVisible();
    return true;
  }
  return false;
}

QVariant HelpWindow::loadResource(int type, const QUrl& name) {
  if (name.scheme() != QLatin1String("qrc")) return {};
  return QTextBrowser::loadResource(type, name);
}

}  // namespace quorvel
