// What the build adds for Prezentacje to the demo program directory: the 19
// button strips of "but_prez/" (two frames on the transparent key colour),
// the marker, the window pictures with plain ground where the windows put
// their controls, each demo presentation's picture (an object in every item's
// area, a white plate at every label place), the word searches' backgrounds,
// the feedback sounds and, with espeak-ng, every word's recording.
#include "wav_check.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>

namespace {

QString demoDir() { return QStringLiteral(ZV_DEMO_DIR); }

// A file that is missing or can't be decoded gives a null image, which stays null through the
// conversion, so the tests see it as isNull() or as a wrong size. In RGB32 the alpha byte is 0xFF
// for every pixel, which lets pixels be compared directly with qRgb() values.
QImage load(const QString& relative) {
  return QImage(QDir(demoDir()).filePath(relative)).convertToFormat(QImage::Format_RGB32);
}

// The weights add up to 1000, so white gives 255 and black 0. The division cuts off the remainder:
// for qRgb(0xFF, 0x00, 0xFF) it is 105315 / 1000 = 105.
int luminance(QRgb c) { return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000; }

// Darkest luminance inside an area: high where the ground is plain and light.
int darkest(const QImage& image, const QRect& area) {
  // Starts at the largest possible value, so an empty area counts as fully light. QRect's bottom()
  // and right() are the last row and column inside it, hence "<=" below: QRect(2, 2, 18, 18)
  // covers 2 to 19. The area has to lie inside the image.
  int d = 255;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) d = std::min(d, luminance(image.pixel(x, y)));
  return d;
}

// How many different colours an area holds: many where something is drawn.
int colours(const QImage& image, const QRect& area) {
  QSet<QRgb> seen;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) seen.insert(image.pixel(x, y));
  return int(seen.size());
}

