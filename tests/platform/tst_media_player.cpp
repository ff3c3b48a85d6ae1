// The media player: opening (the length from the wave header), waiting
// playback, the end notification, and playing with no audio device at all.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>
#include <cstdio>

#include "platform/qt/media_player.h"

using zv::MediaPlayer;
using zv::WaveInfo;

namespace {

QByteArray Le32(quint32 v) {
  QByteArray b(4, '\0');
  for (int i = 0; i < 4; ++i) b[i] = char((v >> (8 * i)) & 0xFF);
  return b;
}

QByteArray Le16(quint16 v) {
  QByteArray b(2, '\0');
  b[0] = char(v & 0xFF);
  b[1] = char(v >> 8);
  return b;
}

QByteArray Chunk(const char* id, const QByteArray& body) {
  QByteArray c(id, 4);
  c += Le32(quint32(body.size()));
  c += body;
  if (body.size() & 1) c += '\0';
  return c;
}

QByteArray FmtBody(int channels, int rate, int bits) {
  const int block = channels * bits / 8;
  return Le16(1) + Le16(quint16(channels)) + Le32(quint32(rate)) + Le32(quint32(rate * block)) +
         Le16(quint16(block)) + Le16(quint16(bits));
}

QByteArray Riff(const QByteArray& chunks) {
  return "RIFF" + Le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

// 16-bit mono tone of the given length at 22050 Hz.
QByteArray ToneSamples(int ms) {
  const int rate = 22050;
  const int count = rate * ms / 1000;
  QByteArray pcm;
  pcm.reserve(count * 2);
  for (int i = 0; i < count; ++i) {
    const auto s = qint16(8000 * qSin(2 * M_PI * 440.0 * i / rate));
    pcm += Le16(quint16(s));
  }
  return pcm;
}

// A wave of the given encoding (format tag, or the extensible header with it
// as its subformat) holding ms of quiet sound.
QByteArray QuietWave(int tag, int channels, int rate, int bits, int ms, bool extensible = false) {
  const int block = channels * bits / 8;
  QByteArray fmt = Le16(quint16(extensible ? 0xFFFE : tag)) + Le16(quint16(channels)) +
                   Le32(quint32(rate)) + Le32(quint32(rate * block)) + Le16(quint16(block)) +
                   Le16(quint16(bits));
  if (extensible) {
    fmt += Le16(22) + Le16(quint16(bits)) + Le32(0) + Le16(quint16(tag)) +
           QByteArray("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
  }
  const char quiet = tag == 6 ? char(0xD5) : tag == 7 ? char(0xFF) : bits == 8 ? char(0x80) : char(0);
  return Riff(Chunk("fmt ", fmt) + Chunk("data", QByteArray(qsizetype(rate) * block * ms / 1000, quiet)));
}

QByteArray ToneWave(int ms) {
  return Riff(Chunk("fmt ", FmtBody(1, 22050, 16)) + Chunk("data", ToneSamples(ms)));
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Child mode: open and play (waiting) the file named by ZV_PLAYER_CHILD, then
// report on one line how it went.
int RunPlayChild(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  MediaPlayer player;
  int notifications = 0;
  bool lastSuccess = true;
  QObject::connect(&player, &MediaPlayer::Notify, [&](bool ok) {
    ++notifications;
    lastSuccess = ok;
  });
  player.SetFileName(qEnvironmentVariable("ZV_PLAYER_CHILD").toStdString());
  const bool opened = player.Open();
  QElapsedTimer clock;
  clock.start();
  player.Play(true);
  const qint64 elapsed = clock.elapsed();
  const bool playing = player.IsPlaying();
  QCoreApplication::processEvents();
  std::printf("device=%d open=%d length=%lld elapsed=%lld playing=%d notify=%d success=%d\n",
              int(MediaPlayer::HasOutputDevice()), int(opened), qlonglong(player.LengthMs()),
              qlonglong(elapsed), int(playing), notifications, int(lastSuccess));
  return 0;
}

}  // namespace

// Skips the test when there is no sound server to test with.
#define REQUIRE_OUTPUT()                                          \
  do {                                                            \
    if (!MediaPlayer::HasOutputDevice())                          \
      QSKIP(                                                      \
          "no audio output device: no PulseAudio server answers " \
          "(tools/start-audio starts one)");                      \
  } while (false)

class TstMediaPlayer : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void openTakesLengthFromWaveHeader();
  void openRefusesMissingAndNonSoundFiles();
  void waitingPlayReturnsAtTheEnd();
  void playsEveryEncodingToItsEnd_data();
  void playsEveryEncodingToItsEnd();
  void sameFilePlaysAgainWithoutReopening();
  void closeCutsPlaybackShort();
  void endNotificationCanChainTheNextPlayback();
  void noOutputDeviceReturnsAtOnce();

 private:
  QString Path(const QString& name) const { return dir_.filePath(name); }

  QTemporaryDir dir_{QDir(qEnvironmentVariableIsSet("ZV_TEST_TMP")
                              ? qEnvironmentVariable("ZV_TEST_TMP")
                              : QDir::tempPath())
                         .filePath("media_player-XXXXXX")};
};

void TstMediaPlayer::initTestCase() {
  QVERIFY(dir_.isValid());
  QVERIFY(WriteFile(Path("tone300.wav"), ToneWave(300)));
  QVERIFY(WriteFile(Path("tone200.wav"), ToneWave(200)));
  QVERIFY(WriteFile(Path("tone3000.wav"), ToneWave(3000)));
}

void TstMediaPlayer::openTakesLengthFromWaveHeader() {
  MediaPlayer player;
  QCOMPARE(player.LengthMs(), qint64(0));
  // A program path: backslashes and another letter case find the file.
  QVERIFY(QDir(dir_.path()).mkdir("Snd"));
  QVERIFY(QFile::copy(Path("tone300.wav"), Path("Snd/Tone300.wav")));
  player.SetFileName((dir_.path() + "\\snd\\TONE300.WAV").toStdString());
  QVERIFY(player.Open());
  QVERIFY(player.IsOpen());
  QVERIFY(!player.IsPlaying());
  QCOMPARE(player.LengthMs(), qint64(300));

  player.SetFileName(Path("tone3000.wav").toStdString());
  QVERIFY(player.Open());  // reopening another file
  QCOMPARE(player.LengthMs(), qint64(3000));

  player.Close();
  QVERIFY(!player.IsOpen());
  QCOMPARE(player.LengthMs(), qint64(0));
}

void TstMediaPlayer::openRefusesMissingAndNonSoundFiles() {
  MediaPlayer player;
  QSignalSpy notify(&player, &MediaPlayer::Notify);
  player.SetFileName(Path("tone300.wav").toStdString());
  QVERIFY(player.Open());

  // A failed open leaves the player closed, not holding the older file.
  player.SetFileName(Path("missing.wav").toStdString());
  QVERIFY(!player.Open());
  QVERIFY(!player.IsOpen());
  QCOMPARE(player.LengthMs(), qint64(0));

  player.SetFileName(dir_.path().toStdString());  // a directory
  QVERIFY(!player.Open());
  player.SetFileName("");
  QVERIFY(!player.Open());

  // Not a wave file, or a wave in an encoding that is not played: refused at
  // once, without asking the sound system.
  QByteArray junk;
  for (int i = 0; i < 4096; ++i) junk += char((i * 7919) & 0xFF);
  QVERIFY(WriteFile(Path("junk.wav"), junk));
  QVERIFY(WriteFile(Path("tone.au"), ".snd" + ToneSamples(200)));
  QByteArray adpcm = ToneWave(200);
  adpcm[20] = 0x11;  // IMA ADPCM
  QVERIFY(WriteFile(Path("adpcm.wav"), adpcm));
  for (const char* name : {"junk.wav", "tone.au", "adpcm.wav"}) {
    player.SetFileName(Path(name).toStdString());
    QElapsedTimer clock;
    clock.start();
    QVERIFY2(!player.Open(), name);
    QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!player.IsOpen());
  }

  player.Play(true);  // nothing open: nothing happens
  QVERIFY(!player.IsPlaying());
  QCoreApplication::processEvents();
  QCOMPARE(notify.count(), 0);
}

void TstMediaPlayer::waitingPlayReturnsAtTheEnd() {
  REQUIRE_OUTPUT();
  MediaPlayer player;
  QSignalSpy notify(&player, &MediaPlayer::Notify);
  player.SetFileName(Path("tone300.wav").toStdString());
  QVERIFY(player.Open());
  QElapsedTimer clock;
  clock.start();
  player.Play(true);
  const qint64 elapsed = clock.elapsed();
  QVERIFY2(elapsed >= 250 && elapsed < 2500, qPrintable(QString::number(elapsed)));
  QVERIFY(!player.IsPlaying());
  QVERIFY(player.IsOpen());
  QCOMPARE(notify.count(), 1);
  QCOMPARE(notify.at(0).at(0).toBool(), true);
}

void TstMediaPlayer::playsEveryEncodingToItsEnd_data() {
  QTest::addColumn<QByteArray>("wave");
  QTest::newRow("8-bit mono 8 kHz") << QuietWave(1, 1, 8000, 8, 250);
  QTest::newRow("16-bit stereo 44.1 kHz") << QuietWave(1, 2, 44100, 16, 250);
  QTest::newRow("24-bit mono 48 kHz") << QuietWave(1, 1, 48000, 24, 250);
  QTest::newRow("32-bit stereo 96 kHz") << QuietWave(1, 2, 96000, 32, 250);
  QTest::newRow("float mono 32 kHz") << QuietWave(3, 1, 32000, 32, 250);
  QTest::newRow("double stereo 24 kHz") << QuietWave(3, 2, 24000, 64, 250);
  QTest::newRow("A-law") << QuietWave(6, 1, 8000, 8, 250);
  QTest::newRow("mu-law") << QuietWave(7, 1, 16000, 8, 250);
  QTest::newRow("extensible 16-bit stereo") << QuietWave(1, 2, 16000, 16, 250, true);
  QTest::newRow("32-bit, 5 channels, 96 kHz") << QuietWave(1, 5, 96000, 32, 250);
  // A recording whose recorder did not finish: data size 0, the sound after it.
  QByteArray unfinished = QuietWave(1, 1, 22050, 16, 250);
  unfinished.replace(40, 4, Le32(0));
  QTest::newRow("unfinished recording") << unfinished;
}

// Each encoding is taken by the sound device and ends when its sound has played.
void TstMediaPlayer::playsEveryEncodingToItsEnd() {
  REQUIRE_OUTPUT();
  QFETCH(QByteArray, wave);
  QVERIFY(WriteFile(Path("encoding.wav"), wave));
  MediaPlayer player;
  QSignalSpy notify(&player, &MediaPlayer::Notify);
  player.SetFileName(Path("encoding.wav").toStdString());
  QVERIFY(player.Open());
  QCOMPARE(player.LengthMs(), qint64(250));
  QElapsedTimer clock;
  clock.start();
  player.Play(true);
  const qint64 elapsed = clock.elapsed();
  QVERIFY2(elapsed >= 200 && elapsed < 2500, qPrintable(QString::number(elapsed)));
  QCOMPARE(notify.count(), 1);
  QCOMPARE(notify.at(0).at(0).toBool(), true);
}

void TstMediaPlayer::sameFilePlaysAgainWithoutReopening() {
  REQUIRE_OUTPUT();
  MediaPlayer player;
  QSignalSpy notify(&player, &MediaPlayer::Notify);
  player.SetFileName(Path("tone300.wav").toStdString());
  QVERIFY(player.Open());
  player.Play(true);
  QElapsedTimer clock;
  clock.start();
  player.Play(true);
  const qint64 elapsed = clock.elapsed();
  QVERIFY2(elapsed >= 250, qPrintable(QString::number(elapsed)));
  QCOMPARE(notify.count(), 2);
  QCOMPARE(notify.at(1).at(0).toBool(), true);

  // Playing again while playing starts over: the cut playback reports failure.
  player.Play(false);
  QVERIFY(player.IsPlaying());
  player.Play(true);
  QCOMPARE(notify.count(), 4);
  QCOMPARE(notify.at(2).at(0).toBool(), false);
  QCOMPARE(notify.at(3).at(0).toBool(), true);
}

void TstMediaPlayer::closeCutsPlaybackShort() {
  REQUIRE_OUTPUT();
  MediaPlayer player;
  QSignalSpy notify(&player, &MediaPlayer::Notify);
  player.SetFileName(Path("tone3000.wav").toStdString());
  QVERIFY(player.Open());
  player.Play(false);
  QVERIFY(player.IsPlaying());
  QTest::qWait(100);
  player.Close();
  QVERIFY(!player.IsPlaying());
  QVERIFY(!player.IsOpen());
  QCOMPARE(notify.count(), 1);
  QCOMPARE(notify.at(0).at(0).toBool(), false);
  // The file is free to be replaced, and no late end report follows.
  QVERIFY(QFile::remove(Path("tone3000.wav")));
  QVERIFY(WriteFile(Path("tone3000.wav"), ToneWave(3000)));
  QTest::qWait(300);
  QCOMPARE(notify.count(), 1);
}

void TstMediaPlayer::endNotificationCanChainTheNextPlayback() {
  REQUIRE_OUTPUT();
  // A listener closes the player and plays the next sound from the end
  // notification, as a read-aloud sequence does.
  MediaPlayer player;
  QStringList queue{Path("tone200.wav"), Path("tone300.wav")};
  QList<bool> results;
  connect(&player, &MediaPlayer::Notify, this, [&](bool ok) {
    results << ok;
    if (!ok || queue.isEmpty()) return;
    player.Close();
    player.SetFileName(queue.takeFirst().toStdString());
    if (player.Open()) player.Play(false);
  });
  player.SetFileName(Path("tone200.wav").toStdString());
  QVERIFY(player.Open());
  QElapsedTimer clock;
  clock.start();
  player.Play(false);
  QTRY_COMPARE_WITH_TIMEOUT(results.size(), 3, 5000);
  QCOMPARE(results, (QList<bool>{true, true, true}));
  QVERIFY2(clock.elapsed() >= 600, qPrintable(QString::number(clock.elapsed())));
  QVERIFY(!player.IsPlaying());
}

void TstMediaPlayer::noOutputDeviceReturnsAtOnce() {
  // A child process of this program that can reach no sound server at all.
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("ZV_PLAYER_CHILD", Path("tone3000.wav"));
  env.insert("PULSE_SERVER", "unix:/nonexistent");
  env.insert("ALSA_CONFIG_PATH", "/nonexistent");
  env.insert("QT_QPA_PLATFORM", "offscreen");
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(), {});
  QVERIFY(child.waitForFinished(20000));
  QCOMPARE(child.exitStatus(), QProcess::NormalExit);
  QCOMPARE(child.exitCode(), 0);
  const QString out = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
  qInfo("child: %s", qPrintable(out));
  QMap<QString, qint64> fields;
  for (const QString& field : out.split(' ')) {
    const QStringList kv = field.split('=');
    if (kv.size() == 2) fields[kv[0]] = kv[1].toLongLong();
  }
  QCOMPARE(fields.value("device", -1), qint64(0));
  QCOMPARE(fields.value("open", -1), qint64(1));  // a wave file opens without a device
  QCOMPARE(fields.value("length", -1), qint64(3000));
  QVERIFY2(fields.value("elapsed", 99999) < 1500, qPrintable(out));
  QCOMPARE(fields.value("playing", -1), qint64(0));
  // The failed playback is reported from the event loop, as a failure.
  QCOMPARE(fields.value("notify", -1), qint64(1));
  QCOMPARE(fields.value("success", -1), qint64(0));
}

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsSet("ZV_PLAYER_CHILD")) return RunPlayChild(argc, argv);
  QCoreApplication app(argc, argv);
  TstMediaPlayer test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_media_player.moc"
