// SPDX-License-Identifier: MIT
#include "FirstFrame.h"

#include <time.h>

#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <cstdio>

namespace quorvel {
namespace {

long long Nanoseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

class FirstFrameProbe : public QObject {
 public:
  explicit FirstFrameProbe(QWidget& window) : QObject(&window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // The paint of the top-level widget starts the frame; its children and the flush to the
      // display follow in the same pass, so the queued call runs once the frame is out.
      QMetaObject::invokeMethod(this, &FirstFrameProbe::Print, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void Print() {
    std::printf("first-frame %lld %lld\n", Nanoseconds(CLOCK_MONOTONIC),
                Nanoseconds(CLOCK_PROCESS_CPUTIME_ID));
    std::fflush(stdout);
    deleteLater();
  }
};

}  // namespace

void ReportFirstFrame(QWidget& window) {
  window.installEventFilter(new FirstFrameProbe(window));
}

}  // namespace quorvel
