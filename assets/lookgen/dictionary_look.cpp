#include "dictionary_look.h"

#include "painting.h"
#include "palette.h"
#include "panels.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace zv::look {

namespace {

using enum Icon;
using enum Tone;
using enum Layout;

// The strip of the minimise corner, the same family as "zamknij_rog".
constexpr StripDef kMinimiseStrip{"minim", 22, 22, IconOnly, "", Minimise, Primary};

// The window's buttons are single pictures with the key colour left out:
// drawn as a strip's normal frame. Their places in the window: "Wszystkie
// słowa" at (26, 60) over the typing box, "Szukaj" at (206, 60), "Do nauki"
// at (446, 60), so they keep to x 26..195, 206..315 and 446..575.
constexpr StripDef kAllWordsButton{"wszystkie", 170, 30, Inline, "Wszystkie słowa", Back, Primary};
constexpr StripDef kSearchButton{"szukaj", 110, 30, Inline, "Szukaj", Magnifier, Primary};
constexpr StripDef kToLearningButton{"do_nauki", 130, 30, Inline, "Do nauki", Plus, Accept};

template <const StripDef& kStrip>
QImage drawWholeStrip(QSize) {
  return drawStrip(kStrip);
}

template <const StripDef& kButton>
QImage drawButtonPicture(QSize) {
  return drawStripFrame(kButton, false);
}

constexpr std::array kDictionaryLook{
    BackgroundDef{"but_s/minim.bmp", QSize(2 * kMinimiseStrip.width, kMinimiseStrip.height),
                  drawWholeStrip<kMinimiseStrip>},
    BackgroundDef{"but_slow/slownik_t.bmp", QSize(600, 320), drawDictionaryWindow},
    BackgroundDef{"but_slow/wszystkie.bmp", QSize(kAllWordsButton.width, kAllWordsButton.height),
                  drawButtonPicture<kAllWordsButton>},
    BackgroundDef{"but_slow/szukaj.bmp", QSize(kSearchButton.width, kSearchButton.height),
                  drawButtonPicture<kSearchButton>},
    BackgroundDef{"but_slow/do_nauki.bmp", QSize(kToLearningButton.width, kToLearningButton.height),
                  drawButtonPicture<kToLearningButton>},
    BackgroundDef{"but_slow/uzytkownik.bmp", QSize(300, 229), drawDictionaryUserChoice},
};

constexpr std::array kDictionaryStrips{kMinimiseStrip};

}  // namespace

std::span<const BackgroundDef> dictionaryLook() { return kDictionaryLook; }

std::span<const StripDef> dictionaryStrips() { return kDictionaryStrips; }

QImage drawDictionaryWindow(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  fillLightBody(p, size);

  // The title band, by which the window is dragged (the drag area is
  // x 15..191, y 0..39); the minimise and close corners at x 548..595,
  // y 6..27 lie on plain band, left of the circles' clip.
  constexpr qreal kBand = 45;  // rows 0..44, the amber line at 45..46
  drawTitleBand(p, size, kBand);
  drawBandCircles(p, QRectF(300, 0, 236, kBand), QPointF(470, -30), 70, QPointF(360, 52), 36);

  // The logo tile, Lernavo's drawn at half size.
  p.save();
  p.translate(17, 4);
  p.scale(0.5, 0.5);
  paintLogo(p, QRectF(0, 0, 70, 70));
  p.restore();
  drawBandTitle(p, QPointF(60, 25), QStringLiteral("Słownik"), 22);
  p.setFont(uiFont(11, false));
  p.setPen(QColor(0xc4, 0xe8, 0xf3));
  p.drawText(QPointF(61, 39), QStringLiteral("Zavrotel 5.0"));

  // The typing box (26, 66, 160x19) in its well; the window writes its hint
  // above it (y 47..62) and hides both while a search result is listed, when
  // the "Wszystkie słowa" picture covers the well.
  drawWell(p, QRectF(26, 66, 160, 19), 2, 3);

  // The list: a white card under the paint box (8, 104, 565x213), its frame
  // one pixel outside; rows of 20 px, every other one faintly tinted; a
  // faint divider between the foreign word and the meaning (paint box x 222).
  const QRectF list(8, 104, 565, 213);
  p.setPen(QPen(kCardBorder, 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(list.adjusted(-0.5, -0.5, 0.5, 0.5), 2, 2);
  p.save();
  p.setClipRect(list);
  for (qreal y = list.top() + 20; y < list.bottom(); y += 40)
    p.fillRect(QRectF(list.left(), y, list.width(), 20), withAlpha(kHeaderRight, 9));
  p.fillRect(QRectF(list.left() + 222, list.top() + 4, 1, list.height() - 8), withAlpha(kHeaderLeft, 30));
  p.restore();

  // A faint groove under the scroll bar (580, 105, 16x212), which shows
  // only for long lists.
  p.setPen(QPen(withAlpha(kHeaderLeft, 30), 1));
  p.setBrush(withAlpha(kHeaderLeft, 10));
  p.drawRoundedRect(QRectF(579.5, 104.5, 17, 213), 3, 3);

  drawOuterFrame(p, size);
  return image;
}

QImage drawDictionaryUserChoice(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  fillLightBody(p, size);

  constexpr qreal kBand = 27;  // rows 0..26; the close corner sits on it at (274, 4)
  drawTitleBand(p, size, kBand);
  drawBandCircles(p, QRectF(170, 0, 95, kBand), QPointF(240, -26), 50, QPointF(185, 40), 28);
  drawIcon(p, Person, QRectF(9, 6, 15, 15), Qt::white, kHeaderLeft);
  drawBandTitle(p, QPointF(31, 19), QStringLiteral("Wybierz użytkownika"), 15);

  // What the choice is for, over the users list (24, 52, 252x116).
  drawHint(p, QRectF(24, 32, 252, 15), Qt::AlignLeft, QStringLiteral("Słówka trafią do listy tego użytkownika."), 11);
  drawWell(p, QRectF(24, 52, 252, 116), 2, 3);

  // The buttons' band: "Nowy użytkownik" at (20, 184), OK at (200, 184).
  drawLowerBand(p, size, 176, size.height() - 2);
  drawOuterFrame(p, size);
  return image;
}

}  // namespace zv::look
