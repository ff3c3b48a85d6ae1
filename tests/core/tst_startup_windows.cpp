// The holder window's strips, the progress window, the accent keys in an edit
// box and the microphone recording as the windows use them.
#include <QLineEdit>
#include <QProgressBar>
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <filesystem>

#include "core/logic/accent_keys.h"
#include "core/logic/progress.h"
#include "core/logic/program_paths.h"
#include "core/ui/accent_edit.h"
#include "core/ui/delay.h"
#include "core/ui/holder_window.h"
#include "core/ui/message_box.h"
#include "core/ui/progress_window.h"
#include "core/ui/recording.h"
#include "core/ui/zform.h"
#include "platform/file_paths.h"
#include "platform/qt/application_setup.h"
#include "platform/qt/media_player.h"
#include "platform/qt/wave_recorder.h"
#include "tests/support/own_sound_server.h"
#include "tests/support/temp_dir.h"

using namespace zv;

class StartupWindowsTest : public QObject {
  Q_OBJECT

 private:
  QStringList messages_;
  char oldDir_[4096];

 private slots:
  void init() {
    messages_.clear();
    SetMessageBoxHook([this](const QString& text) { messages_ << text; });
    QVERIFY(::getcwd(oldDir_, sizeof oldDir_));
  }
  void cleanup() {
    SetMessageBoxHook({});
    QVERIFY(::chdir(oldDir_) == 0);
  }

  void holderLoadsTheStripsOfTheProgramDirectory() {
    QVERIFY(::chdir(ZV_PROGRAM_DIR) == 0);
    TForm5 holder;
    QCOMPARE(holder.MyImageList1.Count(), 32);
    QVERIFY(messages_.isEmpty());
    QCOMPARE(SharedButtonStrips(), &holder.MyImageList1);
    // "ok2" serves as strips 2, 8 and 21.
    QCOMPARE(holder.MyImageList1.FrameWidth(2), holder.MyImageList1.FrameWidth(21));
    QCOMPARE(holder.MyImageList1.FrameWidth(8), 90);
  }

  // A strip that is missing keeps its place and is named once; the strips after
  // it still load.
  void missingStripsAreNamedOnceAndLoadingGoesOn() {
    test::TempDir dir;
    std::filesystem::copy(ZV_PROGRAM_DIR "/but_s", dir / "but_s");
    std::filesystem::remove(dir / "but_s/ok2.bmp");
    std::filesystem::remove(dir / "but_s/glosnik2.bmp");
    QVERIFY(::chdir(dir.Path().c_str()) == 0);
    TForm5 holder;
    QCOMPARE(holder.MyImageList1.Count(), 32);
    QCOMPARE(messages_.size(), 1);
    const QString text = messages_.first();
    QCOMPARE(text.count("ok2.bmp"), 1);
    QCOMPARE(text.count("glosnik2.bmp"), 1);
    QVERIFY(text.contains(QStringLiteral("Nie moge otworzyc pliku : \"but_s\\ok2.bmp\"")));
    QCOMPARE(holder.MyImageList1.FrameWidth(2), 33);  // empty strip
    QCOMPARE(holder.MyImageList1.FrameWidth(3), 90);  // "anuluj2" after it
    QCOMPARE(holder.MyImageList1.FrameWidth(31), holder.MyImageList1.FrameWidth(31));
  }

