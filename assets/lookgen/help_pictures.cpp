/*
 * Draws the labelled diagrams of the help pages and lists them in a table of path, size and
 * drawing function, which helpPictures() hands out. A drawing function prepares a painter on a
 * fresh canvas and composes the picture from shared helpers for cards, arrows and captions. The
 * helpers leave pen, brush and font changed, so code that draws a shape directly sets its own
 * first. Positions are mostly fixed pixels: another size changes the canvas but does not scale the
 * drawing.
 */
#include "help_pictures.h"

#include "painting.h"
#include "palette.h"
#include "panels.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>

#include <algorithm>
#include <array>

namespace zv::look {

namespace {

// The array has static storage, so the span that helpPictures() returns stays valid for the whole
// run. A size has to match the fixed coordinates in its drawing function: the lowest card of
// drawLearningFlow, for example, ends at y 340 of 350.
constexpr std::array kHelpPictures{
    HelpPictureDef{"htm_s/schemat_nauki.jpg", QSize(640, 350), drawLearningFlow},
    HelpPictureDef{"htm_s/interwaly.jpg", QSize(640, 240), drawIntervalGrowth},
    HelpPictureDef{"htm_s/programy.jpg", QSize(640, 300), drawProgramFamily},
};

const QColor kArrow = kHeaderLeft;
const QColor kCardBody{0xf3, 0xf8, 0xfa};

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// The widest line of `lines` fitted into `room`, between 13 and 10 pixels.
QFont bodyFont(const QStringList& lines, qreal room) {
  // Starts at the upper limit and only shrinks, so the line that needs the smallest size decides
  // for the whole card. An empty list gives 13.
  int px = 13;
  for (const QString& line : lines) px = std::min(px, fitPixelSize(line, room, 13, 10, false));
  return uiFont(px, false);
}

// A card: a teal header with the title (and a numbered amber disc on its
// corner when `number` is above 0), then the lines on a light body.
void drawTitledCard(QPainter& p, const QRectF& box, const QString& title, const QStringList& lines, int number,
                    qreal headerHeight = 32) {
  QPainterPath shape;
  shape.addRoundedRect(box, 9, 9);
  p.fillPath(shape.translated(0, 3), QColor(0, 0, 0, 28));
  p.fillPath(shape, kCardBody);

  // The header is a plain rectangle, so the clip is what rounds its upper corners. The clip has to
  // be gone again before the frame is drawn, or the outer half of the outline would be cut off.
  p.save();
  p.setClipPath(shape);
  QLinearGradient header(box.topLeft(), box.topRight());
  header.setColorAt(0, kHeaderLeft);
  header.setColorAt(1, kHeaderRight);
  p.fillRect(QRectF(box.left(), box.top(), box.width(), headerHeight), header);
  p.fillRect(QRectF(box.left(), box.top() + headerHeight, box.width(), 2), kAccent);
  p.restore();
  p.setPen(QPen(kPanelFrame, 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(shape);

  // The disc is centred 16 pixels in with a radius of 10, so it ends at 26 and the title starts at
  // 30. The title is centred in what remains, not in the card.
  const qreal titleLeft = number > 0 ? 30 : 8;
  const QRectF titleArea(box.left() + titleLeft, box.top(), box.width() - titleLeft - 8, headerHeight);
  p.setFont(uiFont(fitPixelSize(title, titleArea.width(), 15, 11)));
  p.setPen(Qt::white);
  p.drawText(titleArea, Qt::AlignCenter, title);
  if (number > 0) {
    const QPointF centre(box.left() + 16, box.top() + headerHeight / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawEllipse(centre, 10, 10);
    p.setFont(uiFont(13));
    p.setPen(kPanelText);
    p.drawText(QRectF(centre.x() - 10, centre.y() - 10, 20, 20), Qt::AlignCenter, QString::number(number));
  }

  // Without lines the body stays empty and the caller can fill it, as drawProgramFamily does with
  // its shared card.
  if (lines.isEmpty()) return;
  const qreal room = box.width() - 20;
  const QFont font = bodyFont(lines, room);
  p.setFont(font);
  p.setPen(kPanelText);
  // Rows follow the height of the fitted font plus 3 pixels. The bottom of the card is not
  // checked, so the caller has to make the box tall enough for its lines.
  const qreal step = QFontMetricsF(font).height() + 3;
  qreal y = box.top() + headerHeight + 10;
  for (const QString& line : lines) {
    p.drawText(QRectF(box.left() + 10, y, room, step), Qt::AlignLeft | Qt::AlignVCenter, line);
    y += step;
  }
}

// Builds the triangle by turning a line of length `size`, laid from the tip back towards `from`,
// by 28 degrees to either side; the two far ends are the rear corners. With size 10 the head is
// about 8.8 pixels deep and 9.4 wide. `from` only gives the direction but must differ from the
// tip, since a line of zero length has none.
void drawArrowHead(QPainter& p, const QPointF& tip, const QPointF& from, const QColor& colour, qreal size) {
  QLineF side1(tip, from);
  side1.setLength(size);
  QLineF side2 = side1;
  side1.setAngle(side1.angle() + 28);
  side2.setAngle(side2.angle() - 28);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPolygon(QPolygonF({tip, side1.p2(), side2.p2()}));
}

// A line through `points` with an arrow head at the last point (and at the
// first one too when `bothEnds`).
void drawArrow(QPainter& p, const QPolygonF& points, bool bothEnds = false, const QColor& colour = kArrow,
               qreal width = 2.2) {
  constexpr qreal kHead = 10;
  // The ends are moved in a copy; directions are still taken from the untouched `points`, which
  // must hold at least two.
  QPolygonF line = points;
  // Stop the line short of the tips so that it does not poke through them.
  auto shorten = [](QPointF tip, QPointF towards, qreal by) {
    QLineF segment(tip, towards);
    segment.setLength(by);
    return segment.p2();
  };
  // The line ends 8 pixels before the tip, while a head of 10 is about 8.8 deep, so the two
  // overlap slightly and no gap shows. End segments should be longer than 8 pixels, because
  // setLength would otherwise carry the end past the neighbouring point.
  line.last() = shorten(points.last(), points[points.size() - 2], kHead - 2);
  if (bothEnds) line.first() = shorten(points.first(), points[1], kHead - 2);
  QPen pen(colour, width);
  // A flat cap ends the stroke exactly at the shortened point, whereas a square or round one would
  // add half the pen width.
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(line);
  drawArrowHead(p, points.last(), points[points.size() - 2], colour, kHead);
  if (bothEnds) drawArrowHead(p, points.first(), points[1], colour, kHead);
}

void drawSmallText(QPainter& p, const QRectF& area, Qt::Alignment align, const QString& s, int px = 11,
                   bool bold = false, const QColor& colour = kPanelHint) {
  p.setFont(uiFont(px, bold));
  p.setPen(colour);
  p.drawText(area, align, s);
}

}  // namespace

std::span<const HelpPictureDef> helpPictures() { return kHelpPictures; }

QImage drawLearningFlow(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);

  const QRectF material(5, 10, 170, 160);
  const QRectF types(235, 10, 170, 160);
  const QRectF lesson(465, 10, 170, 160);
  const QRectF plan(235, 224, 170, 116);

  drawTitledCard(p, material, text("Materiał"),
           {text("• powtórki na dziś"), text("• nowy materiał"), text("• Moje ćwiczenia"),
            text("• wybór w przeglądarce"), text("• słowa ze słownika")},
           1);
  drawTitledCard(p, types, text("Rodzaje ćwiczeń"),
           {text("lista rodzajów ćwiczeń"), text("z liczbą jednostek,"), text("które czekają;"),
            text("wybierasz rodzaj"), text("i klikasz OK")},
           2);
  drawTitledCard(p, lesson, text("Lekcja"),
           {text("pytania jednego rodzaju;"), text("jednostka wraca,"), text("aż odpowiesz dobrze;"),
            text("czasem przerwa"), text("bonusowa")},
           3);
  drawTitledCard(p, plan, text("Plan powtórek"),
           {text("każda ćwiczona jednostka"), text("dostaje dzień"), text("następnej powtórki")}, 4);

  // 1 -> 2, and 2 <-> 3: a lesson starts with OK and comes back to the list.
  drawArrow(p, QPolygonF({QPointF(material.right() + 6, 90), QPointF(types.left() - 6, 90)}));
  drawArrow(p, QPolygonF({QPointF(types.right() + 6, 76), QPointF(lesson.left() - 6, 76)}));
  drawArrow(p, QPolygonF({QPointF(lesson.left() - 6, 112), QPointF(types.right() + 6, 112)}));
  drawSmallText(p, QRectF(types.right(), 56, lesson.left() - types.right(), 16), Qt::AlignCenter, text("OK"), 11,
                true);
  drawSmallText(p, QRectF(types.right(), 116, lesson.left() - types.right(), 16), Qt::AlignCenter,
                text("koniec"));

  // 2 -> 4 when the list of exercise types is closed.
  const qreal down = types.center().x();
  drawArrow(p, QPolygonF({QPointF(down, types.bottom() + 6), QPointF(down, plan.top() - 6)}));
  drawSmallText(p, QRectF(down + 10, types.bottom() + 8, 200, 16), Qt::AlignLeft | Qt::AlignVCenter,
                text("zamknięcie okna"));
  drawSmallText(p, QRectF(down + 10, types.bottom() + 24, 200, 16), Qt::AlignLeft | Qt::AlignVCenter,
                text("rodzajów ćwiczeń"));

  // 4 -> 1: on its day the entry is due again.
  const qreal up = material.center().x();
  // Three points make a bent arrow: left from the plan to x 90, then up to the first card. The
  // head takes its direction from the last segment only, so it points upwards.
  drawArrow(p, QPolygonF({QPointF(plan.left() - 6, 282), QPointF(up, 282), QPointF(up, material.bottom() + 6)}));
  drawSmallText(p, QRectF(10, 288, 210, 16), Qt::AlignHCenter | Qt::AlignVCenter,
                text("w wyznaczonym dniu jednostka"));
  drawSmallText(p, QRectF(10, 304, 210, 16), Qt::AlignHCenter | Qt::AlignVCenter, text("wraca jako powtórka"));

  // A note on skipping step 4.
  const QRectF note(440, 236, 190, 92);
  QPen dashed(kCardBorder, 1.4, Qt::DashLine);
  p.setPen(dashed);
  p.setBrush(QColor(0xfd, 0xf6, 0xe7));
  p.drawRoundedRect(note, 7, 7);
  const QStringList noteLines{text("Pole „Nie wyznaczaj"), text("powtórek” pomija krok 4"),
                              text("(tylko przy nauce"), text("nowego materiału).")};
  qreal y = note.top() + 8;
  for (const QString& line : noteLines) {
    drawSmallText(p, QRectF(note.left() + 10, y, note.width() - 20, 18), Qt::AlignLeft | Qt::AlignVCenter, line,
                  12, false, kPanelText);
    y += 18;
  }
  return image;
}

QImage drawIntervalGrowth(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);

  drawSmallText(p, QRectF(0, 6, size.width(), 20), Qt::AlignCenter,
                text("Przykład: odpowiedzi zawsze poprawne, współczynnik częstotliwości 1,2"), 13, true,
                kPanelText);

  constexpr qreal kLeft = 40, kDayWidth = 20, kAxis = 150;
  auto dayX = [&](int day) { return kLeft + day * kDayWidth; };

  // The axis with a tick for every day.
  p.setPen(QPen(kCardBorder, 2));
  p.drawLine(QPointF(kLeft - 14, kAxis), QPointF(dayX(28) + 10, kAxis));
  for (int day = 0; day <= 28; ++day) {
    const qreal tick = day % 7 == 0 ? 6 : 3;
    p.setPen(QPen(day % 7 == 0 ? kPanelHint : kCardBorder, 1));
    p.drawLine(QPointF(dayX(day), kAxis - tick), QPointF(dayX(day), kAxis + tick));
  }
  drawArrowHead(p, QPointF(dayX(28) + 18, kAxis), QPointF(dayX(28), kAxis), kCardBorder, 9);

  struct Stop { int day; const char* label; };
  const Stop stops[] = {{0, "nauka"}, {2, "1. powtórka"}, {5, "2. powtórka"}, {11, "3. powtórka"}, {26, "4. powtórka"}};

  // An arc from each stop to the next, labelled with the pause.
  for (std::size_t i = 0; i + 1 < std::size(stops); ++i) {
    const qreal x1 = dayX(stops[i].day), x2 = dayX(stops[i + 1].day);
    const int pause = stops[i + 1].day - stops[i].day;
    // Longer pauses get higher arcs, up to a limit: pauses of 2, 3 and 6 days give 32, 37 and 52,
    // while 15 days would give 97 and is cut to 86.
    const qreal rise = std::min<qreal>(22 + 5 * pause, 86);
    QPainterPath arc;
    arc.moveTo(x1 + 6, kAxis - 10);
    arc.cubicTo(QPointF(x1 + 6, kAxis - rise), QPointF(x2 - 6, kAxis - rise), QPointF(x2 - 3, kAxis - 13));
    QPen pen(kArrow, 2);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    drawArrowHead(p, QPointF(x2 - 2, kAxis - 11), arc.pointAtPercent(0.93), kArrow, 9);
    const QString label = pause == 1 ? text("+1 dzień") : QStringLiteral("+%1 dni").arg(pause);
    // A cubic curve rises to about three quarters of the height of its control points, so 0.75 *
    // rise finds the top of the arc. The 22 pixels above that hold the label of 16 and a small
    // gap.
    const qreal top = kAxis - 0.75 * rise - 22;
    drawSmallText(p, QRectF((x1 + x2) / 2 - 40, top, 80, 16), Qt::AlignCenter, label, 12, true, kHeaderLeft);
  }

  // The stops on the axis and their captions, alternating in two rows so
  // that close stops do not overlap.
  for (std::size_t i = 0; i < std::size(stops); ++i) {
    const qreal x = dayX(stops[i].day);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(i == 0 ? kAccent : kHeaderRight);
    p.drawEllipse(QPointF(x, kAxis), 8, 8);
    // A caption is 90 pixels wide. Days 0 and 2 are only 40 apart and need different rows, while
    // days 0 and 5, the closest pair within a row, are 100 apart and fit side by side.
    const bool lower = i % 2 == 1;
    const qreal top = lower ? 196 : 164;
    if (lower) {
      p.setPen(QPen(kCardBorder, 1, Qt::DotLine));
      p.drawLine(QPointF(x, kAxis + 9), QPointF(x, top));
    }
    drawSmallText(p, QRectF(x - 45, top, 90, 15), Qt::AlignCenter, QStringLiteral("dzień %1").arg(stops[i].day), 12,
                  true, kPanelText);
    drawSmallText(p, QRectF(x - 45, top + 14, 90, 15), Qt::AlignCenter, text(stops[i].label), 11);
  }
  return image;
}

QImage drawProgramFamily(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);

