#include "menu_pictures.h"

#include "backgrounds.h"
#include "painting.h"
#include "palette.h"
#include "panels.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <array>
#include <functional>
#include <initializer_list>
#include <utility>

namespace zv::look {

namespace {

const QSize kMenuSize{800, 600};

// The words of one hint card (UTF-8).
struct HintCard {
  const char* title;
  const char* summary;
  Icon icon;
  std::array<const char*, 3> lines;
  const char* note;
};

constexpr HintCard kLearningCard{
    "Ćwiczenia",
    "Nauka nowych słówek i powtórki",
    Icon::Pencil,
    {"Nowe słówka i zdania z wybranych grup i poziomów",
     "Powtórki zaplanowane na dziś, zanim słówko umknie",
     "Różne ćwiczenia: wpisywanie, wybór, zdania z luką"},
    "Nauka wymaga co najmniej 10 słówek w bazie."};

constexpr HintCard kResultsCard{
    "Wyniki",
    "Twoje postępy w nauce",
    Icon::Chart,
    {"Wyniki wszystkich wykonanych ćwiczeń",
     "Ile słówek już umiesz, a ile czeka na powtórkę",
     "Wybierz ćwiczenie z listy, aby zobaczyć szczegóły"},
    "Wyniki otwierają się w osobnym oknie."};

constexpr HintCard kNewEntryCard{
    "Nowe słówko",
    "Dopisz do bazy własne słówko lub zwrot",
    Icon::Plus,
    {"Wpisz słówko w języku obcym i jego znaczenie",
     "Dodaj komentarz, liczbę mnogą lub inne odpowiedzi",
     "Twoje słówka trafiają do grupy „Własne...”"},
    "Własne słówka ćwiczysz tak samo jak pozostałe."};

constexpr HintCard kOwnExercisesCard{
    "Moje ćwiczenia",
    "Ćwiczenia, które już wykonałeś",
    Icon::Checklist,
    {"Lista ćwiczeń zapisanych podczas nauki",
     "Wybierz ćwiczenie i powtórz je w dowolnej chwili",
     "Każda baza ma swoją listę Twoich ćwiczeń"},
    "Przycisk pojawia się po pierwszym ćwiczeniu."};

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

QImage drawHintCard(QSize size, const HintCard& card) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);

  // The menu's own ground where the picture lies, around the card.
  p.save();
  p.translate(-QPointF(kMenuHintPosition));
  paintMenuBody(p, kMenuSize);
  p.restore();

  const QRectF box(6, 4, size.width() - 12, size.height() - 12);
  QPainterPath shape;
  shape.addRoundedRect(box, 12, 12);
  p.fillPath(shape.translated(0, 4), QColor(0, 0, 0, 16));
  p.fillPath(shape.translated(0, 2), QColor(0, 0, 0, 22));
  p.fillPath(shape, Qt::white);

  constexpr qreal kBand = 70;
  p.save();
  p.setClipPath(shape);
  QLinearGradient band(box.topLeft(), box.topRight());
  band.setColorAt(0, kHeaderLeft);
  band.setColorAt(1, kHeaderRight);
  p.fillRect(QRectF(box.left(), box.top(), box.width(), kBand), band);
  p.fillRect(QRectF(box.left(), box.top() + kBand, box.width(), 2), kAccent);
  // The icon once more, large and faint, at the right of the band.
  drawIcon(p, card.icon, QRectF(box.right() - 84, box.top() + 6, 60, 60), QColor(255, 255, 255, 30),
           kHeaderRight);

  // The foot with the note.
  const qreal footTop = box.bottom() - 46;
  p.fillRect(QRectF(box.left(), footTop, box.width(), box.bottom() - footTop), withAlpha(kHeaderLeft, 16));
  p.fillRect(QRectF(box.left(), footTop, box.width(), 1), withAlpha(kHeaderLeft, 45));
  p.restore();

