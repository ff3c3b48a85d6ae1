// zv_lookgen: draws the default look of the programs into a program directory.
//
//   zv_lookgen <program dir> [--contact-sheet <file.png>]
//
// Writes Lernavo's button strips to "but_s/<name>.bmp", the window
// backgrounds, the menu's hint pictures and its animated dot (GIF) below
// "Lang_s/0/Gfx_s/", the demo bases' own menu pictures into "db/eng_34/" and
// "db/niem_1234/", the lesson screen's right-hand strip into "gfx_s/", the
// lesson backgrounds into "cw_tla_s/", the bonus breaks' grounds and the
// demo bases' break pictures ("db/<base>/<set>/...") and the pictures of the
// help pages as JPEG into "htm_s/". The output is the same, byte for byte, on every run. With --contact-sheet it also writes a PNG showing every strip
// at twice its size on light and dark ground, for looking the look over.
// Exits with 1 and a message on standard error when anything cannot be written.

#include "backgrounds.h"
#include "bonus_look.h"
#include "clips.h"
#include "dictionary_look.h"
#include "example_viewer_look.h"
#include "gif_writer.h"
#include "help_pictures.h"
#include "lesson_backgrounds.h"
#include "lesson_windows_look.h"
#include "management_look.h"
#include "settings_look.h"
#include "painting.h"
#include "presentations_look.h"
#include "strips.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

using namespace zv::look;

