// The button strip list: loading strips (and the problems it reports instead
// of stopping), the accessors past the end, and drawing a frame with the key
// colour left out.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "core/ui/image_strips.h"

using namespace zv;

namespace {

const QRgb kRed = qRgb(255, 0, 0);
const QRgb kKey = qRgb(255, 0, 255);
const QRgb kGreen = qRgb(0, 160, 0);
const QRgb kBlue = qRgb(0, 0, 200);

// A plain strip of the given size, filled with green.
void WritePlain(const QString& path, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(kGreen);
  QVERIFY(image.save(path, "BMP"));
}

const char kOpenError[] = "Nie moge otworzyc pliku : ";
const char kWidthError[] = "Dlugosc obrazka nie dzieli sie przez podana liczbe klatek";

}  // namespace

class TestImageStrips : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void addStrip_data();
  void addStrip();
  void errorsAreCollectedAndLastErrorClears();
  void fileNamesAreProgramPaths();
  void accessorsPastTheEnd();
  void pictureGoneBeforeFirstUseLeavesAnEmptyStrip();
  void keyColourIsBottomLeftPixel();
  void drawFrameLeavesKeyPixelsUnpainted();
  void drawFrameOutsideTheStripDrawsNothing_data();
  void drawFrameOutsideTheStripDrawsNothing();

 private:
  // A 2-frame strip of 8 by 4 pixels a frame: frame 0 green, frame 1 blue,
  // with key-coloured pixels (the bottom-left pixel's colour) in both frames.
  void WriteTwoFrameStrip(const QString& path);

  std::unique_ptr<QTemporaryDir> dir_;
  QString oldCurrent_;
};

void TestImageStrips::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  oldCurrent_ = QDir::currentPath();
  // The programs load strips relative to the program directory, which is current.
  QVERIFY(QDir::setCurrent(dir_->path()));
  QVERIFY(QDir().mkdir("but_s"));
}

void TestImageStrips::cleanup() {
  QDir::setCurrent(oldCurrent_);
  dir_.reset();
}

void TestImageStrips::WriteTwoFrameStrip(const QString& path) {
  QImage image(16, 4, QImage::Format_RGB32);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 16; ++x) image.setPixel(x, y, x < 8 ? kGreen : kBlue);
  image.setPixel(0, 3, kKey);   // the bottom-left pixel: the key colour
  image.setPixel(2, 1, kKey);   // a hole in frame 0
  image.setPixel(8 + 5, 2, kKey);  // a hole in frame 1
  QVERIFY(image.save(path, "BMP"));
}

void TestImageStrips::addStrip_data() {
  QTest::addColumn<QString>("content");  // "WxH" for a picture, or "missing", "text", "empty"
  QTest::addColumn<int>("frames");
  QTest::addColumn<QString>("error");     // "", "open" or "width"
  QTest::addColumn<int>("frameWidth");
  QTest::addColumn<int>("frameHeight");

  QTest::newRow("66 px, 2 frames") << "66x20" << 2 << "" << 33 << 20;
  QTest::newRow("66 px, 3 frames") << "66x20" << 3 << "" << 22 << 20;
  QTest::newRow("66 px, 1 frame") << "66x5" << 1 << "" << 66 << 5;
  QTest::newRow("67 px, 2 frames") << "67x20" << 2 << "width" << 33 << 33;
  QTest::newRow("frame count 0") << "66x20" << 0 << "width" << 33 << 33;
  QTest::newRow("frame count -2") << "66x20" << -2 << "width" << 33 << 33;
  QTest::newRow("missing file") << "missing" << 2 << "open" << 33 << 33;
  QTest::newRow("missing file, frame count 0") << "missing" << 0 << "open" << 33 << 33;
  QTest::newRow("not a picture") << "text" << 2 << "open" << 33 << 33;
  QTest::newRow("empty file") << "empty" << 2 << "open" << 33 << 33;
}