  // The button's icon on a white disc, the title and the summary.
  const QPointF disc(box.left() + 38, box.top() + kBand / 2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 40));
  p.drawEllipse(disc + QPointF(0, 1.5), 24, 24);
  p.setBrush(QColor(0xfb, 0xfd, 0xfe));
  p.drawEllipse(disc, 24, 24);
  drawIcon(p, card.icon, QRectF(disc.x() - 14, disc.y() - 14, 28, 28), kHeaderLeft, Qt::white);

  const qreal textLeft = box.left() + 76;
  drawBandTitle(p, QPointF(textLeft, box.top() + 34), text(card.title), 24);
  p.setFont(uiFont(fitPixelSize(text(card.summary), box.right() - 96 - textLeft, 14, 11, false), false));
  p.setPen(QColor(0xc4, 0xe8, 0xf3));
  p.drawText(QPointF(textLeft + 1, box.top() + 56), text(card.summary));

  // Three lines of explanation, each after a small teal mark; one size for all.
  const qreal lineLeft = box.left() + 40, room = box.right() - 18 - lineLeft;
  int px = 15;
  for (const char* line : card.lines) px = std::min(px, fitPixelSize(text(line), room, 15, 11, false));
  const QFont lineFont = uiFont(px, false);
  for (int i = 0; i < int(card.lines.size()); ++i) {
    const qreal y = box.top() + kBand + 38 + 39 * i;  // baseline
    const QPointF mark(box.left() + 24, y - px * 0.35);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(kHeaderRight, 40));
    p.drawEllipse(mark, 7, 7);
    p.setBrush(kHeaderRight);
    p.drawEllipse(mark, 3.5, 3.5);
    p.setFont(lineFont);
    p.setPen(kPanelText);
    p.drawText(QPointF(lineLeft, y), text(card.lines[size_t(i)]));
  }

  // The note: an "i" disc and a short hint.
  const QPointF info(box.left() + 24, footTop + 23);
  p.setPen(Qt::NoPen);
  p.setBrush(kHeaderRight);
  p.drawEllipse(info, 8, 8);
  p.setFont(uiFont(12));
  p.setPen(Qt::white);
  p.drawText(QRectF(info.x() - 8, info.y() - 8, 16, 16), Qt::AlignCenter, QStringLiteral("i"));
  p.setFont(uiFont(fitPixelSize(text(card.note), box.right() - 18 - lineLeft, 13, 10, false), false));
  p.setPen(kPanelHint);
  p.drawText(QRectF(lineLeft, footTop + 13, box.right() - 18 - lineLeft, 20), Qt::AlignLeft | Qt::AlignVCenter,
             text(card.note));

  p.setPen(QPen(kCardBorder, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
  return image;
}

// ----------------------------------------------------------------- the demo base's menu

const QColor kFlagBlue{0x01, 0x21, 0x69};
const QColor kFlagRed{0xc8, 0x10, 0x2e};

// A flag on a small rounded tile with a soft shadow and a light edge;
// `paintFlag` paints the flag over the whole box, clipped to the tile.
void drawFlagTile(QPainter& p, const QRectF& box, const std::function<void()>& paintFlag) {
  QPainterPath outline;
  outline.addRoundedRect(box, 3, 3);
  p.fillPath(outline.translated(0, 2), QColor(0, 0, 0, 45));
  p.save();
  p.setClipPath(outline);
  paintFlag();
  p.restore();
  p.setPen(QPen(QColor(255, 255, 255, 150), 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(outline);
}

// The British flag, simplified: white and red saltires, white and red cross.
void drawUnionFlag(QPainter& p, const QRectF& box) {
  drawFlagTile(p, box, [&] {
    p.fillRect(box, kFlagBlue);
    const qreal unit = box.height() / 30;  // the flag is 60 by 30 units
    auto diagonals = [&](const QColor& colour, qreal width) {
      p.setPen(QPen(colour, width * unit, Qt::SolidLine, Qt::FlatCap));
      p.drawLine(box.topLeft(), box.bottomRight());
      p.drawLine(box.bottomLeft(), box.topRight());
    };
    diagonals(Qt::white, 6);
    diagonals(kFlagRed, 2);
    const QPointF c = box.center();
    p.fillRect(QRectF(box.left(), c.y() - 5 * unit, box.width(), 10 * unit), Qt::white);
    p.fillRect(QRectF(c.x() - 5 * unit, box.top(), 10 * unit, box.height()), Qt::white);
    p.fillRect(QRectF(box.left(), c.y() - 3 * unit, box.width(), 6 * unit), kFlagRed);
    p.fillRect(QRectF(c.x() - 3 * unit, box.top(), 6 * unit, box.height()), kFlagRed);
  });
}

// The clock tower standing on the ground line `ground`, its spire at `top`,
// centred on x = `cx`.
void drawClockTower(QPainter& p, qreal cx, qreal top, qreal ground) {
  const QColor stone{0x3f, 0x6a, 0x7e}, dark{0x2b, 0x4f, 0x61};
  auto stoneFill = [&](const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, stone.lighter(112));
    g.setColorAt(1, dark);
    return QBrush(g);
  };
  p.setPen(Qt::NoPen);

  // The spire and the roof.
  p.setBrush(dark);
  p.drawPolygon(QPolygonF({QPointF(cx - 1.5, top + 8), QPointF(cx, top), QPointF(cx + 1.5, top + 8)}));
  p.setBrush(stoneFill(QRectF(cx - 16, top + 6, 32, 24)));
  p.drawPolygon(QPolygonF({QPointF(cx - 15, top + 30), QPointF(cx, top + 6), QPointF(cx + 15, top + 30)}));
  // The belfry with its arches, the pinnacles at its corners.
  const QRectF belfry(cx - 14, top + 30, 28, 12);
  p.setBrush(stoneFill(belfry));
  p.drawRect(belfry);
  for (const qreal x : {cx - 15.5, cx + 12.5}) {
    p.setBrush(dark);
    p.drawPolygon(QPolygonF({QPointF(x, top + 31), QPointF(x + 1.5, top + 22), QPointF(x + 3, top + 31)}));
  }
  p.setBrush(QColor(0xe8, 0xf0, 0xf3));
  for (int i = 0; i < 3; ++i) p.drawRoundedRect(QRectF(cx - 10 + 8 * i, top + 33, 4, 7), 2, 2);

  // The clock stage, wider than the shaft, with its face.
  const QRectF stage(cx - 17, top + 42, 34, 30);
  p.setBrush(stoneFill(stage));
  p.drawRect(stage);
  p.setBrush(dark);
  p.drawRect(QRectF(stage.left() - 1, stage.top(), stage.width() + 2, 3));
  const QPointF face(cx, stage.center().y() + 1);
  p.setBrush(QColor(0xf7, 0xf0, 0xd8));
  p.setPen(QPen(QColor(0xc9, 0xa4, 0x4c), 1.6));
  p.drawEllipse(face, 11, 11);
  p.setPen(QPen(QColor(0x1d, 0x2b, 0x33), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(face, face + QPointF(0, -8));   // twelve o'clock
  p.drawLine(face, face + QPointF(5, 2.5));  // and a little past four
  p.setPen(Qt::NoPen);

  // The shaft with narrow windows.
  const QRectF shaft(cx - 14, stage.bottom(), 28, ground - stage.bottom());
  p.setBrush(stoneFill(shaft));
  p.drawRect(shaft);
  p.setBrush(QColor(255, 255, 255, 70));
  for (qreal y = shaft.top() + 8; y + 10 < shaft.bottom(); y += 16)
    for (const qreal x : {cx - 8, cx + 4}) p.drawRoundedRect(QRectF(x, y, 4, 9), 1.5, 1.5);
}

// A dark wheel with a light hub.
void drawWheel(QPainter& p, const QPointF& hub, qreal radius, qreal hubRadius) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x26, 0x2e, 0x33));
  p.drawEllipse(hub, radius, radius);
  p.setBrush(QColor(0xb8, 0xc4, 0xca));
  p.drawEllipse(hub, hubRadius, hubRadius);
}

// The ground of a base menu's corner picture: a faint sun and a soft
// pavement line.
void drawCornerGround(QPainter& p, const QPointF& sunCentre, qreal ground) {
  QRadialGradient sun(sunCentre, 70);
  sun.setColorAt(0, QColor(0xff, 0xf4, 0xd6, 150));
  sun.setColorAt(1, QColor(0xff, 0xf4, 0xd6, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(sun);
  p.drawEllipse(sunCentre, 70, 70);
  p.setBrush(withAlpha(kHeaderLeft, 60));
  p.drawRoundedRect(QRectF(562, ground, 216, 3), 1.5, 1.5);
}

// A red double-decker bus facing right, its wheels standing on `ground`.
void drawBus(QPainter& p, const QRectF& body, qreal ground) {
  const QColor red{0xc2, 0x3b, 0x32}, deepRed{0x8e, 0x27, 0x22}, glass{0xd9, 0xea, 0xf1},
      frame{0x5c, 0x1b, 0x17};

  QPainterPath shape;
  shape.addRoundedRect(body, 9, 9);
  p.fillPath(shape.translated(0, 2), QColor(0, 0, 0, 30));
  QLinearGradient paint(body.topLeft(), body.bottomLeft());
  paint.setColorAt(0, red.lighter(112));
  paint.setColorAt(1, red);
  p.fillPath(shape, paint);
  p.save();
  p.setClipPath(shape);
  p.fillRect(QRectF(body.left(), body.bottom() - 10, body.width(), 10), deepRed);  // the skirt
  p.restore();

  // Upper deck: a row of windows under the roof.
  const qreal l = body.left(), t = body.top(), r = body.right();
  p.setPen(QPen(frame, 1));
  p.setBrush(glass);
  const int upper = 4;
  const qreal gap = 5, upperWidth = (body.width() - 14 - gap * (upper - 1)) / upper;
  for (int i = 0; i < upper; ++i)
    p.drawRoundedRect(QRectF(l + 7 + i * (upperWidth + gap), t + 7, upperWidth, 16), 3, 3);
  // The cream band between the decks.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xf4, 0xe6, 0xc4));
  p.drawRect(QRectF(l + 2, t + 27, body.width() - 4, 4));
  // Lower deck: windows, then the cab at the front.
  p.setPen(QPen(frame, 1));
  p.setBrush(glass);
  const int lower = 3;
  const qreal cab = 26, lowerWidth = (body.width() - 14 - cab - gap * (lower - 1)) / lower;
  for (int i = 0; i < lower; ++i)
    p.drawRoundedRect(QRectF(l + 7 + i * (lowerWidth + gap), t + 35, lowerWidth, 14), 3, 3);
  p.drawRoundedRect(QRectF(r - cab - 3, t + 35, cab - 3, 18), 3, 3);
  // The destination plate and a headlight.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x1d, 0x22, 0x26));
  const QRectF plate(l + 44, body.bottom() - 9, 44, 8);  // between the wheels
  p.drawRoundedRect(plate, 1.5, 1.5);
  p.setFont(uiFont(7));
  p.setPen(QColor(0xff, 0xd8, 0x6b));
  p.drawText(plate, Qt::AlignCenter, QStringLiteral("LONDON"));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xff, 0xe0, 0x8a));
  p.drawEllipse(QPointF(r - 3, body.bottom() - 12), 2.2, 2.2);

  // Wheels.
  for (const qreal x : {l + 26, r - 28}) drawWheel(p, QPointF(x, ground - 8), 9, 3.5);
}

void drawLondonCorner(QPainter& p) {
  constexpr qreal kGround = 557;
  drawCornerGround(p, QPointF(700, 470), kGround);  // the sun behind the tower

  drawClockTower(p, 744, 432, kGround);
  drawBus(p, QRectF(566, 490, 132, 60), kGround);
}

// ----------------------------------------------------------------- the German demo base's menu

const QColor kFlagBlack{0x1a, 0x1a, 0x1a};
const QColor kFlagGermanRed{0xdd, 0x00, 0x00};
const QColor kFlagGold{0xff, 0xce, 0x00};

// The German flag: black, red and gold bands.
void drawGermanFlag(QPainter& p, const QRectF& box) {
  drawFlagTile(p, box, [&] {
    const qreal band = box.height() / 3;
    p.fillRect(QRectF(box.left(), box.top(), box.width(), band), kFlagBlack);
    p.fillRect(QRectF(box.left(), box.top() + band, box.width(), band), kFlagGermanRed);
    p.fillRect(QRectF(box.left(), box.top() + 2 * band, box.width(), box.height() - 2 * band), kFlagGold);
  });
}

// The Brandenburg Gate standing on `ground`, from x `left` to `right`: six
// columns under the entablature, the stepped attic and the quadriga on top.
void drawBrandenburgGate(QPainter& p, qreal left, qreal right, qreal ground) {
  const QColor sand{0xd9, 0xc3, 0x93}, shade{0xb3, 0x98, 0x62}, bronze{0x4f, 0x6e, 0x5e};
  const qreal width = right - left;
  p.setPen(Qt::NoPen);

  // The quadriga: a chariot and four horses, as a bronze silhouette.
  const qreal cx = left + width / 2, atticTop = ground - 78;
  p.setBrush(bronze);
  QPainterPath quadriga;
  quadriga.addRoundedRect(QRectF(cx - 16, atticTop - 10, 32, 10), 2, 2);
  for (int i = 0; i < 4; ++i) {
    const qreal x = cx - 14 + 7 * i;
    quadriga.addRoundedRect(QRectF(x, atticTop - 17, 4, 9), 1.5, 1.5);  // the horses' necks
  }
  quadriga.addEllipse(QPointF(cx, atticTop - 22), 3, 4);                 // the goddess
  quadriga.addRect(QRectF(cx - 0.8, atticTop - 34, 1.6, 12));            // her staff
  p.drawPath(quadriga);

  // The attic, stepped in the middle.
  p.setBrush(sand);
  p.drawRect(QRectF(cx - 26, atticTop, 52, 8));
  p.drawRect(QRectF(left + 6, atticTop + 8, width - 12, 10));
  // The entablature with its frieze line.
  const qreal beamTop = atticTop + 18;
  p.drawRect(QRectF(left, beamTop, width, 12));
  p.setBrush(shade);
  p.drawRect(QRectF(left, beamTop + 8, width, 2));
  // Six columns, the passages between them in shadow.
  const qreal columnsTop = beamTop + 12, columnWidth = 8;
  const qreal step = (width - 8 - columnWidth) / 5;
  p.setBrush(withAlpha(shade, 90));
  p.drawRect(QRectF(left + 4, columnsTop, width - 8, ground - columnsTop));
  for (int i = 0; i < 6; ++i) {
    const QRectF column(left + 4 + i * step, columnsTop, columnWidth, ground - columnsTop);
    QLinearGradient light(column.topLeft(), column.topRight());
    light.setColorAt(0, sand.lighter(110));
    light.setColorAt(1, shade);
    p.setBrush(light);
    p.drawRect(column);
  }
  // The plinth.
  p.setBrush(shade);
  p.drawRect(QRectF(left - 2, ground - 4, width + 4, 4));
}

// A red and cream suburban train facing left, its wheels on `ground`.
void drawTrain(QPainter& p, const QRectF& body, qreal ground) {
  const QColor red{0xc8, 0x1e, 0x1e}, cream{0xf2, 0xe3, 0xb6}, glass{0xd9, 0xea, 0xf1},
      frame{0x5c, 0x1b, 0x17};
  QPainterPath shape;
  shape.addRoundedRect(body, 8, 8);
  p.fillPath(shape.translated(0, 2), QColor(0, 0, 0, 30));
  p.save();
  p.setClipPath(shape);
  p.fillRect(body, red);
  p.fillRect(QRectF(body.left(), body.top(), body.width(), 20), cream);  // the upper half
  p.restore();
  // Windows in the cream band, the front window at the left.
  p.setPen(QPen(frame, 1));
  p.setBrush(glass);
  p.drawRoundedRect(QRectF(body.left() + 4, body.top() + 5, 16, 13), 4, 4);
  for (qreal x = body.left() + 26; x + 16 <= body.right() - 6; x += 22)
    p.drawRoundedRect(QRectF(x, body.top() + 5, 16, 12), 2, 2);
  // The doors and a headlight.
  p.setPen(QPen(frame, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(body.left() + 50, body.top() + 21, 12, body.height() - 26));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xff, 0xe0, 0x8a));
  p.drawEllipse(QPointF(body.left() + 4, body.bottom() - 8), 2.2, 2.2);
  // Wheels.
  for (const qreal x : {body.left() + 18, body.left() + 34, body.right() - 34, body.right() - 18})
    drawWheel(p, QPointF(x, ground - 6), 6, 2.2);
}

