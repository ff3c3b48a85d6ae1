/*
 * Provides the fonts, the icons and the colour-key conversion that the picture code builds on. An
 * icon request saves the painter, wraps the target box in unit coordinates and goes to one small
 * routine per shape; these change pen and brush freely, because the painter is restored only after
 * the shape is done. Strokes scale with the box but have a minimum width in pixels, so small icons
 * stay legible. The conversion at the end works on a finished image and is independent of the
 * icons.
 */
#include "painting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

#include <algorithm>

namespace zv::look {

// The size is in pixels, not points, so text keeps its size in the picture whatever resolution the
// paint device reports.
QFont uiFont(int pixelSize, bool bold) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  font.setHintingPreference(QFont::PreferVerticalHinting);
  return font;
}

qreal textWidth(const QFont& font, const QString& text) {
  return QFontMetricsF(font).horizontalAdvance(text);
}

// Tries sizes downwards and takes the first that fits. The smallest is returned without being
// measured, so the text may still be wider than the room: with 14 and 11, sizes 14, 13 and 12 are
// measured and 11 is the fallback.
int fitPixelSize(const QString& text, qreal maxWidth, int preferred, int smallest, bool bold) {
  for (int px = preferred; px > smallest; --px) {
    if (textWidth(uiFont(px, bold), text) <= maxWidth) return px;
  }
  return smallest;
}

