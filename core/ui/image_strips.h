// Button strips: bitmaps cut into equal frames side by side, drawn with one
// colour left out.
//
// A strip's transparent colour is the colour of its bottom-left pixel. The
// pixels of that colour are made transparent once, when the strip is loaded;
// every button then paints straight from the list's pixmaps. Adding a strip
// reads only its file's header (its size); the pictures are read when first
// drawn or asked for, so that the strips of windows not yet shown cost
// nothing at start-up.
#pragma once

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <string>
#include <string_view>
#include <vector>

class QPainter;

namespace zv {

// What the accessors give for a strip the list does not have (and the frame
// size of a strip that could not be loaded).
inline constexpr int kNoStripMeasure = 33;

// Reads a picture file (a resolved path) by its content, whatever its name
// says. A Windows bitmap goes straight to the built-in reader; anything else
// to whichever reader recognises it.
class PictureReader {
 public:
  explicit PictureReader(const std::string& resolvedPath);
  // Read from the header only; invalid when the file is no readable picture.
  QSize Size();
  // Null when the file cannot be read.
  QImage Read();

 private:
  QFile file_;
  QImageReader reader_;
};

// The image with the pixels of its bottom-left pixel's colour made fully
// transparent and every other pixel fully opaque (the alpha channel of the
// source is not used). A null image stays null.
QImage KeyColourTransparent(const QImage& image);

// One strip. An empty bitmap (null pixmap, frame count 0) stands for a strip
// that could not be loaded.
struct TMyBitmap {
  QPixmap bitmap;       // key colour already transparent
  int frameCount = 0;
  int frameWidth = 0;   // bitmap width / frame count
  int left = 0;         // stored position
  int top = 0;
  std::string fileName; // as the caller gave it

  bool IsEmpty() const { return bitmap.isNull() || frameCount < 1; }
};

class TMyImageList {
 public:
  TMyImageList() = default;
  TMyImageList(const TMyImageList&) = delete;
  TMyImageList& operator=(const TMyImageList&) = delete;

  // Takes the strip file (a program path, resolved with ResolvePath), cut
  // into frameCount frames, stores left and top with it and appends it.
  // Returns its index. A file that cannot be read, or whose width is not a
  // multiple of frameCount (or frameCount < 1), still takes its index, with an
  // empty strip; the reason is then in LastError() and appended to Errors().
  // A file whose header reads but whose picture does not is found out when
  // the picture is first needed: the strip is then empty and the reason is
  // appended to Errors().
  int AddStrip(std::string_view fileName, int frameCount, int left = 0, int top = 0);

  // The problem of the last AddStrip; empty when it loaded the strip.
  const std::string& LastError() const { return lastError_; }
  // Every problem met by AddStrip so far, in order.
  const std::vector<std::string>& Errors() const { return errors_; }

  int Count() const { return static_cast<int>(strips_.size()); }
  // nullptr for an index the list does not have. Reads the picture when it
  // has not been read yet.
  const TMyBitmap* Strip(int index) const;

  // Paints frame `frame` of strip `index` with its top-left corner at `dest`,
  // one to one, leaving the key-coloured pixels unpainted. Nothing for an
  // index or frame the list does not have, or an empty strip. The painter's
  // clipping limits what is painted.
  void DrawFrame(QPainter& canvas, int index, int frame, QPoint dest = QPoint(0, 0)) const;

  // Frame size of the strip; kNoStripMeasure (33) for an index the list does
  // not have and for an empty strip.
  int FrameWidth(int index) const;
  int FrameHeight(int index) const;
  // Stored position; kNoStripMeasure (33) for an index the list does not have.
  int StripLeft(int index) const;
  int StripTop(int index) const;
  // Stores the position; nothing for an index the list does not have.
  void SetStripPos(int index, int left, int top);

 private:
  // Reads the picture of a strip whose header only has been read.
  void LoadPicture(size_t index) const;

  // Pictures are read on first use, from const accessors.
  mutable std::vector<TMyBitmap> strips_;
  mutable std::vector<QSize> unread_;       // header size of a strip not read yet; empty when read
  std::vector<std::string> resolvedPaths_;  // to share a file loaded twice
  std::string lastError_;
  mutable std::vector<std::string> errors_;
};

}  // namespace zv
