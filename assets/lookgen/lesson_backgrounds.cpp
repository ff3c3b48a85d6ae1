/*
 * Paints the lesson backdrops and lists them in a table of path and drawing function, which
 * lessonBackgrounds() returns. A scene starts with a sky gradient and mostly works from back to
 * front: an outline, given as a function from x to y, is filled down to the bottom edge, so later
 * layers cover the foot of earlier ones. Shape helpers expect the painter without a pen, as
 * begin() leaves it. Some positions are fixed pixels and others follow the canvas size, so a
 * change of size shifts the layers against each other.
 */
#include "lesson_backgrounds.h"

#include "panels.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <tuple>
#include <utility>
#include <vector>

namespace zv::look {

namespace {

constexpr std::array kLessonBackgrounds{
    LessonBackgroundDef{"cw_tla_s/c0.bmp", drawLessonPlain},
    LessonBackgroundDef{"cw_tla_s/t_morze.jpg", drawLessonSea},
    LessonBackgroundDef{"cw_tla_s/t_gory.jpg", drawLessonMountains},
    LessonBackgroundDef{"cw_tla_s/t_las.jpg", drawLessonForest},
    LessonBackgroundDef{"cw_tla_s/t_fale.jpg", drawLessonWaves},
    LessonBackgroundDef{"cw_tla_s/t_laka.jpg", drawLessonMeadow},
    LessonBackgroundDef{"cw_tla_s/t_zachod.jpg", drawLessonSunset},
    LessonBackgroundDef{"cw_tla_s/k_niebo.jpg", drawLessonClouds},
    LessonBackgroundDef{"cw_tla_s/k_jezioro.jpg", drawLessonLake},
    LessonBackgroundDef{"cw_tla_s/p_wydmy.jpg", drawLessonDunes},
};

constexpr qreal kPi = 3.14159265358979323846;

// A small fixed sequence of numbers in [0, 1), so that scattered details
// (flowers, grass) land in the same places on every run.
class Scatter {
 public:
  explicit Scatter(quint32 seed) : state_(seed) {}
  qreal next() {
    // Unsigned arithmetic wraps at 2^32, which serves as the modulus. The upper 24 bits are used
    // because the low bits of such a generator repeat quickly; divided by 2^24 they stay below 1.
    // Seed 7 gives the state 1025555898 and the first number 0.239.
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) / qreal(1u << 24);
  }

 private:
  quint32 state_;
};

// Anti-aliased shapes without outlines: the scenery has no text.
void begin(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
}

QColor rgba(int r, int g, int b, int a = 255) { return QColor(r, g, b, a); }

// A top-to-bottom gradient over the whole picture; stops at fractions of its height.
void fillSky(QPainter& p, QSize size, std::initializer_list<std::pair<qreal, QColor>> stops) {
  QLinearGradient g(QPointF(0, 0), QPointF(0, size.height()));
  for (const auto& [at, colour] : stops) g.setColorAt(at, colour);
  p.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), g);
}

// The area below a line y = height(x) down to the bottom edge.
QPainterPath below(QSize size, const std::function<qreal(qreal)>& height) {
  // `height` returns a y coordinate, so smaller values mean higher ground. The path starts and
  // ends one pixel under the picture to keep the smoothed bottom edge out of sight. The line is
  // sampled every 4 pixels, and the extra point at w is needed when the width is not a multiple of
  // 4.
  QPainterPath path;
  const qreal w = size.width(), h = size.height();
  path.moveTo(0, h + 1);
  for (qreal x = 0; x <= w; x += 4) path.lineTo(x, height(x));
  path.lineTo(w, height(w));
  path.lineTo(w, h + 1);
  path.closeSubpath();
  return path;
}

