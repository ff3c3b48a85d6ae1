// The sound module: the programs find it where the build puts it, and without
// it (missing, or a file that is no module) they tell the user once, play
// nothing and refuse to record, but never crash. Each case runs in a child
// process, since a process loads the module once.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "platform/qt/media_player.h"
#include "platform/qt/sound_module.h"
#include "platform/qt/wave_recorder.h"
#include "tests/support/sound_server.h"

namespace {

QByteArray Le32(quint32 v) {
  QByteArray b(4, '\0');
  for (int i = 0; i < 4; ++i) b[i] = char((v >> (8 * i)) & 0xFF);
  return b;
}

QByteArray Le16(quint16 v) { return Le32(v).left(2); }

// Half a second of 16-bit mono silence at 8000 Hz.
QByteArray SilentWave() {
  const QByteArray pcm(8000, '\0');
  const QByteArray fmt = Le16(1) + Le16(1) + Le32(8000) + Le32(16000) + Le16(2) + Le16(16);
  const QByteArray chunks = "fmt " + Le32(16) + fmt + "data" + Le32(quint32(pcm.size())) + pcm;
  return "RIFF" + Le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Child mode: with the module file named by ZV_SOUND_CHILD_MODULE (the one
// next to the program when empty), open and play the wave file and the other
// file, try to record, and report on one line how it went.
int RunChild(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QString module = qEnvironmentVariable("ZV_SOUND_CHILD_MODULE");
  if (!module.isEmpty()) zv::sound::UseModuleFile(module);
  int told = 0;
  QString message;
  zv::sound::SetProblemHandler([&](const QString& text) {
    ++told;
    message = text;
  });

  zv::MediaPlayer player;
  int notified = 0;
  QObject::connect(&player, &zv::MediaPlayer::Notify, [&](bool) { ++notified; });
  player.SetFileName(qEnvironmentVariable("ZV_SOUND_CHILD_WAVE").toStdString());
  const bool waveOpened = player.Open();
  const qint64 length = player.LengthMs();
  player.Play(true);
  QTest::qWait(50);
  player.SetFileName(qEnvironmentVariable("ZV_SOUND_CHILD_OTHER").toStdString());
  const bool otherOpened = player.Open();

  zv::WaveRecorder recorder;
  zv::RecorderError error;
  const bool recording = recorder.Start(&error);
  recorder.Cancel();
  const bool device = zv::MediaPlayer::HasOutputDevice();
  std::printf("wave=%d length=%lld notified=%d other=%d device=%d record=%d step=%s told=%d\n",
              int(waveOpened), qlonglong(length), notified, int(otherOpened), int(device),
              int(recording), qPrintable(recording ? QString() : error.step), told);
  std::printf("message=%s\n", message.toUtf8().constData());
  return 0;
}

// Child mode "replace": on the module as built, the first sound is replaced by
// the next before the connection to the server is ready. Reports how the
// second ended and how many streams the server still holds for this process
// once it has played; the end of the process follows.
int RunReplaceChild(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  zv::MediaPlayer player;
  int played = 0;
  QObject::connect(&player, &zv::MediaPlayer::Notify, [&](bool success) { played += success; });
  for (int i = 0; i < 2; ++i) {
    player.Close();
    player.SetFileName(qEnvironmentVariable("ZV_SOUND_CHILD_WAVE").toStdString());
    if (player.Open()) player.Play(false);
  }
  QElapsedTimer waited;
  waited.start();
  while (played == 0 && waited.elapsed() < 10000) QTest::qWait(20);
  QTest::qWait(300);
  const int streams = zv::test::StreamsOfProcess("sink-inputs", long(QCoreApplication::applicationPid()));
  std::printf("played=%d streams=%d\n", played, streams);
  return 0;
}

}  // namespace

class TstSoundModule : public QObject {
  Q_OBJECT

 private slots:
  void withoutTheModuleNothingPlays_data();
  void withoutTheModuleNothingPlays();
  void theBuiltModuleIsFound();
  void aSoundReplacedWhileConnectingLeavesNoStream();

 private:
  QString Run(const QString& module, QString* message);
  QTemporaryDir dir_{QDir(qEnvironmentVariableIsSet("ZV_TEST_TMP")
                              ? qEnvironmentVariable("ZV_TEST_TMP")
                              : QDir::tempPath())
                         .filePath("sound_module-XXXXXX")};
};

QString TstSoundModule::Run(const QString& module, QString* message) {
  const QString wave = dir_.filePath("cisza.wav");
  const QString other = dir_.filePath("dzwiek.mp3");
  if (!WriteFile(wave, SilentWave()) || !WriteFile(other, QByteArray(600, 'x'))) return {};
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("ZV_SOUND_CHILD", "1");
  env.insert("ZV_SOUND_CHILD_MODULE", module);
  env.insert("ZV_SOUND_CHILD_WAVE", wave);
  env.insert("ZV_SOUND_CHILD_OTHER", other);
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(), {});
  if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit ||
      child.exitCode() != 0) {
    return QStringLiteral("child failed: ") + QString::fromUtf8(child.readAllStandardError());
  }
  const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split('\n');
  if (message) *message = lines.value(1).mid(QStringLiteral("message=").size());
  return lines.value(0);
}

