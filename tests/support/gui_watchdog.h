// Watches the GUI thread while a test runs. A timer on that thread beats every
// 10 ms, and the longest time between two beats is the longest stall, which a
// test holds to a limit. A thread of the watchdog's own ends the process when
// the GUI thread has not beaten for the hang limit, or a step has not
// returned for it: a freeze fails the test at once, naming the step, instead
// of hanging it.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace zv::test {

class GuiWatchdog {
 public:
  using Clock = std::chrono::steady_clock;

  explicit GuiWatchdog(std::chrono::milliseconds hangLimit = std::chrono::seconds(15))
      : hangLimit_(hangLimit), thread_([this] { Watch(); }) {
    beat_.setInterval(10);
    beat_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&beat_, &QTimer::timeout, [this] { Beat(); });
    beat_.start();
  }

  ~GuiWatchdog() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

  GuiWatchdog(const GuiWatchdog&) = delete;
  GuiWatchdog& operator=(const GuiWatchdog&) = delete;

  // Names the step that follows (for the messages); its time to return, and
  // the stalls during it, count from here.
  void Step(const std::string& what, int cycle = 0) {
    std::lock_guard lock(mutex_);
    step_ = what;
    cycle_ = cycle;
    stepStart_ = Clock::now();
  }

  // Measures stalls afresh from now on.
  void ResetStalls() {
    std::lock_guard lock(mutex_);
    lastBeat_ = Clock::now();
    longest_ = Clock::duration::zero();
    longestStep_.clear();
  }

  // The longest stall since the last reset, one going on now included, in
  // milliseconds.
  long long LongestStallMs() const {
    std::lock_guard lock(mutex_);
    const auto now = std::max(longest_, Clock::now() - lastBeat_);
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
  }

  // The step during which the longest stall began.
  std::string LongestStallStep() const {
    std::lock_guard lock(mutex_);
    return Clock::now() - lastBeat_ > longest_ ? step_ : longestStep_;
  }

 private:
  void Beat() {
    std::lock_guard lock(mutex_);
    const auto now = Clock::now();
    if (now - lastBeat_ > longest_) {
      longest_ = now - lastBeat_;
      longestStep_ = step_;
    }
    lastBeat_ = now;
  }

  void Watch() {
    std::unique_lock lock(mutex_);
    while (!done_) {
      wake_.wait_for(lock, std::chrono::milliseconds(200));
      if (done_) break;
      const auto now = Clock::now();
      const bool noBeat = now - lastBeat_ > hangLimit_;
      if (noBeat || now - stepStart_ > hangLimit_) {
        std::fprintf(stderr, "FAIL: the GUI thread hung: %s for %lld s, in step \"%s\" (cycle %d)\n",
                     noBeat ? "no event handled" : "the step has not returned",
                     static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(hangLimit_).count()),
                     step_.c_str(), cycle_);
        std::fflush(stderr);
        std::abort();  // with the stacks of all threads in a core dump, where enabled
      }
    }
  }

  const std::chrono::milliseconds hangLimit_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::string step_ = "start";
  int cycle_ = 0;
  Clock::time_point stepStart_ = Clock::now();
  Clock::time_point lastBeat_ = Clock::now();
  Clock::duration longest_ = Clock::duration::zero();
  std::string longestStep_;
  QTimer beat_;
  std::thread thread_;
};

}  // namespace zv::test