namespace {

// Maps unit coordinates (0..1 in both directions) into the icon's box.
struct UnitBox {
  QRectF box;
  // For a box at (10, 20) of 30x30, at(0.5, 0.5) gives (25, 35). Values are not clamped, so a
  // shape can leave the box.
  QPointF at(qreal x, qreal y) const { return {box.left() + x * box.width(), box.top() + y * box.height()}; }
  // Takes two opposite corners, not a corner and a size.
  QRectF rect(qreal x1, qreal y1, qreal x2, qreal y2) const { return {at(x1, y1), at(x2, y2)}; }
  // Lengths follow the width alone, which keeps circles round in a box that is not square,
  // although positions there still stretch with the height.
  qreal len(qreal u) const { return u * box.width(); }
};

// Round caps reach half the pen width beyond each end point, so end points need that much distance
// from the edge of the box.
QPen inkPen(const QColor& ink, qreal width) {
  QPen pen(ink, width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

// Leaves the painter without a pen and with an ink brush; a caller that strokes an outline
// afterwards has to set both again.
void fillPolygon(QPainter& p, const QColor& ink, std::initializer_list<QPointF> points) {
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPolygon(QPolygonF(QList<QPointF>(points)));
}

void drawSpeaker(QPainter& p, const UnitBox& u, const QColor& ink) {
  fillPolygon(p, ink, {u.at(0.08, 0.36), u.at(0.28, 0.36), u.at(0.52, 0.14), u.at(0.52, 0.86),
                       u.at(0.28, 0.64), u.at(0.08, 0.64)});
  p.setBrush(Qt::NoBrush);
  p.setPen(inkPen(ink, std::max<qreal>(1.6, u.len(0.08))));
  const QPointF centre = u.at(0.52, 0.5);
  // Two sound waves around the mouth of the horn. Angles are in sixteenths of a degree from three
  // o'clock, so each arc runs from -45 to +45 degrees and opens to the right.
  for (qreal radius : {0.18, 0.34}) {
    const QRectF arc(centre.x() - u.len(radius), centre.y() - u.len(radius), 2 * u.len(radius),
                     2 * u.len(radius));
    p.drawArc(arc, -45 * 16, 90 * 16);
  }
}

void drawArrow(QPainter& p, const UnitBox& u, const QColor& ink, bool up) {
  if (up)
    fillPolygon(p, ink, {u.at(0.5, 0.18), u.at(0.9, 0.74), u.at(0.1, 0.74)});
  else
    fillPolygon(p, ink, {u.at(0.1, 0.26), u.at(0.9, 0.26), u.at(0.5, 0.82)});
}

void drawClose(QPainter& p, const UnitBox& u, const QColor& ink) {
  p.setPen(inkPen(ink, std::max<qreal>(2.0, u.len(0.16))));
  p.drawLine(u.at(0.2, 0.2), u.at(0.8, 0.8));
  p.drawLine(u.at(0.8, 0.2), u.at(0.2, 0.8));
}

void drawBack(QPainter& p, const UnitBox& u, const QColor& ink) {
  p.setPen(inkPen(ink, std::max<qreal>(2.0, u.len(0.13))));
  p.setBrush(Qt::NoBrush);
  p.drawLine(u.at(0.86, 0.5), u.at(0.16, 0.5));
  p.drawPolyline(QPolygonF({u.at(0.46, 0.2), u.at(0.14, 0.5), u.at(0.46, 0.8)}));
}

// Painted from back to front: the body covers the lower edge of the waiting paper, and the printed
// sheet then covers part of the body. The sheet and the small lamp use the paper colour, so it
// must differ from the ink to be seen.
void drawPrinter(QPainter& p, const UnitBox& u, const QColor& ink, const QColor& paper) {
  const qreal line = std::max<qreal>(1.2, u.len(0.07));
  p.setPen(QPen(ink, line));
  p.setBrush(Qt::NoBrush);
  p.drawRect(u.rect(0.27, 0.1, 0.73, 0.36));  // paper waiting at the top
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawRoundedRect(u.rect(0.06, 0.34, 0.94, 0.72), u.len(0.08), u.len(0.08));
  p.setPen(QPen(ink, line));
  p.setBrush(paper);
  p.drawRect(u.rect(0.25, 0.56, 0.75, 0.9));  // the printed sheet
  p.setPen(QPen(ink, std::max<qreal>(1.0, u.len(0.05))));
  p.drawLine(u.at(0.34, 0.68), u.at(0.66, 0.68));
  p.drawLine(u.at(0.34, 0.79), u.at(0.58, 0.79));
  p.setPen(Qt::NoPen);
  p.setBrush(paper);
  p.drawEllipse(u.at(0.8, 0.45), u.len(0.045), u.len(0.045));
}

void drawContents(QPainter& p, const UnitBox& u, const QColor& ink) {
  for (int row = 0; row < 3; ++row) {
    const qreal y = 0.22 + 0.28 * row;
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(u.at(0.14, y), u.len(0.08), u.len(0.08));
    p.setPen(inkPen(ink, std::max<qreal>(1.6, u.len(0.1))));
    p.drawLine(u.at(0.34, y), u.at(0.9, y));
  }
}

void drawRepeat(QPainter& p, const UnitBox& u, const QColor& ink) {
  const QPointF centre = u.at(0.5, 0.52);
  const qreal radius = u.len(0.32);
  const qreal width = std::max<qreal>(1.8, u.len(0.11));
  p.setPen(inkPen(ink, width));
  p.setBrush(Qt::NoBrush);
  // The arc runs from 70 to 340 degrees, leaving a gap of 90 degrees at the upper right for the
  // arrow head.
  constexpr int kStart = 70, kSpan = 270;  // degrees, counter-clockwise
  p.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), kStart * 16,
            kSpan * 16);
  // Arrow head at the end of the arc, pointing along the direction of travel.
  const qreal end = qDegreesToRadians(qreal(kStart + kSpan));
  // Screen y grows downwards, hence the minus before the sine. At 340 degrees the arc ends at the
  // right, slightly below the centre, and the tangent points mostly upwards. This point is the
  // middle of the head's base; the head's real tip lies a further 0.2 of the width along the
  // tangent.
  const QPointF tip(centre.x() + radius * std::cos(end), centre.y() - radius * std::sin(end));
  const QPointF along(-std::sin(end), -std::cos(end));  // tangent, counter-clockwise
  const QPointF across(std::cos(end), -std::sin(end));  // radial
  const qreal head = u.len(0.2);
  fillPolygon(p, ink, {tip + along * head, tip + across * head * 0.9, tip - across * head * 0.9});
}

void drawPencil(QPainter& p, const UnitBox& u, const QColor& ink, const QColor& paper) {
  p.save();
  p.translate(u.at(0.5, 0.5));
  // The pencil is laid out horizontally around the origin with its point towards +x; turning by
  // -45 degrees aims it at the upper right. The turned point lies near 0.5 + 0.54 * 0.71 = 0.88 of
  // the box, so the length of 1.08 still fits.
  p.rotate(-45);
  const qreal s = u.box.width();
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawRoundedRect(QRectF(-0.54 * s, -0.15 * s, 0.8 * s, 0.3 * s), 0.05 * s, 0.05 * s);
  fillPolygon(p, ink, {QPointF(0.26 * s, -0.15 * s), QPointF(0.54 * s, 0), QPointF(0.26 * s, 0.15 * s)});
  // Two cuts in the paper colour set off the end and the point. They run slightly past the
  // barrel's edges so that no ink remains there.
  p.setPen(QPen(paper, std::max<qreal>(1.0, 0.06 * s)));
  p.drawLine(QPointF(-0.34 * s, -0.16 * s), QPointF(-0.34 * s, 0.16 * s));
  p.drawLine(QPointF(0.24 * s, -0.16 * s), QPointF(0.24 * s, 0.16 * s));
  p.restore();
}

void drawChart(QPainter& p, const UnitBox& u, const QColor& ink) {
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  const qreal heights[] = {0.34, 0.58, 0.8};
  for (int i = 0; i < 3; ++i) {
    const qreal x = 0.14 + 0.26 * i;
    // Bars share the foot at 0.86 and grow upwards: a height of 0.34 puts the top at 0.52. The
    // last bar ends at x 0.84, within the base line below.
    p.drawRect(u.rect(x, 0.86 - heights[i], x + 0.18, 0.86));
  }
  p.setPen(inkPen(ink, std::max<qreal>(1.2, u.len(0.06))));
  p.drawLine(u.at(0.06, 0.92), u.at(0.94, 0.92));
}

void drawPlus(QPainter& p, const UnitBox& u, const QColor& ink) {
  p.setPen(inkPen(ink, std::max<qreal>(2.0, u.len(0.17))));
  p.drawLine(u.at(0.5, 0.14), u.at(0.5, 0.86));
  p.drawLine(u.at(0.14, 0.5), u.at(0.86, 0.5));
}

void drawChecklist(QPainter& p, const UnitBox& u, const QColor& ink) {
  const qreal width = std::max<qreal>(1.6, u.len(0.09));
  for (int row = 0; row < 3; ++row) {
    const qreal y = 0.2 + 0.3 * row;
    p.setPen(inkPen(ink, width));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({u.at(0.04, y), u.at(0.13, y + 0.09), u.at(0.28, y - 0.09)}));
    p.drawLine(u.at(0.42, y), u.at(0.94, y));
  }
}

