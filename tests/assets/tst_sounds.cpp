// The sound effects the build synthesises into the program directory:
// canonical 16-bit PCM mono WAV files at 22050 Hz, each of its length, loud
// enough but 6 dB below full scale, starting and ending at silence so that
// playing them makes no click; and the generator that makes them the same on
// every run and reports a file it cannot write.
#include "wav_check.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <iterator>
#include <map>

namespace {

QString programDir() { return QStringLiteral(ZV_PROGRAM_DIR); }

QString generatorPath() { return QStringLiteral(ZV_BIN_DIR "/assets/zv_soundgen"); }

QString tempBase() {
  const QByteArray base = qgetenv("ZV_TEST_TMP");
  return base.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(base);
}

struct Effect {
  const char* file;  // below the program directory
  double seconds;
};

const Effect kEffects[] = {
    {"start.wav", 0.8}, {"zla.wav", 0.35}, {"b_ok.wav", 0.6},
    {"sent.wav", 0.15}, {"klik.wav", 0.04}, {"db/eng_34/b2.wav", 0.7},
    {"Wav_prez/Ok.wav", 0.28}, {"Wav_prez/No.wav", 0.3},
};

std::map<QString, QByteArray> readTree(const QString& root) {
  std::map<QString, QByteArray> files;
  QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) files[QDir(root).relativeFilePath(path)] = f.readAll();
  }
  return files;
}

}  // namespace

class TestSounds : public QObject {
  Q_OBJECT

 private slots:
  void effect_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("seconds");
    for (const Effect& e : kEffects) QTest::newRow(e.file) << QString::fromLatin1(e.file) << e.seconds;
  }

  void effect() {
    QFETCH(QString, file);
    QFETCH(double, seconds);
    const QString path = QDir(programDir()).filePath(file);
    QVERIFY2(QFile::exists(path), "not in the program directory: build the program_dir target");
    const wav_check::Wav wav = wav_check::readWav(path);
    QVERIFY2(wav.problem.isEmpty(), qPrintable(wav.problem));
    QCOMPARE(wav.channels, 1);
    QCOMPARE(wav.sampleRate, 22050);
    QCOMPARE(wav.bits, 16);
    QVERIFY2(std::abs(wav.seconds() - seconds) <= seconds * 0.1,
             qPrintable(QStringLiteral("%1 s long, expected %2 s").arg(wav.seconds()).arg(seconds)));

    const double peak = wav_check::dbfs(wav.peak());
    QVERIFY2(peak >= -7 && peak <= -5, qPrintable(QStringLiteral("peak at %1 dBFS").arg(peak)));
    const double rms = wav_check::dbfs(wav.rms());
    QVERIFY2(rms >= -30, qPrintable(QStringLiteral("hardly audible: %1 dBFS on average").arg(rms)));
    // From and back to silence: no step at either end.
    QVERIFY2(std::abs(wav.samples.first()) <= 330, "starts with a jump");
    QVERIFY2(std::abs(wav.samples.last()) <= 330, "ends with a jump");
  }

  // Every effect sounds different from the others.
  void effectsDiffer() {
    QSet<QByteArray> seen;
    for (const Effect& e : kEffects) {
      QFile f(QDir(programDir()).filePath(QLatin1String(e.file)));
      QVERIFY(f.open(QIODevice::ReadOnly));
      const QByteArray hash = QCryptographicHash::hash(f.readAll().mid(44), QCryptographicHash::Sha256);
      QVERIFY2(!seen.contains(hash), e.file);
      seen << hash;
    }
  }

  // Two runs into fresh directories write the same files, the ones the
  // build installed.
  void generatorIsReproducible() {
    QVERIFY2(QFile::exists(generatorPath()), "zv_soundgen not built");
    QTemporaryDir first(tempBase() + QStringLiteral("/sound.XXXXXX"));
    QTemporaryDir second(tempBase() + QStringLiteral("/sound.XXXXXX"));
    for (const QTemporaryDir* dir : {&first, &second}) {
      QProcess run;
      run.start(generatorPath(), {dir->path()});
      QVERIFY(run.waitForFinished(20000));
      QCOMPARE(run.exitCode(), 0);
    }
    const auto a = readTree(first.path());
    QCOMPARE(a.size(), std::size(kEffects));
    QVERIFY(a == readTree(second.path()));
    for (const auto& [relative, bytes] : a) {
      QFile installed(QDir(programDir()).filePath(relative));
      QVERIFY2(installed.open(QIODevice::ReadOnly), qPrintable(relative + " not installed"));
      QVERIFY2(installed.readAll() == bytes, qPrintable(relative + " differs from the installed file"));
    }
  }

  // A program directory that cannot be made: exit status not 0 and a message.
  void generatorReportsWriteFailure() {
    QTemporaryDir dir(tempBase() + QStringLiteral("/sound.XXXXXX"));
    const QString blocker = dir.filePath(QStringLiteral("plain_file"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    QProcess run;
    run.start(generatorPath(), {blocker + QStringLiteral("/zavrotel")});
    QVERIFY(run.waitForFinished(20000));
    QVERIFY(run.exitCode() != 0);
    QVERIFY(run.readAllStandardError().contains("zv_soundgen: cannot write"));
  }
};

QTEST_GUILESS_MAIN(TestSounds)
#include "tst_sounds.moc"
