// The wave recorder: a real recording from the default input (the tone of the
// test sound server), the wave file it writes, and its failures.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/qt/media_player.h"
#include "platform/qt/wave_recorder.h"
#include "tests/support/own_sound_server.h"
#include "tests/support/sound_server.h"

using zv::RecorderError;
using zv::WaveRecorder;
using Sample = zv::SoundFormat::Sample;

namespace {

quint32 Le32(const QByteArray& b, int at) {
  quint32 v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | quint8(b[at + i]);
  return v;
}

quint16 Le16(const QByteArray& b, int at) {
  return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8);
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The fields of a canonical PCM wave file, checked for consistency with each
// other and with the size of the file.
struct Wave {
  int channels = 0;
  int rate = 0;
  int bits = 0;
  qint64 dataBytes = 0;
  QByteArray data;
  double Seconds() const { return double(dataBytes) / (qint64(rate) * channels * bits / 8); }
};

void CheckCanonical(const QByteArray& file, Wave* out) {
  QVERIFY2(file.size() >= 44, qPrintable(QString::number(file.size())));
  QCOMPARE(file.left(4), QByteArray("RIFF"));
  QCOMPARE(qint64(Le32(file, 4)), qint64(file.size() - 8));
  QCOMPARE(file.mid(8, 8), QByteArray("WAVEfmt "));
  QCOMPARE(Le32(file, 16), 16u);
  QCOMPARE(Le16(file, 20), quint16(1));  // integer PCM
  Wave w;
  w.channels = Le16(file, 22);
  w.rate = int(Le32(file, 24));
  w.bits = Le16(file, 34);
  QVERIFY(w.channels >= 1 && w.channels <= 2);
  QVERIFY(w.rate >= 8000 && w.rate <= 192000);
  QVERIFY(w.bits == 8 || w.bits == 16 || w.bits == 32);
  const int block = w.channels * w.bits / 8;
  QCOMPARE(int(Le16(file, 32)), block);
  QCOMPARE(qint64(Le32(file, 28)), qint64(w.rate) * block);
  QCOMPARE(file.mid(36, 4), QByteArray("data"));
  w.dataBytes = Le32(file, 40);
  QCOMPARE(w.dataBytes % block, qint64(0));
  QCOMPARE(44 + w.dataBytes + (w.dataBytes & 1), qint64(file.size()));
  w.data = file.mid(44, w.dataBytes);
  *out = w;
}

// Peak and root mean square of the samples, as fractions of full scale.
void Levels(const Wave& w, double* peak, double* rms) {
  const int bytes = w.bits / 8;
  const qint64 count = w.data.size() / bytes;
  double sum = 0;
  *peak = 0;
  for (qint64 i = 0; i < count; ++i) {
    const char* p = w.data.constData() + i * bytes;
    double v = 0;
    if (bytes == 1) v = (quint8(p[0]) - 128) / 128.0;
    if (bytes == 2) v = qint16(quint8(p[0]) | quint8(p[1]) << 8) / 32768.0;
    if (bytes == 4) v = qint32(Le32(QByteArray(p, 4), 0)) / 2147483648.0;
    *peak = std::max(*peak, std::abs(v));
    sum += v * v;
  }
  *rms = count ? std::sqrt(sum / count) : 0;
}

// Child mode: try to start a recording and report on one line how it went,
// and how long the start took.
int RunStartChild(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  WaveRecorder recorder;
  RecorderError error;
  QElapsedTimer clock;
  clock.start();
  const bool started = recorder.Start(&error);
  const qint64 startMs = clock.elapsed();
  QObject::connect(&recorder, &WaveRecorder::Failed, [&](const RecorderError& failure) { error = failure; });
  QElapsedTimer limit;
  limit.start();
  while (recorder.IsRecording() && limit.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  std::printf("started=%d recording=%d step=%s text=%s start_ms=%lld\n", int(started),
              int(recorder.IsRecording()), qPrintable(error.step), error.text.toUtf8().constData(),
              qlonglong(startMs));
  return 0;
}

}  // namespace

// Skips the test when there is no sound server to test with.
#define REQUIRE_INPUT()                                          \
  do {                                                           \
    if (!WaveRecorder::HasInputDevice())                         \
      QSKIP(                                                     \
          "no audio input device: no PulseAudio server answers " \
          "(tools/start-audio starts one)");                     \
  } while (false)

class TstWaveRecorder : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void writesCanonicalWaveFiles_data();
  void writesCanonicalWaveFiles();
  void recordsTheDefaultInput();
  void startWhileRecordingKeepsTheRecording();
  void stopWhenIdleLeavesTheFileAlone();
  void failedSaveLeavesNoOlderFile_data();
  void failedSaveLeavesNoOlderFile();
  void cancelDropsTheRecording();
  void finishWaitsForTheInputToStart();
  void finishAfterTheStartSavesAtOnce();
  void cancelDropsAFinishThatWaits();
  void noInputDeviceFailsAtOpen();

