// The timer behind auto-repeating controls, kept behind a small interface so
// that a test can drive the repeat on a clock of its own.
#pragma once

#include <QTimer>
#include <functional>

namespace zv {

class RepeatTimer {
 public:
  virtual ~RepeatTimer() = default;
  // Starts (or restarts) the timer: the first timeout comes after ms.
  virtual void Start(int ms) = 0;
  virtual void Stop() = 0;
  // Changes the interval; a running timer starts counting again from now.
  virtual void SetInterval(int ms) = 0;
  virtual bool IsActive() const = 0;

  // Runs at every timeout.
  std::function<void()> OnTimeout;
};

// The real one, on a precise QTimer of the GUI thread.
class QtRepeatTimer final : public RepeatTimer {
 public:
  QtRepeatTimer();
  void Start(int ms) override;
  void Stop() override;
  void SetInterval(int ms) override;
  bool IsActive() const override;

 private:
  QTimer timer_;
};

}  // namespace zv