// A gentle wavy line: base plus two sines (amplitude, wavelength, phase).
std::function<qreal(qreal)> wave(qreal base, qreal a1, qreal l1, qreal ph1, qreal a2 = 0, qreal l2 = 1,
                                 qreal ph2 = 0) {
  // The parameters are captured by value because the function outlives this call. Phases are in
  // radians. The second sine is off by default; its wavelength defaults to 1 rather than 0 so that
  // the division stays defined.
  return [=](qreal x) {
    return base + a1 * std::sin(2 * kPi * x / l1 + ph1) + a2 * std::sin(2 * kPi * x / l2 + ph2);
  };
}

// How far x lies towards the side edges, 0 up to 60 pixels from an edge and 1
// at it: tall scenery there stays clear of the middle even with its width.
qreal outside(qreal x, qreal width) {
  // For a width of 800, x 60 gives 0, x 30 gives 0.5 and x 0 gives 1. The clamp also serves the
  // trees that start at negative x, which would otherwise exceed 1.
  const qreal d = std::abs(x - width / 2) - (width / 2 - 60);
  return std::clamp(d / 60, qreal(0), qreal(1));
}

void fillBelow(QPainter& p, QSize size, const std::function<qreal(qreal)>& height, const QBrush& brush) {
  p.fillPath(below(size, height), brush);
}

QLinearGradient vertical(qreal top, qreal bottom, const QColor& a, const QColor& b) {
  QLinearGradient g(QPointF(0, top), QPointF(0, bottom));
  g.setColorAt(0, a);
  g.setColorAt(1, b);
  return g;
}

void drawSun(QPainter& p, QPointF centre, qreal radius, const QColor& disc, const QColor& halo) {
  QRadialGradient glow(centre, radius * 3.2);
  glow.setColorAt(0, halo);
  glow.setColorAt(1, withAlpha(halo, 0));
  p.setBrush(glow);
  p.drawEllipse(centre, radius * 3.2, radius * 3.2);
  p.setBrush(disc);
  p.drawEllipse(centre, radius, radius);
}

void drawCloud(QPainter& p, QPointF at, qreal scale, int alpha) {
  QPainterPath cloud;
  const struct { qreal dx, dy, r; } puffs[] = {
      {-46, 8, 24}, {-18, -6, 32}, {18, -14, 36}, {50, 2, 26}, {0, 14, 26}, {-30, 16, 18}, {34, 16, 20}};
  for (const auto& puff : puffs)
    cloud.addEllipse(at + QPointF(puff.dx, puff.dy) * scale, puff.r * scale, puff.r * scale);
  // The puffs overlap. Winding fill has to be set before simplified(), because the default
  // odd-even rule would leave holes where two circles cover the same spot.
  cloud.setFillRule(Qt::WindingFill);
  p.fillPath(cloud.simplified().translated(0, 4 * scale), rgba(120, 150, 190, alpha / 6));
  p.fillPath(cloud.simplified(), rgba(255, 255, 255, alpha));
}

void drawFir(QPainter& p, qreal x, qreal ground, qreal height, const QColor& colour) {
  const qreal w = height * 0.42;
  p.setBrush(colour.darker(140));
  p.drawRect(QRectF(x - height * 0.03, ground - height * 0.12, height * 0.06, height * 0.14));
  p.setBrush(colour);
  for (int tier = 0; tier < 3; ++tier) {
    // For a height of 100 the tiers span 100 to 46, 78 to 28 and 56 to 10 pixels above the ground,
    // with half widths of about 12, 16 and 21. They overlap, and the lowest one hides the top of
    // the trunk, which starts 12 above the ground.
    const qreal top = ground - height + tier * height * 0.22;
    const qreal bottom = ground - height * 0.1 - (2 - tier) * height * 0.18;
    const qreal half = w * (0.55 + 0.22 * tier) / 2;
    QPolygonF tri{QPointF(x, top), QPointF(x + half, bottom), QPointF(x - half, bottom)};
    p.drawPolygon(tri);
  }
}

// A light wash over the middle, where the lesson writes.
void lightenMiddle(QPainter& p, QSize size, int alpha) {
  const QPointF centre(size.width() / 2.0, size.height() * 0.48);
  QRadialGradient veil(centre, size.width() * 0.55);
  veil.setColorAt(0, rgba(255, 255, 255, alpha));
  veil.setColorAt(0.7, rgba(255, 255, 255, alpha * 2 / 3));
  veil.setColorAt(1, rgba(255, 255, 255, 0));
  p.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), veil);
}

}  // namespace

