// Sound under faults, with a watchdog on the GUI thread that fails a step on
// any stall over half a second: a sound server that stops answering (a hung
// server, a stuck device) or is killed and started anew, no server at the
// start and one that starts later, and damaged or outsized wave files. Each
// costs a sound or a recording a bounded time, never the rest of the run, and
// the program still ends at once.
//
// The server scenarios run in a child process of this program, each with a
// PulseAudio server of its own (tests/support/sound_server.h), so that the
// server the other tests share is never touched and the end of the process
// can be timed.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/qt/media_player.h"
#include "platform/qt/sound_module.h"
#include "platform/qt/wave_recorder.h"
#include "tests/support/gui_watchdog.h"
#include "tests/support/sound_server.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wave_maker.h"

using namespace zv;
using test::GuiWatchdog;

namespace {

// The longest the GUI thread may go without handling an event.
constexpr long long kStallLimitMs = 500;

// Opens the file afresh and plays it, as the programs play every sound.
void PlaySound(MediaPlayer& player, const std::string& file, bool wait) {
  player.Close();
  player.SetFileName(file);
  if (player.Open()) player.Play(wait);
}

long long MonotonicMs() {
  timespec now;
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return (long long)now.tv_sec * 1000 + now.tv_nsec / 1000000;
}

#define VERIFY_NO_STALL(watchdog)                                                               \
  QVERIFY2((watchdog).LongestStallMs() < kStallLimitMs,                                         \
           qPrintable(QStringLiteral("the GUI thread stalled for %1 ms in \"%2\"")              \
                          .arg((watchdog).LongestStallMs())                                     \
                          .arg(QString::fromStdString((watchdog).LongestStallStep()))))

// Plays and waits; returns the milliseconds it took, and the last report.
qint64 PlayAndWait(MediaPlayer& player, const std::string& file, bool* success) {
  QSignalSpy notify(&player, &MediaPlayer::Notify);
  QElapsedTimer clock;
  clock.start();
  PlaySound(player, file, true);
  const qint64 elapsed = clock.elapsed();
  QCoreApplication::processEvents();
  *success = !notify.isEmpty() && notify.last().at(0).toBool();
  return elapsed;
}

// A recording of about ms milliseconds, saved; the length of what was saved.
qint64 RecordFor(int ms, const std::string& file) {
  WaveRecorder recorder;
  RecorderError error;
  if (!recorder.Start(&error)) return -1;
  QTest::qWait(ms);
  if (!recorder.StopAndSave(file, &error)) return -1;
  WaveInfo info;
  return ReadWaveHeader(file, &info) ? info.LengthMs() : -1;
}

// Starts a recording and waits up to waitMs for the failure told after the
// start: "step: text", or what went otherwise.
QString FailureOfARecording(int waitMs) {
  WaveRecorder recorder;
  QString failure;
  QObject::connect(&recorder, &WaveRecorder::Failed,
                   [&](const RecorderError& e) { failure = e.step + ": " + e.text; });
  RecorderError error;
  if (!recorder.Start(&error)) return "refused at the start: " + error.step + ": " + error.text;
  QElapsedTimer clock;
  clock.start();
  while (failure.isEmpty() && clock.elapsed() < waitMs) QTest::qWait(20);
  if (failure.isEmpty()) return QStringLiteral("no failure told");
  if (recorder.IsRecording()) return failure + " (still recording)";
  return failure;
}

// A sound of the given format that is never asked for: silence.
class Silence : public sound::Source {
 public:
  explicit Silence(SoundFormat format) : format_(format) {}
  SoundFormat Format() const override { return format_; }
  std::size_t Read(char* out, std::size_t maxBytes) override {
    const std::size_t frame = std::size_t(std::max(format_.BytesPerFrame(), 1));
    const std::size_t bytes = maxBytes / frame * frame;
    std::fill(out, out + bytes, '\0');
    return bytes;
  }