// Each strip goes between two good ones: a strip that fails keeps its index
// and its stored position, and the next one still gets the next index.
void TestImageStrips::addStrip() {
  QFETCH(QString, content);
  QFETCH(int, frames);
  QFETCH(QString, error);
  QFETCH(int, frameWidth);
  QFETCH(int, frameHeight);

  WritePlain("but_s/good.bmp", 10, 6);
  const QString path = "but_s/strip.bmp";
  if (content == "text") {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("BM this is not a bitmap at all\n");
  } else if (content == "empty") {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
  } else if (content != "missing") {
    const QStringList wh = content.split('x');
    WritePlain(path, wh[0].toInt(), wh[1].toInt());
  }

  TMyImageList list;
  QCOMPARE(list.AddStrip("but_s\\good.bmp", 2, 0, 0), 0);
  QVERIFY(list.LastError().empty());

  QCOMPARE(list.AddStrip("but_s\\strip.bmp", frames, 7, 9), 1);
  std::string expected;
  if (error == "open") expected = std::string(kOpenError) + "\"but_s\\strip.bmp\"";
  if (error == "width") expected = kWidthError;
  QCOMPARE(QString::fromStdString(list.LastError()), QString::fromStdString(expected));
  QCOMPARE(list.FrameWidth(1), frameWidth);
  QCOMPARE(list.FrameHeight(1), frameHeight);
  QCOMPARE(list.StripLeft(1), 7);
  QCOMPARE(list.StripTop(1), 9);
  QCOMPARE(list.Strip(1)->IsEmpty(), !error.isEmpty());

  QCOMPARE(list.AddStrip("but_s\\good.bmp", 2, 1, 2), 2);
  QVERIFY(list.LastError().empty());
  QCOMPARE(list.Count(), 3);
  QCOMPARE(list.FrameWidth(2), 5);
  QCOMPARE(list.FrameHeight(2), 6);
}

void TestImageStrips::errorsAreCollectedAndLastErrorClears() {
  WritePlain("but_s/ok2.bmp", 66, 20);
  WritePlain("but_s/odd.bmp", 67, 20);
  TMyImageList list;
  list.AddStrip("but_s\\nowy_user.bmp", 2, 0, 0);
  list.AddStrip("but_s\\ok2.bmp", 2, 0, 0);
  QVERIFY(list.LastError().empty());
  list.AddStrip("but_s\\odd.bmp", 2, 0, 0);
  QCOMPARE(list.LastError(), std::string(kWidthError));
  const std::vector<std::string> expected = {
      std::string(kOpenError) + "\"but_s\\nowy_user.bmp\"", kWidthError};
  QVERIFY(list.Errors() == expected);
}

// Strip files are named as the programs write them: backslashes, any case.
void TestImageStrips::fileNamesAreProgramPaths() {
  WritePlain("but_s/ok2.bmp", 66, 20);
  TMyImageList list;
  QCOMPARE(list.AddStrip("BUT_S\\Ok2.BMP", 2, 0, 0), 0);
  QVERIFY2(list.LastError().empty(), list.LastError().c_str());
  QCOMPARE(list.FrameWidth(0), 33);
  // The same file loaded again (the holder loads "ok2" three times).
  QCOMPARE(list.AddStrip("but_s\\ok2.bmp", 3, 0, 0), 1);
  QCOMPARE(list.FrameWidth(0), 33);
  QCOMPARE(list.FrameWidth(1), 22);
}

void TestImageStrips::accessorsPastTheEnd() {
  WritePlain("but_s/ok2.bmp", 66, 20);
  TMyImageList empty;
  QCOMPARE(empty.FrameWidth(0), 33);
  QCOMPARE(empty.StripLeft(0), 33);

  TMyImageList list;
  for (int i = 0; i < 32; ++i) list.AddStrip("but_s\\ok2.bmp", 2, i, 100 + i);
  QCOMPARE(list.Count(), 32);
  for (int index : {40, 32, -1}) {
    QCOMPARE(list.FrameWidth(index), 33);
    QCOMPARE(list.FrameHeight(index), 33);
    QCOMPARE(list.StripLeft(index), 33);
    QCOMPARE(list.StripTop(index), 33);
    QVERIFY(list.Strip(index) == nullptr);
  }
  list.SetStripPos(40, 1, 1);  // ignored
  list.SetStripPos(-1, 1, 1);
  QCOMPARE(list.Count(), 32);
  QCOMPARE(list.StripLeft(31), 31);
  QCOMPARE(list.StripTop(31), 131);
  list.SetStripPos(31, 5, 6);
  QCOMPARE(list.StripLeft(31), 5);
  QCOMPARE(list.StripTop(31), 6);
  QCOMPARE(list.FrameWidth(31), 33);
  QCOMPARE(list.FrameHeight(31), 20);
}

