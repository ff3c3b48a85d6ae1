#include "backgrounds.h"

#include "painting.h"
#include "palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace zv::look {

namespace {

constexpr std::array kLernavoBackgrounds{
    BackgroundSpec{"Lang_s/0/Gfx_s/koniec.bmp", QSize(300, 100), drawExitPanel},
    BackgroundSpec{"Lang_s/0/Gfx_s/menu_slow.bmp", QSize(800, 600), drawMainMenu},
};

QColor withAlpha(QColor colour, int alpha) {
  colour.setAlpha(alpha);
  return colour;
}

QImage blankCanvas(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

void beginPainting(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
}

// A light panel with a thin dark frame and a coloured strip along the top,
// shared by the small message-like windows.
void drawPanel(QPainter& p, QSize size) {
  const QRectF all(0, 0, size.width(), size.height());
  QLinearGradient body(all.topLeft(), all.bottomLeft());
  body.setColorAt(0, kPanelTop);
  body.setColorAt(1, kPanelBottom);
  p.fillRect(all, body);

  QLinearGradient strip(all.topLeft(), all.topRight());
  strip.setColorAt(0, kHeaderLeft);
  strip.setColorAt(1, kHeaderRight);
  p.fillRect(QRectF(0, 0, size.width(), 4), strip);

  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 170), 1));
  p.drawRect(all.adjusted(1.5, 4.5, -1.5, -1.5));
  p.setPen(QPen(kPanelFrame, 1));
  p.drawRect(all.adjusted(0.5, 0.5, -0.5, -0.5));
}

void drawLogo(QPainter& p, const QRectF& box) {
  // Soft shadow, white tile, a teal speech bubble with the letter Z.
  QPainterPath tile;
  tile.addRoundedRect(box, 14, 14);
  p.fillPath(tile.translated(0, 3), QColor(0, 0, 0, 50));
  p.fillPath(tile, QColor(0xfb, 0xfd, 0xfe));

  const QRectF bubble = box.adjusted(10, 10, -10, -18);
  QPainterPath speech;
  speech.addRoundedRect(bubble, 10, 10);
  QPainterPath tail;
  tail.moveTo(bubble.left() + 12, bubble.bottom() - 2);
  tail.lineTo(bubble.left() + 10, bubble.bottom() + 10);
  tail.lineTo(bubble.left() + 26, bubble.bottom() - 2);
  tail.closeSubpath();
  speech = speech.united(tail);
  QLinearGradient fill(bubble.topLeft(), bubble.bottomRight());
  fill.setColorAt(0, kHeaderRight);
  fill.setColorAt(1, kHeaderLeft);
  p.fillPath(speech, fill);

  p.setFont(uiFont(32));
  p.setPen(Qt::white);
  p.drawText(bubble, Qt::AlignCenter, QStringLiteral("Z"));

  p.setPen(Qt::NoPen);
  p.setBrush(kAccent);
  p.drawRoundedRect(QRectF(box.right() - 30, box.bottom() - 13, 20, 5), 2.5, 2.5);
}

}  // namespace

std::span<const BackgroundSpec> lernavoBackgrounds() { return kLernavoBackgrounds; }

QImage drawExitPanel(QSize size) {
  QImage image = blankCanvas(size);
  QPainter p(&image);
  beginPainting(p);
  drawPanel(p, size);

  // The question fills the band above the buttons (which start at y = 64).
  const QRectF textArea(16, 6, size.width() - 32, 54);
  p.setFont(uiFont(13));
  p.setPen(kPanelText);
  p.drawText(textArea, Qt::AlignCenter | Qt::TextWordWrap,
             QStringLiteral("Czy na pewno chcesz zakończyć pracę z programem?"));
  return image;
}

QImage drawMainMenu(QSize size) {
  QImage image = blankCanvas(size);
  QPainter p(&image);
  beginPainting(p);
  const qreal w = size.width(), h = size.height();
  constexpr qreal kHeader = 96;

  // Light body with faint rings in the lower right corner.
  QLinearGradient body(QPointF(0, kHeader), QPointF(w, h));
  body.setColorAt(0, QColor(0xf3, 0xf8, 0xfa));
  body.setColorAt(1, QColor(0xd2, 0xe2, 0xea));
  p.fillRect(QRectF(0, 0, w, h), body);
  p.setBrush(Qt::NoBrush);
  for (int ring = 0; ring < 4; ++ring) {
    p.setPen(QPen(withAlpha(kHeaderRight, 22 - 4 * ring), 18));
    const qreal radius = 150 + 70 * ring;
    p.drawEllipse(QPointF(w + 30, h + 40), radius, radius);
  }

  // Header band with the title.
  QLinearGradient header(QPointF(0, 0), QPointF(w, 0));
  header.setColorAt(0, kHeaderLeft);
  header.setColorAt(1, kHeaderRight);
  p.fillRect(QRectF(0, 0, w, kHeader), header);
  p.save();
  p.setClipRect(QRectF(0, 0, w, kHeader));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 14));
  p.drawEllipse(QPointF(w - 120, -40), 170, 170);
  p.drawEllipse(QPointF(w - 300, 130), 110, 110);
  p.restore();
  p.fillRect(QRectF(0, kHeader, w, 3), kAccent);
  p.fillRect(QRectF(0, kHeader + 3, w, 4), QColor(0, 0, 0, 22));

  drawLogo(p, QRectF(18, 13, 70, 70));

  p.setFont(uiFont(30));
  p.setPen(QColor(0, 0, 0, 70));
  p.drawText(QPointF(108, 49), QStringLiteral("Zavrotel 5.0 - Wiertalno"));
  p.setPen(Qt::white);
  p.drawText(QPointF(108, 47), QStringLiteral("Zavrotel 5.0 - Wiertalno"));
  p.setFont(uiFont(15, false));
  p.setPen(QColor(0xc4, 0xe8, 0xf3));
  p.drawText(QPointF(110, 72), QStringLiteral("Trener słownictwa"));

  // Footer strip for the text links.
  p.fillRect(QRectF(0, h - 36, w, 36), withAlpha(kHeaderLeft, 26));
  p.fillRect(QRectF(0, h - 36, w, 1), withAlpha(kHeaderLeft, 60));
  return image;
}

}  // namespace zv::look