std::span<const LessonBackgroundDef> lessonBackgrounds() { return kLessonBackgrounds; }

QImage drawLessonPlain(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  begin(p);
  const qreal w = size.width(), h = size.height();
  fillSky(p, size, {{0, rgba(0xf4, 0xf8, 0xfa)}, {1, rgba(0xdc, 0xe8, 0xef)}});
  p.setBrush(Qt::NoBrush);
  for (int ring = 0; ring < 4; ++ring) {
    p.setPen(QPen(rgba(0x1b, 0x74, 0x92, 20 - 4 * ring), 16));
    const qreal r = 120 + 60 * ring;
    p.drawEllipse(QPointF(w + 20, h + 30), r, r);
    p.drawEllipse(QPointF(-30, -20), r * 0.7, r * 0.7);
  }
  return image;
}

QImage drawLessonSea(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  begin(p);
  const qreal w = size.width(), h = size.height();
  fillSky(p, size, {{0, rgba(0xb9, 0xdd, 0xf2)}, {0.55, rgba(0xf2, 0xf9, 0xfc)}, {1, rgba(0xf2, 0xf9, 0xfc)}});
  drawSun(p, QPointF(w - 110, 70), 30, rgba(0xff, 0xf1, 0xc4), rgba(0xff, 0xf6, 0xd8, 150));

  // The sea from the horizon at y 488, bands of waves darkening towards the shore.
  fillBelow(p, size, [](qreal) { return 488.0; }, vertical(488, h, rgba(0x9c, 0xcf, 0xe4), rgba(0x3f, 0x8f, 0xb4)));
  const QColor bands[] = {rgba(0x86, 0xc2, 0xdc), rgba(0x6a, 0xb0, 0xd0), rgba(0x52, 0x9e, 0xc3), rgba(0x3a, 0x88, 0xb0)};
  // Both the bands and their crests use this, so a crest follows its band exactly. The tops lie 24
  // pixels apart and swing by at most 7.5, so neighbouring bands cannot cross.
  const auto bandTop = [](int i) { return wave(505 + 24 * i, 3 + i, 160 + 40 * i, i * 1.3, 1.5, 53, i); };
  for (int i = 0; i < 4; ++i) fillBelow(p, size, bandTop(i), bands[i]);
  // Light crests along the bands' tops.
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 4; ++i) {
    p.setPen(QPen(rgba(255, 255, 255, 90), 2));
    QPainterPath crest;
    const auto line = bandTop(i);
    crest.moveTo(0, line(0));
    for (qreal x = 4; x <= w; x += 4) crest.lineTo(x, line(x));
    p.drawPath(crest);
  }
  p.setPen(Qt::NoPen);
  // The sand of the shore in the lower left corner.
  fillBelow(p, size, [&](qreal x) { return h - 40 + 0.09 * x + 6 * std::sin(x / 50); },
            vertical(h - 60, h, rgba(0xf1, 0xe2, 0xbf), rgba(0xe0, 0xc9, 0x98)));
  return image;
}

