/*
 * Builds the complete picture set of one program in memory: button strips, window backgrounds,
 * presentation scenes and word-search windows. presentationLook walks two fixed tables, adds an
 * animated GIF, and then draws the pictures that depend on the demo's data files. For those, words
 * from the files are looked up among small object drawings, each made in its own design
 * coordinates and scaled into the area the file gives. The drawing functions share only the
 * painter, so later steps cover earlier ones. A missing file, word or drawing makes the whole
 * result empty and leaves a message in the caller's error string.
 */
#include "presentations_look.h"

#include "backgrounds.h"
#include "clips.h"
#include "gif_writer.h"
#include "painting.h"
#include "palette.h"
#include "panels.h"

#include "presentations/logic/picture_presentation.h"
#include "presentations/logic/presentation_data.h"
#include "presentations/logic/word_search_grid.h"

#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace zv::look {

namespace {

using enum Icon;
using enum Tone;
using enum Layout;

// The holder window's list, in its order. kolo_ratunkowe is drawn apart (a
// lifebuoy, no button body).
constexpr std::array kPresentationStrips{
    StripDef{"Nastep", 90, 30, Inline, "Dalej", None, Primary},
    StripDef{"play", 90, 30, Inline, "Słuchaj", Speaker, Primary},
    StripDef{"Start", 110, 30, Inline, "Start", Speaker, Accept},
    StripDef{"btn_help_pseudo", 90, 30, Inline, "Pomoc", None, Primary},
    StripDef{"Anuluj", 90, 30, Inline, "Anuluj", None, Cancel},
    StripDef{"cw_back", 100, 30, Inline, "Wróć", Back, Primary},
    StripDef{"Ok", 90, 30, Inline, "OK", None, Accept},
    StripDef{"ok_wybor", 100, 30, Inline, "OK", None, Accept},
    StripDef{"zamknij_rog", 22, 22, IconOnly, "", Close, Cancel},
    StripDef{"nowy_user", 160, 30, Inline, "Nowy użytkownik", Person, Primary},
    StripDef{"menu_cwiczenia", 220, 50, Menu, "Ćwiczenia", Pencil, Primary},
    StripDef{"menu_wyniki", 220, 50, Menu, "Wyniki", Chart, Primary},
    StripDef{"prez_graj", 110, 30, Inline, "Czytaj wszystko", None, Primary},
    StripDef{"prez_jeszcze", 110, 30, Inline, "Powtórz", Repeat, Primary},
    StripDef{"prez_nast", 110, 30, Inline, "Następny", None, Primary},
    StripDef{"podr_back2", 80, 54, Tile, "Wróć", Back, Primary},
    StripDef{"podr_druk2", 80, 54, Tile, "Drukuj", Printer, Primary},
    StripDef{"podr_spis2", 80, 54, Tile, "Spis treści", Contents, Primary},
    StripDef{"kolo_ratunkowe", 40, 40, IconOnly, "", None, Primary},
};

constexpr QSize kPictureSize{kPictureWidth, kPictureHeight};  // a presentation's picture
// The plate under a label place (X, Y): as large as the word label of mode 1.
constexpr int kPlateLeft = kWordPlateLeft, kPlateTop = kWordPlateTop;
constexpr int kPlateWidth = kWordPlateWidth, kPlateHeight = kWordPlateHeight;
// The word search's grid and status labels in the default background.
constexpr QPoint kGridAt{56, 134};
// Cells along each side; drawDefaultWordSearch passes it for both columns and rows.
constexpr int kDefaultGridSize = 12;
// The place is a reference point, not the card's corner: drawWordSearchWindow adds (6, 2), so the
// card's plain area starts at (446, 136).
constexpr QPoint kStatusAt{440, 134};

// ---------------------------------------------------------------- window parts

// A title band rows 0..height-1 with its amber underline, in the given tint.
void titleBand(QPainter& p, qreal width, qreal height, const QColor& left = kHeaderLeft,
               const QColor& right = kHeaderRight) {
  // The gradient spans the full width, so the two tints meet the left and right edges whatever the
  // window's size.
  QLinearGradient band(QPointF(0, 0), QPointF(width, 0));
  band.setColorAt(0, left);
  band.setColorAt(1, right);
  p.fillRect(QRectF(0, 0, width, height), band);
  p.fillRect(QRectF(0, height, width, 2), kAccent);
  // A soft shadow below the amber line. For height 27 the tint fills rows 0 to 26, amber rows 27
  // and 28, and this shade rows 29 to 31, so contents should start below that.
  p.fillRect(QRectF(0, height + 2, width, 3), QColor(0, 0, 0, 18));
}

// Leaves its font and pen set on the painter, so text drawn afterwards has to choose its own.
void heading(QPainter& p, const QRectF& area, const QString& text, int pixelSize = 14) {
  p.setFont(uiFont(pixelSize));
  p.setPen(kPanelText);
  p.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text);
}

// A white card with a thin edge and a soft shadow; `inner` is the area that
// stays plain white.
void card(QPainter& p, const QRectF& inner, qreal margin = 6, const QColor& fill = Qt::white) {
  // The card grows outwards from `inner`, so callers pass the area of the contents and not the
  // card's edge. An inner area at (20, 48) of 260 x 82 with margin 2 gives a card at (18, 46) of
  // 264 x 86.
  const QRectF outer = inner.adjusted(-margin, -margin, margin, margin);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 22));
  // The shadow goes first and 2 px lower; the card then covers it except for a strip along the
  // bottom.
  p.drawRoundedRect(outer.translated(0, 2), 7, 7);
  p.setBrush(fill);
  p.setPen(QPen(kCardBorder, 1));
  // The half-pixel inset keeps the 1 px edge wholly within `outer` and sharp.
  p.drawRoundedRect(outer.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
}

// Faint row lines every `step` pixels inside a list.
void rowLines(QPainter& p, const QRectF& list, int step) {
  p.setPen(QPen(withAlpha(kHeaderRight, 26), 1));
  // Each line falls on the last pixel row of an entry: for top 72 and step 18 the first is at
  // 89.5, which is pixel row 89, the end of rows 72 to 89. The limit drops a line that would touch
  // the list's lower edge. `step` must be positive, or the loop would not end.
  for (qreal y = list.top() + step; y < list.bottom() - 1; y += step)
    p.drawLine(QPointF(list.left() + 2, y - 0.5), QPointF(list.right() - 2, y - 0.5));
}

// ---------------------------------------------------------------- strips

QImage lifebuoyFrame(int side, bool highlighted) {
  // The frame is drawn on transparency first, because flattenOnKey decides from the coverage of
  // each pixel whether it becomes ink or key colour.
  QImage drawing(side, side, QImage::Format_ARGB32_Premultiplied);
  drawing.fill(Qt::transparent);
  {
    // The painter has its own block so that it is finished before the drawing is handed to
    // flattenOnKey.
    QPainter p(&drawing);
    beginPainting(p);
    const QPointF c(side / 2.0, side / 2.0);
    // The highlighted ring is larger as well as haloed: for side 40 the outer radius is 17.5
    // normally and 19 when highlighted, with the hole at 52 per cent of that (9.1 and 9.88).
    const qreal outer = side / 2.0 - (highlighted ? 1.0 : 2.5), inner = outer * 0.52;
    if (highlighted) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 236, 180, 200));
      p.drawEllipse(c, side / 2.0 - 0.5, side / 2.0 - 0.5);
    }
    // Two circles in one path: under the path's default odd-even rule the inner one is left
    // unfilled and becomes the hole.
    QPainterPath ring;
    ring.addEllipse(c, outer, outer);
    ring.addEllipse(c, inner, inner);
    p.setPen(QPen(QColor(0x5a, 0x1c, 0x17), 1.2));
    p.setBrush(Qt::white);
    p.drawPath(ring);
    // Four red quarters of the ring.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd6, 0x3a, 0x2f));
    for (int q = 0; q < 4; ++q) {
      QPainterPath segment;
      // Angles are in degrees, counter-clockwise from three o'clock. The red parts cover 20-70,
      // 110-160, 200-250 and 290-340, which leaves white gaps of 40 degrees centred on the top,
      // bottom, left and right.
      const qreal start = 20 + 90 * q;
      segment.arcMoveTo(QRectF(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer), start);
      segment.arcTo(QRectF(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer), start, 50);
      // The inner arc runs backwards from where the outer one ended; arcTo adds the joining line
      // itself, so the outline goes round the segment without crossing.
      segment.arcTo(QRectF(c.x() - inner, c.y() - inner, 2 * inner, 2 * inner), start + 50, -50);
      segment.closeSubpath();
      p.drawPath(segment);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x5a, 0x1c, 0x17), 1.2));
    // The red segments covered the inner half of the ring's outline, so it is stroked again
    // without a fill.
    p.drawPath(ring);
  }
  return flattenOnKey(drawing, kKeyColour);
}

// Strips come from drawStrip, except the lifebuoy, which is recognised by its exact name. Its
// strip has the normal frame on the left and the highlighted one on the right, 80 x 40 for a 40 px
// button. The frames are squares of side `width`, so that row's width and height have to stay
// equal.
QImage drawPresentationStrip(const StripDef& spec) {
  if (QLatin1String(spec.name) != QLatin1String("kolo_ratunkowe")) return drawStrip(spec);
  QImage strip(2 * spec.width, spec.height, QImage::Format_RGB32);
  strip.fill(kKeyColour);
  QPainter p(&strip);
  p.drawImage(0, 0, lifebuoyFrame(spec.width, false));
  p.drawImage(spec.width, 0, lifebuoyFrame(spec.width, true));
  return strip;
}