 private:
  QString Path(const QString& name) const { return dir_.filePath(name); }

  QTemporaryDir dir_{QDir(qEnvironmentVariableIsSet("ZV_TEST_TMP")
                              ? qEnvironmentVariable("ZV_TEST_TMP")
                              : QDir::tempPath())
                         .filePath("wave_recorder-XXXXXX")};
};

void TstWaveRecorder::initTestCase() {
  QVERIFY(dir_.isValid());
}

void TstWaveRecorder::writesCanonicalWaveFiles_data() {
  QTest::addColumn<int>("channels");
  QTest::addColumn<int>("rate");
  QTest::addColumn<int>("format");
  QTest::addColumn<int>("samples");  // bytes handed over
  QTest::addColumn<int>("kept");     // bytes of whole frames written

  QTest::newRow("16-bit stereo") << 2 << 48000 << int(Sample::Int16) << 4000 << 4000;
  QTest::newRow("part of a frame dropped")
      << 2 << 44100 << int(Sample::Int16) << 4003 << 4000;
  QTest::newRow("8-bit mono, odd size padded")
      << 1 << 11025 << int(Sample::UInt8) << 101 << 101;
  QTest::newRow("32-bit mono") << 1 << 22050 << int(Sample::Int32) << 802 << 800;
  QTest::newRow("nothing recorded") << 1 << 44100 << int(Sample::Int16) << 0 << 0;
}

void TstWaveRecorder::writesCanonicalWaveFiles() {
  QFETCH(int, channels);
  QFETCH(int, rate);
  QFETCH(int, format);
  QFETCH(int, samples);
  QFETCH(int, kept);
  zv::SoundFormat f;
  f.channels = channels;
  f.sampleRate = rate;
  f.sample = Sample(format);
  QByteArray pcm(samples, '\0');
  for (int i = 0; i < samples; ++i) pcm[i] = char(i * 37);
  const QByteArray file = zv::MakeWaveFile(f, pcm);
  Wave w;
  CheckCanonical(file, &w);
  if (QTest::currentTestFailed()) return;
  QCOMPARE(w.channels, channels);
  QCOMPARE(w.rate, rate);
  QCOMPARE(w.bits, f.BytesPerSample() * 8);
  QCOMPARE(w.dataBytes, qint64(kept));
  QCOMPARE(w.data, pcm.left(kept));

  // The player reads the same length from it.
  QVERIFY(WriteFile(Path("made.wav"), file));
  zv::WaveInfo info;
  QVERIFY(zv::ReadWaveHeader(QFile::encodeName(Path("made.wav")).toStdString(), &info));
  QCOMPARE(info.LengthMs(), qint64(kept) * 1000 / (qint64(rate) * f.BytesPerFrame()));
}

