// SPDX-License-Identifier: MIT
#pragma once
// The drag band: a left-button press whose client y is within the top band moves the window
// instead of reaching the control under it. Installed as an event filter on the window and on
// every control that should give way to it (not the display, which keeps its own mouse).

#include <QObject>
#include <QPoint>
#include <functional>

class QMouseEvent;
class QWidget;

namespace quorvel {

class DragBand : public QObject {
  Q_OBJECT

 public:
  /// Asks the window system to move the window; false where it cannot.
  using SystemMove = std::function<bool()>;

  explicit DragBand(QWidget& window);

  /// Filters `control` too; presses on it in the band drag the window.
  void Watch(QWidget& control);

  /// Replaces the request to the window system (tests watch it instead).
  void SetSystemMove(SystemMove systemMove) { StartSystemMove = std::move(systemMove); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  [[nodiscard]] bool InBand(const QMouseEvent& press) const;
  void BeginDrag(QPoint globalPos);

  QWidget& Window;
  SystemMove StartSystemMove;
  bool FollowingMouse = false;
  QPoint GrabOffset;  ///< cursor position minus window position while following
};

}  // namespace quorvel