// The presentations' marker: an amber tile with a question mark, on white
// (it stands on the white label plate).
QImage drawMarker(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  // One pixel of the white canvas stays visible round the tile; for a 24 x 24 picture the tile is
  // 22 x 22.
  const QRectF tile(1, 1, size.width() - 2, size.height() - 2);
  QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
  fill.setColorAt(0, QColor(0xf8, 0xc8, 0x5a));
  fill.setColorAt(1, QColor(0xe0, 0x98, 0x20));
  p.setPen(QPen(QColor(0x8a, 0x55, 0x08), 1));
  p.setBrush(fill);
  p.drawRoundedRect(tile.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
  p.setFont(uiFont(17));
  p.setPen(QColor(0x4a, 0x2a, 0x00));
  p.drawText(tile.translated(0, 1), Qt::AlignCenter, QStringLiteral("?"));
  return image;
}

// ---------------------------------------------------------------- objects

// Sets the painter up to draw an object of the design size into `area`: the
// largest uniform scale that fits, centred across, standing on the area's
// bottom edge.
void fitInto(QPainter& p, const QRectF& area, QSizeF design) {
  // The smaller ratio wins, so neither side overflows. The 60 x 140 door in a 120 x 120 area gets
  // min(2, 0.857) = 0.857, is about 51 wide and starts about 34 px from the area's left edge.
  const qreal s = std::min(area.width() / design.width(), area.height() / design.height());
  // The move comes before the scaling so that its distances count in the caller's pixels; after
  // scale() they would be multiplied by `s` too.
  p.translate(area.left() + (area.width() - design.width() * s) / 2, area.bottom() - design.height() * s);
  p.scale(s, s);
}

// The width is in design units and scales with the object, so an object fitted into a small area
// also gets thinner lines. Round caps and joins keep short strokes and sharp corners from ending
// in spikes.
QPen outline(const QColor& colour, qreal width = 2) {
  QPen pen(colour, width);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

// Pen and brush stay set afterwards. Code that goes on with plain drawRect or drawEllipse calls
// inherits them unless it sets its own.
void shape(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& line, qreal width = 2) {
  p.setPen(outline(line, width));
  p.setBrush(fill);
  p.drawPath(path);
}

QPainterPath ellipsePath(qreal x, qreal y, qreal w, qreal h) {
  QPainterPath path;
  path.addEllipse(QRectF(x, y, w, h));
  return path;
}

QPainterPath roundedPath(qreal x, qreal y, qreal w, qreal h, qreal r) {
  QPainterPath path;
  path.addRoundedRect(QRectF(x, y, w, h), r, r);
  return path;
}

// addPolygon leaves the figure open, so it is closed here; otherwise the fill would look right but
// the edge from the last point back to the first would have no outline.
QPainterPath polygonPath(std::initializer_list<QPointF> points) {
  QPainterPath path;
  path.addPolygon(QPolygonF(QList<QPointF>(points)));
  path.closeSubpath();
  return path;
}

// Leaves the painter without a pen, so an outlined shape or a line after a dot needs setPen again.
void dot(QPainter& p, QPointF at, qreal r, const QColor& colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawEllipse(at, r, r);
}

// A pair of an animal's legs: rounded posts with a thin outline. The pen stays
// set, so hooves drawn next get the same outline.
void legs(QPainter& p, const QColor& fill, const QColor& line, const QRectF& first, const QRectF& second) {
  p.setPen(outline(line, 1.5));
  p.setBrush(fill);
  p.drawRoundedRect(first, 4, 4);
  p.drawRoundedRect(second, 4, 4);
}

// Shared by the door and the furniture, so a change of shade here shows in several objects.
const QColor kWoodDark(0x6b, 0x42, 0x26), kWood(0x9c, 0x6b, 0x3c), kInkLine(0x3a, 0x2a, 0x20);

// Draws in a space 60 wide and 140 high, the size given for it in kObjects. The other object
// functions follow the same rule: coordinates start at the top left of their design size, and
// drawObject does the placing.
void drawDoor(QPainter& p) {
  shape(p, roundedPath(0, 0, 60, 140, 2), kWoodDark, kInkLine);
  QLinearGradient panel(QPointF(0, 0), QPointF(60, 0));
  panel.setColorAt(0, QColor(0xb0, 0x74, 0x42));
  panel.setColorAt(1, QColor(0x8b, 0x5a, 0x2b));
  p.setPen(outline(kInkLine, 1.5));
  p.setBrush(panel);
  // The panel ends at y 140, level with the frame, so the darker wood shows at the top and the
  // sides but not at the foot.
  p.drawRect(QRectF(6, 6, 48, 134));
  p.setBrush(Qt::NoBrush);
  p.setPen(outline(QColor(0x5e, 0x3a, 0x1c), 1.5));
  p.drawRoundedRect(QRectF(12, 14, 36, 48), 3, 3);
  p.drawRoundedRect(QRectF(12, 74, 36, 56), 3, 3);
  // The handle comes after the two fields because it overlaps the upper right corner of the lower
  // one, near (48, 74).
  dot(p, QPointF(47, 72), 3.6, QColor(0xe8, 0xb9, 0x3a));
  dot(p, QPointF(46, 71), 1.2, QColor(0xff, 0xf2, 0xc0));
}

void drawWindow(QPainter& p) {
  shape(p, roundedPath(6, 0, 148, 124, 3), QColor(0xfa, 0xfa, 0xf6), QColor(0x9b, 0x8a, 0x70));
  QLinearGradient glass(QPointF(0, 10), QPointF(0, 114));
  glass.setColorAt(0, QColor(0x8f, 0xcd, 0xf0));
  glass.setColorAt(1, QColor(0xd8, 0xf0, 0xff));
  p.setPen(outline(QColor(0x9b, 0x8a, 0x70), 1.2));
  p.setBrush(glass);
  p.drawRect(QRectF(16, 10, 128, 104));
  // A cloud and a tree top seen through the glass.
  dot(p, QPointF(48, 36), 9, QColor(255, 255, 255, 220));
  dot(p, QPointF(60, 32), 12, QColor(255, 255, 255, 220));
  dot(p, QPointF(72, 37), 8, QColor(255, 255, 255, 220));
  dot(p, QPointF(118, 104), 24, QColor(0x6c, 0xb0, 0x4c));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xfa, 0xfa, 0xf6));
  // The glazing bars come after the cloud and the tree so that they stand in front of the view.
  // They have no pen, so no line shows where they cross.
  p.drawRect(QRectF(77, 10, 6, 104));
  p.drawRect(QRectF(16, 58, 128, 6));
  p.setPen(outline(QColor(0x9b, 0x8a, 0x70), 1.2));
  p.setBrush(Qt::NoBrush);
  // The bars reach the edges of the glass and cover part of its outline there, hence the second
  // stroke with an empty brush.
  p.drawRect(QRectF(16, 10, 128, 104));
  // The sill takes the full design width of 160 and ends at 136, the design height, so the window
  // stands on it when fitInto aligns the bottom edges.
  shape(p, roundedPath(0, 124, 160, 12, 3), QColor(0xe9, 0xe2, 0xd2), QColor(0x9b, 0x8a, 0x70), 1.5);
}

void drawClock(QPainter& p) {
  const QPointF c(40, 40);
  p.setPen(outline(QColor(0x3b, 0x3b, 0x3b), 5));
  p.setBrush(QColor(0xfd, 0xfb, 0xf4));
  p.drawEllipse(c, 36, 36);
  p.setPen(outline(QColor(0x3b, 0x3b, 0x3b), 2.2));
  for (int h = 0; h < 12; ++h) {
    // Steps of 30 degrees, clockwise from twelve: sine gives x and minus cosine gives y because y
    // grows downwards. For h = 3 the direction is (1, 0), to the right.
    const qreal a = h * M_PI / 6;
    // The marks at twelve, three, six and nine start nearer the centre and are 8 long, the others
    // 4. Both kinds end at radius 31, inside the rim at 36.
    const qreal r1 = h % 3 == 0 ? 23 : 27;
    p.drawLine(c + QPointF(std::sin(a) * r1, -std::cos(a) * r1), c + QPointF(std::sin(a) * 31, -std::cos(a) * 31));
  }
  p.setPen(outline(QColor(0x20, 0x20, 0x20), 4));
  p.drawLine(c, c + QPointF(-13, -9));   // the hour hand at ten
  p.setPen(outline(QColor(0x20, 0x20, 0x20), 3));
  p.drawLine(c, c + QPointF(19, -14));   // the minute hand at ten past
  // The hub comes last and hides the joint of the two hands.
  dot(p, c, 3.5, QColor(0xc0, 0x30, 0x28));
}

void drawPicture(QPainter& p) {
  QLinearGradient frame(QPointF(0, 0), QPointF(130, 100));
  frame.setColorAt(0, QColor(0xe2, 0xb0, 0x48));
  frame.setColorAt(1, QColor(0xa8, 0x74, 0x1c));
  p.setPen(outline(QColor(0x6a, 0x45, 0x10), 1.5));
  p.setBrush(frame);
  p.drawRect(QRectF(0, 0, 130, 100));
  p.save();
  // The hills are parts of large circles, one reaching down to y 160 and the other to 166. The
  // clip cuts them to the 110 x 80 view so that they do not run over the gilt frame.
  p.setClipRect(QRectF(10, 10, 110, 80));
  p.fillRect(QRectF(10, 10, 110, 80), QColor(0xa8, 0xda, 0xf5));
  dot(p, QPointF(95, 30), 10, QColor(0xfb, 0xd2, 0x3c));
  dot(p, QPointF(40, 110), 50, QColor(0x6d, 0xb3, 0x4e));
  dot(p, QPointF(105, 118), 48, QColor(0x4f, 0x96, 0x3a));
  p.fillRect(QRectF(34, 42, 4, 16), QColor(0x6b, 0x42, 0x26));
  dot(p, QPointF(36, 40), 9, QColor(0x2f, 0x7a, 0x2c));
  // The clip ends before the view's edge is stroked; otherwise the outer half of that line would
  // be cut away.
  p.restore();
  p.setPen(outline(QColor(0x6a, 0x45, 0x10), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(10, 10, 110, 80));
}

void drawChair(QPainter& p) {
  p.setPen(outline(kInkLine, 1.5));
  p.setBrush(kWood);
  p.drawRoundedRect(QRectF(8, 0, 8, 74), 2, 2);
  p.drawRoundedRect(QRectF(54, 0, 8, 74), 2, 2);
  p.drawRoundedRect(QRectF(12, 8, 46, 11), 3, 3);
  p.drawRoundedRect(QRectF(12, 30, 46, 9), 3, 3);
  p.setBrush(QColor(0xb5, 0x80, 0x4c));
  // The seat spans y 68 to 80 and hides the lower ends of the back posts, which stop at 74. The
  // front legs start at its lower edge.
  p.drawRoundedRect(QRectF(2, 68, 66, 12), 3, 3);
  p.setBrush(kWood);
  p.drawRect(QRectF(7, 80, 8, 40));
  p.drawRect(QRectF(55, 80, 8, 40));
}

void drawTable(QPainter& p) {
  p.setPen(outline(kInkLine, 1.5));
  p.setBrush(QColor(0xa0, 0x6a, 0x3a));
  // Built from the bottom up: the legs start at y 20, the rail covers 14 to 24 and the top 2 to
  // 15, so each later part hides the upper ends of the one before.
  p.drawRect(QRectF(14, 20, 10, 76));
  p.drawRect(QRectF(126, 20, 10, 76));
  p.setBrush(QColor(0x8a, 0x5a, 0x32));
  p.drawRect(QRectF(10, 14, 130, 10));
  QLinearGradient top(QPointF(0, 0), QPointF(0, 15));
  top.setColorAt(0, QColor(0xc0, 0x86, 0x50));
  top.setColorAt(1, QColor(0x96, 0x62, 0x36));
  p.setBrush(top);
  p.drawRoundedRect(QRectF(0, 2, 150, 13), 4, 4);
}

void drawSofa(QPainter& p) {
  const QColor cloth(0x3f, 0x7f, 0x9f), dark(0x24, 0x55, 0x6e), light(0x5d, 0x9d, 0xbb);
  p.setPen(outline(dark, 2));
  p.setBrush(cloth);
  p.drawRoundedRect(QRectF(18, 6, 164, 72), 16, 16);
  p.setBrush(light);
  p.drawRoundedRect(QRectF(30, 16, 68, 54), 12, 12);
  p.drawRoundedRect(QRectF(102, 16, 68, 54), 12, 12);
  p.setBrush(cloth);
  // The seat starts at y 66 and overlaps the cushions, which end at 70. The arms follow and cover
  // both ends of the seat, so this order has to stay.
  p.drawRoundedRect(QRectF(16, 66, 168, 38), 10, 10);
  p.drawRoundedRect(QRectF(0, 40, 36, 70), 14, 14);
  p.drawRoundedRect(QRectF(164, 40, 36, 70), 14, 14);
  p.setBrush(kWoodDark);
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(14, 110, 10, 14));
  p.drawRect(QRectF(176, 110, 10, 14));
}