void TstWaveRecorder::recordsTheDefaultInput() {
  REQUIRE_INPUT();
  WaveRecorder recorder;
  RecorderError error;
  QVERIFY2(recorder.Start(&error), qPrintable(error.step + ": " + error.text));
  QVERIFY(recorder.IsRecording());
  QTest::qWait(1000);
  QVERIFY(recorder.RecordedBytes() > 0);
  // Saved through a program path: backslashes, a directory in another case.
  QVERIFY(QDir(dir_.path()).mkdir("Nagrania"));
  const std::string target = (dir_.path() + "\\nagrania\\tmp1.wav").toStdString();
  QVERIFY2(recorder.StopAndSave(target, &error), qPrintable(error.step + ": " + error.text));
  QVERIFY(!recorder.IsRecording());

  Wave w;
  CheckCanonical(ReadAll(Path("Nagrania/tmp1.wav")), &w);
  if (QTest::currentTestFailed()) return;
  QVERIFY2(w.Seconds() > 0.7 && w.Seconds() < 2.0, qPrintable(QString::number(w.Seconds())));
  double peak = 0, rms = 0;
  Levels(w, &peak, &rms);
  qInfo("recorded %.3f s, %d Hz, %d channel(s), %d bits; peak %.3f, rms %.3f", w.Seconds(), w.rate,
        w.channels, w.bits, peak, rms);
  // The test sound server's microphone hears a steady tone; a real one may
  // hear a quiet room, so only the tone is held to a level.
  QProcess pactl;
  pactl.start("pactl", {"get-default-source"});
  pactl.waitForFinished(5000);
  if (pactl.readAllStandardOutput().contains("zv_microphone")) {
    QVERIFY2(peak > 0.05, qPrintable(QString::number(peak)));
    QVERIFY2(rms > 0.02, qPrintable(QString::number(rms)));
  }

  // The shared player finds the recording long enough to count.
  zv::MediaPlayer player;
  player.SetFileName(target);
  QVERIFY(player.Open());
  QVERIFY2(player.LengthMs() >= 700, qPrintable(QString::number(player.LengthMs())));
}

void TstWaveRecorder::startWhileRecordingKeepsTheRecording() {
  REQUIRE_INPUT();
  WaveRecorder recorder;
  RecorderError error;
  QVERIFY(recorder.Start(&error));
  QTest::qWait(300);
  const qint64 before = recorder.RecordedBytes();
  QVERIFY(before > 0);
  QVERIFY(recorder.Start(&error));  // nothing happens: the recording goes on
  QVERIFY(recorder.IsRecording());
  QVERIFY(recorder.RecordedBytes() >= before);
  QTest::qWait(300);
  QVERIFY(recorder.StopAndSave(Path("twice.wav").toStdString(), &error));
  Wave w;
  CheckCanonical(ReadAll(Path("twice.wav")), &w);
  if (QTest::currentTestFailed()) return;
  QVERIFY2(w.Seconds() > 0.45, qPrintable(QString::number(w.Seconds())));
  // One stop leaves it idle; a second stop has nothing to save.
  QVERIFY(!recorder.IsRecording());
  QVERIFY(!recorder.StopAndSave(Path("twice.wav").toStdString(), &error));
}

void TstWaveRecorder::stopWhenIdleLeavesTheFileAlone() {
  WaveRecorder recorder;
  const QByteArray old("an older recording");
  QVERIFY(WriteFile(Path("idle.wav"), old));
  RecorderError error;
  QVERIFY(!recorder.StopAndSave(Path("idle.wav").toStdString(), &error));
  QVERIFY(error.step.isEmpty());
  QCOMPARE(ReadAll(Path("idle.wav")), old);
  QVERIFY(!recorder.StopAndSave(Path("never.wav").toStdString(), &error));
  QVERIFY(!QFile::exists(Path("never.wav")));
}

void TstWaveRecorder::failedSaveLeavesNoOlderFile_data() {
  QTest::addColumn<QString>("target");
  QTest::addColumn<bool>("olderFile");
  // A name that fits, beside which the temporary file's longer name cannot be
  // made: the older recording is there and must go.
  QTest::newRow("older file, no room for the new one") << QString(250, 'n') + ".wav" << true;
  QTest::newRow("target is a directory") << QString("adir") << false;
  QTest::newRow("under a regular file") << QString("afile/x.wav") << false;
  QTest::newRow("missing directory") << QString("nodir/x.wav") << false;
}