 private:
  SoundFormat format_;
};

// Holds the module's thread in the ended callback of a player until the test
// lets it go, so that the test orders its own steps against the thread's.
class ThreadHold {
 public:
  // The callback to give the player.
  std::function<void(std::uint64_t, bool)> Callback() {
    return [this](std::uint64_t, bool) {
      std::unique_lock lock(mutex_);
      const int mine = ++entered_;
      changed_.notify_all();
      changed_.wait_for(lock, std::chrono::seconds(20), [&] { return released_ >= mine; });
    };
  }
  // Waits until the thread is held for the count-th time.
  bool WaitHeld(int count, int waitMs = 10000) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(waitMs), [&] { return entered_ >= count; });
  }
  void Release() {
    std::lock_guard lock(mutex_);
    ++released_;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int entered_ = 0;
  int released_ = 0;
};

}  // namespace

// The scenarios of the child processes: each has its own server.
class ServerScenarios : public QObject {
  Q_OBJECT

 public:
  ServerScenarios(const test::TempDir& dir, test::SoundServer& server) : dir_(dir), server_(server) {}

 private slots:
  // A server that stops answering while a sound plays, then is killed and a
  // new one started: each sound and recording meanwhile fails within its
  // time limit, the GUI thread never waits, and the new server is used.
  // The process then ends with the server stopped again under a sound.
  void stalledThenKilledServer() {
    GuiWatchdog watchdog(std::chrono::seconds(10));
    const std::string longTone = dir_.Write("long.wav", test::ToneWave(10000));
    const std::string shortTone = dir_.Write("short.wav", test::ToneWave(400));
    QVERIFY(server_.Start());
    MediaPlayer player;
    player.Prepare();
    bool success = false;
    QVERIFY(PlayAndWait(player, shortTone, &success) >= 350 && success);

    watchdog.Step("a long sound");
    PlaySound(player, longTone, false);
    QTest::qWait(300);
    QVERIFY(player.IsPlaying());
    server_.Pause();
    watchdog.ResetStalls();

    watchdog.Step("play and wait on a stopped server");
    const qint64 waited = PlayAndWait(player, shortTone, &success);
    QVERIFY2(waited < 4000, qPrintable(QString::number(waited)));
    QVERIFY(!success);

    watchdog.Step("a recording on a stopped server");
    const QString failure = FailureOfARecording(5000);
    QVERIFY2(failure == QString::fromUtf8("Open: Urządzenie nagrywające nie odpowiada"), qPrintable(failure));
    VERIFY_NO_STALL(watchdog);

    watchdog.Step("a new server");
    server_.Kill();
    QVERIFY(server_.Start());
    watchdog.ResetStalls();
    watchdog.Step("play and wait on the new server");
    QVERIFY2(PlayAndWait(player, shortTone, &success) >= 350 && success, "the new server played nothing");
    watchdog.Step("a recording on the new server");
    const qint64 recorded = RecordFor(700, dir_ / "take.wav");
    QVERIFY2(recorded >= 400, qPrintable(QString::number(recorded)));
    VERIFY_NO_STALL(watchdog);

    // Ends with a sound on a stopped server.
    PlaySound(player, longTone, false);
    QTest::qWait(300);
    server_.Pause();
    QTest::qWait(100);
  }