void drawLamp(QPainter& p) {
  // The glow's opacity reaches zero at radius 40, the radius of the ellipse drawn with it, so no
  // rim shows. It spreads 10 units past each side of the 60-unit design, and fitInto does not clip
  // it.
  QRadialGradient glow(QPointF(30, 54), 40);
  glow.setColorAt(0, QColor(255, 240, 170, 150));
  glow.setColorAt(1, QColor(255, 240, 170, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(QPointF(30, 54), 40, 40);
  shape(p, polygonPath({{14, 0}, {46, 0}, {58, 50}, {2, 50}}), QColor(0xf4, 0xd2, 0x7a), QColor(0xa8, 0x80, 0x28));
  p.setPen(outline(QColor(0x4a, 0x4a, 0x4a), 1));
  p.setBrush(QColor(0x5a, 0x5a, 0x5a));
  p.drawRect(QRectF(28, 50, 4, 166));
  p.drawRoundedRect(QRectF(10, 214, 40, 12), 5, 5);
}

void drawMilk(QPainter& p) {
  const QColor line(0x2a, 0x4d, 0x7a);
  shape(p, polygonPath({{30, 0}, {50, 0}, {50, 14}, {30, 14}}), QColor(0xee, 0xf3, 0xf8), line, 1.5);
  shape(p, polygonPath({{6, 46}, {30, 14}, {50, 14}, {74, 46}}), QColor(0xf6, 0xf9, 0xfc), line);
  QLinearGradient body(QPointF(6, 0), QPointF(74, 0));
  body.setColorAt(0, QColor(0xff, 0xff, 0xff));
  body.setColorAt(1, QColor(0xdc, 0xe6, 0xf0));
  shape(p, roundedPath(6, 46, 68, 130, 2), body, line);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x2f, 0x7f, 0xd0));
  // The blue field starts one unit inside the carton's sides so that the side outlines remain
  // visible.
  p.drawRect(QRectF(7, 110, 66, 65));
  // A white drop on the blue.
  QPainterPath drop;
  drop.moveTo(40, 118);
  drop.cubicTo(52, 136, 56, 146, 52, 154);
  drop.cubicTo(47, 164, 33, 164, 28, 154);
  // The last curve returns to the starting point (40, 118), which makes the drop's tip and closes
  // the figure.
  drop.cubicTo(24, 146, 28, 136, 40, 118);
  p.setBrush(Qt::white);
  p.drawPath(drop);
  p.setPen(outline(line, 2));
  p.setBrush(Qt::NoBrush);
  // Stroked again because the square lower corners of the blue field lie over the carton's rounded
  // ones.
  p.drawRoundedRect(QRectF(6, 46, 68, 130), 2, 2);
}

void drawBread(QPainter& p) {
  QPainterPath loaf;
  // The flat base runs along y 84; the two curves then rise to the crown at (82, 4) and come back
  // to the start.
  loaf.moveTo(6, 84);
  loaf.lineTo(158, 84);
  loaf.cubicTo(168, 60, 160, 8, 82, 4);
  loaf.cubicTo(4, 8, -4, 60, 6, 84);
  QLinearGradient crust(QPointF(0, 0), QPointF(0, 86));
  crust.setColorAt(0, QColor(0xd9, 0x96, 0x4a));
  crust.setColorAt(1, QColor(0xa8, 0x64, 0x28));
  shape(p, loaf, crust, QColor(0x6e, 0x3c, 0x12));
  p.setPen(outline(QColor(0xf0, 0xc8, 0x84), 4));
  for (int i = 0; i < 4; ++i) {
    // Four slanted cuts begin at x 38, 66, 94 and 122, and each ends 14 further right, so the last
    // stops at 136, still on the crust.
    const qreal x = 38 + 28 * i;
    p.drawLine(QPointF(x, 22), QPointF(x + 14, 48));
  }
}

void drawCheese(QPainter& p) {
  const QColor yellow(0xf5, 0xc5, 0x42), line(0xa8, 0x7a, 0x10);
  // The upper face ends at y 36, exactly where the front begins. The front stops at 74, which
  // leaves the outline room inside the design height of 76.
  shape(p, polygonPath({{0, 36}, {72, 2}, {112, 36}}), QColor(0xfa, 0xdb, 0x72), line);
  shape(p, roundedPath(0, 36, 112, 38, 2), yellow, line);
  const QColor hole(0xd9, 0xa2, 0x22);
  dot(p, QPointF(22, 52), 6, hole);
  dot(p, QPointF(52, 62), 4.5, hole);
  dot(p, QPointF(80, 50), 7, hole);
  dot(p, QPointF(98, 64), 3.5, hole);
  dot(p, QPointF(62, 22), 4, hole);
}

void drawApple(QPainter& p) {
  QPainterPath body;
  body.moveTo(40, 20);
  body.cubicTo(60, 8, 82, 22, 78, 48);
  body.cubicTo(74, 76, 52, 86, 40, 78);
  body.cubicTo(28, 86, 6, 76, 2, 48);
  body.cubicTo(-2, 22, 20, 8, 40, 20);
  // The gradient's centre is up and to the left of the middle, matching the translucent white spot
  // at (24, 34) drawn at the end, so both suggest light from the same side.
  QRadialGradient red(QPointF(28, 36), 50);
  red.setColorAt(0, QColor(0xf2, 0x5a, 0x48));
  red.setColorAt(1, QColor(0xb8, 0x1e, 0x1a));
  shape(p, body, red, QColor(0x7a, 0x10, 0x0c));
  p.setPen(outline(QColor(0x5a, 0x36, 0x16), 3));
  p.drawLine(QPointF(40, 20), QPointF(44, 2));
  QPainterPath leaf;
  leaf.moveTo(44, 8);
  leaf.cubicTo(52, -2, 66, 0, 70, 6);
  leaf.cubicTo(62, 14, 50, 14, 44, 8);
  shape(p, leaf, QColor(0x4c, 0xa0, 0x3a), QColor(0x2a, 0x60, 0x20), 1.2);
  dot(p, QPointF(24, 34), 5, QColor(255, 255, 255, 110));
}

void drawBanana(QPainter& p) {
  QPainterPath banana;
  banana.moveTo(6, 16);
  // The first curve is the outer, lower edge, the short one rounds the right tip, and the third
  // runs back along the inner edge. The fruit's thickness comes from the outer control points
  // lying deeper (56 and 66) than the inner ones (42).
  banana.cubicTo(24, 56, 70, 66, 92, 16);
  banana.cubicTo(90, 12, 86, 12, 84, 16);
  banana.cubicTo(64, 42, 32, 42, 12, 12);
  banana.closeSubpath();
  QLinearGradient yellow(QPointF(0, 10), QPointF(0, 60));
  yellow.setColorAt(0, QColor(0xfb, 0xe2, 0x5a));
  yellow.setColorAt(1, QColor(0xe8, 0xb8, 0x1c));
  shape(p, banana, yellow, QColor(0x9a, 0x72, 0x10));
  p.setPen(outline(QColor(0x5a, 0x40, 0x10), 4));
  p.drawLine(QPointF(9, 14), QPointF(4, 8));
  p.drawLine(QPointF(90, 15), QPointF(94, 10));
}

void drawEgg(QPainter& p) {
  QPainterPath egg;
  egg.moveTo(32, 0);
  // The right and left halves mirror each other about x = 32: a point at x on one side has its
  // partner at 64 - x, such as 62 and 2. A change to one half needs the same change in the other.
  egg.cubicTo(52, 0, 64, 40, 62, 58);
  egg.cubicTo(60, 76, 46, 84, 32, 84);
  egg.cubicTo(18, 84, 4, 76, 2, 58);
  egg.cubicTo(0, 40, 12, 0, 32, 0);
  QRadialGradient shell(QPointF(24, 30), 60);
  shell.setColorAt(0, QColor(0xff, 0xfb, 0xf2));
  shell.setColorAt(1, QColor(0xe8, 0xd6, 0xb4));
  shape(p, egg, shell, QColor(0xa8, 0x90, 0x68));
}

void drawCarrot(QPainter& p) {
  p.setPen(outline(QColor(0x2e, 0x7a, 0x26), 4));
  // The four leaf stems meet at (44, 30), a point inside the carrot's thick end. The body is drawn
  // later and hides the joint.
  p.drawLine(QPointF(44, 30), QPointF(6, 8));
  p.drawLine(QPointF(44, 30), QPointF(2, 30));
  p.drawLine(QPointF(44, 30), QPointF(8, 52));
  p.drawLine(QPointF(44, 30), QPointF(18, 2));
  QPainterPath body;
  body.moveTo(42, 12);
  body.cubicTo(30, 18, 30, 42, 42, 48);
  body.lineTo(194, 32);
  body.lineTo(194, 28);
  body.closeSubpath();
  QLinearGradient orange(QPointF(0, 12), QPointF(0, 48));
  orange.setColorAt(0, QColor(0xfa, 0xa0, 0x3a));
  orange.setColorAt(1, QColor(0xd8, 0x6a, 0x10));
  shape(p, body, orange, QColor(0x8a, 0x40, 0x08));
  p.setPen(outline(QColor(0xb0, 0x58, 0x0c), 2));
  p.drawLine(QPointF(70, 20), QPointF(78, 26));
  p.drawLine(QPointF(100, 38), QPointF(110, 34));
  p.drawLine(QPointF(130, 25), QPointF(138, 29));
  p.drawLine(QPointF(160, 33), QPointF(166, 31));
}

void drawTomato(QPainter& p) {
  QRadialGradient red(QPointF(32, 40), 60);
  red.setColorAt(0, QColor(0xf8, 0x5a, 0x44));
  red.setColorAt(1, QColor(0xc8, 0x22, 0x18));
  shape(p, ellipsePath(2, 14, 88, 72), red, QColor(0x80, 0x12, 0x0c));
  QPainterPath star;
  const QPointF c(46, 18);
  for (int i = 0; i < 10; ++i) {
    // Ten points, 36 degrees apart and starting straight up, alternate between radius 18 and 6,
    // which gives a star of five points. The factor 0.6 flattens it as if seen from the side: the
    // first point is at (46, 7.2) instead of (46, 0).
    const qreal a = i * M_PI / 5 - M_PI / 2;
    const qreal r = i % 2 == 0 ? 18 : 6;
    const QPointF pt = c + QPointF(std::cos(a) * r, std::sin(a) * r * 0.6);
    if (i == 0) star.moveTo(pt); else star.lineTo(pt);
  }
  star.closeSubpath();
  shape(p, star, QColor(0x3e, 0x9a, 0x34), QColor(0x22, 0x5e, 0x1c), 1.2);
  p.setPen(outline(QColor(0x2e, 0x6a, 0x22), 4));
  p.drawLine(QPointF(46, 16), QPointF(50, 2));
  dot(p, QPointF(26, 36), 6, QColor(255, 255, 255, 100));
}

void drawBird(QPainter& p) {
  const QColor blue(0x3d, 0x8f, 0xd6), line(0x1a, 0x4a, 0x7a);
  // The tail reaches x 34 while the body starts at 26, so the body has to be drawn after it to
  // cover the joint.
  shape(p, polygonPath({{34, 40}, {6, 30}, {10, 52}}), QColor(0x2c, 0x6f, 0xb0), line, 1.5);
  shape(p, ellipsePath(26, 30, 58, 28), blue, line);
  dot(p, QPointF(56, 50), 9, QColor(0xf4, 0xd8, 0x8a));
  shape(p, ellipsePath(72, 20, 28, 26), blue, line);
  shape(p, polygonPath({{98, 30}, {110, 35}, {98, 39}}), QColor(0xf0, 0x9a, 0x20), QColor(0x9a, 0x5a, 0x08), 1.2);
  dot(p, QPointF(89, 29), 3, Qt::black);
  dot(p, QPointF(90, 28), 1, Qt::white);
  QPainterPath wing;
  wing.moveTo(44, 38);
  wing.cubicTo(36, 18, 34, 6, 30, 0);
  wing.cubicTo(52, 6, 68, 20, 72, 36);
  wing.closeSubpath();
  // The wing is the last shape because its base lies across the top edge of the body.
  shape(p, wing, QColor(0x2c, 0x6f, 0xb0), line, 1.5);
}

