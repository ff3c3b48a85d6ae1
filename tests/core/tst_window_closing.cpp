// How the programs' windows close: every way of closing one (its close
// button or Esc, the window manager, reject(), done(), accept()) asks the
// window's CloseQuery once, and the window stays open when it says no. A
// close asked for while the question is up is refused; a hidden window is
// not asked.
#include <QCloseEvent>
#include <QtTest>

#include <functional>
#include <utility>

#include "core/ui/zform.h"
#include "platform/qt/application_setup.h"
#include "tests/support/qt_clicks.h"

using namespace zv;

namespace {

class AskingWindow : public ZForm {
 public:
  AskingWindow() { SetClientSize(200, 100); }

  bool allow = true;
  int asked = 0;
  int closeEvents = 0;
  // Done while the question is up.
  std::function<void()> whileAsked;

 protected:
  bool CloseQuery() override {
    ++asked;
    if (whileAsked) whileAsked();
    return allow;
  }
  void closeEvent(QCloseEvent* event) override {
    ++closeEvents;
    ZForm::closeEvent(event);
  }
};

enum Way { CloseButton, WindowManager, Reject, Done, Accept };

// Closes the window one way; true when it said it closed (close() and the
// window manager tell; the others do not).
bool CloseBy(Way way, AskingWindow& w) {
  switch (way) {
    case CloseButton: return w.close();
    case WindowManager: return test::CloseAsTheWindowManagerDoes(&w);
    case Reject: w.reject(); break;
    case Done: w.done(7); break;
    case Accept: w.accept(); break;
  }
  return !w.isVisible();
}

}  // namespace

class WindowClosingTest : public QObject {
  Q_OBJECT

 private slots:
  void everyWayAsksOnce_data() {
    QTest::addColumn<int>("way");
    QTest::addColumn<bool>("allow");
    QTest::addColumn<int>("result");       // the window's result when it closed
    QTest::addColumn<bool>("closeEvent");  // the window's closeEvent ran
    const struct {
      const char* name;
      Way way;
      int result;
      bool closeEvent;
    } ways[] = {{"close button", CloseButton, QDialog::Rejected, true},
                {"window manager", WindowManager, QDialog::Rejected, true},
                {"reject", Reject, QDialog::Rejected, false},
                {"done", Done, 7, false},
                {"accept", Accept, QDialog::Accepted, false}};
    for (const auto& w : ways) {
      QTest::addRow("%s, let close", w.name) << int(w.way) << true << w.result << w.closeEvent;
      QTest::addRow("%s, kept open", w.name) << int(w.way) << false << -1 << false;
    }
  }
  void everyWayAsksOnce() {
    QFETCH(int, way);
    QFETCH(bool, allow);
    QFETCH(int, result);
    QFETCH(bool, closeEvent);
    AskingWindow w;
    w.allow = allow;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.setResult(-1);
    QCOMPARE(CloseBy(Way(way), w), allow);
    QCOMPARE(w.asked, 1);
    QCOMPARE(w.isVisible(), !allow);
    QCOMPARE(w.result(), result);
    QCOMPARE(w.closeEvents > 0, closeEvent);
  }

  // Closing again while the question is up (the user presses Alt+F4 or Esc
  // behind it) neither asks again nor closes the window behind the answer.
  void closingWhileAskedIsRefused_data() {
    QTest::addColumn<int>("way");
    QTest::addColumn<bool>("allow");
    for (bool allow : {true, false}) {
      QTest::addRow("close button, then %s", allow ? "yes" : "no") << int(CloseButton) << allow;
      QTest::addRow("window manager, then %s", allow ? "yes" : "no") << int(WindowManager) << allow;
      QTest::addRow("reject, then %s", allow ? "yes" : "no") << int(Reject) << allow;
    }
  }
  void closingWhileAskedIsRefused() {
    QFETCH(int, way);
    QFETCH(bool, allow);
    AskingWindow w;
    w.allow = allow;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    bool closedMeanwhile = false, tried = false;
    w.whileAsked = [&] {
      if (std::exchange(tried, true)) return;
      // Close events come while no other is under way: in the programs the
      // question, shown modally, keeps the user's away.
      for (Way again : {CloseButton, WindowManager, Reject, Done, Accept}) {
        if ((again == CloseButton || again == WindowManager) && way != Reject) continue;
        CloseBy(again, w);
        closedMeanwhile = closedMeanwhile || !w.isVisible();
      }
    };
    CloseBy(Way(way), w);
    QCOMPARE(w.asked, 1);
    QVERIFY(!closedMeanwhile);
    QCOMPARE(w.isVisible(), !allow);
    // Asked again at the next close.
    w.allow = true;
    if (w.isVisible()) {
      QVERIFY(w.close());
      QCOMPARE(w.asked, 2);
    }
  }

  void hiddenWindowIsNotAsked() {
    AskingWindow w;
    w.allow = false;
    QVERIFY(w.close());
    w.reject();
    QCOMPARE(w.asked, 0);
  }
};

int main(int argc, char** argv) {
  PrepareQtEnvironment();
  QApplication app(argc, argv);
  WindowClosingTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_window_closing.moc"