QImage drawLessonMountains(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  begin(p);
  const qreal h = size.height();
  fillSky(p, size, {{0, rgba(0xc8, 0xd9, 0xef)}, {0.6, rgba(0xf5, 0xf7, 0xfb)}, {1, rgba(0xf5, 0xf7, 0xfb)}});

  struct Peak {
    qreal x, y, slope;
  };
  // The ridge of a range: the highest of its peaks' slopes, a little uneven.
  auto ridgeOf = [](std::initializer_list<Peak> peaks, qreal floor, qreal phase) {
    // An initializer_list does not own its elements, and they are gone soon after the call, so the
    // returned function keeps its own copy of the peaks.
    std::vector<Peak> list(peaks);
    return [list, floor, phase](qreal x) {
      qreal y = floor;
      // Smaller y is higher, so the minimum picks the uppermost slope, and the floor applies where
      // all slopes have dropped below it. In the far range x 40 gives 250, its first peak, and x
      // 400 gives the floor of 478.
      for (const Peak& peak : list) y = std::min(y, peak.y + peak.slope * std::abs(x - peak.x));
      // The unevenness is never negative: it lowers the ridge by up to 7 pixels, and no summit
      // rises above the y given for its peak.
      return y + 5 * std::abs(std::sin(x / 23.0 + phase)) + 2 * std::abs(std::sin(x / 7.0 + 2 * phase));
    };
  };
  // Far range: pale, the high peaks at the sides with snow on them.
  const auto far = ridgeOf({{40, 250, 0.75}, {210, 400, 0.6}, {520, 430, 0.55}, {770, 230, 0.8}}, 478, 0.3);
  // The whole range is filled in the snow colour first; the rock fill that follows starts lower on
  // the high parts and leaves the snow as a strip.
  fillBelow(p, size, far, rgba(0xf8, 0xfa, 0xfd));
  fillBelow(p, size,
            [&](qreal x) {
              // Snow reaches deeper the higher the ridge, and ends above y 400.
              const qreal depth = std::clamp((400 - far(x)) / 90, qreal(0), qreal(1));
              // A ridge at y 355 gives a depth of 0.5 and 10 to 20 pixels of snow; from y 310
              // upwards the depth stays at 1, with 20 to 40.
              return far(x) + depth * (30 + 10 * std::sin(x / 17.0));
            },
            vertical(230, h, rgba(0xc6, 0xcf, 0xe6), rgba(0xe0, 0xe5, 0xf2)));
  // Middle range, lower in the middle of the picture.
  fillBelow(p, size, ridgeOf({{-20, 340, 0.7}, {300, 478, 0.5}, {610, 470, 0.45}, {830, 330, 0.7}}, 500, 1.9),
            vertical(330, h, rgba(0x9d, 0xab, 0xcc), rgba(0xbf, 0xc8, 0xde)));
  // Near range.
  fillBelow(p, size, ridgeOf({{80, 470, 0.5}, {420, 540, 0.35}, {760, 460, 0.5}}, 560, 3.1),
            vertical(460, h, rgba(0x5f, 0x77, 0x9c), rgba(0x7c, 0x91, 0xb2)));
  // A meadow in front.
  fillBelow(p, size, wave(h - 28, 6, 260, 0.4), vertical(h - 40, h, rgba(0x9c, 0xc2, 0x8a), rgba(0x78, 0xa5, 0x6a)));
  return image;
}

QImage drawLessonForest(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  begin(p);
  const qreal w = size.width(), h = size.height();
  fillSky(p, size, {{0, rgba(0xd9, 0xec, 0xe2)}, {0.6, rgba(0xf6, 0xfa, 0xf4)}, {1, rgba(0xf6, 0xfa, 0xf4)}});
  drawSun(p, QPointF(120, 80), 26, rgba(0xff, 0xf7, 0xd9), rgba(0xff, 0xfa, 0xe6, 140));

  fillBelow(p, size, wave(522, 8, 300, 0.5), rgba(0xb9, 0xd6, 0xbe));
  // Both rows take their numbers from this one sequence, so changing the count of the far trees
  // alters the near ones as well. Inside a row the height is taken before the gap to the next
  // tree.
  Scatter scatter(7);
  // Far row: small pale trees; near row: larger and darker; the edges have the tallest.
  for (qreal x = -10; x < w + 20; x += 22 + 10 * scatter.next())
    drawFir(p, x, 534 + 6 * std::sin(x / 48), 36 + 16 * scatter.next() + 160 * outside(x, w),
            rgba(0x86, 0xb2, 0x94));
  fillBelow(p, size, wave(552, 6, 240, 2.1), rgba(0x8f, 0xb8, 0x84));
  // Heights run from 56 to 82 in the middle and up to 342 at the edges. The exponent 1.2 holds the
  // growth back a little: halfway through the edge zone it gives 0.44 instead of 0.5.
  for (qreal x = -20; x < w + 30; x += 36 + 18 * scatter.next())
    drawFir(p, x, 572 + 5 * std::sin(x / 60), 56 + 26 * scatter.next() + 260 * std::pow(outside(x, w), 1.2),
            rgba(0x3f, 0x7a, 0x57));
  fillBelow(p, size, wave(h - 16, 4, 180, 0.9), rgba(0x6f, 0x9e, 0x62));
  return image;
}

