/*
 * Draws the background bitmaps of three small windows and lists them in a table of path, size and
 * drawing function. Two of the drawings start from a ready titled dialog, the third builds its
 * ground on a bare canvas; wells and hints then go on top at fixed pixel positions. These
 * positions do not scale, so a size in the table and its drawing have to change together.
 */
#include "management_look.h"

#include "painting.h"
#include "palette.h"
#include "panels.h"

#include <QPainter>

#include <array>

namespace zv::look {

namespace {

constexpr std::array kManagementLook{
    BackgroundDef{"Lang_s/0/Gfx_s/baza_par.bmp", QSize(540, 340), drawBaseParameters},
    BackgroundDef{"Lang_s/0/Gfx_s/stat_powt.bmp", QSize(300, 240), drawRepetitionStatistics},
    BackgroundDef{"Lang_s/0/Gfx_s/slowa_do_nauki.bmp", QSize(360, 201), drawHandedOverList},
};

}  // namespace

// The span points into a constant with static storage, so callers may keep it.
std::span<const BackgroundDef> managementLook() { return kManagementLook; }

QImage drawBaseParameters(QSize size) {
  QImage image = drawTitledDialog(size, QStringLiteral("Parametry bazy"), 290);
  QPainter p(&image);
  beginPainting(p);
  // A faint line between the labels and the fields.
  p.fillRect(QRectF(244, 44, 1, 236), withAlpha(kHeaderLeft, 40));
  // The hint starts at x 330 to clear the OK button, which ends at 225 + 90 = 315.
  drawHint(p, QRectF(330, 300, 196, 28), Qt::AlignRight, QString::fromUtf8("OK – zapisz parametry"));
  return image;
}

// No band for buttons: the light ground reaches down to the frame.
QImage drawRepetitionStatistics(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  fillLightBody(p, size);
  drawTitleBand(p, size, 27);
  drawBandTitle(p, QPointF(12, 19), QString::fromUtf8("Statystyka powtórek"), 14);
  drawOuterFrame(p, size);
  drawPlainWell(p, QRectF(20, 58, 260, 130), 4, 3);
  drawHint(p, QRectF(20, 36, 200, 18), Qt::AlignLeft, QString::fromUtf8("Dzień – liczba powtórek"));
  return image;
}

QImage drawHandedOverList(QSize size) {
  QImage image = drawTitledDialog(size, QString::fromUtf8("Słówka ze słownika"), 158);
  QPainter p(&image);
  beginPainting(p);
  drawPlainWell(p, QRectF(16, 52, 328, 78), 4, 3);
  drawHint(p, QRectF(12, 164, 140, 28), Qt::AlignLeft, QString::fromUtf8("Del – usuń z listy"));
  return image;
}

}  // namespace zv::look
