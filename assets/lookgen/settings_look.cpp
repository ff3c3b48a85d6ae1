/*
 * Paints two window backgrounds and lists them in a table that pairs each bitmap path with its
 * size and drawing function. settingsLook hands out the table, and calling a row's function with
 * its size yields the finished image. Both functions paint from back to front: the light body
 * first, then bands and content, and the outer frame last, so that the frame lies over whatever
 * reaches the edge.
 */
#include "settings_look.h"

#include "painting.h"
#include "palette.h"
#include "panels.h"

#include <QPainter>

#include <array>

namespace zv::look {

namespace {

constexpr std::array kSettingsLook{
    BackgroundDef{"Lang_s/0/Gfx_s/ustawienia.bmp", QSize(500, 430), drawSettingsWindow},
    BackgroundDef{"Lang_s/0/Gfx_s/powtorki.bmp", QSize(330, 236), drawImportWindow},
};

}  // namespace

std::span<const BackgroundDef> settingsLook() { return kSettingsLook; }

QImage drawSettingsWindow(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  fillLightBody(p, size);
  drawTitleBand(p, size, 40);
  drawIcon(p, Icon::Checklist, QRectF(12, 9, 22, 22), Qt::white, kHeaderLeft);
  drawBandTitle(p, QPointF(44, 28), QStringLiteral("Ustawienia"), 20);

  // The tabs' names, on light tiles the window's labels lie over.
  const char* const names[] = {"Ćwiczenia", "Powtórki", "Inne"};
  const int tabX[] = {20, 140, 260};
  for (int i = 0; i < 3; ++i) {
    const QRectF tile(tabX[i], 46, 110, 26);
    // Set again for each tile, because drawing the name below leaves the pen in the text colour.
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
  // The half-pixel offsets centre the 1-pixel pen on whole pixels: the border takes columns 9 and
  // 490 and rows 77 and 380, which leaves x 10 to 489 and y 78 to 379 inside.
  p.drawRoundedRect(QRectF(9.5, 77.5, 481, 303), 4, 4);

  drawLowerBand(p, size, 384, size.height() - 2);
  drawHint(p, QRectF(14, 392, 360, 28), Qt::AlignLeft,
           QStringLiteral("Enter – zapisz    Esc – zamknij bez zmian    F1 – pomoc"), 11);
  drawOuterFrame(p, size);
  return image;
}

QImage drawImportWindow(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  fillLightBody(p, size);
  drawTitleBand(p, size, 27);
  drawIcon(p, Icon::Repeat, QRectF(9, 6, 15, 15), Qt::white, kHeaderLeft);
  drawBandTitle(p, QPointF(31, 19), QStringLiteral("Import z wersji 4.0"), 15);
  drawLowerBand(p, size, 186, size.height() - 2);
  drawOuterFrame(p, size);
  return image;
}

}  // namespace zv::look