void drawHorse(QPainter& p) {
  const QColor brown(0x9a, 0x5e, 0x2e), dark(0x4a, 0x2a, 0x12), line(0x3a, 0x20, 0x0c);
  // Far legs first, darker.
  legs(p, brown.darker(120), line, QRectF(66, 100, 12, 84), QRectF(136, 100, 12, 84));
  // Tail.
  QPainterPath tail;
  tail.moveTo(38, 70);
  tail.cubicTo(20, 80, 14, 120, 20, 146);
  tail.cubicTo(30, 124, 34, 96, 46, 80);
  shape(p, tail, dark, line, 1.5);
  // The body goes between the two pairs of legs: it hides the tops of the far pair, while the near
  // pair stands in front of it.
  shape(p, ellipsePath(34, 58, 128, 62), brown, line);
  legs(p, brown, line, QRectF(48, 100, 13, 86), QRectF(120, 100, 13, 86));
  p.setBrush(dark);
  // The hooves use the pen that legs() left set. Each is 15 wide and starts one unit left of its
  // leg, so it sticks out a little on both sides, and at y 178 to 188 it hides the ends of the
  // near legs (186) and the far legs (184).
  for (qreal x : {48.0, 66.0, 120.0, 136.0}) p.drawRect(QRectF(x - 1, 178, 15, 10));
  // Neck and head.
  shape(p, polygonPath({{124, 86}, {140, 28}, {170, 30}, {160, 92}}), brown, line);
  QPainterPath head;
  head.moveTo(140, 20);
  head.cubicTo(150, 6, 176, 8, 182, 22);
  head.lineTo(194, 54);
  head.cubicTo(196, 64, 184, 70, 176, 62);
  head.lineTo(156, 44);
  head.closeSubpath();
  shape(p, head, brown, line);
  shape(p, polygonPath({{150, 14}, {154, 0}, {162, 12}}), brown, line, 1.5);
  dot(p, QPointF(166, 26), 3.2, Qt::black);
  dot(p, QPointF(188, 56), 2, dark);
  // Mane.
  p.setPen(outline(dark, 5));
  for (int i = 0; i < 6; ++i) {
    // Dividing by 5.0 keeps the fraction: t runs from 0 to 1 over six strokes, whose starts go
    // from (142, 20) down to (126, 82) along the back of the neck.
    const qreal t = i / 5.0;
    const QPointF a(142 - 16 * t, 20 + 62 * t);
    p.drawLine(a, a + QPointF(-8, 6));
  }
}

void drawCow(QPainter& p) {
  const QColor white(0xfa, 0xfa, 0xf6), line(0x30, 0x30, 0x30), spot(0x26, 0x26, 0x26);
  legs(p, QColor(0xe6, 0xe6, 0xe0), line, QRectF(56, 80, 12, 50), QRectF(138, 80, 12, 50));
  p.setPen(outline(line, 2));
  p.drawLine(QPointF(30, 44), QPointF(18, 90));
  dot(p, QPointF(18, 92), 5, spot);
  shape(p, roundedPath(28, 28, 140, 66, 28), white, line);
  p.save();
  // The patches are cut to the same rounded shape as the body; the one at (148, 38) with radius 11
  // would otherwise rise above the back at y 28. A change of the body's rectangle has to be made
  // in both calls.
  p.setClipPath(roundedPath(28, 28, 140, 66, 28));
  dot(p, QPointF(60, 44), 16, spot);
  dot(p, QPointF(112, 70), 18, spot);
  dot(p, QPointF(148, 38), 11, spot);
  p.restore();
  shape(p, ellipsePath(98, 84, 26, 14), QColor(0xf2, 0xa6, 0xb4), QColor(0x9a, 0x50, 0x60), 1.5);
  legs(p, white, line, QRectF(40, 80, 13, 52), QRectF(124, 80, 13, 52));
  p.setBrush(spot);
  // As with the horse, the outline is the pen left by legs(); the four positions are the left
  // edges of the near and far legs.
  for (qreal x : {40.0, 56.0, 124.0, 138.0}) p.drawRect(QRectF(x - 1, 126, 15, 8));
  // Head with horns and a pink muzzle.
  shape(p, polygonPath({{166, 16}, {160, 2}, {172, 12}}), QColor(0xe8, 0xdc, 0xb8), line, 1.2);
  shape(p, polygonPath({{196, 16}, {204, 2}, {190, 12}}), QColor(0xe8, 0xdc, 0xb8), line, 1.2);
  // The head follows the horns and covers their lower ends; the ear and the muzzle are then laid
  // over it.
  shape(p, roundedPath(160, 10, 40, 52, 16), white, line);
  shape(p, ellipsePath(154, 16, 14, 10), white, line, 1.5);
  shape(p, roundedPath(158, 44, 44, 26, 12), QColor(0xf2, 0xa6, 0xb4), QColor(0x9a, 0x50, 0x60), 1.5);
  dot(p, QPointF(170, 57), 2.5, QColor(0x7a, 0x30, 0x40));
  dot(p, QPointF(190, 57), 2.5, QColor(0x7a, 0x30, 0x40));
  dot(p, QPointF(170, 30), 3, Qt::black);
  dot(p, QPointF(190, 30), 3, Qt::black);
}

void drawDog(QPainter& p) {
  const QColor tan(0xc6, 0x86, 0x42), dark(0x7a, 0x4a, 0x1e), line(0x4a, 0x2a, 0x10);
  QPainterPath tail;
  tail.moveTo(22, 52);
  tail.cubicTo(8, 40, 6, 24, 12, 14);
  p.setPen(outline(line, 7));
  // Without an empty brush the open curve would be filled as if its ends were joined.
  p.setBrush(Qt::NoBrush);
  p.drawPath(tail);
  // The same curve stroked twice gives a tail with an outline: 7 wide in dark, then 4 wide in tan,
  // which leaves 1.5 units of dark on either side.
  p.setPen(outline(tan, 4));
  p.drawPath(tail);
  legs(p, tan.darker(115), line, QRectF(34, 70, 11, 40), QRectF(86, 70, 11, 40));
  shape(p, ellipsePath(16, 40, 96, 42), tan, line);
  legs(p, tan, line, QRectF(24, 70, 12, 42), QRectF(96, 70, 12, 42));
  // Head: a round skull, a snout, a dark floppy ear.
  shape(p, ellipsePath(92, 8, 40, 40), tan, line);
  shape(p, roundedPath(112, 28, 28, 18, 8), QColor(0xe2, 0xb4, 0x7c), line, 1.5);
  dot(p, QPointF(136, 32), 4, Qt::black);
  dot(p, QPointF(114, 22), 3, Qt::black);
  QPainterPath ear;
  ear.moveTo(98, 12);
  ear.cubicTo(86, 14, 84, 36, 92, 44);
  ear.cubicTo(100, 40, 104, 24, 104, 14);
  ear.closeSubpath();
  // The ear is drawn after the skull because it hangs down over it.
  shape(p, ear, dark, line, 1.5);
  p.setPen(outline(QColor(0xc8, 0x30, 0x30), 3));
  p.drawLine(QPointF(128, 44), QPointF(130, 50));
}

void drawCat(QPainter& p) {
  const QColor grey(0x8d, 0x8d, 0x8d), line(0x3a, 0x3a, 0x3a);
  QPainterPath tail;
  tail.moveTo(70, 92);
  tail.cubicTo(96, 90, 98, 60, 86, 50);
  p.setPen(outline(line, 8));
  p.setBrush(Qt::NoBrush);
  p.drawPath(tail);
  // The outlined tail is made like the dog's, with widths 8 and 5. The body drawn next covers its
  // root.
  p.setPen(outline(grey, 5));
  p.drawPath(tail);
  shape(p, ellipsePath(16, 40, 62, 60), grey, line);
  shape(p, ellipsePath(30, 64, 34, 34), QColor(0xd8, 0xd8, 0xd4), QColor(0x9a, 0x9a, 0x9a), 1);
  shape(p, polygonPath({{26, 22}, {28, 0}, {44, 14}}), grey, line, 1.5);
  shape(p, polygonPath({{50, 14}, {66, 0}, {68, 22}}), grey, line, 1.5);
  // The head comes after both ears so that it hides their lower corners and only the tips stand
  // out.
  shape(p, ellipsePath(24, 8, 48, 40), grey, line);
  dot(p, QPointF(38, 26), 4, QColor(0x8a, 0xc8, 0x3a));
  dot(p, QPointF(58, 26), 4, QColor(0x8a, 0xc8, 0x3a));
  dot(p, QPointF(38, 26), 1.6, Qt::black);
  dot(p, QPointF(58, 26), 1.6, Qt::black);
  shape(p, polygonPath({{45, 33}, {51, 33}, {48, 37}}), QColor(0xf0, 0x90, 0xa0), line, 1);
  p.setPen(outline(QColor(0x2a, 0x2a, 0x2a), 1));
  p.drawLine(QPointF(42, 36), QPointF(18, 32));
  p.drawLine(QPointF(42, 38), QPointF(18, 40));
  p.drawLine(QPointF(54, 36), QPointF(78, 32));
  p.drawLine(QPointF(54, 38), QPointF(78, 40));
}

void drawPig(QPainter& p) {
  const QColor pink(0xf3, 0xa6, 0xb5), line(0x9a, 0x4a, 0x5a);
  p.setPen(outline(line, 3));
  p.setBrush(Qt::NoBrush);
  QPainterPath tail;
  tail.moveTo(12, 44);
  tail.cubicTo(0, 40, 2, 28, 10, 30);
  tail.cubicTo(16, 32, 10, 40, 6, 36);
  p.drawPath(tail);
  // The far legs are darker and come before the body, the near ones after it, which gives depth
  // without any perspective.
  legs(p, pink.darker(110), line, QRectF(38, 74, 13, 28), QRectF(98, 74, 13, 28));
  shape(p, ellipsePath(10, 20, 120, 66), pink, line);
  legs(p, pink, line, QRectF(26, 74, 14, 30), QRectF(86, 74, 14, 30));
  shape(p, ellipsePath(98, 14, 44, 44), pink, line);
  shape(p, polygonPath({{104, 22}, {104, 0}, {120, 14}}), pink.darker(105), line, 1.5);
  shape(p, ellipsePath(130, 30, 20, 18), QColor(0xf7, 0xbc, 0xc8), line, 1.5);
  dot(p, QPointF(137, 39), 2.2, line);
  dot(p, QPointF(144, 39), 2.2, line);
  dot(p, QPointF(122, 28), 3, Qt::black);
}

