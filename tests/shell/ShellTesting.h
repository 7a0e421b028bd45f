// SPDX-License-Identifier: MIT
#pragma once
// Shared pieces of the window tests: a shown, active calculator window, its controls by object
// name, its keys by their spoken names, and the program's other top-level windows.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <memory>

#include "Application.h"
#include "CalcWindow.h"

namespace quorvel::testing {

inline constexpr const char* kMainPrompt = " FIND V,W,DIL,CNC";

/// A calculator window on screen with the keyboard focus, as after start-up.
inline std::unique_ptr<CalcWindow> ShownWindow() {
  auto window = std::make_unique<CalcWindow>();
  window->show();
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window.get())) qWarning("window did not become active");
  return window;
}

template <class Control = QWidget>
Control* Find(const QWidget& window, const char* name) {
  auto* control = window.findChild<Control*>(QString::fromLatin1(name));
  if (control == nullptr) qFatal("no control %s", name);
  return control;
}

/// The key a screen reader names `spoken` ("V", "Enter", "point", "Backspace").
inline QAbstractButton* Key(const QWidget& window, const QString& spoken) {
  for (auto* key : window.findChildren<QAbstractButton*>()) {
    if (key->accessibleName() == spoken) return key;
  }
  qFatal("no key named %s", qPrintable(spoken));
}

/// A control that is no key by its object name ("Image1", "Edit1"), else a key by its spoken
/// name.
inline QWidget* Control(const QWidget& window, const QString& name) {
  if (auto* control = window.findChild<QWidget*>(name)) return control;
  return Key(window, name);
}

/// The visible top-level window of that object name, or null.
template <class Window = QWidget>
Window* TopLevel(const char* name) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == QLatin1String(name) && widget->isVisible()) {
      if (auto* window = qobject_cast<Window*>(widget)) return window;
    }
  }
  return nullptr;
}

inline QLineEdit* DisplayOf(const QWidget& window) {
  return Find<QLineEdit>(window, "Edit1");
}

inline QString DisplayText(const QWidget& window) {
  return DisplayOf(window)->text();
}

/// Clicks the keys of these spoken names, in order.
inline void Click(const QWidget& window, std::initializer_list<const char*> spoken) {
  for (const char* name : spoken) {
    QTest::mouseClick(Key(window, QString::fromLatin1(name)), Qt::LeftButton);
  }
}

/// Types through the window system, so the keys go wherever the focus is; '\n' is Return.
inline void Type(const QWidget& window, const char* keys) {
  for (const char* c = keys; *c != '\0'; ++c) {
    if (*c == '\n') {
      QTest::keyClick(window.windowHandle(), Qt::Key_Return);
    } else {
      QTest::keyClick(window.windowHandle(), *c);
    }
  }
}

}  // namespace quorvel::testing
