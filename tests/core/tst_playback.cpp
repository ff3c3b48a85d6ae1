// Playing sounds on the shared media player: waiting for the end, not
// waiting, a new sound ending the one playing, and files that are not there.
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "core/ui/holder_window.h"
#include "core/ui/message_box.h"
#include "core/ui/playback.h"
#include "platform/file_paths.h"
#include "platform/qt/media_player.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wave_maker.h"

using namespace zv;

namespace {

// A 16-bit mono 440 Hz tone of the given length at 22050 Hz.
QByteArray ToneWave(int ms) { return QByteArray::fromStdString(test::ToneWave(ms)); }

}  // namespace

#define REQUIRE_OUTPUT()                                                                 \
  do {                                                                                   \
    if (!MediaPlayer::HasOutputDevice())      \
      QSKIP("no audio output device: no PulseAudio server answers (tools/start-audio)"); \
  } while (false)

class TstPlayback : public QObject {
  Q_OBJECT

  test::TempDir dir_;
  std::unique_ptr<TForm5> holder_;
  std::string tone_, longTone_;
  char oldDir_[4096] = {};

  MediaPlayer& Player() { return *SharedMediaPlayer(); }

 private slots:
  void initTestCase() {
    // The holder window loads its button strips from the program directory.
    QVERIFY(::getcwd(oldDir_, sizeof oldDir_));
    QVERIFY(::chdir(ZV_PROGRAM_DIR) == 0);
    SetPathBase(ZV_PROGRAM_DIR);
    QStringList messages;
    SetMessageBoxHook([&messages](const QString& text) { messages << text; });
    holder_ = std::make_unique<TForm5>();
    SetMessageBoxHook({});
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    Form5 = holder_.get();
    QVERIFY(SharedMediaPlayer());
    // Written in one letter case, named by the programs' way of writing paths.
    dir_.Write("Snd/Tone.wav", ToneWave(400).toStdString());
    dir_.Write("Snd/long.wav", ToneWave(3000).toStdString());
    tone_ = dir_.Path() + "snd\\TONE.wav";
    longTone_ = dir_.Path() + "snd\\long.wav";
  }

  void cleanupTestCase() {
    Form5 = nullptr;
    holder_.reset();
    QVERIFY(::chdir(oldDir_) == 0);
  }

  void waitingReturnsAfterTheSound() {
    REQUIRE_OUTPUT();
    QSignalSpy notify(&Player(), &MediaPlayer::Notify);
    QElapsedTimer clock;
    clock.start();
    PlaySound(tone_, true);
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed >= 350 && elapsed < 3000, qPrintable(QString::number(elapsed)));
    QCOMPARE(Player().FileName(), tone_);
    QVERIFY(!Player().IsPlaying());
    QCOMPARE(notify.count(), 1);
    QCOMPARE(notify.at(0).at(0).toBool(), true);
  }

  // Without waiting the call returns while the sound plays; the next sound
  // ends it on the one player.
  void aNewSoundEndsTheOnePlaying() {
    REQUIRE_OUTPUT();
    QSignalSpy notify(&Player(), &MediaPlayer::Notify);
    QElapsedTimer clock;
    clock.start();
    PlaySound(longTone_, false);
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(Player().IsPlaying());
    PlaySound(tone_, true);
    QVERIFY2(clock.elapsed() < 2500, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(notify.count(), 2);
    QCOMPARE(notify.at(0).at(0).toBool(), false);  // the long tone, cut short
    QCOMPARE(notify.at(1).at(0).toBool(), true);
  }

  // A missing file or an empty path plays nothing, leaves the player as it
  // was and returns at once, with or without an output device.
  void missingFilePlaysNothing() {
    PlaySound(tone_, true);
    QTest::qWait(50);  // the end of that playback is told from the event loop
    QSignalSpy notify(&Player(), &MediaPlayer::Notify);
    const std::string before = Player().FileName();
    QElapsedTimer clock;
    clock.start();
    PlaySound(dir_.Path() + "snd\\missing.wav", true);
    PlaySound(dir_.Path() + "nowhere\\tone.wav", true);
    PlaySound("", true);
    QVERIFY2(clock.elapsed() < 100, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(Player().FileName(), before);
    QCoreApplication::processEvents();
    QCOMPARE(notify.count(), 0);
  }

  // A file that is no sound: the player refuses it and nothing plays.
  void fileThatIsNoSoundPlaysNothing() {
    dir_.Write("Snd/junk.wav", "not a sound at all");
    QElapsedTimer clock;
    clock.start();
    PlaySound(dir_.Path() + "snd\\junk.wav", true);
    QVERIFY2(clock.elapsed() < 6000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!Player().IsPlaying());
    QVERIFY(!Player().IsOpen());
  }

  // Before the holder window exists there is no player to play on.
  void noHolderWindowNoSound() {
    Form5 = nullptr;
    QElapsedTimer clock;
    clock.start();
    PlaySound(tone_, true);
    Form5 = holder_.get();
    QVERIFY2(clock.elapsed() < 100, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!Player().IsPlaying());
  }
};

QTEST_MAIN(TstPlayback)
#include "tst_playback.moc"
