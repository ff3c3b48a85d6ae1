// The look installed into the program directory: Lernavo's button strips (two
// equal frames on a transparent key colour, labelled, with a visible
// highlight), the window backgrounds the windows lay their controls on, the
// main menu's hint pictures and animated dot, the demo base's own menu
// picture and the pictures of the help pages.
// Dikteron's strip, its window backgrounds and its button pictures likewise.
// Also runs the generator itself to check that its output is reproducible and
// that a failure to write is reported.
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMovie>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

namespace {

// The strip list of the holder window, by index; "ok2" is loaded three times.
const char* const kStripFiles[32] = {
    "glosnik2",     "wybierz",       "ok2",           "anuluj2",       "umiem",          "nie_umiem",
    "sprawdz",      "ok_duzy",       "ok2",           "podr_back2",    "podr_druk2",     "nowy_user",
    "glos_maly",    "op_gora",       "op_dol",        "m_slow_powt",   "m_slow_cwicz",   "m_slow_wyniki",
    "zamknij_rog",  "cw_back",       "ok_wybor",      "ok2",           "podr_spis2",     "zmien",
    "nauka2",       "nowe_slowko",   "cwicz_user",    "wybierz_nowe",  "wybierz_slowka", "wybierz_zdania",
    "wylacz_filtr", "statystyka"};

const QRgb kKey = qRgb(0xFF, 0x00, 0xFF);

QString programDir() { return QStringLiteral(ZV_PROGRAM_DIR); }

QString generatorPath() { return QStringLiteral(ZV_BIN_DIR "/assets/zv_lookgen"); }

QString tempBase() {
  const QByteArray base = qgetenv("ZV_TEST_TMP");
  return base.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(base);
}

int luminance(QRgb c) { return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000; }

int channelDistance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// A colour between the key and something else: what an anti-aliased edge
// blended towards the key looks like; it would show as a pink fringe.
bool looksPink(QRgb c) { return c != kKey && qRed(c) > 200 && qBlue(c) > 200 && qGreen(c) < 120; }

QImage loadPicture(const QString& relative) {
  QImage image(QDir(programDir()).filePath(relative), "BMP");
  return image.convertToFormat(QImage::Format_RGB32);
}

// Properties of one frame of a strip.
struct FrameStats {
  int covered = 0;      // pixels not in the key colour
  int pink = 0;         // pixels blended towards the key
  int lightInside = 0;  // near-white pixels away from the rim: label or icon ink
  int darkInside = 0;   // darker pixels away from the rim: the button body
  qint64 luminanceSum = 0;
};

FrameStats measure(const QImage& frame) {
  FrameStats s;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      const QRgb c = frame.pixel(x, y);
      if (c == kKey) continue;
      ++s.covered;
      s.luminanceSum += luminance(c);
      if (looksPink(c)) ++s.pink;
      const bool inside = x >= 3 && y >= 3 && x < frame.width() - 3 && y < frame.height() - 3;
      if (inside && luminance(c) > 215) ++s.lightInside;
      if (inside && luminance(c) < 150) ++s.darkInside;
    }
  }
  return s;
}

// Largest difference between neighbouring pixels inside `area`: small for a
// smooth gradient, large where something is drawn.
int largestStep(const QImage& image, const QRect& area) {
  int step = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      if (x > area.left()) step = std::max(step, channelDistance(image.pixel(x, y), image.pixel(x - 1, y)));
      if (y > area.top()) step = std::max(step, channelDistance(image.pixel(x, y), image.pixel(x, y - 1)));
    }
  return step;
}

// Bounding box of the pixels darker than `threshold` inside `area`.
QRect darkBounds(const QImage& image, const QRect& area, int threshold, int* count) {
  QRect bounds;
  *count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (luminance(image.pixel(x, y)) < threshold) {
        bounds |= QRect(x, y, 1, 1);
        ++*count;
      }
  return bounds;
}

// How many pixels inside `area` are near white (title text, logo ink).
int whiteInk(const QImage& image, const QRect& area) {
  int ink = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (luminance(image.pixel(x, y)) > 230) ++ink;
  return ink;
}

// Darkest and lightest luminance inside `area`.
std::pair<int, int> luminanceRange(const QImage& image, const QRect& area) {
  int darkest = 255, lightest = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const int l = luminance(image.pixel(x, y));
      darkest = std::min(darkest, l);
      lightest = std::max(lightest, l);
    }
  return {darkest, lightest};
}

std::map<QString, QByteArray> hashTree(const QString& root) {
  std::map<QString, QByteArray> files;
  QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
      files[QDir(root).relativeFilePath(path)] = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
  }
  return files;
}

}  // namespace

