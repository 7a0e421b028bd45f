// SPDX-License-Identifier: MIT
#pragma once
// Shared pieces of the window tests: a shown, active calculator window and its controls by name.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <memory>

#include "Application.h"
#include "CalcWindow.h"

namespace quorvel::testing {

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

inline QString DisplayText(const QWidget& window) {
  return Find<QLineEdit>(window, "Edit1")->text();
}

/// Clicks the keypad buttons named, in order.
inline void Click(const QWidget& window, std::initializer_list<const char*> names) {
  for (const char* name : names) QTest::mouseClick(Find(window, name), Qt::LeftButton);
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