void drawSheep(QPainter& p) {
  const QColor wool(0xf7, 0xf6, 0xf0), line(0x9a, 0x9a, 0x90), black(0x2a, 0x2a, 0x2a);
  p.setPen(Qt::NoPen);
  p.setBrush(black);
  // The legs start at y 70, well inside the wool drawn later, so their upper ends never show.
  for (qreal x : {36.0, 54.0, 92.0, 110.0}) p.drawRoundedRect(QRectF(x, 70, 10, 48), 3, 3);
  // A woolly body of overlapping puffs.
  QPainterPath wool_;
  wool_.addEllipse(QRectF(22, 24, 108, 60));
  const QPointF puffs[] = {{30, 50}, {44, 34}, {64, 28}, {86, 28}, {106, 34}, {120, 48},
                           {112, 66}, {90, 74}, {66, 74}, {42, 70}, {70, 50}};
  for (const QPointF& c : puffs) {
    QPainterPath puff;
    puff.addEllipse(c, 18, 18);
    // Uniting the puffs makes one path with a single outer contour. Drawn one by one, each circle
    // would show its own outline across the fleece.
    wool_ = wool_.united(puff);
  }
  shape(p, wool_, wool, line, 1.5);
  shape(p, ellipsePath(118, 22, 34, 44), black, black);
  shape(p, ellipsePath(108, 28, 18, 9), black, black);
  shape(p, ellipsePath(144, 28, 16, 9), black, black);
  dot(p, QPointF(127, 38), 3, Qt::white);
  dot(p, QPointF(143, 38), 3, Qt::white);
  dot(p, QPointF(127, 38), 1.4, Qt::black);
  dot(p, QPointF(143, 38), 1.4, Qt::black);
  p.setPen(Qt::NoPen);
  p.setBrush(wool);
  // A tuft of wool over the forehead; it has to follow the head, which would otherwise cover most
  // of it.
  p.drawEllipse(QPointF(135, 22), 12, 8);
}

void drawDuck(QPainter& p) {
  const QColor body(0xfa, 0xfa, 0xf2), line(0x6a, 0x6a, 0x60);
  QPainterPath b;
  b.moveTo(4, 34);
  b.cubicTo(8, 62, 62, 66, 78, 48);
  b.cubicTo(84, 40, 78, 30, 66, 34);
  b.lineTo(14, 36);
  b.cubicTo(10, 30, 6, 26, 4, 34);
  shape(p, b, body, line);
  QPainterPath wing;
  wing.moveTo(24, 40);
  wing.cubicTo(34, 30, 54, 32, 60, 42);
  wing.cubicTo(48, 52, 32, 52, 24, 40);
  shape(p, wing, QColor(0xe6, 0xe6, 0xdc), line, 1.2);
  // The head is drawn over the body's upper right end, so the neck needs no shape of its own.
  shape(p, ellipsePath(56, 4, 30, 30), body, line);
  shape(p, QPainterPath(polygonPath({{82, 16}, {100, 20}, {84, 26}})), QColor(0xf2, 0x9a, 0x1c),
        QColor(0x9a, 0x58, 0x08), 1.2);
  dot(p, QPointF(74, 15), 2.8, Qt::black);
}

using ObjectDraw = void (*)(QPainter&);
// Ties a word to its drawing. `design` has to match the space the function draws in, since fitInto
// derives both scale and position from it: too small a value lets the object spill out of its
// area, too large a one shrinks it.
struct ObjectDef {
  const char* word;  // the English word the object shows
  QSizeF design;     // the size the drawing function draws in
  ObjectDraw draw;
};

// The drawings that scenes and word searches can use. A data file with a word that has no row here
// makes presentationLook fail, so a new word needs a drawing function and a row first. Each word
// appears once.
constexpr std::array kObjects{
    ObjectDef{"door", {60, 140}, drawDoor},       ObjectDef{"window", {160, 136}, drawWindow},
    ObjectDef{"clock", {80, 80}, drawClock},      ObjectDef{"picture", {130, 100}, drawPicture},
    ObjectDef{"chair", {70, 120}, drawChair},     ObjectDef{"table", {150, 96}, drawTable},
    ObjectDef{"sofa", {200, 124}, drawSofa},      ObjectDef{"lamp", {60, 226}, drawLamp},
    ObjectDef{"milk", {80, 176}, drawMilk},       ObjectDef{"bread", {164, 86}, drawBread},
    ObjectDef{"cheese", {112, 76}, drawCheese},   ObjectDef{"apple", {80, 84}, drawApple},
    ObjectDef{"banana", {96, 66}, drawBanana},    ObjectDef{"egg", {64, 84}, drawEgg},
    ObjectDef{"carrot", {196, 60}, drawCarrot},   ObjectDef{"tomato", {92, 88}, drawTomato},
    ObjectDef{"bird", {110, 74}, drawBird},       ObjectDef{"horse", {196, 190}, drawHorse},
    ObjectDef{"cow", {206, 136}, drawCow},        ObjectDef{"dog", {140, 112}, drawDog},
    ObjectDef{"cat", {96, 100}, drawCat},         ObjectDef{"pig", {150, 104}, drawPig},
    ObjectDef{"sheep", {160, 118}, drawSheep},    ObjectDef{"duck", {100, 66}, drawDuck},
};

// Compares whole words without regard to case, so "Door" finds "door" but "doors" finds nothing.
// The pointer refers to the constant table and stays valid; the result is null when there is no
// match, and both callers turn that into an error.
const ObjectDef* findObject(const QString& word) {
  for (const ObjectDef& object : kObjects)
    if (word.compare(QLatin1String(object.word), Qt::CaseInsensitive) == 0) return &object;
  return nullptr;
}

void drawObject(QPainter& p, const ObjectDef& object, const QRectF& area) {
  // The drawing changes the transform, pen and brush. Without save and restore the next object
  // would be scaled and moved on top of this one's transform.
  p.save();
  fitInto(p, area, object.design);
  object.draw(p);
  p.restore();
}

// ---------------------------------------------------------------- scenes

void drawLivingRoom(QPainter& p, QSize size) {
  // The wall meets the floor at a fixed row, as the objects' areas in the data files are given in
  // the same picture pixels. Moving it would leave furniture standing off the floor.
  const qreal w = size.width(), floorTop = 380;
  QLinearGradient wall(QPointF(0, 0), QPointF(0, floorTop));
  wall.setColorAt(0, QColor(0xf6, 0xec, 0xd8));
  wall.setColorAt(1, QColor(0xec, 0xdc, 0xbc));
  p.fillRect(QRectF(0, 0, w, floorTop), wall);
  // Translucent stripes, 14 wide in every 34 px, let the wall's gradient show through.
  for (qreal x = 0; x < w; x += 34) p.fillRect(QRectF(x, 0, 14, floorTop), QColor(255, 255, 255, 40));
  QLinearGradient floor(QPointF(0, floorTop), QPointF(0, size.height()));
  floor.setColorAt(0, QColor(0xc4, 0x8e, 0x58));
  floor.setColorAt(1, QColor(0xd8, 0xa8, 0x72));
  p.fillRect(QRectF(0, floorTop, w, size.height() - floorTop), floor);
  p.setPen(QPen(QColor(0x9c, 0x68, 0x38, 120), 1));
  for (qreal y = floorTop + 22; y < size.height(); y += 24) p.drawLine(QPointF(0, y), QPointF(w, y));
  // The skirting board covers rows 370 to 379 and hides the seam between wall and floor; the
  // darker line below it marks the edge.
  p.fillRect(QRectF(0, floorTop - 10, w, 10), QColor(0xf8, 0xf2, 0xe6));
  p.fillRect(QRectF(0, floorTop - 1, w, 2), QColor(0xb8, 0x9c, 0x74));
  // A rug under the table and the sofa.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xb4, 0x4a, 0x3c, 150));
  p.drawEllipse(QRectF(190, 372, 420, 40));
}

void drawKitchenTable(QPainter& p, QSize size) {
  const qreal w = size.width(), tableTop = 190;
  p.fillRect(QRectF(0, 0, w, tableTop), QColor(0xee, 0xf5, 0xf6));
  p.setPen(QPen(QColor(0xc4, 0xd6, 0xda), 1));
  for (qreal y = 24; y < tableTop; y += 24) p.drawLine(QPointF(0, y), QPointF(w, y));
  // Each course of tiles is 24 high, and odd courses are shifted by half a 48 px tile, like
  // brickwork. The last course starts at 168 and its joints run to 192, two rows past the wall, so
  // the table top has to be painted after the tiles.
  for (qreal row = 0; row * 24 < tableTop; ++row)
    for (qreal x = (int(row) % 2) * 24; x < w; x += 48) p.drawLine(QPointF(x, row * 24), QPointF(x, row * 24 + 24));
  QLinearGradient top(QPointF(0, tableTop), QPointF(0, size.height()));
  top.setColorAt(0, QColor(0xd2, 0x9a, 0x60));
  top.setColorAt(1, QColor(0xe6, 0xb8, 0x82));
  p.fillRect(QRectF(0, tableTop, w, size.height() - tableTop), top);
  p.setPen(QPen(QColor(0xb0, 0x78, 0x42, 110), 1.2));
  for (int i = 0; i < 9; ++i) {
    // Nine grain lines start at y 210 and repeat every 37 px to 506; the offsets inside the curve
    // make them wavy instead of straight.
    const qreal y = tableTop + 20 + i * 37;
    QPainterPath grain;
    grain.moveTo(0, y);
    grain.cubicTo(w * 0.3, y - 6, w * 0.6, y + 8, w, y - 2);
    p.drawPath(grain);
  }
  p.fillRect(QRectF(0, tableTop - 2, w, 4), QColor(0x9a, 0x62, 0x30));
}

void drawMeadow(QPainter& p, QSize size) {
  const qreal w = size.width(), h = size.height(), horizon = 200;
  QLinearGradient sky(QPointF(0, 0), QPointF(0, horizon));
  sky.setColorAt(0, QColor(0x8e, 0xcf, 0xf5));
  sky.setColorAt(1, QColor(0xe0, 0xf3, 0xfc));
  p.fillRect(QRectF(0, 0, w, horizon), sky);
  dot(p, QPointF(610, 52), 30, QColor(0xfb, 0xde, 0x5a));
  for (const QPointF& c : {QPointF(300, 44), QPointF(470, 70)}) {
    // Each cloud is three overlapping discs placed relative to `c`, so moving one point moves the
    // whole cloud.
    dot(p, c, 16, QColor(255, 255, 255, 230));
    dot(p, c + QPointF(18, -6), 20, QColor(255, 255, 255, 230));
    dot(p, c + QPointF(38, 2), 14, QColor(255, 255, 255, 230));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x9c, 0xcc, 0x7a));
  // The hills are complete ellipses that reach below the horizon, the first down to 270. The grass
  // painted next covers their lower parts, so this order has to stay.
  p.drawEllipse(QRectF(-80, 150, 420, 120));
  p.drawEllipse(QRectF(300, 160, 480, 110));
  QLinearGradient grass(QPointF(0, horizon), QPointF(0, h));
  grass.setColorAt(0, QColor(0x84, 0xc0, 0x5a));
  grass.setColorAt(1, QColor(0x5e, 0xa0, 0x3c));
  p.fillRect(QRectF(0, horizon, w, h - horizon), grass);
  // A fence along the horizon.
  p.setPen(QPen(QColor(0x8a, 0x62, 0x3a), 1));
  p.setBrush(QColor(0xe6, 0xd2, 0xb0));
  // The posts span y 176 to 210 and cross the horizon at 200, so the fence has to come after both
  // sky and grass. The two rails are then drawn over the posts.
  for (qreal x = 6; x < w; x += 26) p.drawRect(QRectF(x, 176, 7, 34));
  p.drawRect(QRectF(0, 184, w, 5));
  p.drawRect(QRectF(0, 198, w, 5));
  // A pond at the lower left.
  p.setPen(QPen(QColor(0x3a, 0x7a, 0xa8), 2));
  p.setBrush(QColor(0x6a, 0xb4, 0xe0));
  // The ellipse starts at x -40, and the image edge cuts it off so that the pond seems to go on
  // outside the picture.
  p.drawEllipse(QRectF(-40, 436, 210, 110));
  p.setPen(QPen(QColor(255, 255, 255, 150), 2));
  p.drawLine(QPointF(40, 500), QPointF(80, 500));
  p.drawLine(QPointF(96, 512), QPointF(124, 512));
  // Tufts of grass.
  p.setPen(QPen(QColor(0x3e, 0x7e, 0x28), 2));
  for (const QPointF& t : {QPointF(190, 240), QPointF(420, 312), QPointF(300, 470), QPointF(640, 330),
                           QPointF(170, 330), QPointF(470, 500)}) {
    p.drawLine(t, t + QPointF(-4, -10));
    p.drawLine(t, t + QPointF(0, -12));
    p.drawLine(t, t + QPointF(4, -10));
  }
}

