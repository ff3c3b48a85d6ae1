#include "settings_look.h"

#include "painting.h"
#include "palette.h"

#include <QLinearGradient>
#include <QPainter>

#include <array>

namespace zv::look {

namespace {

constexpr std::array kSettingsLook{
    BackgroundDef{"Lang_s/0/Gfx_s/ustawienia.bmp", QSize(500, 430), drawSettingsWindow},
    BackgroundDef{"Lang_s/0/Gfx_s/powtorki.bmp", QSize(330, 236), drawImportWindow},
};

QColor withAlpha(QColor colour, int alpha) {
  colour.setAlpha(alpha);
  return colour;
}

QImage lightCanvas(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

void paintGround(QPainter& p, QSize size) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const QRectF all(0, 0, size.width(), size.height());
  QLinearGradient body(all.topLeft(), all.bottomLeft());
  body.setColorAt(0, kPanelTop);
  body.setColorAt(1, kPanelBottom);
  p.fillRect(all, body);
}

void drawTitleBand(QPainter& p, qreal width, qreal height) {
  QLinearGradient band(QPointF(0, 0), QPointF(width, 0));
  band.setColorAt(0, kHeaderLeft);
  band.setColorAt(1, kHeaderRight);
  p.fillRect(QRectF(0, 0, width, height), band);
  p.fillRect(QRectF(0, height, width, 2), kAccent);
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
  p.fillRect(QRectF(1, top, w - 2, bottom - top + 1), withAlpha(kHeaderLeft, 16));
  p.fillRect(QRectF(1, top, w - 2, 1), withAlpha(kHeaderLeft, 55));
}

void drawOuterFrame(QPainter& p, QSize size) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kPanelFrame, 1));
  p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
}

}  // namespace

std::span<const BackgroundDef> settingsLook() { return kSettingsLook; }

QImage drawSettingsWindow(QSize size) {
  QImage image = lightCanvas(size);
  QPainter p(&image);
  paintGround(p, size);
  drawTitleBand(p, size.width(), 40);
  drawIcon(p, Icon::Checklist, QRectF(12, 9, 22, 22), Qt::white, kHeaderLeft);
  drawBandTitle(p, QPointF(44, 28), QStringLiteral("Ustawienia"), 20);

  // The tabs' names, on light tiles the window's labels lie over.
  const char* const names[] = {"Ćwiczenia", "Powtórki", "Inne"};
  const int tabX[] = {20, 140, 260};
  for (int i = 0; i < 3; ++i) {
    const QRectF tile(tabX[i], 46, 110, 26);
    p.setPen(QPen(kCardBorder, 1));
    p.setBrush(withAlpha(Qt::white, 200));
    p.drawRoundedRect(tile.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.setFont(uiFont(13));
    p.setPen(kPanelText);
    p.drawText(tile, Qt::AlignCenter, QString::fromUtf8(names[i]));
  }

  // The card of the panels.
  p.setPen(QPen(kCardBorder, 1));
  p.setBrush(withAlpha(Qt::white, 120));
  p.drawRoundedRect(QRectF(9.5, 77.5, 481, 303), 4, 4);

  drawLowerBand(p, size, 384, size.height() - 2);
  p.setFont(uiFont(11, false));
  p.setPen(kPanelHint);
  p.drawText(QRectF(14, 392, 360, 28), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Enter – zapisz    Esc – zamknij bez zmian    F1 – pomoc"));
  drawOuterFrame(p, size);
  return image;
}

QImage drawImportWindow(QSize size) {
  QImage image = lightCanvas(size);
  QPainter p(&image);
  paintGround(p, size);
  drawTitleBand(p, size.width(), 27);
  drawIcon(p, Icon::Repeat, QRectF(9, 6, 15, 15), Qt::white, kHeaderLeft);
  drawBandTitle(p, QPointF(31, 19), QStringLiteral("Import z wersji 4.0"), 15);
  drawLowerBand(p, size, 186, size.height() - 2);
  drawOuterFrame(p, size);
  return image;
}

}  // namespace zv::look