  const QRectF trainer(4, 12, 160, 92);
  const QRectF dictionary(254, 12, 160, 92);
  const QRectF presentations(474, 12, 162, 92);
  const QRectF shared(4, 176, 632, 116);

  drawTitledCard(p, trainer, text("Lernavo"), {text("trener słownictwa:"), text("nauka i powtórki")}, 0);
  drawTitledCard(p, dictionary, text("Dikteron"), {text("słownik jednego"), text("języka z nagraniami")}, 0);
  drawTitledCard(p, presentations, text("Prezentacje"), {text("obrazki, krzyżówki,"), text("wykreślanki")}, 0);
  drawTitledCard(p, shared, text("Wspólny katalog programu"), {}, 0);

  // The shared card was drawn without lines because its text stands in two columns, which
  // drawTitledCard cannot set. The second column starts 316 pixels to the right, half the card's
  // width.
  const QStringList left{text("usr.t – lista użytkowników"), text("1, 2, 3 … – katalogi użytkowników")};
  const QStringList right{text("db – bazy słownictwa trenera"), text("htm_s – strony pomocy")};
  for (int column = 0; column < 2; ++column) {
    const QStringList& lines = column == 0 ? left : right;
    qreal y = shared.top() + 46;
    for (const QString& line : lines) {
      drawSmallText(p, QRectF(shared.left() + 18 + column * 316, y, 300, 20), Qt::AlignLeft | Qt::AlignVCenter, line,
                    13, false, kPanelText);
      y += 26;
    }
  }

  // Every program reads and writes the shared directory.
  for (const QRectF& program : {trainer, dictionary, presentations}) {
    const qreal x = program.center().x();
    drawArrow(p, QPolygonF({QPointF(x, program.bottom() + 6), QPointF(x, shared.top() - 6)}), true);
  }

  // The dictionary hands chosen words over to the trainer.
  drawArrow(p, QPolygonF({QPointF(dictionary.left() - 6, 66), QPointF(trainer.right() + 6, 66)}), false, kAccent,
            3);
  drawSmallText(p, QRectF(trainer.right(), 38, dictionary.left() - trainer.right(), 14), Qt::AlignCenter,
                text("słowa"), 11, true, kPanelText);
  drawSmallText(p, QRectF(trainer.right(), 50, dictionary.left() - trainer.right(), 14), Qt::AlignCenter,
                text("do nauki"), 11, true, kPanelText);
  drawSmallText(p, QRectF(trainer.right(), 72, dictionary.left() - trainer.right(), 28), Qt::AlignHCenter | Qt::AlignTop,
                text("przy następnym\nuruchomieniu"), 10);
  return image;
}

}  // namespace zv::look