QImage drawLessonWaves(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  begin(p);
  const qreal w = size.width(), h = size.height();
  fillSky(p, size, {{0, rgba(0xf7, 0xf4, 0xfb)}, {1, rgba(0xee, 0xf4, 0xfa)}});

  // Translucent bands flowing across the bottom, and mirrored at the top.
  const QColor colours[] = {rgba(0x7f, 0xb6, 0xd9, 70), rgba(0x9a, 0x8f, 0xd0, 60), rgba(0x5c, 0xa8, 0xa4, 70),
                            rgba(0x3d, 0x78, 0xb0, 80)};
  for (int i = 0; i < 4; ++i) {
    fillBelow(p, size, wave(490 + 22 * i, 22 - 3 * i, 520 - 60 * i, 0.9 * i, 8, 170 + 20 * i, 2 * i), colours[i]);
    p.save();
    // Read from the last call back, a point (x, y) becomes (x, y - h), then (-x, h - y), then (w -
    // x, h - y): half a turn about the centre. The fill towards the bottom edge thus ends at the
    // top edge, and a line at h - 24 appears at y 24. The restore() below is needed before the
    // next band at the bottom.
    p.translate(w, 0);
    p.scale(-1, -1);
    p.translate(0, -h);
    // The top bands are thinner: they reach down to about y 100.
    fillBelow(p, size, wave(h - 24 - 16 * i, 18 - 3 * i, 600 - 70 * i, 1.3 * i, 6, 210, i), colours[3 - i]);
    p.restore();
  }
  // A few soft light discs.
  for (const auto& [x, y, r] : {std::tuple{660.0, 540.0, 70.0}, {140.0, 560.0, 46.0}, {720.0, 40.0, 36.0}}) {
    p.setBrush(rgba(255, 255, 255, 60));
    p.drawEllipse(QPointF(x, y), r, r);
  }
  return image;
}

QImage drawLessonMeadow(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  begin(p);
  const qreal w = size.width(), h = size.height();
  fillSky(p, size, {{0, rgba(0xaf, 0xd8, 0xf0)}, {0.6, rgba(0xf4, 0xfa, 0xfd)}, {1, rgba(0xf4, 0xfa, 0xfd)}});
  drawCloud(p, QPointF(90, 70), 0.8, 230);
  drawCloud(p, QPointF(700, 95), 0.65, 220);

  fillBelow(p, size, wave(500, 14, 420, 0.3, 5, 150, 1), vertical(480, h, rgba(0xc3, 0xe0, 0xa4), rgba(0x9c, 0xc8, 0x7c)));
  fillBelow(p, size, wave(540, 18, 520, 2.2, 4, 130, 0.5), vertical(520, h, rgba(0x9f, 0xcc, 0x7a), rgba(0x74, 0xab, 0x5a)));
  fillBelow(p, size, wave(572, 10, 380, 4.0), vertical(560, h, rgba(0x7d, 0xb3, 0x5f), rgba(0x5d, 0x94, 0x48)));

  // Small flowers in the nearest meadow.
  Scatter scatter(11);
  const QColor petals[] = {rgba(0xff, 0xff, 0xff), rgba(0xf6, 0xd8, 0x6b), rgba(0xe9, 0xa3, 0xc4), rgba(0xb9, 0xa7, 0xe6)};
  for (int i = 0; i < 70; ++i) {
    const qreal x = scatter.next() * w;
    // The nearest hill dips to y 582 at most, 10 below its base of 572, so flowers placed from
    // there to 598 all stand on it. Taking x and y in separate statements fixes the order of the
    // numbers.
    const qreal y = 582 + scatter.next() * 16;
    p.setBrush(petals[i % 4]);
    p.drawEllipse(QPointF(x, y), 2.6, 2.6);
    p.setBrush(rgba(0xf2, 0xb3, 0x3d));
    p.drawEllipse(QPointF(x, y), 1, 1);
  }
  return image;
}