  // A stop asked for before the input has answered waits for the answer,
  // with the GUI thread free: on a stopped server, for its failure, which is
  // told; on a new server, for the start, and the take is saved. A stop
  // that waits is dropped by Cancel.
  void aStopWaitsForTheInputsAnswer() {
    GuiWatchdog watchdog(std::chrono::seconds(10));
    QVERIFY(server_.Start());
    MediaPlayer player;
    player.Prepare();
    QVERIFY(WaveRecorder::HasInputDevice());
    server_.Pause();
    watchdog.ResetStalls();

    watchdog.Step("a stop one second into a recording on a stopped server");
    WaveRecorder recorder;
    QString failed;
    QObject::connect(&recorder, &WaveRecorder::Failed, [&](const RecorderError& e) { failed = e.text; });
    RecorderError error;
    QVERIFY(recorder.Start(&error));
    QTest::qWait(1000);
    const std::string take = dir_ / "late.wav";
    int calls = 0;
    bool saved = true;
    QElapsedTimer clock;
    clock.start();
    recorder.Finish(take, [&](bool ok, const RecorderError& e) {
      ++calls;
      saved = ok;
      error = e;
    });
    QVERIFY(recorder.IsFinishing());
    QTRY_VERIFY_WITH_TIMEOUT(calls > 0, 5000);
    const qint64 waited = clock.elapsed();
    QCOMPARE(calls, 1);
    QVERIFY(!saved);
    QCOMPARE(error.step + ": " + error.text, QString::fromUtf8("Open: Urządzenie nagrywające nie odpowiada"));
    QVERIFY2(failed.isEmpty(), qPrintable(failed));  // told once, to the stop
    QVERIFY2(waited < 3000, qPrintable(QString::number(waited)));
    QVERIFY(!recorder.IsRecording());
    QVERIFY(!std::filesystem::exists(take));

    watchdog.Step("a stop that waits, cancelled");
    QVERIFY(recorder.Start(&error));
    recorder.Finish(take, [&](bool, const RecorderError&) { ++calls; });
    recorder.Cancel();
    QTest::qWait(3000);  // past the time the server had to answer
    QCOMPARE(calls, 1);
    QVERIFY(failed.isEmpty());
    QVERIFY(!std::filesystem::exists(take));
    VERIFY_NO_STALL(watchdog);

    watchdog.Step("a stop at once on a new server");
    server_.Kill();
    QVERIFY(server_.Start());
    watchdog.ResetStalls();
    QVERIFY(recorder.Start(&error));
    recorder.Finish(take, [&](bool ok, const RecorderError&) {
      ++calls;
      saved = ok;
    });
    QTRY_VERIFY_WITH_TIMEOUT(calls > 1, 5000);
    QVERIFY(saved);
    WaveInfo info;
    QVERIFY(ReadWaveHeader(take, &info));
    VERIFY_NO_STALL(watchdog);
  }

  // A recording on a stopped server is cancelled and the next one started in
  // the very moment the module gives the first one up: the failure stays with
  // the first, and the second records. The order is forced with the module's
  // thread held: first while the recording and a sound are started, so that
  // both wait for the server from the same moment; then in the report of the
  // sound that the server's time limit ends, which comes before that of the
  // recording, while the test cancels and starts again.
  void anEndedRecordingsFailureStaysWithIt() {
    QVERIFY(server_.Start());
    QVERIFY(WaveRecorder::HasInputDevice());  // connected, nothing waiting for the server
    const sound::Module* module = sound::LoadedModule();
    QVERIFY(module);
    ThreadHold hold;
    std::unique_ptr<sound::Player> holder(module->makePlayer());
    holder->SetEnded(hold.Callback());
    ThreadHold limit;
    std::unique_ptr<sound::Player> waiting(module->makePlayer());
    waiting->SetEnded(limit.Callback());

    WaveRecorder recorder;
    QStringList failures;
    QObject::connect(&recorder, &WaveRecorder::Failed,
                     [&](const RecorderError& e) { failures << e.step + ": " + e.text; });
    RecorderError error;
    // A sound that cannot be played ends at once, on the thread.
    holder->Play(1, std::make_unique<Silence>(SoundFormat()));
    QVERIFY(hold.WaitHeld(1));
    server_.Pause();
    QVERIFY(recorder.Start(&error));
    waiting->Play(1, std::make_unique<Silence>(SoundFormat{8000, 1, SoundFormat::Sample::Int16}));
    hold.Release();

    // The server's time limit is up: the sound is told first.
    QVERIFY(limit.WaitHeld(1));
    recorder.Cancel();
    QVERIFY(recorder.Start(&error));
    server_.Resume();
    limit.Release();

    QTRY_VERIFY_WITH_TIMEOUT(recorder.RecordedBytes() > 0 || !failures.isEmpty(), 5000);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    QVERIFY(recorder.IsRecording());
    const std::string take = dir_ / "second.wav";
    QVERIFY2(recorder.StopAndSave(take, &error), qPrintable(error.step + ": " + error.text));
    WaveInfo info;
    QVERIFY(ReadWaveHeader(take, &info));
    const long pid = long(QCoreApplication::applicationPid());
    QTRY_COMPARE_WITH_TIMEOUT(test::StreamsOfProcess("source-outputs", pid, server_.Address()), 0, 3000);
    QVERIFY(failures.isEmpty());
  }

