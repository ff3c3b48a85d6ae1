#include "core/ui/repeat_timer.h"

namespace zv {

QtRepeatTimer::QtRepeatTimer() {
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    if (OnTimeout) OnTimeout();
  });
}

void QtRepeatTimer::Start(int ms) { timer_.start(ms < 0 ? 0 : ms); }

void QtRepeatTimer::Stop() { timer_.stop(); }

void QtRepeatTimer::SetInterval(int ms) {
  // QTimer restarts a running timer when its interval is set.
  timer_.setInterval(ms < 0 ? 0 : ms);
}

bool QtRepeatTimer::IsActive() const { return timer_.isActive(); }

}  // namespace zv
