// The spoken recordings of the demo bases, made at build time by
// tools/make-recordings.sh with espeak-ng: every built-in entry's recording
// number is its Id, and recording n lies in the program directory's
// recordings medium at "media/nagrania/<folder>/D_<2 digits>/dd_<3 digits>/<5
// digits>.wav" of n written with five digits, the folder being the base's own
// on the medium (line 9 of its zavr_s.txt: "ang" for the base "eng_34"). Also runs the script on small
// entry files of its own. Without espeak-ng the recordings are not made and
// those tests are skipped.
#include "wav_check.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString programDir() { return QStringLiteral(ZV_PROGRAM_DIR); }

QString recordingsRoot(const QString& folder = QStringLiteral("ang")) {
  return programDir() + QStringLiteral("/media/nagrania/") + folder;
}

QString scriptPath() { return QDir::cleanPath(QStringLiteral(ZV_TEST_DATA "/../../../tools/make-recordings.sh")); }

QString tempBase() {
  const QByteArray base = qgetenv("ZV_TEST_TMP");
  return base.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(base);
}

bool haveEspeak() { return !QStandardPaths::findExecutable(QStringLiteral("espeak-ng")).isEmpty(); }

#define REQUIRE_ESPEAK()                                                                  \
  do {                                                                                    \
    if (!haveEspeak()) QSKIP("espeak-ng is not installed: the build made no recordings"); \
  } while (false)

// Where recording `number` lies below a recordings root.
QString recordingPath(const QString& root, int number) {
  const QString n = QStringLiteral("%1").arg(number, 5, 10, QLatin1Char('0'));
  return QStringLiteral("%1/D_%2/dd_%3/%4.wav").arg(root, n.left(2), n.left(3), n);
}

struct EntryLine {
  int id = 0;
  int recording = 0;  // field 6
  QByteArray text;    // columns 14 up to the first "="
};

// The built-in entries of an entry file, as the trainer reads their columns.
QList<EntryLine> readEntries(const QString& path) {
  QList<EntryLine> entries;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return entries;
  for (QByteArray line : file.readAll().split('\n')) {
    line = line.trimmed();
    if (line.size() < 14 || line[3] != '0') continue;
    const QList<QByteArray> fields = line.split('=');
    if (fields.size() < 7) continue;
    EntryLine e;
    e.id = line.mid(4, 5).toInt();
    e.recording = fields[5].trimmed().toInt();
    e.text = line.mid(13, line.indexOf('=') - 14).trimmed();
    entries << e;
  }
  return entries;
}

struct Run {
  int exitCode = -1;
  QByteArray out;
};

Run runScript(const QStringList& args, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(QStringLiteral("/bin/bash"), QStringList{scriptPath()} + args);
  Run run;
  if (!process.waitForFinished(60000)) return run;
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = process.readAllStandardOutput() + process.readAllStandardError();
  return run;
}

QByteArray speak(const QString& text, const QString& voice = QStringLiteral("en-gb")) {
  QTemporaryDir dir(tempBase() + QStringLiteral("/speak.XXXXXX"));
  const QString file = dir.filePath(QStringLiteral("x.wav"));
  QProcess::execute(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), voice, QStringLiteral("-s"),
                                                  QStringLiteral("150"), QStringLiteral("-w"), file, text});
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeEntryFile(const QString& path, const QList<QByteArray>& lines) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  for (const QByteArray& line : lines) f.write(line + "\r\n");
}

}  // namespace

class TestRecordings : public QObject {
  Q_OBJECT

