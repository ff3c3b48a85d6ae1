#include "clips.h"

#include "backgrounds.h"
#include "palette.h"

#include <QPainter>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace zv::look {

namespace {

constexpr std::array kLernavoClips{
    ClipDef{"Lang_s/0/Gfx_s/kropka.gif", QSize(32, 32), 80, drawMenuDot},
};

constexpr qreal kPi = 3.14159265358979323846;
constexpr int kDotFrames = 10;
const QPoint kDotPosition{264, 140};  // where the menu shows the clip

// Keeps the drawing's coverage as it is but gives every covered pixel the
// colour it gets when laid over `ground`: a GIF pixel is either opaque or
// transparent, and a half-covered edge pixel must already look blended.
QImage settleOnGround(const QImage& drawing, const QImage& ground) {
  QImage out = drawing.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) {
      const QRgb c = out.pixel(x, y);
      const int a = qAlpha(c);
      if (a == 0) continue;
      const QRgb g = ground.pixel(x, y);
      auto mix = [a](int top, int under) { return (top * a + under * (255 - a) + 127) / 255; };
      out.setPixel(x, y, qRgba(mix(qRed(c), qRed(g)), mix(qGreen(c), qGreen(g)), mix(qBlue(c), qBlue(g)), a));
    }
  return out;
}

}  // namespace

std::span<const ClipDef> lernavoClips() { return kLernavoClips; }

std::vector<QImage> drawMenuDot(QSize size) {
  // The menu's ground under the clip.
  QImage ground(size, QImage::Format_RGB32);
  {
    QPainter p(&ground);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(-QPointF(kDotPosition));
    paintMenuBody(p, QSize(800, 600));
  }

  const QPointF centre(size.width() / 2.0, size.height() / 2.0);
  std::vector<QImage> frames;
  for (int i = 0; i < kDotFrames; ++i) {
    const qreal phase = 2 * kPi * i / kDotFrames;
    QImage frame(size, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    QPainter p(&frame);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);

    // A faint ring around the dot, the amber dot circling on it.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(kHeaderRight.red(), kHeaderRight.green(), kHeaderRight.blue(), 150), 1.6));
    p.drawEllipse(centre, 11.5, 11.5);
    p.setPen(Qt::NoPen);

    // The dot swells to its largest half a turn in and back again.
    const qreal radius = 6.0 + 2.5 * (1 - std::cos(phase)) / 2;
    QRadialGradient fill(centre - QPointF(radius / 3, radius / 3), radius * 1.6);
    fill.setColorAt(0, kHeaderRight.lighter(135));
    fill.setColorAt(1, kHeaderLeft);
    p.setBrush(fill);
    p.drawEllipse(centre, radius, radius);

    const qreal angle = phase - kPi / 2;  // from the top, clockwise
    const QPointF orbit = centre + QPointF(std::cos(angle), std::sin(angle)) * 11.5;
    p.setBrush(kAccent.darker(108));
    p.drawEllipse(orbit, 3.6, 3.6);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(orbit - QPointF(1, 1), 1.2, 1.2);
    p.end();
    frames.push_back(settleOnGround(frame, ground));
  }
  return frames;
}

}  // namespace zv::look
