// The media player: wave lengths from the header, opening, waiting playback,
// the end notification, and playing with no audio device at all.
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
#include <utility>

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

QByteArray Chunk(const char* id, const QByteArray& body, qint64 declared = -1) {
  QByteArray c(id, 4);
  c += Le32(quint32(declared < 0 ? body.size() : declared));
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

// The same tone as a Sun audio file (big-endian 16-bit PCM), a sound that is
// not a wave file and so is measured by the backend.
QByteArray ToneAu(int ms) {
  QByteArray pcm = ToneSamples(ms);
  for (int i = 0; i + 1 < pcm.size(); i += 2) std::swap(pcm[i], pcm[i + 1]);
  QByteArray au(".snd", 4);
  for (quint32 v : {24u, quint32(pcm.size()), 3u, 22050u, 1u}) {
    for (int shift = 24; shift >= 0; shift -= 8) au += char((v >> shift) & 0xFF);
  }
  return au + pcm;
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
  void readsWaveHeaders_data();
  void readsWaveHeaders();
  void openTakesLengthFromWaveHeader();
  void openRefusesMissingAndNonSoundFiles();
  void waitingPlayReturnsAtTheEnd();
  void otherSoundsAreMeasuredByTheBackend();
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

void TstMediaPlayer::readsWaveHeaders_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<bool>("ok");
  QTest::addColumn<qint64>("lengthMs");

  const QByteArray fmt = Chunk("fmt ", FmtBody(2, 44100, 16));
  const QByteArray oneSecond(44100 * 4, '\x11');
  QTest::newRow("canonical") << Riff(fmt + Chunk("data", oneSecond)) << true << qint64(1000);
  // A list chunk of odd length (padded) between the format and the data.
  QTest::newRow("extra chunk") << Riff(fmt + Chunk("LIST", "INFOabc") + Chunk("data", oneSecond))
                               << true << qint64(1000);
  // A longer format chunk (18 bytes, as some writers make it).
  QTest::newRow("long fmt") << Riff(Chunk("fmt ", FmtBody(2, 44100, 16) + Le16(0)) +
                                    Chunk("data", oneSecond))
                            << true << qint64(1000);
  // The data chunk claims more than the file holds: count what is there.
  QTest::newRow("cut short") << Riff(fmt + Chunk("data", oneSecond.left(44100), 44100 * 4 * 5))
                             << true << qint64(250);
  QTest::newRow("empty data") << Riff(fmt + Chunk("data", {})) << true << qint64(0);
  QTest::newRow("no data chunk") << Riff(fmt) << false << qint64(0);
  QTest::newRow("data before fmt") << Riff(Chunk("data", oneSecond) + fmt) << false << qint64(0);
  QTest::newRow("short fmt") << Riff(Chunk("fmt ", FmtBody(2, 44100, 16).left(12)) +
                                     Chunk("data", oneSecond))
                             << false << qint64(0);
  QTest::newRow("zero rate") << Riff(Chunk("fmt ", FmtBody(2, 0, 16)) + Chunk("data", oneSecond))
                             << false << qint64(0);
  QTest::newRow("not wave") << QByteArray("RIFF\x04\0\0\0AVI ", 12) << false << qint64(0);
  QTest::newRow("header only") << QByteArray("RIFF") << false << qint64(0);
  QTest::newRow("empty file") << QByteArray() << false << qint64(0);
}

void TstMediaPlayer::readsWaveHeaders() {
  QFETCH(QByteArray, bytes);
  QFETCH(bool, ok);
  QFETCH(qint64, lengthMs);
  const QString path = Path("header.wav");
  QVERIFY(WriteFile(path, bytes));
  WaveInfo info;
  QCOMPARE(zv::ReadWaveInfo(path, &info), ok);
  if (ok) QCOMPARE(info.LengthMs(), lengthMs);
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

  // Not a sound at all: the backend is asked and refuses within its time limit.
  QByteArray junk;
  for (int i = 0; i < 4096; ++i) junk += char((i * 7919) & 0xFF);
  QVERIFY(WriteFile(Path("junk.wav"), junk));
  player.SetFileName(Path("junk.wav").toStdString());
  QElapsedTimer clock;
  clock.start();
  QVERIFY(!player.Open());
  QVERIFY2(clock.elapsed() < 6000, qPrintable(QString::number(clock.elapsed())));
  QVERIFY(!player.IsOpen());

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

void TstMediaPlayer::otherSoundsAreMeasuredByTheBackend() {
  REQUIRE_OUTPUT();
  QVERIFY(WriteFile(Path("tone.au"), ToneAu(500)));
  MediaPlayer player;
  QSignalSpy notify(&player, &MediaPlayer::Notify);
  player.SetFileName(Path("tone.au").toStdString());
  QVERIFY(player.Open());
  QVERIFY2(qAbs(player.LengthMs() - 500) <= 30, qPrintable(QString::number(player.LengthMs())));
  QElapsedTimer clock;
  clock.start();
  player.Play(true);
  QVERIFY2(clock.elapsed() >= 400, qPrintable(QString::number(clock.elapsed())));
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
