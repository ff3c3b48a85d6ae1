// Drawing helpers shared by the strips and the backgrounds: fonts, text
// fitting, icons and the step that turns an anti-aliased drawing into a
// bitmap with an exact transparent key colour.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

namespace zv::look {

// "Liberation Sans" at a pixel size (independent of the image's resolution).
QFont uiFont(int pixelSize, bool bold = true);

// The largest pixel size from `preferred` down to `smallest` at which `text`
// is at most `maxWidth` pixels wide; `smallest` when none is.
int fitPixelSize(const QString& text, qreal maxWidth, int preferred, int smallest, bool bold = true);

// Width of `text` in the given font.
qreal textWidth(const QFont& font, const QString& text);

enum class Icon {
  None,
  Speaker,    // loudspeaker with two sound waves
  ArrowUp,
  ArrowDown,
  Close,      // a cross
  Back,       // arrow pointing left
  Printer,
  Contents,   // bulleted list
  Repeat,     // circular arrow
  Pencil,
  Chart,      // bar chart
  Plus,
  Checklist,  // list with check marks
  Person,
  Minimise,   // a short bar low in the box
  Magnifier,  // a lens with a handle towards the lower right
};

// Draws `icon` into the square `box` with ink `ink`; `paper` is the colour
// under the icon, used where the icon needs cut-outs.
void drawIcon(QPainter& painter, Icon icon, const QRectF& box, const QColor& ink, const QColor& paper);

// Turns an ARGB drawing into an opaque RGB32 image: pixels at least half
// covered keep their colour (made opaque), the rest become `key` exactly.
// A covered pixel that happens to equal `key` is nudged off it, so only the
// outside carries the key colour.
QImage flattenOnKey(const QImage& drawing, const QColor& key);

}  // namespace zv::look