// Adding a strip reads its header only; the picture is read when first
// needed. A picture that cannot be read by then (here: removed) counts as a
// strip that could not be loaded, and is told once; another strip of the same
// list is not touched by it.
void TestImageStrips::pictureGoneBeforeFirstUseLeavesAnEmptyStrip() {
  WritePlain("but_s/ok2.bmp", 66, 20);
  WritePlain("but_s/gone.bmp", 66, 20);
  TMyImageList list;
  QCOMPARE(list.AddStrip("but_s\\gone.bmp", 2, 0, 0), 0);
  QCOMPARE(list.AddStrip("but_s\\ok2.bmp", 2, 0, 0), 1);
  QVERIFY(list.Errors().empty());
  QCOMPARE(list.FrameWidth(0), 33);
  QCOMPARE(list.FrameHeight(0), 20);
  QVERIFY(QFile::remove("but_s/gone.bmp"));

  QVERIFY(list.Strip(0)->IsEmpty());
  const std::vector<std::string> expected = {std::string(kOpenError) + "\"but_s\\gone.bmp\""};
  QVERIFY(list.Errors() == expected);
  QCOMPARE(list.FrameWidth(0), 33);  // the measure of a strip that could not be loaded
  QCOMPARE(list.FrameHeight(0), 33);
  QVERIFY(!list.Strip(1)->IsEmpty());
  QCOMPARE(list.Strip(1)->bitmap.size(), QSize(66, 20));
  QVERIFY(list.Errors() == expected);  // told once
}

void TestImageStrips::keyColourIsBottomLeftPixel() {
  QImage image(3, 2, QImage::Format_ARGB32);
  image.fill(kGreen);
  image.setPixel(0, 1, kBlue);      // bottom-left
  image.setPixel(2, 0, kBlue);
  image.setPixel(1, 0, qRgba(0, 0, 200, 10));  // key colour with another alpha: still the key
  image.setPixel(1, 1, qRgba(0, 160, 0, 0));   // a see-through source pixel is made opaque
  const QImage keyed = KeyColourTransparent(image);
  QCOMPARE(qAlpha(keyed.pixel(0, 1)), 0);
  QCOMPARE(qAlpha(keyed.pixel(2, 0)), 0);
  QCOMPARE(qAlpha(keyed.pixel(1, 0)), 0);
  QCOMPARE(keyed.pixel(0, 0), kGreen);
  QCOMPARE(keyed.pixel(1, 1), kGreen);
  QVERIFY(KeyColourTransparent(QImage()).isNull());
}

void TestImageStrips::drawFrameLeavesKeyPixelsUnpainted() {
  WriteTwoFrameStrip("but_s/two.bmp");
  TMyImageList list;
  QCOMPARE(list.AddStrip("but_s\\two.bmp", 2, 0, 0), 0);
  QCOMPARE(list.FrameWidth(0), 8);

  QImage canvas(20, 10, QImage::Format_RGB32);
  canvas.fill(kRed);
  {
    QPainter painter(&canvas);
    list.DrawFrame(painter, 0, 0);
  }
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) {
      QRgb want = kRed;
      const bool hole = (x == 0 && y == 3) || (x == 2 && y == 1);
      if (x < 8 && y < 4 && !hole) want = kGreen;
      QVERIFY2(canvas.pixel(x, y) == want, qPrintable(QString("frame 0 at %1,%2").arg(x).arg(y)));
    }
  }

  // Frame 1 comes from the second half of the bitmap, at the given point.
  canvas.fill(kRed);
  {
    QPainter painter(&canvas);
    list.DrawFrame(painter, 0, 1, QPoint(10, 5));
  }
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) {
      QRgb want = kRed;
      const bool inside = x >= 10 && x < 18 && y >= 5 && y < 9;
      const bool hole = x == 10 + 5 && y == 5 + 2;
      if (inside && !hole) want = kBlue;
      QVERIFY2(canvas.pixel(x, y) == want, qPrintable(QString("frame 1 at %1,%2").arg(x).arg(y)));
    }
  }
}

void TestImageStrips::drawFrameOutsideTheStripDrawsNothing_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<int>("frame");
  QTest::newRow("frame 2 of 2") << 0 << 2;
  QTest::newRow("frame -1") << 0 << -1;
  QTest::newRow("index past the end") << 5 << 0;
  QTest::newRow("negative index") << -1 << 0;
  QTest::newRow("strip that failed to load") << 1 << 0;
}

void TestImageStrips::drawFrameOutsideTheStripDrawsNothing() {
  QFETCH(int, index);
  QFETCH(int, frame);
  WriteTwoFrameStrip("but_s/two.bmp");
  TMyImageList list;
  list.AddStrip("but_s\\two.bmp", 2, 0, 0);
  list.AddStrip("but_s\\missing.bmp", 2, 0, 0);

  QImage canvas(20, 10, QImage::Format_RGB32);
  canvas.fill(kRed);
  {
    QPainter painter(&canvas);
    list.DrawFrame(painter, index, frame);
  }
  QImage untouched(20, 10, QImage::Format_RGB32);
  untouched.fill(kRed);
  QCOMPARE(canvas, untouched);
}

QTEST_MAIN(TestImageStrips)
#include "tst_image_strips.moc"