void drawPerson(QPainter& p, const UnitBox& u, const QColor& ink) {
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawEllipse(u.at(0.5, 0.3), u.len(0.19), u.len(0.19));
  QPainterPath shoulders;
  shoulders.moveTo(u.at(0.1, 0.94));
  // With its controls at 0.56 the curve peaks at about 0.66, which leaves a gap below the head,
  // whose lower edge is at 0.49.
  shoulders.cubicTo(u.at(0.1, 0.56), u.at(0.9, 0.56), u.at(0.9, 0.94));
  shoulders.closeSubpath();
  p.drawPath(shoulders);
}

void drawMinimise(QPainter& p, const UnitBox& u, const QColor& ink) {
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  // The bar is centred on 0.8 of the height whatever its thickness: a box 20 wide gives 3.6
  // pixels, one 10 wide gets the minimum of 2.
  const qreal thickness = std::max<qreal>(2.0, u.len(0.18));
  const QRectF bar(u.at(0.18, 0.8).x(), u.at(0, 0.8).y() - thickness / 2, u.len(0.64), thickness);
  p.drawRoundedRect(bar, thickness / 3, thickness / 3);
}

void drawMagnifier(QPainter& p, const UnitBox& u, const QColor& ink) {
  const qreal ring = std::max<qreal>(1.6, u.len(0.11));
  p.setPen(inkPen(ink, ring));
  p.setBrush(Qt::NoBrush);
  const QPointF centre = u.at(0.42, 0.42);
  p.drawEllipse(centre, u.len(0.27), u.len(0.27));
  p.setPen(inkPen(ink, std::max<qreal>(2.2, u.len(0.17))));
  // The handle begins just outside the ring's centre line, which crosses the diagonal at about
  // 0.61; its round cap overlaps the ring, so the two join.
  p.drawLine(u.at(0.63, 0.63), u.at(0.88, 0.88));
}

}  // namespace

void drawIcon(QPainter& painter, Icon icon, const QRectF& box, const QColor& ink, const QColor& paper) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  const UnitBox u{box};
  // There is no default branch: a new icon needs its own case here, otherwise nothing is drawn for
  // it.
  switch (icon) {
    case Icon::None: break;
    case Icon::Speaker: drawSpeaker(painter, u, ink); break;
    case Icon::ArrowUp: drawArrow(painter, u, ink, true); break;
    case Icon::ArrowDown: drawArrow(painter, u, ink, false); break;
    case Icon::Close: drawClose(painter, u, ink); break;
    case Icon::Back: drawBack(painter, u, ink); break;
    case Icon::Printer: drawPrinter(painter, u, ink, paper); break;
    case Icon::Contents: drawContents(painter, u, ink); break;
    case Icon::Repeat: drawRepeat(painter, u, ink); break;
    case Icon::Pencil: drawPencil(painter, u, ink, paper); break;
    case Icon::Chart: drawChart(painter, u, ink); break;
    case Icon::Plus: drawPlus(painter, u, ink); break;
    case Icon::Checklist: drawChecklist(painter, u, ink); break;
    case Icon::Person: drawPerson(painter, u, ink); break;
    case Icon::Minimise: drawMinimise(painter, u, ink); break;
    case Icon::Magnifier: drawMagnifier(painter, u, ink); break;
  }
  painter.restore();
}

// Makes an opaque image in which the key colour marks exactly the transparent pixels. Alpha is cut
// at one threshold, not blended: 127 becomes the key, 128 becomes the full colour, so soft edges
// turn hard.
QImage flattenOnKey(const QImage& drawing, const QColor& key) {
  // This format stores colours not multiplied by alpha, so a half-transparent edge pixel keeps its
  // real colour instead of a darkened one.
  const QImage source = drawing.convertToFormat(QImage::Format_ARGB32);
  QImage out(source.size(), QImage::Format_RGB32);
  const QRgb keyRgb = key.rgb();
  for (int y = 0; y < source.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < source.width(); ++x) {
      if (qAlpha(in[x]) < 128) {
        line[x] = keyRgb;
        continue;
      }
      QRgb colour = qRgb(qRed(in[x]), qGreen(in[x]), qBlue(in[x]));
      // A drawn pixel that happens to equal the key would read as transparent, so the lowest bit
      // of its red is flipped: 255 becomes 254, 0 becomes 1. The change is too small to notice.
      if (colour == keyRgb) colour = qRgb(qRed(colour) ^ 1, qGreen(colour), qBlue(colour));
      line[x] = colour;
    }
  }
  return out;
}

}  // namespace zv::look
