// Thousands of short sounds started, replaced, cut short and waited for on one
// player, from the GUI thread with events processed between the steps, as a
// user clicking through the base browser does. A watchdog thread ends the
// test when a step stops returning: a player that can hang fails here instead
// of freezing a program.
//
// ZV_STRESS_CYCLES sets the number of cycles (for longer local runs),
// ZV_STRESS_SEED the seed of the steps.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <random>
#include <string>
#include <vector>

#include "core/ui/playback.h"
#include "platform/qt/media_player.h"
#include "tests/support/gui_watchdog.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wave_maker.h"

using namespace zv;

namespace {

int EnvInt(const char* name, int fallback) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok && value > 0 ? value : fallback;
}

}  // namespace

class TstPlaybackStress : public QObject {
  Q_OBJECT

  test::TempDir dir_;

 private slots:
  void playStopReplaceNeverHangs() {
    if (!MediaPlayer::HasOutputDevice())
      QSKIP("no audio output device: no PulseAudio server answers (tools/start-audio)");
    const std::vector<std::string> sounds = {
        std::string(ZV_DEMO_DIR) + "/klik.wav",
        dir_.Write("mono16.wav", test::ToneWave(60, 22050, 1, 16)),
        dir_.Write("stereo16.wav", test::ToneWave(40, 44100, 2, 16, true)),
        dir_.Write("mono8.wav", test::ToneWave(80, 8000, 1, 8)),
        dir_.Write("stereo8.wav", test::ToneWave(30, 11025, 2, 8, true)),
    };
    const std::string& klik = sounds[0];
    QVERIFY(QFile::exists(QString::fromStdString(klik)));
    const int cycles = EnvInt("ZV_STRESS_CYCLES", 3000);
    const unsigned seed = unsigned(EnvInt("ZV_STRESS_SEED", 20240527));

    MediaPlayer player;
    int started = 0;
    int ended = 0;
    int succeeded = 0;
    connect(&player, &MediaPlayer::Notify, this, [&](bool ok) {
      ++ended;
      succeeded += ok;
    });
    std::mt19937 random(seed);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    auto play = [&](const std::string& file, bool wait) {
      PlaySound(player, file, wait);
      started += player.IsPlaying() || (wait && player.IsOpen());
    };

    QElapsedTimer clock;
    clock.start();
    {
      test::GuiWatchdog watchdog;
      for (int cycle = 1; cycle <= cycles; ++cycle) {
        const int step = pick(100);
        if (step < 45) {
          // A click on an entry: the next sound replaces the one playing.
          watchdog.Step("play", cycle);
          play(sounds[size_t(pick(int(sounds.size())))], false);
        } else if (step < 60) {
          watchdog.Step("close", cycle);
          player.Close();
        } else if (step < 70) {
          // The same file again without reopening it.
          watchdog.Step("replay", cycle);
          if (player.IsOpen()) {
            player.Play(false);
            ++started;
          }
        } else if (step < 73) {
          watchdog.Step("play and wait", cycle);
          play(klik, true);
        } else {
          // Some time for the sound to go on or to end.
          watchdog.Step("events", cycle);
          QElapsedTimer pause;
          pause.start();
          const int ms = pick(25);
          while (pause.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        watchdog.Step("events after the step", cycle);
        QCoreApplication::processEvents();
      }
      watchdog.Step("final close", cycles);
      player.Close();
      QCoreApplication::processEvents();
    }
    qInfo("%d cycles in %lld ms: %d playbacks started, %d ended (%d to the end)", cycles,
          qlonglong(clock.elapsed()), started, ended, succeeded);

    // Every playback was told to have ended exactly once, and some reached their end.
    QCOMPARE(ended, started);
    QVERIFY(succeeded > 0);

    // The player still plays to the end after all that.
    QSignalSpy notify(&player, &MediaPlayer::Notify);
    QElapsedTimer wait;
    wait.start();
    PlaySound(player, sounds[3], true);
    QVERIFY2(wait.elapsed() >= 60, qPrintable(QString::number(wait.elapsed())));
    QCOMPARE(notify.count(), 1);
    QCOMPARE(notify.at(0).at(0).toBool(), true);
  }
};

QTEST_MAIN(TstPlaybackStress)
#include "tst_playback_stress.moc"
