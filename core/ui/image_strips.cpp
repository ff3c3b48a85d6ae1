#include "core/ui/image_strips.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>

#include "platform/file_paths.h"

namespace zv {

QImage KeyColourTransparent(const QImage& image) {
  if (image.isNull()) return image;
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  const int w = out.width();
  const int h = out.height();
  const QRgb key = reinterpret_cast<const QRgb*>(out.constScanLine(h - 1))[0] & 0x00FFFFFFu;
  for (int y = 0; y < h; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const QRgb rgb = line[x] & 0x00FFFFFFu;
      line[x] = rgb == key ? 0u : (rgb | 0xFF000000u);
    }
  }
  return out;
}

const TMyBitmap* TMyImageList::Strip(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return &strips_[static_cast<size_t>(index)];
}

int TMyImageList::AddStrip(std::string_view fileName, int frameCount, int left, int top) {
  TMyBitmap strip;
  strip.fileName = std::string(fileName);
  strip.left = left;
  strip.top = top;
  lastError_.clear();

  const std::string resolved = ResolvePath(fileName);
  QPixmap pixmap;
  // The same file is often loaded as several strips; they share one pixmap.
  for (size_t i = 0; i < strips_.size(); ++i) {
    if (resolvedPaths_[i] == resolved && !strips_[i].bitmap.isNull()) {
      pixmap = strips_[i].bitmap;
      break;
    }
  }
  if (pixmap.isNull() && !fileName.empty()) {
    QImageReader reader(QFile::decodeName(QByteArray::fromStdString(resolved)));
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (!image.isNull() && image.width() > 0 && image.height() > 0)
      pixmap = QPixmap::fromImage(KeyColourTransparent(image));
  }

  if (pixmap.isNull()) {
    lastError_ = "Nie moge otworzyc pliku : \"" + strip.fileName + "\"";
  } else if (frameCount < 1 || pixmap.width() % frameCount != 0) {
    lastError_ = "Dlugosc obrazka nie dzieli sie przez podana liczbe klatek";
  } else {
    strip.bitmap = pixmap;
    strip.frameCount = frameCount;
    strip.frameWidth = pixmap.width() / frameCount;
  }
  if (!lastError_.empty()) errors_.push_back(lastError_);

  strips_.push_back(std::move(strip));
  resolvedPaths_.push_back(resolved);
  return Count() - 1;
}

void TMyImageList::DrawFrame(QPainter& canvas, int index, int frame, QPoint dest) const {
  const TMyBitmap* strip = Strip(index);
  if (!strip || strip->IsEmpty() || frame < 0 || frame >= strip->frameCount) return;
  const QRect source(frame * strip->frameWidth, 0, strip->frameWidth, strip->bitmap.height());
  canvas.save();
  canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
  canvas.drawPixmap(dest, strip->bitmap, source);
  canvas.restore();
}

int TMyImageList::FrameWidth(int index) const {
  const TMyBitmap* strip = Strip(index);
  return strip && !strip->IsEmpty() ? strip->frameWidth : kNoStripMeasure;
}

int TMyImageList::FrameHeight(int index) const {
  const TMyBitmap* strip = Strip(index);
  return strip && !strip->IsEmpty() ? strip->bitmap.height() : kNoStripMeasure;
}

int TMyImageList::StripLeft(int index) const {
  const TMyBitmap* strip = Strip(index);
  return strip ? strip->left : kNoStripMeasure;
}

int TMyImageList::StripTop(int index) const {
  const TMyBitmap* strip = Strip(index);
  return strip ? strip->top : kNoStripMeasure;
}

void TMyImageList::SetStripPos(int index, int left, int top) {
  if (index < 0 || index >= Count()) return;
  strips_[static_cast<size_t>(index)].left = left;
  strips_[static_cast<size_t>(index)].top = top;
}

}  // namespace zv
