// Drives a program's windows from a test: the steps run one after another,
// each once the window it needs is showing. A step that waits more than
// 30 s fails the test and ends the program's event loops, modal windows'
// included, so that the run returns at once instead of hanging. So does a
// step whose checks failed (the steps after it would wait in vain), and one
// that throws: the exception is told as a failure, where leaving it to the
// event loop would end the whole test program and skip its other cases.
//
// The script's timer ticks in every pass of events, also in those where a
// user could not act yet, so a step that is ready still waits:
// - while a modal window has been closed but its exec() has not returned:
//   the code after it (a save, a message, the next window) has not run;
// - while the program works under its progress window, whose repaint lets
//   events through but no clicks or keys; a modal window opened by that work
//   (a message) takes its steps as any other.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <exception>
#include <functional>
#include <vector>

#include "core/ui/progress_window.h"

namespace zv::test {

// Whether a modal window has been closed and its exec() has not returned.
// QDialog::exec() marks its dialog Qt::WA_ShowModal before it shows it and
// puts the mark back only once its own event loop has returned; the programs
// make no window modal any other way. So a hidden dialog with the mark is
// one whose loop is ending, with the code after exec() still to come.
inline bool ModalWindowClosing() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<QDialog*>(w) && w->testAttribute(Qt::WA_ShowModal) && !w->isVisible()) return true;
  return false;
}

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
    QCoreApplication::instance()->installEventFilter(this);
  }
  // Every step ran, and none ended the run.
  bool Finished() const { return next_ == steps_.size() && !ended_; }
  size_t Done() const { return next_; }

 private:
  void Tick() {
    if (posted_) return;  // the step taken runs first
    if (next_ == steps_.size() || ended_) return timer_.stop();
    if (clock_.elapsed() > 30000) {
      End();
      QFAIL(qPrintable(QString("step %1 never became ready").arg(next_ + 1)));
      return;
    }
    if (!UserCouldAct() || !steps_[next_].ready()) return;
    ++next_;
    clock_.restart();
    posted_ = true;
    // Run from a timer of its own: a step may open a modal window, and this
    // timer must go on ticking inside it.
    QTimer::singleShot(0, this, [this, step = next_] { Run(step); });
  }
  // Whether a user could act now (see the top of the file).
  bool UserCouldAct() const { return !ModalWindowClosing() && !WorkingUnderProgress(); }
  bool WorkingUnderProgress() const {
    return Form14 && Form14->isVisible() && progressSeen_ &&
           QApplication::activeModalWidget() == modalUnderProgress_;
  }
  // The modal window on top when the progress window shows: steps wait while
  // it is on top again and the progress window still shows.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched == Form14 && !event->spontaneous()) {
      progressSeen_ = true;
      modalUnderProgress_ = QApplication::activeModalWidget();
    }
    return false;
  }
  void Run(size_t step) {
    posted_ = false;
    // The zero timer may fire where the tick would not have taken the step
    // (in the progress window's repaint after a modal window's exec()
    // returned): the step goes back, and runs once ready at a later tick.
    if (!UserCouldAct()) {
      --next_;
      return;
    }
    const bool failedBefore = QTest::currentTestFailed();
    try {
      steps_[step - 1].act();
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
  bool posted_ = false;  // a step taken, its Run not yet started
  bool progressSeen_ = false;
  const QWidget* modalUnderProgress_ = nullptr;  // only compared, never dereferenced
  QTimer timer_;
  QElapsedTimer clock_;
};

inline bool Showing(QWidget* w) { return w && w->isVisible(); }

// Acts once, the first time a window shows, wherever the program waits then
// (in the window's own loop when it is modal). For a window that a step's own
// call opens after work of no known length (a recording that stops, a save),
// where the script cannot act and a timer set for a fixed time may fire
// before the window is there.
class OnceShown : public QObject {
 public:
  OnceShown(std::function<bool()> shown, std::function<void()> act) {
    timer_.setInterval(20);
    connect(&timer_, &QTimer::timeout, this, [this, shown = std::move(shown), act = std::move(act)] {
      if (!shown()) return;
      timer_.stop();
      done_ = true;
      act();
    });
    timer_.start();
  }
  bool Done() const { return done_; }

 private:
  QTimer timer_;
  bool done_ = false;
};

}  // namespace zv::test
