// Drives a program's windows from a test: the steps run one after another,
// each once the window it needs is showing. A step that waits more than
// 30 s fails the test and ends the program's event loops, modal windows'
// included, so that the run returns at once instead of hanging. So does a
// step whose checks failed (the steps after it would wait in vain), and one
// that throws: the exception is told as a failure, where leaving it to the
// event loop would end the whole test program and skip its other cases.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <exception>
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
  // Every step ran, and none ended the run.
  bool Finished() const { return next_ == steps_.size() && !ended_; }
  size_t Done() const { return next_; }

 private:
  void Tick() {
    if (next_ == steps_.size() || ended_) return timer_.stop();
    if (clock_.elapsed() > 30000) {
      End();
      QFAIL(qPrintable(QString("step %1 never became ready").arg(next_ + 1)));
      return;
    }
    if (!steps_[next_].ready()) return;
    auto act = steps_[next_].act;
    ++next_;
    clock_.restart();
    // Run from a timer of its own: a step may open a modal window, and this
    // timer must go on ticking inside it.
    QTimer::singleShot(0, this, [this, act, step = next_] { Run(act, step); });
  }
  void Run(const std::function<void()>& act, size_t step) {
    const bool failedBefore = QTest::currentTestFailed();
    try {
      act();
    } catch (const std::exception& e) {
      QTest::qFail(qPrintable(QString("step %1 threw: %2").arg(step).arg(QString::fromLocal8Bit(e.what()))),
                   __FILE__, __LINE__);
    } catch (...) {
      QTest::qFail(qPrintable(QString("step %1 threw").arg(step)), __FILE__, __LINE__);
    }
    if (!failedBefore && QTest::currentTestFailed()) End();
  }
  // The program's loops end; the steps left are not run.
  void End() {
    ended_ = true;
    timer_.stop();
    QCoreApplication::exit(1);
  }
  std::vector<Step> steps_;
  size_t next_ = 0;
  bool ended_ = false;
  QTimer timer_;
  QElapsedTimer clock_;
};

inline bool Showing(QWidget* w) { return w && w->isVisible(); }

}  // namespace zv::test