QImage drawLessonSunset(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  begin(p);
  const qreal w = size.width(), h = size.height();
  fillSky(p, size, {{0, rgba(0xc9, 0xc6, 0xe8)}, {0.3, rgba(0xfa, 0xef, 0xee)}, {0.7, rgba(0xfd, 0xee, 0xdc)},
                    {1, rgba(0xf8, 0xcf, 0xa8)}});
  // The sun is painted before the hills, and its centre at y 512 lies close to the first hill's
  // line around 510, so roughly its lower half disappears behind the hill.
  drawSun(p, QPointF(w * 0.62, 512), 44, rgba(0xff, 0xd9, 0x9a), rgba(0xff, 0xe3, 0xb8, 150));
  fillBelow(p, size, wave(510, 10, 360, 0.8, 4, 110, 0.2), vertical(490, h, rgba(0xb9, 0xa8, 0xc9), rgba(0x9a, 0x8c, 0xb5)));
  fillBelow(p, size, wave(548, 14, 470, 2.6, 3, 90, 1), vertical(530, h, rgba(0x7c, 0x76, 0xa6), rgba(0x5f, 0x5e, 0x8f)));
  fillBelow(p, size, wave(580, 8, 300, 1.1), rgba(0x4a, 0x4c, 0x78));
  // Two birds far off.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(rgba(0x6a, 0x62, 0x86, 150), 2, Qt::SolidLine, Qt::RoundCap));
  for (const QPointF at : {QPointF(150, 74), QPointF(178, 88)}) {
    QPainterPath bird;
    bird.moveTo(at + QPointF(-9, 0));
    bird.quadTo(at + QPointF(-4, -6), at);
    bird.quadTo(at + QPointF(4, -6), at + QPointF(9, 0));
    p.drawPath(bird);
  }
  return image;
}

QImage drawLessonClouds(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  begin(p);
  const qreal w = size.width(), h = size.height();
  fillSky(p, size, {{0, rgba(0x9f, 0xcf, 0xee)}, {0.5, rgba(0xd8, 0xec, 0xf8)}, {1, rgba(0xee, 0xf6, 0xfb)}});
  lightenMiddle(p, size, 120);
  drawCloud(p, QPointF(110, 90), 1.1, 240);
  drawCloud(p, QPointF(640, 60), 0.9, 235);
  // This largest cloud lies in the middle, where the lesson writes, and is fainter than the
  // others: an alpha of 140 against 200 to 240.
  drawCloud(p, QPointF(420, 300), 1.6, 140);
  drawCloud(p, QPointF(180, 500), 1.3, 220);
  drawCloud(p, QPointF(690, 520), 1.4, 230);
  drawCloud(p, QPointF(w - 30, 300), 0.8, 200);
  fillBelow(p, size, wave(h - 12, 4, 400, 0.2), rgba(0xe6, 0xf1, 0xf8));
  return image;
}

