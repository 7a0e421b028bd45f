// SPDX-License-Identifier: MIT
#include "Accessible.h"

#include "AccessibleText.h"
#include "CalcWindow.h"
#include "Display.h"
#include "HelpBrowser.h"
#include "HelpWindow.h"

namespace quorvel {
namespace {

QAccessibleInterface* MakeInterface(const QString& /*className*/, QObject* object) {
  if (auto* display = qobject_cast<Display*>(object)) return new LineAccessible(display, true);
  if (auto* line = qobject_cast<QLineEdit*>(object)) return new LineAccessible(line);
  if (auto* help = qobject_cast<HelpBrowser*>(object)) return new HelpBrowserAccessible(help);
  // Plain widgets made top-level read as fillers; these are the program's windows.
  if (qobject_cast<CalcWindow*>(object) != nullptr ||
      qobject_cast<HelpWindow*>(object) != nullptr) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  QAccessible::installFactory(MakeInterface);
}

}  // namespace quorvel