// The lines of a demo text file, without their line ends.
QList<QByteArray> demoLines(const QString& relative) {
  QFile file(QDir(demoDir()).filePath(relative));
  QList<QByteArray> lines;
  // A file that can't be opened looks like an empty one.
  if (!file.open(QIODevice::ReadOnly)) return lines;
  for (QByteArray line : file.readAll().split('\n')) {
    // Trimming removes the "\r" of Windows line ends and also blanks at both ends. Empty lines are
    // dropped, so an index into the result counts filled lines only, not lines of the file.
    line = line.trimmed();
    if (!line.isEmpty()) lines << line;
  }
  return lines;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot with the suffix "_data" supplies the rows
// for the test of the same name. The tests only read the finished demo directory, so the build has
// to have filled it first.
class TestPrezLook : public QObject {
  Q_OBJECT

 private slots:
  void strip_data() {
    QTest::addColumn<QString>("name");
    // The holder window's list, in its order.
    for (const char* name : {"Nastep", "play", "Start", "btn_help_pseudo", "Anuluj", "cw_back", "Ok", "ok_wybor",
                             "zamknij_rog", "nowy_user", "menu_cwiczenia", "menu_wyniki", "prez_graj",
                             "prez_jeszcze", "prez_nast", "podr_back2", "podr_druk2", "podr_spis2",
                             "kolo_ratunkowe"})
      QTest::newRow(name) << QString::fromLatin1(name);
  }

  void strip() {
    QFETCH(QString, name);
    const QImage strip = load(QStringLiteral("but_prez/%1.bmp").arg(name));
    QVERIFY2(!strip.isNull(), qPrintable(name + QStringLiteral(" missing")));
    // The two frames lie side by side, so an odd width could not be split evenly.
    QCOMPARE(strip.width() % 2, 0);
    const int w = strip.width() / 2;
    QVERIFY(w >= 22 && strip.height() >= 22);
    const QRgb key = qRgb(0xFF, 0x00, 0xFF);
    QCOMPARE(strip.pixel(0, strip.height() - 1), key);  // the strip list's transparent colour
    // The left half is the normal frame, the right half the highlighted one.
    const QImage normal = strip.copy(0, 0, w, strip.height()), highlighted = strip.copy(w, 0, w, strip.height());
    QVERIFY2(normal != highlighted, "the highlighted frame must differ");
    int covered = 0;
    for (int y = 0; y < normal.height(); ++y)
      for (int x = 0; x < w; ++x) covered += normal.pixel(x, y) != key;
    // For a 22 x 22 frame the limit is 484 / 3 = 161, so at least 162 pixels must differ from the
    // key colour.
    QVERIFY2(covered > w * normal.height() / 3, "a frame must show a button");
  }

  void windowPicture_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("plain");  // an area a window covers with a control
    QTest::newRow("login") << "gfx_prez/logowanie.bmp" << QSize(300, 200) << QRect(20, 48, 260, 82);
    QTest::newRow("new user") << "gfx_prez/logow_new.bmp" << QSize(320, 150) << QRect(30, 62, 259, 23);
    QTest::newRow("message") << "gfx_prez/komunikat.bmp" << QSize(440, 120) << QRect(17, 12, 406, 65);
    QTest::newRow("summary") << "gfx_prez/statystyka.bmp" << QSize(300, 240) << QRect(166, 50, 106, 18);
    QTest::newRow("main menu") << "gfx_prez/main.bmp" << QSize(800, 600) << QRect(300, 130, 460, 280);
    // The chooser's picture is tested in two rows, because one row holds a single plain area and
    // this window has two.
    QTest::newRow("chooser groups") << "gfx_prez/wybor_cw.bmp" << QSize(800, 600) << QRect(52, 72, 253, 337);
    QTest::newRow("chooser exercises") << "gfx_prez/wybor_cw.bmp" << QSize(800, 600) << QRect(370, 160, 359, 341);
    QTest::newRow("presentation") << "gfx_prez/Prez_tlo.bmp" << QSize(800, 600) << QRect(682, 49, 112, 520);
    QTest::newRow("panel") << "gfx_prez/Prez_pan.bmp" << QSize(118, 500) << QRect(2, 40, 114, 14);
    QTest::newRow("wide panel") << "gfx_prez/Prez_pan2.bmp" << QSize(145, 500) << QRect(2, 40, 141, 14);
    // An empty QRect means there is no area to keep plain: windowPicture() then checks only the
    // size and that something is drawn.
    QTest::newRow("help bar") << "gfx_prez/pod_pasek.bmp" << QSize(100, 600) << QRect();
    QTest::newRow("crossword cells") << "gfx_prez/Kr_kzyz.bmp" << QSize(316, 22) << QRect(2, 2, 18, 18);
    for (int n = 1; n <= 3; ++n)
      QTest::newRow(qPrintable(QStringLiteral("crossword %1").arg(n)))
          << QStringLiteral("gfx_prez/krzyzowka%1.bmp").arg(n) << QSize(800, 600) << QRect(462, 122, 300, 320);
    QTest::newRow("word search") << "Pseudo_prez/pseudo_tmp.bmp" << QSize(800, 600) << QRect(454, 140, 300, 40);
    QTest::newRow("marker") << "but_prez/ZnakZap.bmp" << QSize(24, 24) << QRect();
    for (const char* arrow : {"L_btn_up", "L_btn_dn", "btn_up", "btn_dn"})
      QTest::newRow(arrow) << QStringLiteral("gfx_prez/%1.bmp").arg(QLatin1String(arrow)) << QSize(24, 20) << QRect();
    QTest::newRow("level") << "gfx_prez/poz_2.bmp" << QSize(14, 14) << QRect();
    QTest::newRow("score bar") << "gfx_prez/img_progress.bmp" << QSize(75, 10) << QRect();
  }

  void windowPicture() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(QRect, plain);
    const QImage image = load(path);
    QVERIFY2(!image.isNull(), qPrintable(path + QStringLiteral(" missing")));
    // Comes before the area checks: with the exact size confirmed, the plain area of the row is
    // known to lie inside the picture.
    QCOMPARE(image.size(), size);
    QVERIFY2(colours(image, image.rect()) > 1, "no picture is left blank");
    if (!plain.isNull()) QVERIFY2(darkest(image, plain) > 200, "the controls' ground must stay plain and light");
  }

  // Only the six-byte signature at the start is checked; the frames are not decoded.
  void clip() {
    QFile gif(QDir(demoDir()).filePath(QStringLiteral("gfx_prez/kropka.gif")));
    QVERIFY(gif.open(QIODevice::ReadOnly));
    QVERIFY(gif.readAll().startsWith("GIF89a"));
  }

  // Each presentation's picture: an object drawn in every item's area, the
  // white plate at every label place.
  void presentationPictures() {
    const QList<QByteArray> list = demoLines(QStringLiteral("prezentacje.txt"));
    QVERIFY(list.size() >= 3);
    for (const QByteArray& entry : list) {
      // The third field names the presentation's text file. value() gives an empty name for a line
      // with too few fields, and the line count check below then fails.
      const QString name = QString::fromLatin1(entry.split('=').value(2)).trimmed();
      const QList<QByteArray> lines = demoLines(QStringLiteral("Prezentacje_prez/") + name);
      // Seven head lines come before the items, so more than seven means at least one item.
      QVERIFY2(lines.size() > 7, qPrintable(name));
      // The picture's file name is what follows the first eight characters of the first line.
      const QString picture = QString::fromLatin1(lines[0].mid(8)).trimmed();
      const QImage image = load(QStringLiteral("Prezentacje_prez/") + picture);
      QVERIFY2(!image.isNull(), qPrintable(picture + QStringLiteral(" missing")));
      QCOMPARE(image.size(), QSize(670, 520));
      for (qsizetype i = 7; i < lines.size(); ++i) {
        const QList<QByteArray> f = lines[i].split('=');
        QVERIFY(f.size() >= 9);
        // Fields 3 and 4 are the label's left and top; fields 5 to 8 are the object's left, top,
        // width and height.
        const int x = f[3].trimmed().toInt(), y = f[4].trimmed().toInt();
        const QRect area(f[5].trimmed().toInt(), f[6].trimmed().toInt(), f[7].trimmed().toInt(), f[8].trimmed().toInt());
        // One dark pixel is enough to fail: a grey of 235 is already too dark, 236 passes.
        QVERIFY2(darkest(image, QRect(x, y, 90, 22)) > 235, qPrintable(name + QStringLiteral(": plate ") + lines[i]));
        // Plain ground holds few colours, so more than 40 shows that an object was drawn there.
        QVERIFY2(colours(image, area) > 40, qPrintable(name + QStringLiteral(": nothing drawn at ") + lines[i]));
      }
    }
  }

  void wordSearchPictures() {
    for (const QByteArray& entry : demoLines(QStringLiteral("pseudo_prez.txt"))) {
      const QString name = QString::fromLatin1(entry.split('=').value(2)).trimmed();
      const QList<QByteArray> grid = demoLines(QStringLiteral("Pseudo_prez/%1.txt").arg(name));
      QVERIFY(!grid.isEmpty());
      const QList<QByteArray> h = grid[0].split('=');
      // Fields 1 and 2 place the letters' left top corner, and each letter takes 29 x 26 pixels:
      // 10 in field 5 and 8 in field 6 make an area of 290 x 208.
      const QRect letters(h[1].toInt(), h[2].toInt(), h[5].toInt() * 29, h[6].toInt() * 26);
      const QImage image = load(QStringLiteral("Pseudo_prez/%1.bmp").arg(name));
      QCOMPARE(image.size(), QSize(800, 600));
      QVERIFY2(darkest(image, letters) > 200, qPrintable(name + QStringLiteral(": the letters need light ground")));
    }
  }

  void feedbackSounds_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("Ok") << "Wav_prez/Ok.wav";
    QTest::newRow("No") << "Wav_prez/No.wav";
  }

  void feedbackSounds() {
    QFETCH(QString, path);
    const wav_check::Wav wav = wav_check::readWav(QDir(demoDir()).filePath(path));
    QVERIFY2(wav.problem.isEmpty(), qPrintable(path + QStringLiteral(": ") + wav.problem));
    QVERIFY(wav.seconds() > 0.1 && wav.seconds() < 0.5);  // short: played on every press
    // The peak has to lie around half of full scale, which is about -6 dB, so both sounds are
    // similarly loud.
    QVERIFY(wav_check::dbfs(wav.peak()) > -7 && wav_check::dbfs(wav.peak()) < -5);
  }

  void wordRecordings() {
    // Looks for the program at test time, as a sign of whether the build could speak the words.
    if (QStandardPaths::findExecutable(QStringLiteral("espeak-ng")).isEmpty())
      QSKIP("espeak-ng is not installed: the build made no recordings");
    const QList<QByteArray> words = demoLines(QStringLiteral("sbn_prez.txt"));
    QVERIFY(words.size() >= 18);
    for (const QByteArray& line : words) {
      // The recording is field 6 of the line, counted from the word's text.
      const QString wave = QString::fromLatin1(line.split('=').value(5)).trimmed();
      const QString path = QStringLiteral("bsslow_prez/%1.wav").arg(wave);
      const wav_check::Wav wav = wav_check::readWav(QDir(demoDir()).filePath(path));
      QVERIFY2(wav.problem.isEmpty(), qPrintable(path + QStringLiteral(": ") + wav.problem));
      QVERIFY2(wav.seconds() > 0.2, qPrintable(path));
    }
  }

  // The committed lists, presentations, grids and crosswords are what the
  // generator writes from its tables.
  void generatedFilesAreUpToDate() {
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) QSKIP("python3 is not installed");
    QProcess run;
    // cleanPath() resolves the ".." parts of the path, which starts at the test data directory.
    run.start(python, {QDir::cleanPath(QStringLiteral(ZV_TEST_DATA "/../../../tools/make-demo-presentations.py")),
                       QStringLiteral("--check")});
    // Also false when the script could not be started, not only after 60 seconds.
    QVERIFY(run.waitForFinished(60000));
    // The script's error output becomes the failure message.
    QVERIFY2(run.exitCode() == 0, run.readAllStandardError().constData());
  }
};

// Runs without a GUI application, so no display is needed; QImage works without one.
QTEST_GUILESS_MAIN(TestPrezLook)
#include "tst_prez_look.moc"