class TestLook : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY2(QDir(programDir()).exists(QStringLiteral("but_s")),
             "the program directory has no but_s folder: build the program_dir target first");
  }

  void strip_data() {
    QTest::addColumn<QString>("name");
    QStringList seen;
    for (const char* name : kStripFiles) {
      if (seen.contains(QLatin1String(name))) continue;
      seen << QLatin1String(name);
      QTest::newRow(name) << QString::fromLatin1(name);
    }
    // Dikteron's holder loads it besides "zamknij_rog", "ok2" and "nowy_user".
    QTest::newRow("minim") << QStringLiteral("minim");
  }

  // Loads as a strip of two frames with the key colour around a filled,
  // labelled button, and a highlighted frame that is visibly lighter.
  void strip() {
    QFETCH(QString, name);
    const QImage strip = loadPicture(QStringLiteral("but_s/%1.bmp").arg(name));
    QVERIFY2(!strip.isNull(), "missing or unreadable strip file");
    QVERIFY2(strip.width() % 2 == 0, "width not divisible by the 2 frames");
    QVERIFY(strip.height() >= 16);
    QCOMPARE(strip.pixel(0, strip.height() - 1), kKey);

    const int fw = strip.width() / 2, fh = strip.height();
    const QImage normal = strip.copy(0, 0, fw, fh);
    const QImage lit = strip.copy(fw, 0, fw, fh);
    FrameStats stats[2];
    for (int f = 0; f < 2; ++f) {
      const QImage& frame = f == 0 ? normal : lit;
      for (const QPoint corner : {QPoint(0, 0), QPoint(fw - 1, 0), QPoint(0, fh - 1), QPoint(fw - 1, fh - 1)})
        QCOMPARE(frame.pixel(corner), kKey);
      QVERIFY2(frame.pixel(fw / 2, fh / 2) != kKey, "the middle of the button is transparent");
      stats[f] = measure(frame);
      QVERIFY2(stats[f].covered * 10 >= fw * fh * 8, "too little of the frame is drawn");
      QVERIFY2(stats[f].pink == 0, "edge pixels blend towards the key colour");
      QVERIFY2(stats[f].lightInside >= 12, "no label or icon ink on the button");
      QVERIFY2(stats[f].darkInside * 3 >= stats[f].covered, "the body is too light for white ink");
    }

    int changed = 0;
    for (int y = 0; y < fh; ++y)
      for (int x = 0; x < fw; ++x)
        if (channelDistance(normal.pixel(x, y), lit.pixel(x, y)) > 24) ++changed;
    QVERIFY2(changed * 3 >= fw * fh, "the highlighted frame hardly differs from the normal one");
    const double meanNormal = double(stats[0].luminanceSum) / stats[0].covered;
    const double meanLit = double(stats[1].luminanceSum) / stats[1].covered;
    QVERIFY2(meanLit > meanNormal + 15, "the highlighted frame is not lighter");
  }

  // Windows place these strips at fixed positions, so their frames have
  // fixed sizes.
  void fixedFrameSizes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("frame");
    QTest::newRow("ok2") << "ok2" << QSize(90, 28);
    QTest::newRow("anuluj2") << "anuluj2" << QSize(90, 28);
    // The dictionary window's corners at (548, 6) and (574, 6).
    QTest::newRow("minim") << "minim" << QSize(22, 22);
    QTest::newRow("zamknij_rog") << "zamknij_rog" << QSize(22, 22);
  }

  void fixedFrameSizes() {
    QFETCH(QString, name);
    QFETCH(QSize, frame);
    const QImage strip = loadPicture(QStringLiteral("but_s/%1.bmp").arg(name));
    QCOMPARE(strip.size(), QSize(2 * frame.width(), frame.height()));
  }

  // The exit window: the question centred in the upper band, nothing under
  // the two 90x28 buttons placed at y = 64.
  void exitWindowBackground() {
    const QImage panel = loadPicture(QStringLiteral("Lang_s/0/Gfx_s/koniec.bmp"));
    QCOMPARE(panel.size(), QSize(300, 100));

    int textPixels = 0;
    const QRect text = darkBounds(panel, QRect(6, 6, 288, 88), 110, &textPixels);
    QVERIFY2(textPixels >= 150, "no question text");
    QVERIFY2(text.bottom() < 62, "text reaches down into the buttons' band");
    QVERIFY(std::abs((text.left() + text.right()) / 2 - 150) <= 6);
    QVERIFY2(text.height() >= 20, "the question should wrap onto two lines");

    for (const QRect button : {QRect(55, 64, 90, 28), QRect(155, 64, 90, 28)})
      QVERIFY2(largestStep(panel, button) <= 8, "something is drawn where a button goes");
  }

  // The start-up dialog's prompt over the users list is drawn whole: the white
  // well that the list lies in starts below its lowest ink (the descenders of
  // "y" and "k"), with a clear row and the well's frame between them.
  void startUpPromptClearOfTheList() {
    const QImage panel = loadPicture(QStringLiteral("Lang_s/0/Gfx_s/logowanie.bmp"));
    int wellTop = -1;
    for (int y = 28; y < 100 && wellTop < 0; ++y)
      if (panel.pixel(150, y) == qRgb(255, 255, 255)) wellTop = y;
    QVERIFY2(wellTop > 28, "no well under the prompt");
    QVERIFY2(wellTop <= 48, "the list, at y = 48, lies outside its well");
    int ink = 0;
    const QRect prompt = darkBounds(panel, QRect(20, 28, 170, wellTop - 1 - 28), 140, &ink);
    QVERIFY2(ink >= 100, "no prompt over the list");
    QVERIFY2(prompt.bottom() < wellTop - 2,
             qPrintable(QStringLiteral("the prompt's ink reaches row %1, the well starts at %2")
                            .arg(prompt.bottom()).arg(wellTop)));
  }

  // The main menu: a title in the header and a calm middle for the buttons.
  void mainMenuBackground() {
    const QImage menu = loadPicture(QStringLiteral("Lang_s/0/Gfx_s/menu_slow.bmp"));
    QCOMPARE(menu.size(), QSize(800, 600));

    const int titleInk = whiteInk(menu, QRect(100, 10, 500, 80));
    QVERIFY2(titleInk >= 300, "no title text in the header");
    QVERIFY2(largestStep(menu, QRect(120, 130, 560, 400)) <= 12, "the middle of the menu is not free");
  }

  // The small common windows lay dark labels and buttons over their
  // pictures at fixed places: under a label the ground must be plain and
  // light, under a button plain, and a titled picture carries its title in
  // white on the band.
  void commonWindowBackground_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QRect>>("labels");
    QTest::addColumn<QList<QRect>>("buttons");
    QTest::addColumn<QRect>("title");  // empty: no title ink expected

    const QRect closeAt4(0, 4, 22, 22);
    QTest::newRow("message") << "komunikat" << QSize(440, 120) << QList<QRect>{QRect(17, 12, 391, 66)}
                             << QList<QRect>{closeAt4.translated(414, 0)} << QRect();
    QTest::newRow("question") << "info" << QSize(439, 120) << QList<QRect>{QRect(30, 14, 381, 42)}
                              << QList<QRect>{QRect(174, 78, 90, 28), closeAt4.translated(413, 0)} << QRect();
    // The one-line edit window writes its own title: it asks for more than
    // comments.
    QTest::newRow("one-line edit") << "komentarz" << QSize(440, 119)
                                   << QList<QRect>{QRect(20, 32, 401, 19), QRect(20, 54, 401, 25)}
                                   << QList<QRect>{QRect(175, 85, 90, 28), QRect(414, 2, 22, 22)}
                                   << QRect();
    QTest::newRow("answer pop-up") << "odpowiedz" << QSize(540, 159) << QList<QRect>{QRect(33, 50, 474, 56)}
                                   << QList<QRect>{closeAt4.translated(514, 0)} << QRect(36, 3, 230, 26);
    QTest::newRow("new user") << "logow_new" << QSize(320, 150) << QList<QRect>{QRect(30, 62, 260, 24)}
                              << QList<QRect>{QRect(115, 104, 90, 28), QRect(294, 4, 22, 22)}
                              << QRect(28, 3, 150, 21);
    QTest::newRow("start-up") << "logowanie" << QSize(300, 230)
                              << QList<QRect>{QRect(20, 48, 260, 92), QRect(20, 150, 40, 22)}
                              << QList<QRect>{QRect(62, 149, 218, 24), QRect(20, 190, 160, 30),
                                              QRect(190, 191, 90, 28), closeAt4.translated(274, 0)}
                              << QRect(30, 3, 100, 21);
    QTest::newRow("help side bar") << "pod_pasek" << QSize(100, 600) << QList<QRect>{}
                                   << QList<QRect>{QRect(10, 60, 80, 54), QRect(10, 124, 80, 54),
                                                   QRect(10, 188, 80, 54), closeAt4.translated(74, 0)}
                                   << QRect(0, 558, 100, 32);
  }

  void commonWindowBackground() {
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(QList<QRect>, labels);
    QFETCH(QList<QRect>, buttons);
    QFETCH(QRect, title);
    const QImage picture = loadPicture(QStringLiteral("Lang_s/0/Gfx_s/%1.bmp").arg(file));
    QVERIFY2(!picture.isNull(), "missing or unreadable background");
    QCOMPARE(picture.size(), size);

    for (const QRect& area : labels) {
      QVERIFY2(picture.rect().contains(area), "label area outside the picture");
      const QString where = QStringLiteral("label area %1,%2 %3x%4")
                                .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
      QVERIFY2(largestStep(picture, area) <= 6, qPrintable(where + " is not plain"));
      const auto [darkest, lightest] = luminanceRange(picture, area);
      QVERIFY2(darkest >= 200, qPrintable(where + " is too dark for dark text"));
      QVERIFY2(lightest - darkest <= 24, qPrintable(where + " changes too much"));
    }
    for (const QRect& area : buttons) {
      QVERIFY2(picture.rect().contains(area), "button area outside the picture");
      QVERIFY2(largestStep(picture, area) <= 6,
               qPrintable(QStringLiteral("something is drawn under the button at %1,%2").arg(area.x()).arg(area.y())));
    }
    if (!title.isEmpty())
      QVERIFY2(whiteInk(picture, title) >= 80, "no white title text where the title belongs");
  }

  // Dikteron's pictures below "but_slow/": the windows lay their labels,
  // boxes and buttons at fixed places, so those stay plain (and light under
  // dark text), and the title is white on the band.
  void dictionaryBackground_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QRect>>("labels");
    QTest::addColumn<QList<QRect>>("buttons");
    QTest::addColumn<QRect>("title");

    // The dictionary window: the typing box and its hint, the count text and
    // the note on the line under the buttons; every painted row of the list,
    // its two columns either side of the divider at x 230, 2 px in from the
    // card's rounded edge.
    QList<QRect> windowLabels{QRect(26, 66, 160, 19), QRect(27, 47, 170, 15), QRect(206, 90, 237, 13),
                              QRect(446, 90, 131, 13)};
    for (int row = 0; row < 10; ++row) {
      windowLabels << QRect(10, 106 + 20 * row, 218, 16) << QRect(232, 106 + 20 * row, 339, 16);
    }
    QTest::newRow("dictionary window") << "but_slow/slownik_t.bmp" << QSize(600, 320) << windowLabels
                                       << QList<QRect>{QRect(548, 6, 22, 22), QRect(574, 6, 22, 22),
                                                       QRect(206, 60, 110, 30), QRect(446, 60, 130, 30)}
                                       << QRect(60, 3, 130, 37);
    QTest::newRow("user choice") << "but_slow/uzytkownik.bmp" << QSize(300, 229)
                                 << QList<QRect>{QRect(24, 52, 252, 116)}
                                 << QList<QRect>{QRect(20, 184, 160, 30), QRect(200, 184, 90, 28),
                                                 QRect(274, 4, 22, 22)}
                                 << QRect(30, 3, 170, 21);
  }

  void dictionaryBackground() {
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(QList<QRect>, labels);
    QFETCH(QList<QRect>, buttons);
    QFETCH(QRect, title);
    const QImage picture = loadPicture(file);
    QVERIFY2(!picture.isNull(), "missing or unreadable background");
    QCOMPARE(picture.size(), size);

    for (const QRect& area : labels) {
      QVERIFY2(picture.rect().contains(area), "label area outside the picture");
      const QString where = QStringLiteral("label area %1,%2 %3x%4")
                                .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
      QVERIFY2(largestStep(picture, area) <= 6, qPrintable(where + " is not plain"));
      QVERIFY2(luminanceRange(picture, area).first >= 200, qPrintable(where + " is too dark for dark text"));
    }
    for (const QRect& area : buttons) {
      QVERIFY2(picture.rect().contains(area), "button area outside the picture");
      QVERIFY2(largestStep(picture, area) <= 6,
               qPrintable(QStringLiteral("something is drawn under the button at %1,%2").arg(area.x()).arg(area.y())));
    }
    QVERIFY2(whiteInk(picture, title) >= 80, "no white title text where the title belongs");
  }

  // The windows around a lesson lay their labels, lists and buttons over
  // their pictures at fixed places (the practice summary, the type marks and
  // the lesson summary hide their own caption over the picture, so it carries
  // the title). The lesson summary writes its values in white: under them
  // the ground is plain and dark. The lesson screen's strip and the timed
  // presentation's grounds keep their text areas plain and light.
  void lessonWindowBackground_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QRect>>("labels");      // dark text: plain and light
    QTest::addColumn<QList<QRect>>("whiteTexts");  // white text: plain and dark
    QTest::addColumn<QList<QRect>>("buttons");
    QTest::addColumn<QRect>("title");  // empty: no title ink expected

    // The list box is white with its own border; the links and the print
    // tile lie on the lower band.
    QTest::newRow("practice summary")
        << "Lang_s/0/Gfx_s/podsumowanie.bmp" << QSize(340, 280)
        << QList<QRect>{QRect(12, 36, 316, 150), QRect(12, 190, 316, 20), QRect(12, 214, 130, 20),
                        QRect(12, 248, 100, 20)}
        << QList<QRect>{} << QList<QRect>{QRect(160, 218, 80, 54), QRect(310, 6, 22, 22)} << QRect(30, 4, 130, 22);
    QList<QRect> values;
    for (int i = 0; i < 4; ++i) values << QRect(170, 54 + 30 * i, 110, 22);
    QTest::newRow("lesson summary")
        << "Lang_s/0/Gfx_s/statystyka.bmp" << QSize(300, 240) << QList<QRect>{} << values
        << QList<QRect>{QRect(20, 195, 100, 30), QRect(190, 196, 90, 28)} << QRect(18, 14, 130, 24);
    QTest::newRow("type marks") << "Lang_s/0/Gfx_s/oznacz.bmp" << QSize(300, 199)
                                << QList<QRect>{QRect(12, 27, 276, 43), QRect(12, 72, 276, 88)} << QList<QRect>{}
                                << QList<QRect>{QRect(198, 166, 90, 28), QRect(270, 4, 22, 22)}
                                << QRect(28, 3, 180, 20);
    for (const char* ground : {"prezentacja1", "prezentacja2"})
      QTest::newRow(ground) << QStringLiteral("Lang_s/0/Gfx_s/%1.bmp").arg(QLatin1String(ground)) << QSize(800, 600)
                            << QList<QRect>{QRect(40, 180, 720, 230)} << QList<QRect>{}
                            << QList<QRect>{QRect(770, 8, 22, 22), QRect(670, 550, 100, 30)} << QRect();
    // The sentence card of the bonus breaks: the sentence, its note and its
    // translation on the white card; the play and translate buttons below.
    QTest::newRow("sentence card") << "Lang_s/0/Gfx_s/sentencje.bmp" << QSize(560, 300)
                                   << QList<QRect>{QRect(30, 56, 500, 96), QRect(30, 156, 500, 38),
                                                   QRect(30, 198, 500, 50)}
                                   << QList<QRect>{}
                                   << QList<QRect>{QRect(30, 265, 24, 24), QRect(215, 260, 130, 30),
                                                   QRect(532, 6, 22, 22)}
                                   << QRect(36, 6, 100, 22);
    // At x 700 of the lesson screen: the counters at x 712, the small
    // speaker at 716, the close corner at 774 on the cap.
    QTest::newRow("lesson strip") << "gfx_s/cw_pasek.bmp" << QSize(100, 600)
                                  << QList<QRect>{QRect(12, 120, 70, 72), QRect(4, 200, 92, 260)} << QList<QRect>{}
                                  << QList<QRect>{QRect(16, 218, 24, 24), QRect(74, 4, 22, 22)} << QRect();
    // The example viewer: its dark title is in the picture; the search, the
    // text box's inside, the arrows' column and the translation line are
    // plain.
    QTest::newRow("example viewer")
        << "Lang_s/0/Gfx_s/przyklady.bmp" << QSize(540, 240)
        << QList<QRect>{QRect(290, 10, 216, 28), QRect(8, 47, 492, 156), QRect(510, 45, 24, 160),
                        QRect(6, 207, 528, 30)}
        << QList<QRect>{} << QList<QRect>{QRect(512, 8, 22, 22)} << QRect();
  }

  void lessonWindowBackground() {
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(QList<QRect>, labels);
    QFETCH(QList<QRect>, whiteTexts);
    QFETCH(QList<QRect>, buttons);
    QFETCH(QRect, title);
    const QImage picture = loadPicture(file);
    QVERIFY2(!picture.isNull(), "missing or unreadable background");
    QCOMPARE(picture.size(), size);

    const auto where = [](const QRect& area) {
      return QStringLiteral("area %1,%2 %3x%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
    };
    for (const QRect& area : labels + whiteTexts) {
      QVERIFY2(picture.rect().contains(area), qPrintable(where(area) + " outside the picture"));
      QVERIFY2(largestStep(picture, area) <= 6, qPrintable(where(area) + " is not plain"));
      const auto [darkest, lightest] = luminanceRange(picture, area);
      QVERIFY2(lightest - darkest <= 24, qPrintable(where(area) + " changes too much"));
      if (labels.contains(area))
        QVERIFY2(darkest >= 200, qPrintable(where(area) + " is too dark for dark text"));
      else
        QVERIFY2(lightest <= 110, qPrintable(where(area) + " is too light for white text"));
    }
    for (const QRect& area : buttons) {
      QVERIFY2(picture.rect().contains(area), qPrintable(where(area) + " outside the picture"));
      QVERIFY2(largestStep(picture, area) <= 6, qPrintable("something is drawn under the button at " + where(area)));
    }
    if (!title.isEmpty())
      QVERIFY2(whiteInk(picture, title) >= 80, "no white title text where the title belongs");
  }

  // The dictionary window's button pictures: each a button like a strip's
  // normal frame, the key colour around it; placed at y = 60 they keep above
  // the text line at y 90 and clear of each other, and "Wszystkie słowa",
  // shown instead of the typing box, covers it.
  void dictionaryButtonPictures() {
    const struct {
      const char* file;
      QPoint at;
    } buttons[] = {{"wszystkie", {26, 60}}, {"szukaj", {206, 60}}, {"do_nauki", {446, 60}}};
    QList<QRect> placed;
    for (const auto& button : buttons) {
      const QImage picture = loadPicture(QStringLiteral("but_slow/%1.bmp").arg(QLatin1String(button.file)));
      QVERIFY2(!picture.isNull(), button.file);
      const int w = picture.width(), h = picture.height();
      for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
        QCOMPARE(picture.pixel(corner), kKey);
      const FrameStats stats = measure(picture);
      QVERIFY2(stats.covered * 10 >= w * h * 8, button.file);
      QVERIFY2(stats.pink == 0, button.file);
      QVERIFY2(stats.lightInside >= 40, button.file);
      QVERIFY2(stats.darkInside * 3 >= stats.covered, button.file);

      const QRect rect(button.at, picture.size());
      QVERIFY2(rect.bottom() < 90 && rect.right() < 580, button.file);
      for (const QRect& other : placed) QVERIFY2(!rect.intersects(other), button.file);
      placed << rect;
    }
    QVERIFY(placed.front().contains(QRect(26, 66, 160, 19)));
  }

  // The matching game's two grounds (JPEG): a light cell under each word
  // and each meaning, the result and the check button on the lower band; the
  // two differ. The sentence card's translate button: a button on the key
  // colour.
  void bonusBreakLook() {
    QImage grounds[2];
    for (int i = 0; i < 2; ++i) {
      const QString file = QStringLiteral("Lang_s/0/Gfx_s/kojarzenie%1.jpg").arg(i + 1);
      grounds[i] = QImage(QDir(programDir()).filePath(file)).convertToFormat(QImage::Format_RGB32);
      QVERIFY2(!grounds[i].isNull(), qPrintable(file));
      QCOMPARE(grounds[i].size(), QSize(580, 520));
      for (int row = 1; row <= 10; ++row)
        for (int left : {20, 300}) {
          const QRect cell(left, 120 + 30 * row, 260, 24);
          QVERIFY2(luminanceRange(grounds[i], cell).first >= 190,
                   qPrintable(QStringLiteral("%1: row %2 is not light").arg(file).arg(row)));
        }
      QVERIFY2(luminanceRange(grounds[i], QRect(300, 468, 120, 26)).first >= 180, qPrintable(file));
    }
    QVERIFY(grounds[0] != grounds[1]);

    const QImage button = loadPicture(QStringLiteral("Lang_s/0/Gfx_s/tlumaczenie.bmp"));
    QCOMPARE(button.size(), QSize(130, 30));
    QCOMPARE(button.pixel(0, button.height() - 1), kKey);
    const FrameStats stats = measure(button);
    QVERIFY(stats.covered * 10 >= 130 * 30 * 7);
    QCOMPARE(stats.pink, 0);
  }

  // The pictures of the demo bases' picture slots: one JPEG for each line of
  // a picture set's data file, at the size of the shape its key names
  // (01 landscape, 02 upright, 03 wide), with something drawn on it.
  void demoBonusPictures() {
    const std::map<QString, QSize> shapes = {
        {QStringLiteral("01"), QSize(1024, 768)}, {QStringLiteral("02"), QSize(600, 900)},
        {QStringLiteral("03"), QSize(1600, 800)}};
    int pictures = 0;
    for (const char* base : {"eng_34", "niem_1234"}) {
      for (const char* set : {"zd1.txt", "zd2.txt"}) {
        QFile data(QDir(programDir()).filePath(QStringLiteral("db/%1/%2").arg(QLatin1String(base), QLatin1String(set))));
        QVERIFY2(data.open(QIODevice::ReadOnly), qPrintable(data.fileName()));
        for (const QByteArray& line : data.readAll().split('\n')) {
          const QString key = QString::fromLatin1(line.left(line.indexOf('=')).trimmed());
          if (key.isEmpty()) continue;
          const QString file = QStringLiteral("db/%1/%2/%3/%4.jpg")
                                   .arg(QLatin1String(base), key.left(2), key.mid(2, 2), key.mid(2, 4));
          QImageReader reader(QDir(programDir()).filePath(file));
          QCOMPARE(QString::fromLatin1(reader.format()), QStringLiteral("jpeg"));
          const QImage picture = reader.read().convertToFormat(QImage::Format_RGB32);
          QVERIFY2(!picture.isNull(), qPrintable(file));
          QCOMPARE(picture.size(), shapes.at(key.mid(2, 2)));
          const auto [darkest, lightest] = luminanceRange(picture, picture.rect());
          QVERIFY2(lightest - darkest >= 20, qPrintable(file + " shows nothing"));
          ++pictures;
        }
      }
    }
    QVERIFY(pictures >= 8);
  }

  // The lesson screen's backgrounds: full-screen pictures whose middle stays
  // light under the lesson's dark text.
  void lessonBackground_data() {
    QTest::addColumn<QString>("file");
    for (const char* name : {"c0.bmp", "t_morze.jpg", "t_gory.jpg", "t_las.jpg", "t_fale.jpg", "t_laka.jpg",
                             "t_zachod.jpg", "k_niebo.jpg", "k_jezioro.jpg", "p_wydmy.jpg"})
      QTest::newRow(name) << QString::fromLatin1(name);
  }

  void lessonBackground() {
    QFETCH(QString, file);
    const QImage picture =
        QImage(QDir(programDir()).filePath(QStringLiteral("cw_tla_s/") + file)).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!picture.isNull(), "missing or unreadable background");
    QCOMPARE(picture.size(), QSize(800, 600));
    const auto [darkest, lightest] = luminanceRange(picture, QRect(100, 110, 600, 360));
    QVERIFY2(darkest >= 175, qPrintable(QStringLiteral("the middle is too dark (%1)").arg(darkest)));
    // Not a blank page either.
    const auto [edgeDarkest, edgeLightest] = luminanceRange(picture, picture.rect());
    QVERIFY2(edgeLightest - edgeDarkest >= 20, "nothing is drawn");
  }

  // The lesson picks pictures by name: the fallback "c0.bmp", those with "k_"
  // for the self-assessment exercise (two at least, as it walks through
  // them), one with "p_" that hides the right-hand strip.
  void lessonBackgroundNames() {
    const QStringList names = QDir(programDir() + QStringLiteral("/cw_tla_s")).entryList(QDir::Files);
    QVERIFY(names.contains(QStringLiteral("c0.bmp")));
    QVERIFY(names.filter(QStringLiteral("k_")).size() >= 2);
    QVERIFY(names.filter(QStringLiteral("p_")).size() >= 1);
    QVERIFY(names.filter(QRegularExpression(QStringLiteral("\\.(jpg|bmp)$"))).size() >= 7);
  }

  // The main menu, the default one and the demo base's own, which replaces
  // it: the window lays its buttons, links and hint pictures over the same
  // places of either picture, so those stay plain; the header holds the logo
  // tile and a title; a base's picture may decorate the free corner.
  void menuLayout_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QRect>("decoration");  // empty: none expected
    QTest::newRow("default") << "Lang_s/0/Gfx_s/menu_slow.bmp" << QRect();
    QTest::newRow("demo base") << "db/eng_34/menu_slow.bmp" << QRect(560, 430, 220, 130);
    QTest::newRow("German demo base") << "db/niem_1234/menu_slow.bmp" << QRect(560, 430, 220, 130);
  }

  void menuLayout() {
    QFETCH(QString, file);
    QFETCH(QRect, decoration);
    const QImage menu = loadPicture(file);
    QVERIFY2(!menu.isNull(), "missing or unreadable menu picture");
    QCOMPARE(menu.size(), QSize(800, 600));

    const QList<QRect> plain{QRect(40, 130, 220, 50), QRect(40, 195, 220, 50), QRect(40, 260, 220, 50),
                             QRect(40, 325, 220, 50), QRect(774, 4, 22, 22),  QRect(40, 570, 80, 24),
                             QRect(140, 570, 110, 24), QRect(270, 570, 140, 24), QRect(264, 140, 32, 32)};
    for (const QRect& area : plain)
      QVERIFY2(largestStep(menu, area) <= 6,
               qPrintable(QStringLiteral("something is drawn under the control at %1,%2").arg(area.x()).arg(area.y())));
    // The bold link "Przeglądaj bazę" needs plain, light ground.
    const QRect link(48, 395, 220, 24);
    QVERIFY(largestStep(menu, link) <= 6);
    QVERIFY(luminanceRange(menu, link).first >= 200);
    // The hint pictures' place: calm (the faint rings may pass under it).
    QVERIFY2(largestStep(menu, QRect(300, 130, 480, 290)) <= 12, "the hint area is not free");

    const int logoInk = whiteInk(menu, QRect(18, 13, 70, 70));
    const int titleInk = whiteInk(menu, QRect(100, 10, 580, 80));
    QVERIFY2(logoInk >= 1500, "no logo tile at (18, 13)");
    QVERIFY2(titleInk >= 300, "no title text in the header");

    if (decoration.isEmpty()) return;
    const auto [darkest, lightest] = luminanceRange(menu, decoration);
    QVERIFY2(lightest - darkest >= 100, "the decoration is missing");
    int red = 0;
    for (int y = decoration.top(); y <= decoration.bottom(); ++y)
      for (int x = decoration.left(); x <= decoration.right(); ++x)
        if (const QRgb c = menu.pixel(x, y); qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90) ++red;
    QVERIFY2(red >= 500, "no red bus or train in the decoration");
    // Nothing of it strays left of the corner, above the footer.
    QVERIFY(largestStep(menu, QRect(300, 430, decoration.left() - 300, 130)) <= 12);
  }

  // The demo base's picture carries its own title, not the program's.
  void baseMenuHasItsOwnHeader() {
    const QImage standard = loadPicture(QStringLiteral("Lang_s/0/Gfx_s/menu_slow.bmp"));
    const QImage base = loadPicture(QStringLiteral("db/eng_34/menu_slow.bmp"));
    const QRect title(108, 20, 500, 60);
    int differing = 0;
    for (int y = title.top(); y <= title.bottom(); ++y)
      for (int x = title.left(); x <= title.right(); ++x)
        if (channelDistance(standard.pixel(x, y), base.pixel(x, y)) > 60) ++differing;
    QVERIFY2(differing >= 1000, "the demo base's menu shows the default title");
  }

  // The hint picture of each menu button: a card placed at (300, 130) that
  // stays inside the free area up to x 780, y 420, with a white title on its
  // band and dark lines of explanation under it. Around the rounded card it
  // repeats both menus' ground, so no seam shows.
  void menuHint_data() {
    QTest::addColumn<int>("tag");
    QTest::newRow("learning") << 2;
    QTest::newRow("results") << 3;
    QTest::newRow("new entry") << 4;
    QTest::newRow("own exercises") << 5;
  }

  void menuHint() {
    QFETCH(int, tag);
    const QImage hint = loadPicture(QStringLiteral("Lang_s/0/Gfx_s/m_%1.bmp").arg(tag));
    QVERIFY2(!hint.isNull(), "missing or unreadable hint picture");
    const QRect placed(QPoint(300, 130), hint.size());
    QVERIFY2(QRect(300, 130, 480, 290).contains(placed), "the hint leaves the menu's free area");
    QVERIFY2(hint.width() >= 400 && hint.height() >= 220, "the hint is too small to read");

    const int titleInk = whiteInk(hint, QRect(80, 10, 220, 60));
    int lineInk = 0;
    for (int y = 85; y < hint.height() - 60; ++y)
      for (int x = 40; x < hint.width() - 20; ++x)
        if (luminance(hint.pixel(x, y)) < 110) ++lineInk;
    QVERIFY2(titleInk >= 150, "no title on the card's band");
    QVERIFY2(lineInk >= 600, "no lines of explanation on the card");

    for (const QString& menuFile : {QStringLiteral("Lang_s/0/Gfx_s/menu_slow.bmp"), QStringLiteral("db/eng_34/menu_slow.bmp"),
                                    QStringLiteral("db/niem_1234/menu_slow.bmp")}) {
      const QImage menu = loadPicture(menuFile);
      for (const QPoint corner : {QPoint(0, 0), QPoint(hint.width() - 1, 0), QPoint(0, hint.height() - 1),
                                  QPoint(hint.width() - 1, hint.height() - 1)})
        QVERIFY2(channelDistance(hint.pixel(corner), menu.pixel(corner + placed.topLeft())) <= 3,
                 qPrintable(QStringLiteral("corner %1,%2 does not match %3").arg(corner.x()).arg(corner.y()).arg(menuFile)));
    }
  }

  // Each button explains itself: no two hint pictures are the same.
  void menuHintsDiffer() {
    QList<QByteArray> seen;
    for (int tag = 2; tag <= 5; ++tag) {
      const QImage hint = loadPicture(QStringLiteral("Lang_s/0/Gfx_s/m_%1.bmp").arg(tag));
      const QByteArray pixels(reinterpret_cast<const char*>(hint.constBits()), hint.sizeInBytes());
      QVERIFY2(!seen.contains(pixels), qPrintable(QStringLiteral("m_%1.bmp repeats another hint").arg(tag)));
      seen << pixels;
    }
  }

  // The menu's animated dot: an animated GIF that QMovie plays, 32x32, a
  // handful of frames of about 80 ms, looping forever, on a transparent
  // ground with the teal dot in the middle and something moving.
  void menuDotClip() {
    const QString path = QDir(programDir()).filePath(QStringLiteral("Lang_s/0/Gfx_s/kropka.gif"));
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), "kropka.gif missing");
    QVERIFY(file.read(6) == "GIF89a");
    file.close();

    QMovie movie(path);
    QVERIFY2(movie.isValid(), qPrintable(movie.lastErrorString()));
    QCOMPARE(QImageReader(path).format(), QByteArray("gif"));
    QVERIFY2(movie.frameCount() >= 8 && movie.frameCount() <= 12,
             qPrintable(QStringLiteral("%1 frames").arg(movie.frameCount())));
    QCOMPARE(QImageReader(path).loopCount(), -1);  // forever

    QCOMPARE(QImageReader(path).size(), QSize(32, 32));

    // The frames as the movie decodes them (its reader: without a GUI
    // application the movie itself hands out no pixmaps).
    QImageReader reader(path);
    QList<QImage> frames;
    for (int i = 0; i < movie.frameCount(); ++i) {
      QImage frame;
      QVERIFY2(reader.read(&frame), qPrintable(reader.errorString()));
      frame = frame.convertToFormat(QImage::Format_ARGB32);
      QCOMPARE(frame.size(), QSize(32, 32));
      const int delay = reader.nextImageDelay();
      QVERIFY2(delay >= 60 && delay <= 100, qPrintable(QStringLiteral("frame %1 lasts %2 ms").arg(i).arg(delay)));
      for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        QCOMPARE(qAlpha(frame.pixel(corner)), 0);
      const QRgb centre = frame.pixel(16, 16);
      QCOMPARE(qAlpha(centre), 255);
      QVERIFY2(qBlue(centre) > qRed(centre) + 40, "the middle is not the teal dot");
      frames << frame;
    }
    for (int i = 0; i < frames.size(); ++i) {
      int changed = 0;
      const QImage& a = frames[i];
      const QImage& b = frames[(i + 1) % frames.size()];
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
          if (a.pixel(x, y) != b.pixel(x, y)) ++changed;
      QVERIFY2(changed >= 10, qPrintable(QStringLiteral("frame %1 is hardly different from the next").arg(i)));
    }
  }

  // Two runs into fresh directories give identical files; the set written
  // matches what the build installed.
  void generatorIsReproducible() {
    QVERIFY2(QFile::exists(generatorPath()), "zv_lookgen not built");
    QTemporaryDir first(tempBase() + QStringLiteral("/look.XXXXXX"));
    QTemporaryDir second(tempBase() + QStringLiteral("/look.XXXXXX"));
    for (const QTemporaryDir* dir : {&first, &second}) {
      QProcess run;
      run.start(generatorPath(), {dir->path()});
      QVERIFY(run.waitForFinished(20000));
      QCOMPARE(run.exitCode(), 0);
    }
    const auto a = hashTree(first.path());
    QVERIFY(a.size() >= 32);
    QVERIFY(a == hashTree(second.path()));
    for (const auto& [relative, hash] : a) {
      QFile installed(QDir(programDir()).filePath(relative));
      QVERIFY2(installed.exists(), qPrintable(relative + " not installed"));
    }
  }

  // A program directory that cannot be made: exit status not 0 and a message.
  void generatorReportsWriteFailure() {
    QTemporaryDir dir(tempBase() + QStringLiteral("/look.XXXXXX"));
    const QString blocker = dir.filePath(QStringLiteral("plain_file"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    QProcess run;
    run.start(generatorPath(), {blocker + QStringLiteral("/zavrotel")});
    QVERIFY(run.waitForFinished(20000));
    QVERIFY(run.exitCode() != 0);
    QVERIFY(run.readAllStandardError().contains("zv_lookgen: cannot"));
  }
};

QTEST_GUILESS_MAIN(TestLook)
#include "tst_look.moc"
