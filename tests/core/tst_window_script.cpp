// The step script of the window tests waits, as a user must, for what the
// program does after a modal window closes: the code after its exec(), and
// the work it does under the progress window, whose repaint lets the
// script's timer tick. Each case makes that tick fall due where it would run
// the next step too early: a step that is ready at once reads what that code
// writes.
#include <QDialog>
#include <QThread>
#include <QtTest>

#include <vector>

#include "core/logic/progress.h"
#include "core/ui/progress_window.h"
#include "platform/qt/application_setup.h"
#include "tests/support/window_script.h"

using namespace zv;
using zv::test::Script;
using zv::test::Showing;

namespace {

// Runs the steps in the application's event loop, as a program runs; true
// when every step ran and none failed.
bool Play(std::vector<Script::Step> steps) {
  steps.push_back({[] { return true; }, [] { QCoreApplication::exit(0); }});
  Script script(std::move(steps));
  return QCoreApplication::exec() == 0 && script.Finished();
}

// What the script goes by: a closed window's mark of a modal window, kept
// until its exec() returns.
bool ClosedButInItsLoop(const QDialog& dialog) {
  return !dialog.isVisible() && dialog.testAttribute(Qt::WA_ShowModal);
}

// Longer than the script's tick: the tick is due at the next pass of events.
void LetTheTickFallDue() { QThread::msleep(40); }

}  // namespace

class WindowScriptTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    Form14 = new TForm14();
    BindProgressWindow();
  }
  void cleanupTestCase() {
    delete Form14;
    Form14 = nullptr;
  }

  // The window's loop ends in a pass of events in which the tick falls due;
  // the code after exec() lets queued events run before it writes.
  void waitsForTheCodeAfterAClosedWindowsExec() {
    QDialog dialog;
    int written = 0;
    bool closingWhileInItsLoop = false, closingAfterExec = true;
    const bool ran = Play({
        {[] { return true; },
         [&] {
           dialog.exec();
           closingAfterExec = ClosedButInItsLoop(dialog);
           QCoreApplication::sendPostedEvents();
           written = 1;
         }},
        {[&] { return dialog.isVisible(); },
         [&] {
           dialog.close();
           closingWhileInItsLoop = ClosedButInItsLoop(dialog);
           LetTheTickFallDue();
           QCoreApplication::processEvents();  // still the window's loop
         }},
        {[&] { return !dialog.isVisible(); }, [&] { QCOMPARE(written, 1); }},
    });
    QVERIFY(ran);
    QVERIFY(closingWhileInItsLoop);
    QVERIFY(!closingAfterExec);
  }

  // A message closes, and the code after it saves under the progress window,
  // which repaints twice; the message itself, opened under the progress
  // window, takes its step.
  void waitsForWorkUnderTheProgressWindow() {
    QDialog message;
    int written = 0;
    const bool ran = Play({
        {[] { return true; },
         [&] {
           ShowProgress("Zapisuje...");
           message.exec();
           SetProgressPosition(50);
           SetProgressPosition(90);
           written = 1;
           HideProgress();
         }},
        {[&] { return message.isVisible(); },
         [&] {
           QVERIFY(Showing(Form14));
           message.close();
           LetTheTickFallDue();
         }},
        {[&] { return !message.isVisible(); }, [&] { QCOMPARE(written, 1); }},
    });
    QVERIFY(ran);
    QVERIFY(!Showing(Form14));
  }
};

int main(int argc, char** argv) {
  PrepareQtEnvironment();
  QApplication app(argc, argv);
  SetUpApplication("Test");  // as the programs: no quitting when a window closes
  WindowScriptTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_window_script.moc"
