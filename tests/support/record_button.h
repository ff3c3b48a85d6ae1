// The hold-to-record button of the lesson and of the entry editor, worked as
// the learner works it: the left mouse button pressed and released over it.
#pragma once

#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include <chrono>
#include <functional>

#include "core/ui/common_windows.h"
#include "core/ui/message_box.h"
#include "core/ui/recording.h"
#include "platform/qt/wave_recorder.h"
#include "tests/support/gui_watchdog.h"
#include "tests/support/lernavo_steps.h"
#include "tests/support/own_sound_server.h"

namespace zv::test {

inline void PressRecordButton(QWidget* window, QWidget* button, bool press) {
  const QPoint at = button->mapTo(window, button->rect().center());
  if (press) {
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, at);
  } else {
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, at);
  }
}

// What a short hold on a stopped sound server came to.
struct StoppedServerHold {
  bool waitedAfterRelease = false;  // the release waited for the input, nothing told yet
  bool ended = false;               // the recording ended once the input answered
  bool limitRunning = true;         // the window's 15 s limit still ran afterwards
  long long stall = -1;             // the GUI thread's longest stall, in ms
  QStringList told;                 // in the plain message box
  QStringList shown;                // in the message window
};

// On the test's own sound server, stopped here: the button held for a
// second and released, pressed and released again while the release waits
// for the input's answer, and that answer awaited. The message window is
// read and closed as it shows; dismiss closes whatever else the window asks
// meanwhile.
inline StoppedServerHold HoldOnAStoppedServer(QWidget* window, QWidget* button, const QTimer* limit,
                                              const std::function<void()>& dismiss = {}) {
  StoppedServerHold hold;
  SetMessageBoxHook([&](const QString& text) { hold.told << text; });
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (Showing(Form20)) {
      hold.shown << PlainText(Form20->Label1);
      Form20->close();
    }
    if (dismiss) dismiss();
  });
  watch.start(20);
  GuiWatchdog watchdog(std::chrono::seconds(15));
  OwnSoundServer().Pause();
  watchdog.ResetStalls();
  watchdog.Step("a hold of one second");
  PressRecordButton(window, button, true);
  QTest::qWait(1000);
  PressRecordButton(window, button, false);
  hold.waitedAfterRelease = RecordingStopping() && hold.told.isEmpty() && hold.shown.isEmpty();
  watchdog.Step("a press and release while the release waits");
  QTest::qWait(100);
  PressRecordButton(window, button, true);
  QTest::qWait(100);
  PressRecordButton(window, button, false);
  watchdog.Step("the answer");
  QElapsedTimer clock;
  clock.start();
  while (Recording && clock.elapsed() < 6000) QTest::qWait(20);
  QTest::qWait(300);
  hold.ended = !Recording && !SharedRecorder().IsRecording();
  hold.limitRunning = limit->isActive();
  hold.stall = watchdog.LongestStallMs();
  SetMessageBoxHook({});
  return hold;
}

// What a short hold on a stopped server must come to: the release waited for
// the input without telling anything, the server's failure was told once in
// the plain message box and nothing in the message window, the recording and
// its time limit ended, and the window never stalled.
inline void VerifyTheServersFailureTold(const StoppedServerHold& hold) {
  QVERIFY(hold.waitedAfterRelease);
  QVERIFY(hold.ended);
  QCOMPARE(hold.told, QStringList{QString::fromUtf8("Urządzenie nagrywające nie odpowiada Open")});
  QVERIFY2(hold.shown.isEmpty(), qPrintable(hold.shown.join('\n')));
  QVERIFY(!hold.limitRunning);
  QVERIFY2(hold.stall >= 0 && hold.stall < 500, qPrintable(QString::number(hold.stall)));
}

}  // namespace zv::test
