/*
 * Paints the pieces that window backgrounds are built from: ground, bands, frame, wells, cards,
 * discs and texts. The functions keep no state of their own but share the caller's painter, so the
 * order of calls is the stacking order, and several of them leave their pen, brush or font set on
 * it. drawTitledDialog shows the sequence: a canvas, the painter's settings, the ground, the bands
 * with the title, and the frame last so that nothing covers it.
 */
#include "panels.h"

#include "painting.h"
#include "palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace zv::look {

QColor withAlpha(QColor colour, int alpha) {
  colour.setAlpha(alpha);
  return colour;
}

QImage canvas(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

void beginPainting(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
}

void fillLightBody(QPainter& p, QSize size) {
  const QRectF all(0, 0, size.width(), size.height());
  QLinearGradient body(all.topLeft(), all.bottomLeft());
  body.setColorAt(0, kPanelTop);
  body.setColorAt(1, kPanelBottom);
  p.fillRect(all, body);
}

void drawOuterFrame(QPainter& p, QSize size) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kPanelFrame, 1));
  // The half-pixel inset centres the 1 px pen on whole pixels, which keeps the line sharp under
  // anti-aliasing: at width 300 it covers exactly columns 0 and 299.
  p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
}

void drawTopStrip(QPainter& p, qreal width, qreal height) {
  QLinearGradient strip(QPointF(0, 0), QPointF(width, 0));
  strip.setColorAt(0, kHeaderLeft);
  strip.setColorAt(1, kHeaderRight);
  p.fillRect(QRectF(0, 0, width, height), strip);
}

void drawTitleBand(QPainter& p, QSize size, qreal height) {
  drawTopStrip(p, size.width(), height);
  p.fillRect(QRectF(0, height, size.width(), 2), kAccent);
}

void drawBandCircles(QPainter& p, const QRectF& clip, const QPointF& big, qreal bigRadius, const QPointF& small,
                     qreal smallRadius) {
  // Saved and restored so that the clip does not cut off what the caller draws next.
  p.save();
  p.setClipRect(clip);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 14));
  p.drawEllipse(big, bigRadius, bigRadius);
  p.drawEllipse(small, smallRadius, smallRadius);
  p.restore();
}

void drawBandTitle(QPainter& p, const QPointF& baseline, const QString& text, int pixelSize) {
  p.setFont(uiFont(pixelSize));
  p.setPen(QColor(0, 0, 0, 80));
  p.drawText(baseline + QPointF(0, 1), text);
  p.setPen(Qt::white);
  p.drawText(baseline, text);
}

void drawLowerBand(QPainter& p, QSize size, qreal top, qreal bottom) {
  const qreal w = size.width();
  // One column stays free on each side for the outer frame, and the + 1 makes `bottom` inclusive:
  // 140 to 198 fills 59 rows.
  p.fillRect(QRectF(1, top, w - 2, bottom - top + 1), withAlpha(kHeaderLeft, 16));
  p.fillRect(QRectF(1, top, w - 2, 1), withAlpha(kHeaderLeft, 55));
}

void drawHint(QPainter& p, const QRectF& area, int flags, const QString& text, int pixelSize) {
  p.setFont(uiFont(pixelSize, false));
  p.setPen(kPanelHint);
  p.drawText(area, flags | Qt::AlignVCenter, text);
}

namespace {

QRectF wellFrame(const QRectF& inside, qreal margin) {
  // With margin 2 the left edge moves out by 1.5, so the 1 px line fills the second pixel column
  // outside `inside` and one plain column remains between them.
  return inside.adjusted(-margin + 0.5, -margin + 0.5, margin - 0.5, margin - 0.5);
}

}  // namespace

void drawPlainWell(QPainter& p, const QRectF& inside, qreal margin, qreal radius) {
  p.setPen(QPen(kCardBorder, 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(wellFrame(inside, margin), radius, radius);
}

void drawWell(QPainter& p, const QRectF& inside, qreal margin, qreal radius) {
  drawPlainWell(p, inside, margin, radius);
  const QRectF frame = wellFrame(inside, margin);
  p.setPen(QPen(withAlpha(kHeaderLeft, 40), 1));
  // Shortened by `radius` at both ends so that the straight shade stays clear of the rounded
  // corners.
  p.drawLine(QPointF(frame.left() + radius, frame.top() + 1), QPointF(frame.right() - radius, frame.top() + 1));
}

void drawCard(QPainter& p, const QRectF& card) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 20));
  p.drawRoundedRect(card.translated(0, 2), 8, 8);
  p.setPen(QPen(kCardBorder, 1));
  p.setBrush(QColor(255, 255, 255, 235));
  p.drawRoundedRect(card, 8, 8);
}

void drawLetterDisc(QPainter& p, const QPointF& centre, qreal radius, const QColor& disc, const QColor& ink,
                    const QString& letter, int pixelSize) {
  // The gradient's centre sits up and to the left of the disc's, which puts the lighter spot there
  // and lets the colour deepen towards the lower right.
  QRadialGradient fill(centre - QPointF(radius / 3, radius / 3), radius * 1.6);
  fill.setColorAt(0, disc.lighter(125));
  fill.setColorAt(1, disc);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawEllipse(centre, radius, radius);
  p.setFont(uiFont(pixelSize));
  p.setPen(ink);
  p.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter, letter);
}

QImage drawTitledDialog(QSize size, const QString& title, qreal buttonBandTop) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  fillLightBody(p, size);
  drawTitleBand(p, size, 27);
  drawBandTitle(p, QPointF(12, 19), title, 14);
  drawLowerBand(p, size, buttonBandTop, size.height() - 2);
  drawOuterFrame(p, size);
  return image;
}

}  // namespace zv::look