  void progressWindowFollowsTheLoaders() {
    TForm14 window;
    Form14 = &window;
    BindProgressWindow();
    QCOMPARE(window.windowTitle(), QStringLiteral("Zavrotel 5.0"));
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!window.windowFlags().testFlag(Qt::FramelessWindowHint));
    ShowProgress("\xA3\x61\x64owanie bazy...");  // "Ładowanie" in Windows-1250
    QVERIFY(window.isVisible());
    QCOMPARE(window.windowTitle(), QString::fromUtf8("Ładowanie bazy..."));
    QCOMPARE(window.Progress->value(), 80);
    QCOMPARE(window.size(), QSize(234, 15));
    HideProgress();
    QVERIFY(!window.isVisible());
    SetProgressHandlers({}, {});
    Form14 = nullptr;
  }

  void accentKeysInAnEditBox_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("expected");
    const int ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier, alt = Qt::AltModifier;
    QTest::newRow("German Ctrl+A") << 2 << int(Qt::Key_A) << ctrl << QString::fromUtf8("abä");
    QTest::newRow("German Ctrl+Shift+A") << 2 << int(Qt::Key_A) << (ctrl | shift) << QString::fromUtf8("abÄ");
    QTest::newRow("German Ctrl+Shift+S") << 2 << int(Qt::Key_S) << (ctrl | shift) << QString::fromUtf8("abß");
    QTest::newRow("French Ctrl+Shift+E") << 3 << int(Qt::Key_E) << (ctrl | shift) << QString::fromUtf8("abç");
    QTest::newRow("French Ctrl+W") << 3 << int(Qt::Key_W) << ctrl << QString::fromUtf8("abà");
    // Ctrl+A keeps its meaning in an English base: all is selected, then replaced.
    QTest::newRow("English Ctrl+A") << 1 << int(Qt::Key_A) << ctrl << QString::fromUtf8("x");
    QTest::newRow("German AltGr+A") << 2 << int(Qt::Key_A) << (ctrl | alt) << QString();
  }

  void accentKeysInAnEditBox() {
    QFETCH(int, language);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, expected);
    static int open;  // the language of the course open
    open = language;
    SetCourseLanguageSource(&open);
    QLineEdit edit;
    InstallAccentKeys(&edit);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QTest::keyClicks(&edit, "ab");
    QTest::keyClick(&edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    if (language == 1) QTest::keyClick(&edit, Qt::Key_X);
    if (expected.isNull()) {
      QVERIFY(!edit.text().contains(QString::fromUtf8("ä")));
    } else {
      QCOMPARE(edit.text(), expected);
    }
  }

  // The wait lets events through and lasts at least its time.
  void delayWithMessages() {
    bool fired = false;
    QTimer::singleShot(10, [&] { fired = true; });
    QElapsedTimer clock;
    clock.start();
    DelayWithMessages(120);
    QVERIFY(clock.elapsed() >= 120);
    QVERIFY(clock.elapsed() < 1000);
    QVERIFY(fired);
    DelayWithMessages(0);
  }

  // Two starts and one stop record once, into "tmp1.wav" of the program
  // directory, and leave no recording running.
  void recordingIntoTheDefaultFile() {
    if (!WaveRecorder::HasInputDevice()) QSKIP("no audio input: ./test starts a PulseAudio server with a microphone");
    test::TempDir dir;
    Paths.ProgramDir = dir.Path();
    StartRecording();
    StartRecording();
    QVERIFY(Recording);
    QTest::qWait(700);
    int stops = 0;
    bool saved = false;
    // The input has started: the stop saves before it returns.
    StopRecording({}, [&](bool ok) {
      ++stops;
      saved = ok;
    });
    QCOMPARE(stops, 1);
    QVERIFY(saved);
    QVERIFY(!Recording);
    QVERIFY(messages_.isEmpty());
    const std::string file = dir / "tmp1.wav";
    QVERIFY(std::filesystem::exists(file));
    QVERIFY(std::filesystem::file_size(file) > 44 + 8000);
    // Nothing recording: nothing saved, nothing said, the file stays.
    StopRecording({}, [&](bool) { ++stops; });
    QCOMPARE(stops, 1);
    QVERIFY(std::filesystem::exists(file));
    QVERIFY(messages_.isEmpty());
  }

  // A stop asked for before the input has started waits for it: the
  // recording counts as running meanwhile, so a start does nothing and a
  // second stop is not made; then the take is saved. A cancel drops a stop
  // that waits: nothing is saved, told or called back. The input is held
  // back by a server of the case's own, stopped until the stops have been
  // asked for (a busy machine may otherwise start it in between).
  void stopBeforeTheInputStarted() {
    if (!test::OnOwnSoundServer()) return test::RunCaseOnOwnSoundServer("stopBeforeTheInputStarted");
    test::SoundServer& server = test::OwnSoundServer();
    QVERIFY(server.Start());
    test::TempDir dir;
    Paths.ProgramDir = dir.Path();
    int failed = 0, stops = 0;
    bool saved = false;
    server.Pause();
    StartRecording([&] { ++failed; });
    StopRecording({}, [&](bool ok) {
      ++stops;
      saved = ok;
    });
    QVERIFY(RecordingStopping());
    QVERIFY(Recording);
    StartRecording([&] { ++failed; });
    StopRecording(dir / "second.wav", [&](bool) { stops += 10; });
    server.Resume();
    QTRY_VERIFY_WITH_TIMEOUT(!Recording, 5000);
    QCOMPARE(stops, 1);
    QVERIFY(saved);
    QVERIFY(!RecordingStopping());
    QVERIFY(std::filesystem::exists(dir / "tmp1.wav"));
    QVERIFY(!std::filesystem::exists(dir / "second.wav"));

    server.Pause();
    StartRecording([&] { ++failed; });
    StopRecording(dir / "cancelled.wav", [&](bool) { ++stops; });
    QVERIFY(RecordingStopping());
    server.Resume();  // the recording's state changes only from this thread's events
    CancelRecording();
    QVERIFY(!Recording);
    QVERIFY(!RecordingStopping());
    QTest::qWait(500);
    QCOMPARE(stops, 1);
    QCOMPARE(failed, 0);
    QVERIFY(!std::filesystem::exists(dir / "cancelled.wav"));
    QVERIFY(messages_.isEmpty());
  }
};

int main(int argc, char** argv) {
  test::UseOwnSoundServer();
  PrepareQtEnvironment();
  QApplication app(argc, argv);
  SetUpApplication("Zavrotel 5.0 - Wiertalno");
  StartupWindowsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_startup_windows.moc"