 private slots:
  // A few entries of each kind, at the exact place (letter case included).
  void knownRecording_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("relative");
    QTest::newRow("first word") << 1 << "D_00/dd_000/00001.wav";
    QTest::newRow("word 123") << 123 << "D_00/dd_001/00123.wav";
    QTest::newRow("last word") << 388 << "D_00/dd_003/00388.wav";
    QTest::newRow("first sentence") << 10001 << "D_10/dd_100/10001.wav";
    QTest::newRow("question and answer") << 10216 << "D_10/dd_102/10216.wav";
  }

  void knownRecording() {
    REQUIRE_ESPEAK();
    QFETCH(int, id);
    QFETCH(QString, relative);
    QCOMPARE(recordingPath(recordingsRoot(), id), recordingsRoot() + QLatin1Char('/') + relative);
    const QFileInfo info(recordingsRoot() + QLatin1Char('/') + relative);
    QVERIFY2(info.dir().entryList(QDir::Files).contains(info.fileName()), "recording missing");
    const wav_check::Wav wav = wav_check::readWav(info.filePath());
    QVERIFY2(wav.problem.isEmpty(), qPrintable(wav.problem));
    QCOMPARE(wav.channels, 1);
    QCOMPARE(wav.bits, 16);
    QVERIFY(wav.sampleRate >= 16000);
    QVERIFY2(wav.seconds() >= 0.2 && wav.seconds() <= 10, qPrintable(QStringLiteral("%1 s").arg(wav.seconds())));
    QVERIFY2(wav_check::dbfs(wav.peak()) >= -20, "hardly audible");
  }

  // Every built-in entry of both entry files of a base names its own Id as
  // its recording, and that recording is there, a valid WAV whose length fits
  // its text; nothing else lies in the base's tree.
  void everyEntryIsSpoken_data() {
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("folder");  // on the recordings medium
    QTest::addColumn<QStringList>("entryFiles");
    QTest::addColumn<int>("atLeast");
    QTest::newRow("English") << "eng_34" << "ang" << QStringList{"b_sba_50.txt", "b_zda_50.txt"} << 400;
    QTest::newRow("German") << "niem_1234" << "niem" << QStringList{"b_sbn_50.txt", "b_zdn_50.txt"} << 150;
  }

  void everyEntryIsSpoken() {
    REQUIRE_ESPEAK();
    QFETCH(QString, base);
    QFETCH(QString, folder);
    QFETCH(QStringList, entryFiles);
    QFETCH(int, atLeast);
    QList<EntryLine> entries;
    for (const QString& file : entryFiles)
      entries << readEntries(programDir() + QStringLiteral("/db/") + base + QLatin1Char('/') + file);
    QVERIFY(entries.size() >= atLeast);
    for (const EntryLine& e : entries) {
      const QString where = QStringLiteral("entry %1").arg(e.id);
      QVERIFY2(e.recording == e.id, qPrintable(where + QStringLiteral(": recording %1").arg(e.recording)));
      const wav_check::Wav wav = wav_check::readWav(recordingPath(recordingsRoot(folder), e.id));
      QVERIFY2(wav.problem.isEmpty(), qPrintable(where + QStringLiteral(": ") + wav.problem));
      // At 150 words a minute: no more than a second per six characters
      // and a little, and at least a few hundredths for each.
      const double seconds = wav.seconds();
      QVERIFY2(seconds >= 0.15 + 0.02 * e.text.size() && seconds <= 1.0 + e.text.size() / 6.0,
               qPrintable(where + QStringLiteral(": %1 s for \"%2\"").arg(seconds).arg(QString::fromLatin1(e.text))));
    }
    int files = 0;
    QDirIterator it(recordingsRoot(folder), {QStringLiteral("*.wav")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      it.next();
      ++files;
    }
    QCOMPARE(files, entries.size());
    QVERIFY2(!QFile::exists(recordingsRoot(folder) + QStringLiteral("/.unfinished")), "the last run did not finish");
  }

  // With "--voice" the script speaks in that voice; the text of the entry
  // line, in Windows-1250, reaches espeak-ng as the letters it stands for.
  // A "--voice" without a voice is refused.
  void scriptSpeaksInTheGivenVoice() {
    REQUIRE_ESPEAK();
    QTemporaryDir dir(tempBase() + QStringLiteral("/recordings.XXXXXX"));
    const QString entries = dir.filePath(QStringLiteral("b_sbn_50.txt"));
    writeEntryFile(entries, {"04 000058 21 der Fu\xdf = stopa =F\xfc\xdf" "e= =  =58 = == n = ="});
    const QString root = dir.filePath(QStringLiteral("nagrania/niem"));
    const Run run = runScript({QStringLiteral("--voice"), QStringLiteral("de"), entries, root});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains("1 of 1"), run.out.constData());
    const QByteArray german = speak(QString::fromUtf8("der Fuß"), QStringLiteral("de"));
    QVERIFY(!german.isEmpty());
    QCOMPARE(readAll(recordingPath(root, 58)), german);
    QVERIFY(german != speak(QString::fromUtf8("der Fuß")));

    QCOMPARE(runScript({QStringLiteral("--voice"), entries, root}).exitCode, 2);
  }

  // The script on entry lines of its own: the gap marks are not spoken, "@"
  // is a pause, the recording's number comes from field 6, and entries with
  // no numbered recording get none. A second run makes nothing new; files
  // listed as unfinished by a broken run are made again.
  void scriptSpeaksEntryLines() {
    REQUIRE_ESPEAK();
    QTemporaryDir dir(tempBase() + QStringLiteral("/recordings.XXXXXX"));
    const QString entries = dir.filePath(QStringLiteral("b_zda_50.txt"));
    writeEntryFile(entries, {
        "01 010007 15 We live in a small <flat> near the park. = mieszkanie =x= =  =10007 = =a/b/c= z =  =",
        "01 000008 11 good @ morning = dzie\xf1 dobry == =  =8 = == n = =",
        "01 000009 11 good morning = dzie\xf1 dobry == =  =12345 = == n = =",
        "01 000010 11 silent = cichy == =  =0 = == n = =",
        "99 140001 11 own word = w\xb3" "asne == =  =x.wav = == n = =",
    });
    const QString root = dir.filePath(QStringLiteral("nagrania/ang"));
    const Run first = runScript({entries, root});
    QCOMPARE(first.exitCode, 0);
    QVERIFY2(first.out.contains("3 of 3"), first.out.constData());

    QStringList made;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) made << QDir(root).relativeFilePath(it.next());
    made.sort();
    QCOMPARE(made, (QStringList{"D_00/dd_000/00008.wav", "D_10/dd_100/10007.wav", "D_12/dd_123/12345.wav"}));

    QCOMPARE(readAll(recordingPath(root, 10007)), speak(QStringLiteral("We live in a small flat near the park.")));
    const double paused = wav_check::readWav(recordingPath(root, 8)).seconds();
    const double plain = wav_check::readWav(recordingPath(root, 12345)).seconds();
    QVERIFY2(paused >= plain + 0.15, qPrintable(QStringLiteral("%1 s with the pause, %2 s without").arg(paused).arg(plain)));

    const QDateTime madeAt = QFileInfo(recordingPath(root, 8)).lastModified();
    const Run second = runScript({entries, root});
    QCOMPARE(second.exitCode, 0);
    QVERIFY2(second.out.contains("0 of 3"), second.out.constData());
    QCOMPARE(QFileInfo(recordingPath(root, 8)).lastModified(), madeAt);

    // A broken run left a cut-short file behind.
    QFile cut(recordingPath(root, 8));
    QVERIFY(cut.open(QIODevice::WriteOnly | QIODevice::Truncate));
    cut.write("RIFF");
    cut.close();
    QFile unfinished(root + QStringLiteral("/.unfinished"));
    QVERIFY(unfinished.open(QIODevice::WriteOnly));
    unfinished.write(recordingPath(root, 8).toUtf8() + '\n');
    unfinished.close();
    const Run third = runScript({entries, root});
    QCOMPARE(third.exitCode, 0);
    QVERIFY2(third.out.contains("1 of 3"), third.out.constData());
    QVERIFY(wav_check::readWav(recordingPath(root, 8)).problem.isEmpty());
    QVERIFY(!unfinished.exists());
  }

  // Without espeak-ng the build goes on: one line, status 0, nothing made.
  void scriptWithoutEspeak() {
    QTemporaryDir dir(tempBase() + QStringLiteral("/recordings.XXXXXX"));
    const QString entries = dir.filePath(QStringLiteral("b_sba_50.txt"));
    writeEntryFile(entries, {"01 000001 11 house = dom =houses= =  =1 = == n = ="});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"), dir.filePath(QStringLiteral("no-programs-here")));
    const QString root = dir.filePath(QStringLiteral("nagrania"));
    const Run run = runScript({entries, root}, env);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out.count('\n'), 1);
    QVERIFY(run.out.contains("espeak-ng"));
    QVERIFY(!QFileInfo::exists(root));
  }
};

QTEST_GUILESS_MAIN(TestRecordings)
#include "tst_recordings.moc"
