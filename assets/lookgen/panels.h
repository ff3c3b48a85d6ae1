// The small drawing steps the window backgrounds share: the light ground, the
// teal title band with its amber line, the tinted band of the buttons, the
// thin outer frame, hints, wells and cards. Each picture is made of these so
// that every window of every program wears the same family of looks.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace zv::look {

QColor withAlpha(QColor colour, int alpha);

// A white RGB32 image to draw a background on.
QImage canvas(QSize size);

// Anti-aliased shapes and text.
void beginPainting(QPainter& p);

// The light ground of the windows: a gentle top-to-bottom gradient, so that
// any area a window covers with a label stays plain.
void fillLightBody(QPainter& p, QSize size);

// The thin dark frame along the picture's edge.
void drawOuterFrame(QPainter& p, QSize size);

// The teal strip along the top edge, `height` rows high.
void drawTopStrip(QPainter& p, qreal width, qreal height);

// The title band of a titled window (rows 0..height-1) with its amber
// underline (2 rows).
void drawTitleBand(QPainter& p, QSize size, qreal height);

// Soft light circles on a title band, kept inside `clip`.
void drawBandCircles(QPainter& p, const QRectF& clip, const QPointF& big, qreal bigRadius, const QPointF& small,
                     qreal smallRadius);

// White text with a soft shadow, for title bands.
void drawBandTitle(QPainter& p, const QPointF& baseline, const QString& text, int pixelSize);

// A faintly tinted band across the window (rows top..bottom) with a hairline
// on its top edge: the place of the buttons and of short hints.
void drawLowerBand(QPainter& p, QSize size, qreal top, qreal bottom);

// A short hint in the hint colour, vertically centred in `area`; `flags` are
// QPainter's text flags (the horizontal alignment, word wrapping).
void drawHint(QPainter& p, const QRectF& area, int flags, const QString& text, int pixelSize = 12);

// A white well whose frame lies `margin` pixels outside `inside`.
void drawPlainWell(QPainter& p, const QRectF& inside, qreal margin, qreal radius);

// The same well with a faint shade along its top edge.
void drawWell(QPainter& p, const QRectF& inside, qreal margin, qreal radius);

// A white card with a thin edge and a soft shadow.
void drawCard(QPainter& p, const QRectF& card);

// A small disc with one bold character, for marks beside labels.
void drawLetterDisc(QPainter& p, const QPointF& centre, qreal radius, const QColor& disc, const QColor& ink,
                    const QString& letter, int pixelSize);

// A small dialog: light ground, a title band (rows 0..26) with its title, a
// band from `buttonBandTop` to the frame for the buttons.
QImage drawTitledDialog(QSize size, const QString& title, qreal buttonBandTop);

}  // namespace zv::look