void TstWaveRecorder::failedSaveLeavesNoOlderFile() {
  REQUIRE_INPUT();
  QFETCH(QString, target);
  QFETCH(bool, olderFile);
  QDir(dir_.path()).mkpath("adir");
  QVERIFY(WriteFile(Path("afile"), "plain"));
  if (olderFile) QVERIFY(WriteFile(Path(target), "an older recording"));

  WaveRecorder recorder;
  RecorderError error;
  QVERIFY(recorder.Start(&error));
  QTest::qWait(100);
  QVERIFY(!recorder.StopAndSave(Path(target).toStdString(), &error));
  QCOMPARE(error.step, QString("Save"));
  QVERIFY(!error.text.isEmpty());
  QVERIFY(!recorder.IsRecording());
  QVERIFY(!QFileInfo(Path(target)).isFile());
  // Nothing else was left behind either.
  QStringList left = QDir(dir_.path()).entryList(QDir::Files);
  left.removeAll("afile");
  QVERIFY2(left.filter(QString(250, 'n')).isEmpty(), qPrintable(left.join(' ')));
  QVERIFY(QFileInfo(Path("adir")).isDir());
  QCOMPARE(ReadAll(Path("afile")), QByteArray("plain"));
}

void TstWaveRecorder::cancelDropsTheRecording() {
  REQUIRE_INPUT();
  WaveRecorder recorder;
  RecorderError error;
  QVERIFY(recorder.Start(&error));
  QTest::qWait(100);
  recorder.Cancel();
  QVERIFY(!recorder.IsRecording());
  QCOMPARE(recorder.RecordedBytes(), qint64(0));
  QVERIFY(!recorder.StopAndSave(Path("cancelled.wav").toStdString(), &error));
  QVERIFY(!QFile::exists(Path("cancelled.wav")));
  // It can record again afterwards.
  QVERIFY(recorder.Start(&error));
  QTest::qWait(100);
  QVERIFY(recorder.StopAndSave(Path("after-cancel.wav").toStdString(), &error));
  QVERIFY(QFileInfo(Path("after-cancel.wav")).size() >= 44);
}

// A stop asked for before the input has started waits for it without
// blocking, and then saves: the recording goes on meanwhile, and a start
// asked for then changes nothing. The server of its own is stopped until
// then, so that the input cannot have started.
void TstWaveRecorder::finishWaitsForTheInputToStart() {
  if (!zv::test::OnOwnSoundServer())
    return zv::test::RunCaseOnOwnSoundServer("finishWaitsForTheInputToStart");
  QVERIFY(zv::test::OwnSoundServer().Start());
  REQUIRE_INPUT();
  WaveRecorder recorder;
  RecorderError error;
  zv::test::OwnSoundServer().Pause();
  QVERIFY(recorder.Start(&error));
  int calls = 0;
  bool saved = false;
  recorder.Finish(Path("early.wav").toStdString(), [&](bool ok, const RecorderError& e) {
    ++calls;
    saved = ok;
    error = e;
  });
  QCOMPARE(calls, 0);
  QVERIFY(recorder.IsFinishing());
  QVERIFY(recorder.IsRecording());
  QVERIFY(recorder.Start(&error));
  recorder.Finish(Path("second.wav").toStdString(), [&](bool, const RecorderError&) { calls += 10; });
  zv::test::OwnSoundServer().Resume();
  QTRY_VERIFY_WITH_TIMEOUT(calls > 0, 5000);
  QTest::qWait(100);
  QCOMPARE(calls, 1);
  QVERIFY2(saved, qPrintable(error.step + ": " + error.text));
  QVERIFY(!recorder.IsRecording());
  QVERIFY(!recorder.IsFinishing());
  Wave w;
  CheckCanonical(ReadAll(Path("early.wav")), &w);
  if (QTest::currentTestFailed()) return;
  // Stopped as soon as it started: next to nothing.
  QVERIFY2(w.Seconds() < 0.3, qPrintable(QString::number(w.Seconds())));
  QVERIFY(!QFile::exists(Path("second.wav")));
}