using SceneDraw = void (*)(QPainter&, QSize);
// Pairs a presentation with the function that paints its ground. The name is also the name of the
// data file under Prezentacje_prez, so the two have to agree.
struct SceneDef {
  const char* name;  // the presentation's name
  SceneDraw ground;
};

// Each row needs its data file in the demo directory; if one cannot be read, presentationLook
// returns no pictures.
constexpr std::array kScenes{
    SceneDef{"dom", drawLivingRoom},
    SceneDef{"jedzenie", drawKitchenTable},
    SceneDef{"zwierzeta", drawMeadow},
};

// The plate under a label place and a leader line from it to its object.
void drawPlate(QPainter& p, QPoint label, const QRectF& area) {
  // `label` is the label place from the data file, not the plate's corner; the shared offsets turn
  // one into the other.
  const QRectF plate(label.x() + kPlateLeft, label.y() + kPlateTop, kPlateWidth, kPlateHeight);
  // The leader runs from the plate's edge facing the object to the nearest
  // point of the object's area.
  const QPointF centre = plate.center();
  // The plate's centre is clamped into the area, 6 px in from its edges, so the dot lands on the
  // object's side of the border. The area has to be at least 12 px wide and high, because
  // std::clamp needs its lower limit not above the upper one.
  const QPointF target(std::clamp(centre.x(), area.left() + 6, area.right() - 6),
                       std::clamp(centre.y(), area.top() + 6, area.bottom() - 6));
  QPointF from = centre;
  // The start slides along the top or bottom edge towards the object but stays 10 px off the
  // corners. With a plate from x 100 to 200 and y 300 to 330, and an area from (220, 100) to (300,
  // 160), the target is (226, 154) and the leader starts at (190, 300). If the target is level
  // with the plate, the line leaves from the side.
  if (target.y() < plate.top()) from = QPointF(std::clamp(target.x(), plate.left() + 10, plate.right() - 10), plate.top());
  else if (target.y() > plate.bottom()) from = QPointF(std::clamp(target.x(), plate.left() + 10, plate.right() - 10), plate.bottom());
  else from = QPointF(target.x() < plate.left() ? plate.left() : plate.right(), centre.y());
  QPen leader(QColor(0x33, 0x44, 0x4c, 170), 1.5);
  leader.setCapStyle(Qt::RoundCap);
  p.setPen(leader);
  p.drawLine(from, target);
  dot(p, target, 3, QColor(0x33, 0x44, 0x4c, 200));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 40));
  // Shadow and plate follow the leader, so the line seems to come out from under the plate.
  p.drawRoundedRect(plate.translated(1, 2), 6, 6);
  p.setBrush(Qt::white);
  p.setPen(QPen(QColor(0x7a, 0x92, 0x9c), 1));
  p.drawRoundedRect(plate.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}

// Returns the raw bytes without decoding them, since the parsers take the text as stored. `ok` is
// written in every case and must not be null. It is what tells an unreadable file from an empty
// one, as both give an empty string.
std::string readAll(const QString& path, bool* ok) {
  QFile file(path);
  *ok = file.open(QIODevice::ReadOnly);
  const QByteArray bytes = *ok ? file.readAll() : QByteArray();
  // Built from pointer and size, so a zero byte in the file does not end the string early.
  return std::string(bytes.constData(), size_t(bytes.size()));
}

// Makes one picture per scene: read the file, parse it, paint the ground, then the objects, then
// the plates. It stops at the first problem with a message in `error`. Pictures finished before
// that stay in `out`, and presentationLook discards them.
bool drawPresentationPictures(const QDir& demo, std::vector<LookFile>& out, QString* error) {
  bool ok = false;
  // The words as the program reads them.
  TPresentationData data;
  LoadPresentationWords(data, demo.path().toStdString() + "/");
  // No result of the loading call is used, so an empty word list is the sign that nothing could be
  // read.
  if (data.PresentationWords.empty()) {
    *error = QStringLiteral("no words in %1").arg(demo.filePath(QLatin1String(kPresentationWordsFile)));
    return false;
  }
  for (const SceneDef& scene : kScenes) {
    const QString path = demo.filePath(QStringLiteral("Prezentacje_prez/%1").arg(QLatin1String(scene.name)));
    const std::string bytes = readAll(path, &ok);
    if (!ok) {
      *error = QStringLiteral("cannot read %1").arg(path);
      return false;
    }
    const TPresentationFile file = ParsePresentationFile(bytes, path.toStdString());
    // Both are needed: the picture's file name becomes the output name, and without items there
    // would be nothing to draw on the ground.
    if (file.Items.empty() || file.PictureFile.empty()) {
      *error = QStringLiteral("%1 names no picture or no item").arg(path);
      return false;
    }
    QImage image = canvas(kPictureSize);
    QPainter p(&image);
    beginPainting(p);
    scene.ground(p, kPictureSize);
    // Objects are painted in the file's order, so where areas overlap the later item stands in
    // front.
    for (const TPresentationItem& item : file.Items) {
      const TPresentationWord* word = FindPresentationWord(data, item.Key);
      // Two lookups in a row, from the item's key to its word and from the word to a drawing. A
      // failure of either leaves a null pointer, which the test below reports with the item's key.
      const ObjectDef* object = word ? findObject(QString::fromLatin1(word->Text.c_str())) : nullptr;
      if (!object) {
        *error = QStringLiteral("%1: no drawing for the item %2").arg(path, QString::fromStdString(item.Key));
        return false;
      }
      drawObject(p, *object, QRectF(item.AreaLeft, item.AreaTop, item.AreaWidth, item.AreaHeight));
    }
    // A second pass, so that plates and leader lines lie above all the objects; in a single loop a
    // later object could cover an earlier plate.
    for (const TPresentationItem& item : file.Items)
      drawPlate(p, QPoint(item.X, item.Y), QRectF(item.AreaLeft, item.AreaTop, item.AreaWidth, item.AreaHeight));
    // Ends the painting before the image is copied into the list, so the entry holds the finished
    // picture.
    p.end();
    // The output name is the one the data file gives, not the scene's own. The last member stays
    // empty because the picture is handed over as an image and not as encoded bytes.
    out.push_back({QStringLiteral("Prezentacje_prez/") + QString::fromStdString(file.PictureFile), image, {}});
  }
  return true;
}

// ---------------------------------------------------------------- window pictures

QImage drawLogin(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  fillLightBody(p, size);
  titleBand(p, size.width(), 27);
  drawIcon(p, Person, QRectF(9, 6, 15, 15), Qt::white, kHeaderLeft);
  drawBandTitle(p, QPointF(31, 19), QStringLiteral("Prezentacje"), 15);
  p.setFont(uiFont(12));
  p.setPen(kPanelText);
  p.drawText(QRectF(20, 30, 200, 15), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Wybierz użytkownika:"));
  // The positions in this and the other window pictures are fixed pixels for the size listed in
  // kWindowPictures; only bands and frame follow `size`. A new window size therefore needs new
  // positions as well.
  card(p, QRectF(20, 48, 260, 82), 2);
  // The band ends at row 198 of 200, which leaves the last row to the frame drawn at the end.
  drawLowerBand(p, size, 140, 198);
  drawHint(p, QRectF(0, 183, size.width(), 14), Qt::AlignHCenter, QStringLiteral("Dwuklik na imieniu – zaloguj"), 11);
  drawOuterFrame(p, size);
  return image;
}

QImage drawSummary(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  fillLightBody(p, size);
  titleBand(p, size.width(), 30);
  drawIcon(p, Chart, QRectF(9, 7, 16, 16), Qt::white, kHeaderLeft);
  drawBandTitle(p, QPointF(32, 21), QStringLiteral("Wynik ćwiczenia"), 15);
  const QString captions[] = {QStringLiteral("Poprawne:"), QStringLiteral("Błędne:"), QStringLiteral("Wynik:"),
                              QString()};
  for (int row = 0; row < 4; ++row) {
    // The captioned rows start at y 46, 78 and 110. Each is 26 high, and caption and well share
    // the same y so that their texts line up.
    const qreal y = 46 + 32 * row;
    if (!captions[row].isEmpty()) heading(p, QRectF(24, y, 130, 26), captions[row], 14);
    if (row < 3) card(p, QRectF(162, y, 114, 26), 2);
  }
  drawLowerBand(p, size, 184, 238);
  drawOuterFrame(p, size);
  return image;
}

// Also serves as the ground of the hint cards, so a change here shows through at the edges of
// those pictures too.
QImage drawMainMenuPrez(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  paintMenuBody(p, size);
  paintMenuHeader(p, size, QStringLiteral("Prezentacje"), QStringLiteral("Obrazki, krzyżówki i wykreślanki"));
  paintMenuFooter(p, size);
  drawHint(p, QRectF(40, 430, 240, 60), Qt::AlignLeft | Qt::TextWordWrap,
       QStringLiteral("Wybierz ćwiczenia, aby uczyć się słówek z obrazków, albo wyniki, aby zobaczyć postępy."), 12);
  return image;
}

// Draws a rounded card on a piece of the main menu's picture. The menu is rendered anew for each
// card, which keeps the two in step without a stored copy.
QImage drawHintCard(QSize size, Icon icon, const QString& title, const QString& summary, const QString& body) {
  QImage image = canvas(size);
  {
    // The menu's ground where the card lies, so that its corners blend in.
    QImage menu = drawMainMenuPrez(QSize(800, 600));
    QPainter under(&image);
    // Copies the part of the menu that starts at (300, 130). The corners blend in only if the
    // window shows the hint at that very place, so both have to move together. For 460 x 280 the
    // piece ends at (760, 410), inside the 800 x 600 menu.
    under.drawImage(QPoint(0, 0), menu, QRect(QPoint(300, 130), size));
  }
  QPainter p(&image);
  beginPainting(p);
  // Four px stay free at the top and sides and 6 at the bottom, where the shadow falls 3 lower. At
  // 460 x 280 the card ends at y 274 and its shadow at 277.
  const QRectF c(4, 4, size.width() - 8, size.height() - 10);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 30));
  p.drawRoundedRect(c.translated(0, 3), 12, 12);
  QPainterPath cardPath;
  cardPath.addRoundedRect(c, 12, 12);
  p.fillPath(cardPath, Qt::white);
  p.save();
  // The band is a plain rectangle; the clip gives its upper corners the card's rounding.
  p.setClipPath(cardPath);
  QLinearGradient band(c.topLeft(), c.topRight());
  band.setColorAt(0, kHeaderLeft);
  band.setColorAt(1, kHeaderRight);
  p.fillRect(QRectF(c.left(), c.top(), c.width(), 70), band);
  p.fillRect(QRectF(c.left(), c.top() + 70, c.width(), 3), kAccent);
  // Lifts the clip before the texts and the card's outline, whose outer half it would cut off.
  p.restore();
  // The disc is centred in the 70-row band, which starts at y 4: 4 + 35 = 39. The icon's box from
  // (30, 25) to (58, 53) has the same centre.
  dot(p, QPointF(44, 39), 24, Qt::white);
  // Ink and paper are swapped compared with the title bands, because this icon stands on the white
  // disc.
  drawIcon(p, icon, QRectF(30, 25, 28, 28), kHeaderLeft, Qt::white);
  drawBandTitle(p, QPointF(82, 36), title, 22);
  p.setFont(uiFont(13, false));
  p.setPen(QColor(0xd4, 0xee, 0xf6));
  p.drawText(QPointF(83, 58), summary);
  p.setFont(uiFont(14, false));
  p.setPen(kPanelText);
  // Starting at x 24 with the card's width less 40, the text keeps 20 px to both sides of the
  // card.
  p.drawText(QRectF(24, 90, c.width() - 40, 150), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, body);
  p.setPen(QPen(kCardBorder, 1));
  p.setBrush(Qt::NoBrush);
  // The outline comes last so that the band and the fill do not cover its inner half.
  p.drawPath(cardPath);
  return image;
}