  // No server at the start: sounds and recordings fail at once; one that
  // starts later is used by the next sound and the next recording.
  void serverStartedLater() {
    GuiWatchdog watchdog(std::chrono::seconds(10));
    const std::string shortTone = dir_.Write("short.wav", test::ToneWave(400));
    MediaPlayer player;
    bool success = true;
    watchdog.Step("play and wait with no server");
    const qint64 waited = PlayAndWait(player, shortTone, &success);
    QVERIFY2(waited < 1000, qPrintable(QString::number(waited)));
    QVERIFY(!success);
    watchdog.Step("a recording with no server");
    const QString failure = FailureOfARecording(3000);
    QVERIFY2(failure == QString::fromUtf8("Open: Brak urządzenia nagrywającego"), qPrintable(failure));
    VERIFY_NO_STALL(watchdog);

    watchdog.Step("the server starts");
    QVERIFY(server_.Start());
    watchdog.ResetStalls();
    watchdog.Step("play and wait on the server started later");
    QVERIFY2(PlayAndWait(player, shortTone, &success) >= 350 && success, "the server started later played nothing");
    watchdog.Step("a recording on the server started later");
    const qint64 recorded = RecordFor(700, dir_ / "take.wav");
    QVERIFY2(recorded >= 400, qPrintable(QString::number(recorded)));
    VERIFY_NO_STALL(watchdog);
  }

 private:
  const test::TempDir& dir_;
  test::SoundServer& server_;
};

namespace {

// Runs one scenario in a child process; returns its output, and how long its
// end took after the scenario was done (-1 when it did not end well).
QString RunScenario(const char* name, qint64* endingMs) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("ZV_SOUND_SCENARIO", name);
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(), {});
  child.waitForStarted();
  QElapsedTimer limit;
  limit.start();
  while (child.state() != QProcess::NotRunning && limit.elapsed() < 90000) child.waitForFinished(10);
  const long long ended = MonotonicMs();
  const QString out = QString::fromUtf8(child.readAll());
  *endingMs = -1;
  if (child.state() != QProcess::NotRunning) {
    child.kill();
    child.waitForFinished();
    return out + "\n(killed: did not end)";
  }
  const qsizetype mark = out.lastIndexOf("scenario done at ");
  if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 && mark >= 0)
    *endingMs = ended - out.mid(mark + 17).section('\n', 0, 0).toLongLong();
  return out + QStringLiteral("\n(exit status %1, code %2)").arg(int(child.exitStatus())).arg(child.exitCode());
}

}  // namespace

class TstSoundFaults : public QObject {
  Q_OBJECT

  test::TempDir dir_;

 private slots:
  void stalledThenKilledServer() { Scenario("stalledThenKilledServer"); }
  void serverStartedLater() { Scenario("serverStartedLater"); }
  void aStopWaitsForTheInputsAnswer() { Scenario("aStopWaitsForTheInputsAnswer"); }
  void anEndedRecordingsFailureStaysWithIt() { Scenario("anEndedRecordingsFailureStaysWithIt"); }

