/*
 * Reads picture files and keeps button strips in three lists that share one index: strips_,
 * unread_ and resolvedPaths_. AddStrip looks up only the picture's size and leaves it in unread_,
 * where a valid size means that the picture is still to be read. The first call of Strip for that
 * index, often from DrawFrame, has LoadPicture read it, make its key colour transparent and clear
 * the mark. Strips are only appended, so an index stays good for the life of the list.
 */
#include "core/ui/image_strips.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>

#include "platform/file_paths.h"

namespace zv {

PictureReader::PictureReader(const std::string& resolvedPath)
    : file_(QFile::decodeName(QByteArray::fromStdString(resolvedPath))) {
  if (!file_.open(QIODevice::ReadOnly)) return;
  reader_.setDevice(&file_);
  char magic[2] = {};
  // peek leaves the file position at the start, so the reader still gets these two bytes.
  if (file_.peek(magic, 2) == 2 && magic[0] == 'B' && magic[1] == 'M') {
    // Straight to the built-in reader: asking every image plugin first
    // would load them all.
    reader_.setFormat("bmp");
    reader_.setAutoDetectImageFormat(false);
  } else {
    reader_.setDecideFormatFromContent(true);
  }
}

QSize PictureReader::Size() {
  if (!file_.isOpen() || !reader_.canRead()) return {};
  return reader_.size();
}

QImage PictureReader::Read() { return file_.isOpen() ? reader_.read() : QImage(); }

QImage KeyColourTransparent(const QImage& image) {
  if (image.isNull()) return image;
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  const int w = out.width();
  const int h = out.height();
  // Taken before the loop, which overwrites this very pixel. The mask drops the alpha, so only the
  // colours are compared.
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

namespace {

std::string UnreadableMessage(const std::string& fileName) {
  return "Nie moge otworzyc pliku : \"" + fileName + "\"";
}

}  // namespace

const TMyBitmap* TMyImageList::Strip(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  if (unread_[static_cast<size_t>(index)].isValid()) LoadPicture(static_cast<size_t>(index));
  // This points into a vector: a later AddStrip may move the strips, so do not keep the pointer
  // across one.
  return &strips_[static_cast<size_t>(index)];
}

void TMyImageList::LoadPicture(size_t index) const {
  TMyBitmap& strip = strips_[index];
  const QSize expected = unread_[index];
  // Cleared before the attempt, so a picture that fails is tried once and not again at each
  // painting.
  unread_[index] = QSize();
  QPixmap pixmap;
  // The same file is often added as several strips; they share one pixmap.
  for (size_t i = 0; i < strips_.size(); ++i) {
    // Only a strip that has already been read can lend its pixmap. Copying a QPixmap shares its
    // data, so the key colour is not worked out twice.
    if (i != index && resolvedPaths_[i] == resolvedPaths_[index] && !unread_[i].isValid() &&
        !strips_[i].bitmap.isNull()) {
      pixmap = strips_[i].bitmap;
      break;
    }
  }
  if (pixmap.isNull()) {
    PictureReader picture(resolvedPaths_[index]);
    const QImage image = picture.Read();
    // The frame width was worked out from the header's size, so a picture of another size would
    // not fit its frames.
    if (!image.isNull() && image.size() == expected) pixmap = QPixmap::fromImage(KeyColourTransparent(image));
  }
  // Catches a failed read and also a shared pixmap of the wrong size. With no frames left, the
  // strip counts as empty: DrawFrame skips it and the measures give kNoStripMeasure.
  if (pixmap.isNull() || pixmap.size() != expected) {
    strip.bitmap = QPixmap();
    strip.frameCount = 0;
    strip.frameWidth = 0;
    errors_.push_back(UnreadableMessage(strip.fileName));
    return;
  }
  strip.bitmap = pixmap;
}

int TMyImageList::AddStrip(std::string_view fileName, int frameCount, int left, int top) {
  TMyBitmap strip;
  strip.fileName = std::string(fileName);
  strip.left = left;
  strip.top = top;
  lastError_.clear();

  const std::string resolved = ResolvePath(fileName);
  // Only the size now: the picture is read when first needed.
  QSize size;
  // An earlier strip of the same file lends its size, whether its picture has been read or not,
  // and saves opening the file again.
  for (size_t i = 0; i < strips_.size(); ++i) {
    if (resolvedPaths_[i] != resolved) continue;
    if (unread_[i].isValid()) {
      size = unread_[i];
    } else if (!strips_[i].bitmap.isNull()) {
      size = strips_[i].bitmap.size();
    }
    if (size.isValid()) break;
  }
  if (!size.isValid() && !fileName.empty()) {
    PictureReader picture(resolved);
    size = picture.Size();
  }

  // Stays invalid when the strip is refused, so Strip will not try to load it later.
  QSize unread;
  // A size that was not found is -1 by -1, QSize's default, and ends here too.
  if (size.width() <= 0 || size.height() <= 0) {
    lastError_ = UnreadableMessage(strip.fileName);
  } else if (frameCount < 1 || size.width() % frameCount != 0) {
    lastError_ = "Dlugosc obrazka nie dzieli sie przez podana liczbe klatek";
  } else {
    strip.frameCount = frameCount;
    // A picture 200 wide with 2 frames gives frames of 100; one 201 wide was refused above.
    strip.frameWidth = size.width() / frameCount;
    unread = size;
  }
  if (!lastError_.empty()) errors_.push_back(lastError_);

  // All three lists grow together, for a refused strip too, or the later indexes would no longer
  // match.
  strips_.push_back(std::move(strip));
  unread_.push_back(unread);
  resolvedPaths_.push_back(resolved);
  return Count() - 1;
}

void TMyImageList::DrawFrame(QPainter& canvas, int index, int frame, QPoint dest) const {
  const TMyBitmap* strip = Strip(index);
  // Checked after Strip, since reading the picture may have just failed and set the frame count to
  // 0.
  if (!strip || strip->IsEmpty() || frame < 0 || frame >= strip->frameCount) return;
  // Frame 1 of a strip with frames 100 wide starts at x = 100.
  const QRect source(frame * strip->frameWidth, 0, strip->frameWidth, strip->bitmap.height());
  canvas.save();
  canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
  canvas.drawPixmap(dest, strip->bitmap, source);
  canvas.restore();
}

int TMyImageList::FrameWidth(int index) const {
  if (index < 0 || index >= Count()) return kNoStripMeasure;
  // Asked before IsEmpty, because a strip not read yet has a null bitmap and would pass for an
  // empty one.
  if (unread_[static_cast<size_t>(index)].isValid()) return strips_[static_cast<size_t>(index)].frameWidth;
  const TMyBitmap& strip = strips_[static_cast<size_t>(index)];
  return !strip.IsEmpty() ? strip.frameWidth : kNoStripMeasure;
}

int TMyImageList::FrameHeight(int index) const {
  if (index < 0 || index >= Count()) return kNoStripMeasure;
  if (unread_[static_cast<size_t>(index)].isValid()) return unread_[static_cast<size_t>(index)].height();
  const TMyBitmap& strip = strips_[static_cast<size_t>(index)];
  return !strip.IsEmpty() ? strip.bitmap.height() : kNoStripMeasure;
}

int TMyImageList::StripLeft(int index) const {
  if (index < 0 || index >= Count()) return kNoStripMeasure;
  return strips_[static_cast<size_t>(index)].left;
}

int TMyImageList::StripTop(int index) const {
  if (index < 0 || index >= Count()) return kNoStripMeasure;
  return strips_[static_cast<size_t>(index)].top;
}

void TMyImageList::SetStripPos(int index, int left, int top) {
  if (index < 0 || index >= Count()) return;
  strips_[static_cast<size_t>(index)].left = left;
  strips_[static_cast<size_t>(index)].top = top;
}

}  // namespace zv