void drawBerlinCorner(QPainter& p) {
  constexpr qreal kGround = 557;
  drawCornerGround(p, QPointF(690, 475), kGround);

  drawBrandenburgGate(p, 640, 770, kGround - 1);
  drawTrain(p, QRectF(566, 516, 120, 36), kGround);
}

// ----------------------------------------------------------------- a base's own menu

// A demo base's menu: the main menu's ground and header with the base's title,
// under the header a line in the flag's colours (each `rows` high, top down)
// instead of the amber one, and `decorate` drawing the flag and the corner
// picture before the footer.
QImage drawBaseMenu(QSize size, const QString& title, std::initializer_list<std::pair<QColor, int>> flagLine,
                    const std::function<void(QPainter&)>& decorate) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  paintMenuBody(p, size);
  paintMenuHeader(p, size, title, text("Baza demonstracyjna  ·  Zespół Zavrotel"));
  const qreal w = size.width();
  qreal y = kMenuHeaderHeight;
  for (const auto& [colour, rows] : flagLine) {
    p.fillRect(QRectF(0, y, w, rows), colour);
    y += rows;
  }
  p.fillRect(QRectF(0, y, w, 3), QColor(0, 0, 0, 18));
  decorate(p);
  paintMenuFooter(p, size);
  return image;
}

}  // namespace

QImage drawHintLearning(QSize size) { return drawHintCard(size, kLearningCard); }
QImage drawHintResults(QSize size) { return drawHintCard(size, kResultsCard); }
QImage drawHintNewEntry(QSize size) { return drawHintCard(size, kNewEntryCard); }
QImage drawHintOwnExercises(QSize size) { return drawHintCard(size, kOwnExercisesCard); }

QImage drawEnglishBaseMenu(QSize size) {
  return drawBaseMenu(size, text("Angielski – słownictwo podstawowe"),
                      {{kFlagBlue, 2}, {Qt::white, 1}, {kFlagRed, 2}}, [](QPainter& p) {
                        drawUnionFlag(p, QRectF(688, 36, 60, 31));
                        drawLondonCorner(p);
                      });
}

QImage drawGermanBaseMenu(QSize size) {
  return drawBaseMenu(size, text("Niemiecki – słownictwo podstawowe"),
                      {{kFlagBlack, 2}, {kFlagGermanRed, 2}, {kFlagGold, 2}}, [](QPainter& p) {
                        drawGermanFlag(p, QRectF(696, 36, 52, 31));
                        drawBerlinCorner(p);
                      });
}

}  // namespace zv::look