// Once the input has started, a stop saves before it returns.
void TstWaveRecorder::finishAfterTheStartSavesAtOnce() {
  REQUIRE_INPUT();
  WaveRecorder recorder;
  RecorderError error;
  QVERIFY(recorder.Start(&error));
  QTest::qWait(600);
  bool called = false, saved = false;
  recorder.Finish(Path("held.wav").toStdString(), [&](bool ok, const RecorderError&) {
    called = true;
    saved = ok;
  });
  QVERIFY(called);
  QVERIFY(saved);
  QVERIFY(!recorder.IsRecording());
  Wave w;
  CheckCanonical(ReadAll(Path("held.wav")), &w);
  if (QTest::currentTestFailed()) return;
  QVERIFY2(w.Seconds() > 0.4, qPrintable(QString::number(w.Seconds())));
  // Nothing recording: nothing happens.
  recorder.Finish(Path("nothing.wav").toStdString(), [&](bool, const RecorderError&) { called = false; });
  QVERIFY(called);
  QVERIFY(!QFile::exists(Path("nothing.wav")));
}

// A stop that waits is dropped by Cancel: nothing saved or told, and the
// input let go on the server. The server of its own is stopped meanwhile, so
// that the stop waits.
void TstWaveRecorder::cancelDropsAFinishThatWaits() {
  if (!zv::test::OnOwnSoundServer())
    return zv::test::RunCaseOnOwnSoundServer("cancelDropsAFinishThatWaits");
  QVERIFY(zv::test::OwnSoundServer().Start());
  REQUIRE_INPUT();
  const long pid = long(QCoreApplication::applicationPid());
  WaveRecorder recorder;
  RecorderError error;
  zv::test::OwnSoundServer().Pause();
  QVERIFY(recorder.Start(&error));
  bool called = false;
  recorder.Finish(Path("dropped.wav").toStdString(), [&](bool, const RecorderError&) { called = true; });
  QVERIFY(recorder.IsFinishing());
  recorder.Cancel();
  QVERIFY(!recorder.IsFinishing());
  QVERIFY(!recorder.IsRecording());
  zv::test::OwnSoundServer().Resume();
  QTest::qWait(500);
  QVERIFY(!called);
  QVERIFY(!QFile::exists(Path("dropped.wav")));
  QTRY_COMPARE_WITH_TIMEOUT(zv::test::StreamsOfProcess("source-outputs", pid), 0, 2000);
  // It records again afterwards.
  QVERIFY(recorder.Start(&error));
  QTest::qWait(300);
  QVERIFY(recorder.StopAndSave(Path("after-dropped.wav").toStdString(), &error));
  QVERIFY(QFileInfo(Path("after-dropped.wav")).size() > 44);
}

void TstWaveRecorder::noInputDeviceFailsAtOpen() {
  // A child process of this program that can reach no sound server at all.
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("ZV_RECORDER_CHILD", "1");
  env.insert("PULSE_SERVER", "unix:/nonexistent");
  env.insert("ALSA_CONFIG_PATH", "/nonexistent");
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(), {});
  QVERIFY(child.waitForFinished(20000));
  QCOMPARE(child.exitStatus(), QProcess::NormalExit);
  QCOMPARE(child.exitCode(), 0);
  const QString out = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
  // The start returns at once; the failure follows from the event loop.
  QVERIFY2(out.startsWith("started=1 recording=0 step=Open text=Brak urządzenia nagrywającego start_ms="),
           qPrintable(out));
  QVERIFY2(out.section("start_ms=", 1).toLongLong() < 300, qPrintable(out));
}

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsSet("ZV_RECORDER_CHILD")) return RunStartChild(argc, argv);
  zv::test::UseOwnSoundServer();
  QCoreApplication app(argc, argv);
  TstWaveRecorder test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_wave_recorder.moc"