void TstSoundModule::withoutTheModuleNothingPlays_data() {
  QTest::addColumn<QString>("module");
  QTest::addColumn<QByteArray>("content");  // null: no file at all
  QTest::newRow("missing") << QStringLiteral("brak/libzv_sound.so") << QByteArray();
  QTest::newRow("not a module") << QStringLiteral("libzv_sound.so")
                                << QByteArray("to nie jest biblioteka\n");
}

void TstSoundModule::withoutTheModuleNothingPlays() {
  QFETCH(QString, module);
  QFETCH(QByteArray, content);
  QVERIFY(dir_.isValid());
  const QString file = dir_.filePath(module);
  if (!content.isNull()) QVERIFY(WriteFile(file, content));
  QString message;
  const QString report = Run(file, &message);
  // The wave file's length still comes from its header; playing it ends at
  // once (one failed end); the other file cannot be opened; recording fails at
  // its first step; the user is told once, naming the module's file.
  QCOMPARE(report, QStringLiteral(
                       "wave=1 length=500 notified=1 other=0 device=0 record=0 step=Open told=1"));
  QVERIFY2(message.contains(QStringLiteral("Nie można wczytać modułu dźwięku")), qPrintable(message));
  QVERIFY2(message.contains(QDir::toNativeSeparators(file)), qPrintable(message));
}

void TstSoundModule::theBuiltModuleIsFound() {
  QVERIFY(dir_.isValid());
  QString message;
  const QString report = Run(QString(), &message);
  QVERIFY2(report.endsWith(QStringLiteral("told=0")), qPrintable(report + " / " + message));
  QVERIFY2(report.startsWith(QStringLiteral("wave=1 length=500 notified=1 other=0")),
           qPrintable(report));
}

// The connection is made in the background as the first sound is asked for;
// a sound replaced meanwhile is connected for no newer one made in its
// place, plays nothing, and leaves the server no stream nobody feeds. The
// process ends cleanly afterwards.
void TstSoundModule::aSoundReplacedWhileConnectingLeavesNoStream() {
  if (!zv::MediaPlayer::HasOutputDevice()) QSKIP("no sound server with a speaker");
  const QString wave = dir_.filePath("cisza.wav");
  QVERIFY(WriteFile(wave, SilentWave()));
  for (int run = 0; run < 3; ++run) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZV_SOUND_CHILD", "replace");
    env.insert("ZV_SOUND_CHILD_WAVE", wave);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(out + " / " + QString::fromUtf8(child.readAllStandardError())));
    QCOMPARE(out, QStringLiteral("played=1 streams=0"));
  }
}

int main(int argc, char** argv) {
  if (qgetenv("ZV_SOUND_CHILD") == "replace") return RunReplaceChild(argc, argv);
  if (qEnvironmentVariableIsSet("ZV_SOUND_CHILD")) return RunChild(argc, argv);
  QCoreApplication app(argc, argv);
  TstSoundModule test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_sound_module.moc"