bool writeImage(const QImage& image, const QString& path, const char* format, int quality = -1) {
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
    std::fprintf(stderr, "zv_lookgen: cannot create the directory of %s\n", qPrintable(path));
    return false;
  }
  if (!image.save(path, format, quality)) {
    std::fprintf(stderr, "zv_lookgen: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

bool writeBytes(const QByteArray& bytes, const QString& path) {
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
    std::fprintf(stderr, "zv_lookgen: cannot create the directory of %s\n", qPrintable(path));
    return false;
  }
  QFile file(path);
  if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() ||
      !file.flush()) {
    std::fprintf(stderr, "zv_lookgen: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

QImage contactSheet() {
  constexpr int kScale = 2, kMargin = 12, kWidth = 1100;
  const QColor grounds[] = {QColor(0xf4, 0xf4, 0xf4), QColor(0x22, 0x2a, 0x30)};

  // Lay the strips out in rows, each strip shown on both grounds.
  struct Placed { QImage strip; QPoint at; };
  std::vector<Placed> placed;
  int x = kMargin, y = kMargin, rowHeight = 0;
  std::vector<StripDef> strips(lernavoStrips().begin(), lernavoStrips().end());
  strips.insert(strips.end(), dictionaryStrips().begin(), dictionaryStrips().end());  // Dikteron's own
  for (const StripDef& spec : strips) {
    const QImage strip = drawStrip(spec);
    const QSize cell(strip.width() * kScale + kMargin, (strip.height() * kScale + 4) * 2 + kMargin);
    if (x + cell.width() > kWidth) {
      x = kMargin;
      y += rowHeight;
      rowHeight = 0;
    }
    placed.push_back({strip, QPoint(x, y)});
    x += cell.width();
    rowHeight = std::max(rowHeight, cell.height());
  }
  QImage sheet(kWidth, y + rowHeight + kMargin, QImage::Format_RGB32);
  sheet.fill(QColor(0x80, 0x80, 0x80));
  QPainter p(&sheet);
  for (const Placed& item : placed) {
    const QSize shown = item.strip.size() * kScale;
    // Show the key colour as the strip list does: not painted.
    QImage cut = item.strip.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = cut.pixel(0, cut.height() - 1);
    for (int yy = 0; yy < cut.height(); ++yy)
      for (int xx = 0; xx < cut.width(); ++xx)
        if (cut.pixel(xx, yy) == key) cut.setPixel(xx, yy, qRgba(0, 0, 0, 0));
    const QImage big = cut.scaled(shown, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    for (int g = 0; g < 2; ++g) {
      const QPoint at = item.at + QPoint(0, g * (shown.height() + 4));
      p.fillRect(QRect(at, shown), grounds[g]);
      p.drawImage(at, big);
    }
  }
  return sheet;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  const QStringList args = QCoreApplication::arguments().mid(1);
  std::optional<QString> sheetPath;
  QStringList positional;
  for (qsizetype i = 0; i < args.size(); ++i) {
    if (args[i] == QLatin1String("--contact-sheet") && i + 1 < args.size())
      sheetPath = args[++i];
    else
      positional << args[i];
  }
  if (positional.size() != 1 || positional.front().isEmpty()) {
    std::fprintf(stderr, "usage: zv_lookgen <program dir> [--contact-sheet <file.png>]\n");
    return 2;
  }

  const QFontInfo font(uiFont(13));
  if (font.family() != QLatin1String("Liberation Sans"))
    std::fprintf(stderr, "zv_lookgen: warning: \"Liberation Sans\" not found, drawing with %s\n",
                 qPrintable(font.family()));

  const QDir dir(positional.front());
  for (const StripDef& spec : lernavoStrips()) {
    const QString path = dir.filePath(QStringLiteral("but_s/%1.bmp").arg(QLatin1String(spec.name)));
    if (!writeImage(drawStrip(spec), path, "BMP")) return 1;
  }
  for (const BackgroundDef& spec : lernavoBackgrounds()) {
    if (!writeImage(spec.draw(spec.size), dir.filePath(QLatin1String(spec.path)), "BMP")) return 1;
  }
  // Dikteron's strip, window backgrounds and button pictures ("but_s/",
  // "but_slow/").
  for (const BackgroundDef& spec : dictionaryLook()) {
    if (!writeImage(spec.draw(spec.size), dir.filePath(QLatin1String(spec.path)), "BMP")) return 1;
  }
  // The settings window's and the import window's backgrounds.
  for (const BackgroundDef& spec : settingsLook()) {
    if (!writeImage(spec.draw(spec.size), dir.filePath(QLatin1String(spec.path)), "BMP")) return 1;
  }
  // The base management's windows.
  for (const BackgroundDef& spec : managementLook()) {
    if (!writeImage(spec.draw(spec.size), dir.filePath(QLatin1String(spec.path)), "BMP")) return 1;
  }
  // The windows around a lesson: summaries, type marks, presentation grounds.
  for (const BackgroundDef& spec : lessonWindowsLook()) {
    if (!writeImage(spec.draw(spec.size), dir.filePath(QLatin1String(spec.path)), "BMP")) return 1;
  }
  // The example-sentence viewer.
  for (const BackgroundDef& spec : exampleViewerLook()) {
    if (!writeImage(spec.draw(spec.size), dir.filePath(QLatin1String(spec.path)), "BMP")) return 1;
  }
  // The bonus breaks' windows, and the pictures of the demo bases' picture
  // sets, drawn for the keys of their data files.
  std::vector<LookFile> bonusLook = bonusWindowsLook();
  QString bonusError;
  if (!demoBonusPictures(QStringLiteral(ZV_DEMO_SOURCE_DIR), bonusLook, &bonusError)) {
    std::fprintf(stderr, "zv_lookgen: %s\n", qPrintable(bonusError));
    return 1;
  }
  for (const LookFile& file : bonusLook) {
    const bool jpeg = file.path.endsWith(QLatin1String(".jpg"));
    if (!writeImage(file.image, dir.filePath(file.path), jpeg ? "JPG" : "BMP", jpeg ? kBonusPictureQuality : -1))
      return 1;
  }
  for (const ClipDef& spec : lernavoClips()) {
    const std::vector<QImage> frames = spec.draw(spec.size);
    if (!writeBytes(encodeAnimatedGif(frames, spec.frameMs), dir.filePath(QLatin1String(spec.path)))) return 1;
  }
  for (const LessonBackgroundDef& spec : lessonBackgrounds()) {
    const QString path = dir.filePath(QLatin1String(spec.path));
    const bool jpeg = path.endsWith(QLatin1String(".jpg"));
    if (!writeImage(spec.draw(kLessonBackgroundSize), path, jpeg ? "JPG" : "BMP",
                    jpeg ? kLessonBackgroundQuality : -1))
      return 1;
  }
  for (const HelpPictureDef& spec : helpPictures()) {
    if (!writeImage(spec.draw(spec.size), dir.filePath(QLatin1String(spec.path)), "JPG", kHelpPictureQuality))
      return 1;
  }
  // Prezentacje's strips and window pictures, and the demo presentations'
  // pictures drawn from the demo's presentation and grid files.
  QString prezError;
  const std::vector<LookFile> prezLook = presentationLook(QStringLiteral(ZV_DEMO_SOURCE_DIR), &prezError);
  if (prezLook.empty()) {
    std::fprintf(stderr, "zv_lookgen: %s\n", qPrintable(prezError));
    return 1;
  }
  for (const LookFile& file : prezLook) {
    const QString path = dir.filePath(file.path);
    if (file.bytes.isEmpty() ? !writeImage(file.image, path, "BMP") : !writeBytes(file.bytes, path)) return 1;
  }
  if (sheetPath && !writeImage(contactSheet(), *sheetPath, "PNG")) return 1;
  return 0;
}