QImage drawHintExercises(QSize size) {
  return drawHintCard(size, Pencil, QStringLiteral("Ćwiczenia"), QStringLiteral("Prezentacje, krzyżówki, wykreślanki"),
                      QStringLiteral("Wybierz grupę tematyczną, a potem ćwiczenie.\n\n"
                                     "W prezentacji poznasz słówka na obrazku: przeczytasz je, "
                                     "posłuchasz, dopasujesz i wpiszesz."));
}

QImage drawHintResults(QSize size) {
  return drawHintCard(size, Chart, QStringLiteral("Wyniki"), QStringLiteral("Twoje postępy w ćwiczeniach"),
                      QStringLiteral("Średni wynik każdej grupy i każdego ćwiczenia.\n\n"
                                     "Zaznacz ćwiczenie, aby zobaczyć datę i wynik "
                                     "każdego trybu."));
}

QImage drawChooser(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  fillLightBody(p, size);
  titleBand(p, size.width(), 46);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 16));
  p.drawEllipse(QPointF(560, -30), 120, 120);
  drawIcon(p, Checklist, QRectF(16, 11, 24, 24), Qt::white, kHeaderLeft);
  drawBandTitle(p, QPointF(50, 31), QStringLiteral("Wybierz ćwiczenie"), 20);
  heading(p, QRectF(52, 50, 253, 18), QStringLiteral("Grupy tematyczne"), 13);
  card(p, QRectF(52, 72, 253, 337), 4);
  // Uses the same rectangle as the list's card, so the two have to change together; 18 is the
  // height of one list row.
  rowLines(p, QRectF(52, 72, 253, 337), 18);
  card(p, QRectF(370, 72, 359, 73), 4, QColor(0xfb, 0xfd, 0xfe));
  heading(p, QRectF(370, 50, 359, 18), QStringLiteral("Wyniki zaznaczonego ćwiczenia"), 13);
  card(p, QRectF(370, 160, 359, 341), 4);
  rowLines(p, QRectF(370, 160, 359, 341), 18);
  drawHint(p, QRectF(52, 430, 280, 60), Qt::AlignLeft | Qt::TextWordWrap,
       QStringLiteral("Tab – przejście między listami, strzałki – wybór, Enter lub dwuklik – otwarcie ćwiczenia."), 12);
  // Rows 520 to 598 of the 600, so the frame keeps the last row.
  drawLowerBand(p, size, 520, 598);
  drawOuterFrame(p, size);
  return image;
}

// Three rising bars, of which the first `level` are coloured and the others pale: level 2 colours
// two, and level 0 would leave them all pale.
QImage drawLevelIcon(QSize size, int level) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  for (int bar = 0; bar < 3; ++bar) {
    const qreal h = 4 + 4 * bar;
    // The bars are 4, 8 and 12 high and share a base one pixel above the bottom edge. In the 14 px
    // picture the third runs from x 10 to 13.5 and from y 1 to 13.
    const QRectF r(1 + bar * 4.5, size.height() - 1 - h, 3.5, h);
    p.fillRect(r, bar < level ? QColor(0x1f, 0x7a, 0x99) : QColor(0xcf, 0xdc, 0xe2));
  }
  return image;
}

QImage drawDoneMark(QSize size, bool done) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  // The inset keeps the 1.5 px ring of the open mark inside the picture; the filled disc uses the
  // same rectangle, so both marks have nearly the same size.
  const QRectF r(1.5, 1.5, size.width() - 3, size.height() - 3);
  if (done) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x27, 0x95, 0x72));
    p.drawEllipse(r);
    QPen tick(Qt::white, 2);
    tick.setCapStyle(Qt::RoundCap);
    tick.setJoinStyle(Qt::RoundJoin);
    p.setPen(tick);
    // These points are fixed for the 14 px picture, while the disc follows `size`; another size
    // needs new points.
    p.drawPolyline(QPolygonF({QPointF(4, 7.5), QPointF(6.2, 10), QPointF(10.5, 4.5)}));
  } else {
    p.setPen(QPen(QColor(0xa8, 0xb8, 0xc0), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r);
  }
  return image;
}

// One coloured tile with a letter, so the kinds of exercise differ only by the arguments in the
// table. The canvas stays white outside the rounded corners.
QImage drawKindIcon(QSize size, const QString& letter, const QColor& colour) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 3, 3);
  p.setFont(uiFont(11));
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 0, size.width(), size.height()), Qt::AlignCenter, letter);
  return image;
}

// At 79 x 14 in the table this is 4 px larger each way than the fill, which leaves a 2 px rim when
// the fill is centred on it.
QImage drawProgressBack(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  p.setPen(QPen(kCardBorder, 1));
  p.setBrush(QColor(0xee, 0xf3, 0xf5));
  p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 3, 3);
  return image;
}

QImage drawProgressFill(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  // The gradient runs over the picture's full width, so a column's colour depends on its place in
  // the whole bar: amber at the left end, green at the right. With only upright rectangles to
  // fill, beginPainting is not needed.
  QLinearGradient fill(QPointF(0, 0), QPointF(size.width(), 0));
  fill.setColorAt(0, QColor(0xe0, 0x98, 0x20));
  fill.setColorAt(1, QColor(0x27, 0x95, 0x72));
  p.fillRect(QRectF(0, 0, size.width(), size.height()), fill);
  p.fillRect(QRectF(0, 0, size.width(), 2), QColor(255, 255, 255, 70));
  return image;
}

QImage drawPresentationWindow(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  fillLightBody(p, size);
  titleBand(p, size.width(), 40);
  drawBandTitle(p, QPointF(12, 27), QStringLiteral("Prezentacja"), 17);
  // A frame around the picture (9, 49, 670x520).
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 30));
  p.drawRoundedRect(QRectF(5, 47, 678, 528), 4, 4);
  p.setBrush(kPanelFrame);
  // The frame rectangle is the picture's area widened by 2 px on each side, and the white fill
  // below leaves just that rim. If the picture's place changes, this rectangle, the shadow, the
  // white area and the hint have to move with it.
  p.drawRect(QRectF(7, 47, 674, 524));
  p.fillRect(QRectF(9, 49, 670, 520), Qt::white);
  drawHint(p, QRectF(9, 574, 670, 20), Qt::AlignLeft,
       QStringLiteral("Wybierz tryb ćwiczenia na zakładkach u góry okna."), 12);
  return image;
}

// Used for two panels of different width, so everything across is taken from `size`.
QImage drawPanel(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  p.fillRect(QRectF(0, 0, size.width(), size.height()), QColor(0xf4, 0xf8, 0xfa));
  p.fillRect(QRectF(0, 0, size.width(), 34), QColor(0x1b, 0x74, 0x92));
  p.setFont(uiFont(13));
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 6, size.width(), 24), Qt::AlignCenter, QStringLiteral("Przeciągnij"));
  for (int row = 0; row < 30; ++row) {
    const qreal y = 39 + 15 * row;
    // Stops at the first row that would not fit whole. At height 500 all 30 rows fit, the last
    // ending at 489; at 480 the loop would end after 29 rows, at 474.
    if (y + 15 > size.height()) break;
    // Only even rows are tinted, and the columns at both edges are left to the frame.
    if (row % 2 == 0) p.fillRect(QRectF(1, y, size.width() - 2, 15), QColor(0xe4, 0xee, 0xf2));
  }
  drawOuterFrame(p, size);
  return image;
}

QImage drawCrosswordCells(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  // Painted without anti-aliasing, so 1 px lines at whole coordinates come out sharp.
  p.setPen(QPen(QColor(0x2a, 0x2a, 0x2a), 1));
  // Lines every 21 px, with one closing line at the right edge: the 316 px picture holds 15 cells,
  // 15 * 21 + 1 = 316. Its height of 22 is likewise one cell plus the closing line, so a new cell
  // size changes the table's sizes as well.
  for (int x = 0; x < size.width(); x += 21) p.drawLine(x, 0, x, size.height() - 1);
  p.drawLine(0, 0, size.width() - 1, 0);
  p.drawLine(0, 21, size.width() - 1, 21);
  return image;
}

// The crossword backgrounds share this layout and differ only in the two tints of the title band.
QImage drawCrosswordWindow(QSize size, const QColor& left, const QColor& right) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  fillLightBody(p, size);
  titleBand(p, size.width(), 46, left, right);
  drawBandTitle(p, QPointF(20, 31), QStringLiteral("Krzyżówka"), 20);
  card(p, QRectF(26, 106, 398, 348), 6, QColor(0xfb, 0xfd, 0xfe));
  heading(p, QRectF(40, 60, 380, 30), QStringLiteral("Kliknij wiersz i wpisz angielskie słowo"), 14);
  card(p, QRectF(456, 106, 318, 348), 6);
  heading(p, QRectF(460, 60, 300, 30), QStringLiteral("Opisy"), 14);
  drawHint(p, QRectF(26, 470, 748, 40), Qt::AlignLeft | Qt::TextWordWrap,
       QStringLiteral("Litery w pomarańczowych polach czytane z góry na dół tworzą hasło."), 13);
  drawOuterFrame(p, size);
  return image;
}

// The picture table holds functions that take nothing but a size, so each tint needs a small
// function of its own.
QImage drawCrossword1(QSize size) { return drawCrosswordWindow(size, kHeaderLeft, kHeaderRight); }
QImage drawCrossword2(QSize size) {
  return drawCrosswordWindow(size, QColor(0x1c, 0x5e, 0x3c), QColor(0x2e, 0x8a, 0x5a));
}
QImage drawCrossword3(QSize size) {
  return drawCrosswordWindow(size, QColor(0x4a, 0x32, 0x6e), QColor(0x6e, 0x4e, 0x9a));
}

