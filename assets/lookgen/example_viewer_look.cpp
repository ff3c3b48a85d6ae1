/*
 * Paints the example-sentence viewer's white background and offers it as a one-row table of path,
 * size and drawing function, whose fixed coordinates suit the 540x240 given there.
 */
#include "example_viewer_look.h"

#include "painting.h"
#include "palette.h"
#include "panels.h"

#include <QPainter>

#include <array>

namespace zv::look {

namespace {

constexpr std::array kExampleViewerLook{
    BackgroundDef{"Lang_s/0/Gfx_s/przyklady.bmp", QSize(540, 240), drawExampleViewer},
};

}  // namespace

std::span<const BackgroundDef> exampleViewerLook() { return kExampleViewerLook; }

QImage drawExampleViewer(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  // Comes before everything else because it covers the whole canvas; places where nothing more is
  // drawn, such as the ground under the scroll arrows, keep this white.
  p.fillRect(QRectF(0, 0, size.width(), size.height()), Qt::white);
  drawTopStrip(p, size.width(), 4);

  drawIcon(p, Icon::Speaker, QRectF(10, 13, 20, 20), kHeaderLeft, Qt::white);
  p.setFont(uiFont(15));
  p.setPen(kPanelText);
  p.drawText(QRectF(36, 8, 240, 30), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8("Zdania przykładowe"));
  p.fillRect(QRectF(36, 37, 120, 2), kAccent);

  // The text box paints only its words and pictures.
  drawPlainWell(p, QRectF(6, 45, 496, 160), 2, 3);
  drawOuterFrame(p, size);
  return image;
}

}  // namespace zv::look