QImage drawLessonLake(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  begin(p);
  const qreal w = size.width(), h = size.height();
  fillSky(p, size, {{0, rgba(0xc4, 0xe2, 0xea)}, {0.55, rgba(0xf5, 0xfa, 0xf8)}, {1, rgba(0xf5, 0xfa, 0xf8)}});
  drawCloud(p, QPointF(660, 80), 0.7, 220);

  // The far shore with small trees, then the water with their reflection.
  constexpr qreal kShore = 508;
  fillBelow(p, size, wave(kShore - 6, 5, 260, 1.2), rgba(0x9a, 0xc0, 0x9c));
  // The same row of trees twice: on the shore and mirrored in the water.
  const auto shoreTrees = [&](const QColor& colour) {
    // A fresh generator in each call makes both rows identical; one shared by the two calls would
    // go on with other numbers, and the reflection would not match the trees.
    Scatter scatter(5);
    for (qreal x = -5; x < w + 10; x += 16 + 12 * scatter.next())
      drawFir(p, x, kShore + 2, 22 + 12 * scatter.next() + 160 * outside(x, w), colour);
  };
  shoreTrees(rgba(0x6f, 0x9f, 0x7d));
  fillBelow(p, size, [](qreal) { return kShore; }, vertical(kShore, h, rgba(0xb3, 0xd8, 0xe0), rgba(0x6f, 0xae, 0xc4)));
  p.save();
  // The clip is set before the flip, so it is in picture coordinates and keeps the reflection
  // inside the water.
  p.setClipRect(QRectF(0, kShore, w, h - kShore));
  // A point at y lands at 1020 - y. The ground line at 510 stays where it is, so tree and
  // reflection meet there, and a tree tip at 476 appears at 544.
  p.translate(0, 2 * kShore + 4);
  p.scale(1, -1);
  p.setOpacity(0.25);
  shoreTrees(rgba(0x4f, 0x80, 0x66));
  p.restore();
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 6; ++i) {
    p.setPen(QPen(rgba(255, 255, 255, 110), 1.5));
    const qreal y = kShore + 22 + 14 * i;
    const qreal x = 80 + (i * 173) % 560;
    p.drawLine(QPointF(x, y), QPointF(x + 60 + 10 * i, y));
  }
  p.setPen(Qt::NoPen);
  // Reeds at the near shore, lower right.
  fillBelow(p, size, [&](qreal x) { return h - 18 - 0.06 * std::max<qreal>(0, x - 500); }, rgba(0x8d, 0xb2, 0x78));
  p.setPen(QPen(rgba(0x5d, 0x84, 0x4c), 2, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 14; ++i) {
    // The bank rises from x 500 on and is at about h - 26 at x 640, so reeds rooted at h - 20
    // start inside it. They end 58 to 74 pixels above the bottom edge and lean by up to 6.
    const qreal x = 640 + 11 * i;
    p.drawLine(QPointF(x, h - 20), QPointF(x + 6 * std::sin(i * 1.7), h - 58 - 16 * std::abs(std::sin(i * 2.3))));
  }
  return image;
}

QImage drawLessonDunes(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  begin(p);
  const qreal w = size.width(), h = size.height();
  fillSky(p, size, {{0, rgba(0xcd, 0xe5, 0xf2)}, {0.55, rgba(0xfb, 0xf7, 0xee)}, {1, rgba(0xfb, 0xf7, 0xee)}});
  drawSun(p, QPointF(w - 150, 90), 28, rgba(0xff, 0xf3, 0xd0), rgba(0xff, 0xf2, 0xd6, 150));

  fillBelow(p, size, wave(500, 16, 560, 0.5, 5, 170, 1.1), vertical(480, h, rgba(0xf1, 0xde, 0xb4), rgba(0xe6, 0xc9, 0x92)));
  fillBelow(p, size, wave(540, 22, 640, 2.4, 6, 210, 0.3), vertical(515, h, rgba(0xe8, 0xcc, 0x94), rgba(0xd7, 0xb0, 0x70)));
  fillBelow(p, size, wave(578, 12, 420, 4.1), vertical(565, h, rgba(0xd9, 0xb3, 0x74), rgba(0xc8, 0x9c, 0x5c)));
  // Wind lines on the sand.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(rgba(255, 255, 255, 90), 1.5));
  for (int i = 0; i < 5; ++i) {
    const auto line = wave(556 + 8 * i, 6, 300, i * 0.7);
    QPainterPath ripple;
    const qreal from = 60 + 130 * i, to = from + 140;
    ripple.moveTo(from, line(from));
    for (qreal x = from; x <= to; x += 4) ripple.lineTo(x, line(x));
    p.drawPath(ripple);
  }
  return image;
}

}  // namespace zv::look