  // Damaged and outsized waves are refused, or read a piece at a time off the
  // GUI thread: none of them holds it, and a 128 MB one takes no copy of itself.
  void damagedAndOutsizedWaves_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("opens");
    QTest::newRow("34 Hz") << "hz34" << false;
    QTest::newRow("0 Hz") << "hz0" << false;
    QTest::newRow("no channels") << "ch0" << false;
    QTest::newRow("9 channels") << "ch9" << false;
    QTest::newRow("64 MB of empty chunks") << "junk" << false;
    QTest::newRow("a data size beyond the file") << "beyond" << true;
    QTest::newRow("a 128 MB wave") << "big" << true;
  }

  void damagedAndOutsizedWaves() {
    QFETCH(QString, name);
    QFETCH(bool, opens);
    const std::string path = dir_ / (name.toStdString() + ".wav");
    const std::string tone = test::ToneWave(300);
    std::string header = tone.substr(0, 44);
    if (name == "hz34") {
      std::string bytes = tone;
      bytes[25] = '\0';  // 22050 becomes 34
      dir_.Write(name.toStdString() + ".wav", bytes);
    } else if (name == "hz0" || name == "ch0" || name == "ch9") {
      std::string bytes = tone;
      if (name == "hz0") bytes.replace(24, 4, std::string(4, '\0'));
      else bytes[22] = char(name == "ch0" ? 0 : 9);
      dir_.Write(name.toStdString() + ".wav", bytes);
    } else if (name == "junk") {
      // Chunks of eight zero bytes: a sparse file, quick to make.
      dir_.Write(name.toStdString() + ".wav", header.substr(0, 36));
      std::filesystem::resize_file(path, 36 + (std::uintmax_t(64) << 20));
      std::ofstream(path, std::ios::binary | std::ios::app) << tone.substr(36);
    } else if (name == "beyond") {
      // Claims ten seconds, holds 300 ms.
      dir_.Write(name.toStdString() + ".wav", test::WaveHeader(22050, 1, 16, 22050 * 2 * 10) + tone.substr(44));
    } else if (name == "big") {
      // 128 MB of silence, 12 minutes of 16-bit stereo at 44.1 kHz: sparse.
      const quint32 bytes = quint32(128) << 20;
      dir_.Write(name.toStdString() + ".wav", test::WaveHeader(44100, 2, 16, bytes));
      std::filesystem::resize_file(path, 44 + std::uintmax_t(bytes));
    }
    const long long memoryBefore = test::PeakMemoryMb();

    GuiWatchdog watchdog(std::chrono::seconds(60));
    MediaPlayer player;
    player.Prepare();
    QTest::qWait(50);
    watchdog.ResetStalls();
    watchdog.Step("open");
    player.SetFileName(path);
    QCOMPARE(player.Open(), opens);
    if (opens) {
      watchdog.Step("play");
      player.Play(false);
      QTest::qWait(400);
      watchdog.Step("close");
      player.Close();
      QTest::qWait(50);
    }
    VERIFY_NO_STALL(watchdog);

    if (name == "beyond") {
      // What is there plays, to its end.
      player.SetFileName(path);
      QVERIFY(player.Open());
      QCOMPARE(player.LengthMs(), qint64(300));
      if (MediaPlayer::HasOutputDevice()) {
        bool success = false;
        const qint64 waited = PlayAndWait(player, path, &success);
        QVERIFY2(success && waited >= 250 && waited < 1500, qPrintable(QString::number(waited)));
      }
    }
    if (name == "big") {
      QCOMPARE(player.LengthMs(), qint64(0));  // closed
      const long long grown = test::PeakMemoryMb() - memoryBefore;
      QVERIFY2(grown < 32, qPrintable(QStringLiteral("the peak memory grew by %1 MB").arg(grown)));
    }
  }

  // A waited sound ends when the server has played it, not a while after.
  void aWaitedSoundEndsWhenItHasPlayed() {
    if (!MediaPlayer::HasOutputDevice()) QSKIP("no audio output device (tools/start-audio)");
    const std::string tone = dir_.Write("tone680.wav", test::ToneWave(680));
    MediaPlayer player;
    player.Prepare();
    for (int i = 0; i < 5; ++i) {
      bool success = false;
      const qint64 waited = PlayAndWait(player, tone, &success);
      QVERIFY(success);
      QVERIFY2(waited >= 650 && waited < 680 + 600, qPrintable(QString::number(waited)));
    }
  }

 private:
  void Scenario(const char* name) {
    qint64 endingMs = -1;
    const QString out = RunScenario(name, &endingMs);
    QVERIFY2(endingMs >= 0, qPrintable(out));
    // The end of the program does not wait for the stopped server.
    QVERIFY2(endingMs < 1500, qPrintable(QStringLiteral("the end took %1 ms\n").arg(endingMs) + out));
  }
};

int main(int argc, char** argv) {
  const QByteArray scenario = qgetenv("ZV_SOUND_SCENARIO");
  if (scenario.isEmpty()) {
    QCoreApplication app(argc, argv);
    TstSoundFaults test;
    return QTest::qExec(&test, argc, argv);
  }
  // A child: one scenario, on a server of its own, then the end of the
  // process, which the parent times.
  test::TempDir dir;
  test::SoundServer server(dir.Path().substr(0, dir.Path().size() - 1));
  qputenv("PULSE_SERVER", QByteArray::fromStdString(server.Address()));
  int result = 0;
  {
    QCoreApplication app(argc, argv);
    ServerScenarios scenarios(dir, server);
    const QStringList args{QCoreApplication::applicationFilePath(), QString::fromUtf8(scenario)};
    result = QTest::qExec(&scenarios, args);
    std::printf("scenario done at %lld\n", MonotonicMs());
    std::fflush(stdout);
  }
  return result;
}

#include "tst_sound_faults.moc"
