// Drives a program's windows from a test: the steps run one after another,
// each once the window it needs is showing. A step that waits more than
// 30 s fails the test and ends the program's event loops, modal windows'
// included, so that the run returns at once instead of hanging.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <functional>
#include <vector>

namespace zv::test {

class Script : public QObject {
 public:
  struct Step {
    std::function<bool()> ready;
    std::function<void()> act;
  };
  explicit Script(std::vector<Step> steps) : steps_(std::move(steps)) {
    timer_.setInterval(20);
    connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
    timer_.start();
    clock_.start();
  }
  bool Finished() const { return next_ == steps_.size(); }
  size_t Done() const { return next_; }

 private:
  void Tick() {
    if (Finished()) return timer_.stop();
    if (clock_.elapsed() > 30000) {
      timer_.stop();
      QCoreApplication::exit(1);
      QFAIL(qPrintable(QString("step %1 never became ready").arg(next_ + 1)));
      return;
    }
    if (!steps_[next_].ready()) return;
    auto act = steps_[next_].act;
    ++next_;
    clock_.restart();
    // Run from a timer of its own: a step may open a modal window, and this
    // timer must go on ticking inside it.
    QTimer::singleShot(0, this, act);
  }
  std::vector<Step> steps_;
  size_t next_ = 0;
  QTimer timer_;
  QElapsedTimer clock_;
};

inline bool Showing(QWidget* w) { return w && w->isVisible(); }

}  // namespace zv::test
