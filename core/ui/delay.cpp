#include "core/ui/delay.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <chrono>

namespace zv {

void DelayWithMessages(unsigned milliseconds) {
  using Clock = std::chrono::steady_clock;
  const auto end = Clock::now() + std::chrono::milliseconds(milliseconds);
  while (Clock::now() < end) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    // Wait for events for at most the time that is left (never a busy loop).
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents,
                                    static_cast<int>(std::max<long long>(1, left.count())));
  }
}

}  // namespace zv