// The word-search window around a grid of columns x rows at `grid`, with the
// status card at `status`; `words` are drawn as small pictures under the
// status card when given.
QImage drawWordSearchWindow(QSize size, QPoint grid, int columns, int rows, QPoint status,
                            const std::vector<const ObjectDef*>& words) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  fillLightBody(p, size);
  titleBand(p, size.width(), 46);
  drawIcon(p, Checklist, QRectF(16, 11, 24, 24), Qt::white, kHeaderLeft);
  drawBandTitle(p, QPointF(50, 31), QStringLiteral("Wykreślanka"), 20);
  p.fillRect(QRectF(30, 58, size.width() - 60, 36), withAlpha(kHeaderLeft, 14));
  // The cell size comes from the shared grid constants, so the lines drawn here match any other
  // code that uses them.
  const QRectF letters(grid.x(), grid.y(), columns * kGridCellWidth, rows * kGridCellHeight);
  card(p, letters, 10);
  p.setPen(QPen(withAlpha(kHeaderRight, 22), 1));
  // Starts at 1 and stops before `columns`, so only the lines between cells are drawn; the card
  // forms the outer edge. A 12-column grid gets 11 lines.
  for (int c = 1; c < columns; ++c)
    p.drawLine(QPointF(letters.left() + c * kGridCellWidth, letters.top()),
               QPointF(letters.left() + c * kGridCellWidth, letters.bottom()));
  for (int r = 1; r < rows; ++r)
    p.drawLine(QPointF(letters.left(), letters.top() + r * kGridCellHeight),
               QPointF(letters.right(), letters.top() + r * kGridCellHeight));
  // Offset from the status place by (6, 2), the rule that also applies to the places read from the
  // grid files.
  const QRectF statusCard(status.x() + 6, status.y() + 2, 320, 94);
  card(p, statusCard, 4, QColor(0xfb, 0xfd, 0xfe));
  drawHint(p, QRectF(letters.left() - 10, letters.bottom() + 16, letters.width() + 20, 40), Qt::AlignLeft | Qt::TextWordWrap,
       QStringLiteral("Kliknij pierwszą i ostatnią literę słowa."), 12);
  if (!words.empty()) {
    const int perRow = 4;
    // Whole-number division that rounds up: five words give (5 + 3) / 4 = 2 rows, and the shelf
    // becomes 36 + 2 * 66 = 168 high.
    const qreal shelfRows = (words.size() + perRow - 1) / perRow;
    const QRectF shelf(status.x() + 6, status.y() + 118, 320, 36 + 66 * shelfRows);
    card(p, shelf, 4);
    heading(p, QRectF(shelf.left() + 6, shelf.top(), shelf.width(), 22), QStringLiteral("Tych słów szukasz:"), 13);
    const qreal cellW = shelf.width() / perRow, cellH = 66;
    for (size_t i = 0; i < words.size(); ++i) {
      // Fills the shelf from left to right, then downwards. With cells 80 wide, index 5 lands in
      // column 1 of row 1, at left + 80 and top + 30 + 66 = top + 96. The 30 px leave room for the
      // heading.
      const qreal x = shelf.left() + cellW * (i % perRow), y = shelf.top() + 30 + cellH * (i / perRow);
      // The box is smaller than its cell (64 x 54 in 80 x 66), so neighbouring objects stay apart
      // however they are scaled.
      drawObject(p, *words[i], QRectF(x + 8, y + 4, cellW - 16, cellH - 12));
    }
  }
  drawOuterFrame(p, size);
  return image;
}

// The background without a word shelf, because the empty list skips that part.
QImage drawDefaultWordSearch(QSize size) {
  return drawWordSearchWindow(size, kGridAt, kDefaultGridSize, kDefaultGridSize, kStatusAt, {});
}

// Makes one window picture for each grid file in Pseudo_prez, with the grid, the status card and
// the shelf placed as the file says. Like drawPresentationPictures it stops at the first problem
// and leaves a message.
bool drawWordSearchPictures(const QDir& demo, std::vector<LookFile>& out, QString* error) {
  // Sorted by name, so the order of the results does not depend on the file system. A missing or
  // empty directory gives no entries, and the function then succeeds without adding a picture.
  const QStringList grids = QDir(demo.filePath("Pseudo_prez")).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
  for (const QString& fileName : grids) {
    const QString path = demo.filePath(QStringLiteral("Pseudo_prez/") + fileName);
    bool ok = false;
    const std::string bytes = readAll(path, &ok);
    // Drops only the last suffix: "a.b.txt" becomes "a.b". The name goes to the parser and also
    // forms the .bmp name below.
    const std::string name = QFileInfo(fileName).completeBaseName().toStdString();
    TWordSearchGrid grid;
    // The read is tested first, so the bytes of an unreadable file never reach the parser; both
    // failures share one message.
    if (!ok || ParseWordSearch(bytes, path.toStdString(), name, grid).Outcome != WordSearchLoad::Loaded) {
      *error = QStringLiteral("cannot read the grid %1").arg(path);
      return false;
    }
    std::vector<const ObjectDef*> words;
    // The words count from 1, so the loop runs up to and including GridWordCount.
    for (int k = 1; k <= grid.GridWordCount; ++k) {
      const ObjectDef* object = findObject(QString::fromLatin1(grid.Words[k]));
      if (!object) {
        *error = QStringLiteral("%1: no drawing for the word %2").arg(path, QString::fromLatin1(grid.Words[k]));
        return false;
      }
      // Only pointers are kept; they refer to the constant object table and outlive the list.
      words.push_back(object);
    }
    out.push_back({QStringLiteral("Pseudo_prez/%1.bmp").arg(QString::fromStdString(name)),
                   drawWordSearchWindow(QSize(800, 600), QPoint(grid.GridLeft, grid.GridTop), grid.ColumnCount,
                                        grid.RowCount, QPoint(grid.StatusLeft, grid.StatusTop), words),
                   {}});
  }
  return true;
}

// The chooser's scroll arrows: the normal frame of an arrow button, on the
// key colour the window leaves out.
QImage drawScrollArrow(QSize size, bool up) {
  // The name and label are empty since only a frame is wanted. It has exactly the picture's size,
  // unlike a strip, which holds two frames side by side.
  return drawStripFrame(StripDef{"", size.width(), size.height(), IconOnly, "", up ? ArrowUp : ArrowDown, Primary},
                        false);
}

// The new-user window of Prezentacje takes no keys: its picture has no key hint.
QImage drawPresentationNewUser(QSize size) { return drawNewUserPanel(size, false); }

// One window picture: its path relative to the output, its size, and the function that is called
// with that size.
struct PictureDef {
  const char* path;
  QSize size;
  QImage (*draw)(QSize size);
};

// Lambdas fix the extra arguments of functions that serve several pictures. They must not capture
// anything, or they would not convert to the plain function pointer in PictureDef. Some drawings
// appear under two names, such as the scroll arrows, and are simply rendered twice.
const std::array kWindowPictures{
    PictureDef{"but_prez/ZnakZap.bmp", QSize(24, 24), drawMarker},
    PictureDef{"gfx_prez/logowanie.bmp", QSize(300, 200), drawLogin},
    PictureDef{"gfx_prez/logow_new.bmp", QSize(320, 150), drawPresentationNewUser},
    PictureDef{"gfx_prez/komunikat.bmp", QSize(440, 120), drawMessagePanel},
    PictureDef{"gfx_prez/statystyka.bmp", QSize(300, 240), drawSummary},
    PictureDef{"gfx_prez/main.bmp", QSize(800, 600), drawMainMenuPrez},
    PictureDef{"gfx_prez/m_cwicz.bmp", QSize(460, 280), drawHintExercises},
    PictureDef{"gfx_prez/m_wyniki.bmp", QSize(460, 280), drawHintResults},
    PictureDef{"gfx_prez/wybor_cw.bmp", QSize(800, 600), drawChooser},
    PictureDef{"gfx_prez/L_btn_up.bmp", QSize(24, 20), [](QSize s) { return drawScrollArrow(s, true); }},
    PictureDef{"gfx_prez/L_btn_dn.bmp", QSize(24, 20), [](QSize s) { return drawScrollArrow(s, false); }},
    PictureDef{"gfx_prez/btn_up.bmp", QSize(24, 20), [](QSize s) { return drawScrollArrow(s, true); }},
    PictureDef{"gfx_prez/btn_dn.bmp", QSize(24, 20), [](QSize s) { return drawScrollArrow(s, false); }},
    PictureDef{"gfx_prez/poz_1.bmp", QSize(14, 14), [](QSize s) { return drawLevelIcon(s, 1); }},
    PictureDef{"gfx_prez/poz_2.bmp", QSize(14, 14), [](QSize s) { return drawLevelIcon(s, 2); }},
    PictureDef{"gfx_prez/poz_3.bmp", QSize(14, 14), [](QSize s) { return drawLevelIcon(s, 3); }},
    PictureDef{"gfx_prez/rob_yes.bmp", QSize(14, 14), [](QSize s) { return drawDoneMark(s, true); }},
    PictureDef{"gfx_prez/rob_no.bmp", QSize(14, 14), [](QSize s) { return drawDoneMark(s, false); }},
    PictureDef{"gfx_prez/img_pre.bmp", QSize(16, 16),
               [](QSize s) { return drawKindIcon(s, QStringLiteral("P"), QColor(0x1f, 0x7a, 0x99)); }},
    PictureDef{"gfx_prez/img_krz.bmp", QSize(16, 16),
               [](QSize s) { return drawKindIcon(s, QStringLiteral("K"), QColor(0xc0, 0x6a, 0x18)); }},
    PictureDef{"gfx_prez/img_dia.bmp", QSize(16, 16),
               [](QSize s) { return drawKindIcon(s, QStringLiteral("D"), QColor(0x6e, 0x4e, 0x9a)); }},
    PictureDef{"gfx_prez/img_pse.bmp", QSize(16, 16),
               [](QSize s) { return drawKindIcon(s, QStringLiteral("W"), QColor(0x27, 0x95, 0x72)); }},
    PictureDef{"gfx_prez/img_progress_back.bmp", QSize(79, 14), drawProgressBack},
    PictureDef{"gfx_prez/img_progress.bmp", QSize(75, 10), drawProgressFill},
    PictureDef{"gfx_prez/Prez_tlo.bmp", QSize(800, 600), drawPresentationWindow},
    PictureDef{"gfx_prez/Prez_pan.bmp", QSize(118, 500), drawPanel},
    PictureDef{"gfx_prez/Prez_pan2.bmp", QSize(145, 500), drawPanel},
    PictureDef{"gfx_prez/pod_pasek.bmp", QSize(100, 600), drawHelpSideBar},
    PictureDef{"gfx_prez/Kr_kzyz.bmp", QSize(316, 22), drawCrosswordCells},
    PictureDef{"gfx_prez/krzyzowka1.bmp", QSize(800, 600), drawCrossword1},
    PictureDef{"gfx_prez/krzyzowka2.bmp", QSize(800, 600), drawCrossword2},
    PictureDef{"gfx_prez/krzyzowka3.bmp", QSize(800, 600), drawCrossword3},
    PictureDef{"Pseudo_prez/pseudo_tmp.bmp", QSize(800, 600), drawDefaultWordSearch},
};

}  // namespace

// A view of the constant table, valid for the whole run. It includes the lifebuoy row, whose None
// icon does not describe its picture, because drawPresentationStrip draws that one itself.
std::span<const StripDef> presentationStrips() { return kPresentationStrips; }

// Returns the files in a fixed order: strips, window pictures, the GIF, then the scenes and the
// word searches. `error` must point to a string, since the steps that read files write to it when
// they fail.
std::vector<LookFile> presentationLook(const QString& demoSourceDir, QString* error) {
  std::vector<LookFile> out;
  for (const StripDef& spec : kPresentationStrips)
    out.push_back({QStringLiteral("but_prez/%1.bmp").arg(QLatin1String(spec.name)), drawPresentationStrip(spec), {}});
  for (const PictureDef& spec : kWindowPictures) out.push_back({QLatin1String(spec.path), spec.draw(spec.size), {}});
  // The one entry that carries finished file bytes and an empty image; in the others it is the
  // other way round.
  out.push_back({QStringLiteral("gfx_prez/kropka.gif"), {}, encodeAnimatedGif(drawMenuDot(QSize(32, 32)), 80)});
  const QDir demo(demoSourceDir);
  // The second step does not run once the first has failed, so `error` keeps the first cause. An
  // empty list is returned even though strips and windows were already drawn, so a caller never
  // gets an incomplete set.
  if (!drawPresentationPictures(demo, out, error) || !drawWordSearchPictures(demo, out, error)) return {};
  return out;
}

}  // namespace zv::look
