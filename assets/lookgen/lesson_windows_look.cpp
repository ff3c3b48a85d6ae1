#include "lesson_windows_look.h"

#include "painting.h"
#include "palette.h"
#include "panels.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace zv::look {

namespace {

constexpr std::array kLessonWindowsLook{
    BackgroundDef{"Lang_s/0/Gfx_s/podsumowanie.bmp", QSize(340, 280), drawPracticeSummary},
    BackgroundDef{"Lang_s/0/Gfx_s/statystyka.bmp", QSize(300, 240), drawLessonSummary},
    BackgroundDef{"Lang_s/0/Gfx_s/oznacz.bmp", QSize(300, 199), drawTypeMarks},
    BackgroundDef{"Lang_s/0/Gfx_s/prezentacja1.bmp", QSize(800, 600), drawPresentationGround1},
    BackgroundDef{"Lang_s/0/Gfx_s/prezentacja2.bmp", QSize(800, 600), drawPresentationGround2},
    // The lesson screen loads it from the program directory itself, not the skin's.
    BackgroundDef{"gfx_s/cw_pasek.bmp", QSize(100, 600), drawLessonStrip},
    BackgroundDef{"Lang_s/0/Gfx_s/wybor_cw_a.bmp", QSize(800, 600), drawMaterialChooser},
    BackgroundDef{"Lang_s/0/Gfx_s/wybor_cw_2.bmp", QSize(800, 600), drawProgressBrowser},
};

// Faint rings around `centre`, fading outwards.
void drawRings(QPainter& p, const QPointF& centre, qreal firstRadius, qreal step, int count, const QColor& colour,
               int alpha, qreal width) {
  p.setBrush(Qt::NoBrush);
  for (int ring = 0; ring < count; ++ring) {
    p.setPen(QPen(withAlpha(colour, alpha - alpha * ring / (count + 1)), width));
    const qreal radius = firstRadius + step * ring;
    p.drawEllipse(centre, radius, radius);
  }
}

}  // namespace

std::span<const BackgroundDef> lessonWindowsLook() { return kLessonWindowsLook; }

QImage drawPracticeSummary(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  fillLightBody(p, size);

  constexpr qreal kBand = 30;  // rows 0..29; the close corner sits on it at (310, 6)
  drawTitleBand(p, size, kBand);
  drawBandCircles(p, QRectF(170, 0, 130, kBand), QPointF(260, -28), 56, QPointF(190, 44), 30);
  drawIcon(p, Icon::Checklist, QRectF(10, 7, 16, 16), Qt::white, kHeaderLeft);
  drawBandTitle(p, QPointF(33, 21), QStringLiteral("Podsumowanie"), 16);

  // The list draws its own white box and border at (12, 36, 316x150).
  drawWell(p, QRectF(12, 36, 316, 150), 2, 3);

  // Links, the print tile and the hint on the lower band.
  drawLowerBand(p, size, 211, size.height() - 2);
  drawHint(p, QRectF(248, 252, 84, 16), Qt::AlignRight, QStringLiteral("Esc – zamknij"), 11);
  drawOuterFrame(p, size);
  return image;
}

QImage drawLessonSummary(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  const qreal w = size.width(), h = size.height();

  // Deep teal ground, lighter at the top, for the white values.
  QLinearGradient ground(QPointF(0, 0), QPointF(0, h));
  ground.setColorAt(0, kHeaderRight.darker(115));
  ground.setColorAt(1, kHeaderLeft.darker(125));
  p.fillRect(QRectF(0, 0, w, h), ground);
  drawBandCircles(p, QRectF(160, 0, w - 160, 46), QPointF(270, -20), 60, QPointF(200, 40), 26);

  drawIcon(p, Icon::Chart, QRectF(w - 40, 14, 22, 22), withAlpha(Qt::white, 200), kHeaderRight.darker(115));
  drawBandTitle(p, QPointF(20, 32), QStringLiteral("Wynik lekcji"), 17);
  p.fillRect(QRectF(20, 44, w - 40, 2), kAccent);

  // The four captions, each with a mark of its own colour; the values go
  // at x 170 on plain ground.
  const char* const captions[4] = {"Dobre odpowiedzi:", "Błędne odpowiedzi:", "Wynik:", "Przerobione:"};
  const QColor marks[4] = {QColor(0x4c, 0xc2, 0x7a), QColor(0xe0, 0x6a, 0x5c), kAccent, QColor(0x8f, 0xd3, 0xea)};
  for (int i = 0; i < 4; ++i) {
    const qreal top = 54 + 30 * i;
    p.setPen(Qt::NoPen);
    p.setBrush(marks[i]);
    p.drawEllipse(QPointF(11, top + 11), 4, 4);
    p.setFont(uiFont(14, false));
    p.setPen(QColor(0xd8, 0xe4, 0xea));
    p.drawText(QRectF(20, top, 150, 22), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(captions[i]));
    if (i < 3) p.fillRect(QRectF(20, top + 26, w - 40, 1), QColor(255, 255, 255, 24));
  }

  // The buttons' band.
  p.fillRect(QRectF(1, 186, w - 2, h - 187), QColor(0, 0, 0, 40));
  p.fillRect(QRectF(1, 186, w - 2, 1), QColor(255, 255, 255, 40));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x05, 0x22, 0x2e), 1));
  p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
  return image;
}

QImage drawTypeMarks(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  fillLightBody(p, size);

  // The note starts right under the band (y 26), so the band keeps a single
  // amber row; the close corner at (270, 4) reaches row 25.
  constexpr qreal kBand = 26;
  drawTopStrip(p, size.width(), kBand);
  p.fillRect(QRectF(0, kBand, size.width(), 1), kAccent);
  drawBandCircles(p, QRectF(180, 0, 84, kBand), QPointF(240, -24), 46, QPointF(196, 36), 24);
  drawIcon(p, Icon::Checklist, QRectF(9, 5, 16, 16), Qt::white, kHeaderLeft);
  drawBandTitle(p, QPointF(31, 18), QString::fromUtf8("Oznacz rodzaje ćwiczeń"), 14);

  drawWell(p, QRectF(12, 72, 276, 88), 2, 3);

  drawLowerBand(p, size, 164, size.height() - 2);
  drawHint(p, QRectF(12, 170, 180, 24), Qt::AlignLeft, QStringLiteral("F1 – pomoc    Esc – bez zmian"), 11);
  drawOuterFrame(p, size);
  return image;
}

QImage drawPresentationGround1(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  const qreal w = size.width(), h = size.height();

  QLinearGradient body(QPointF(0, 0), QPointF(0, h));
  body.setColorAt(0, QColor(0xf6, 0xf9, 0xfb));
  body.setColorAt(1, QColor(0xe0, 0xeb, 0xf1));
  p.fillRect(QRectF(0, 0, w, h), body);

  // A slim teal band along the top, the close corner at (770, 8) on it.
  drawTitleBand(p, size, 40);
  drawBandCircles(p, QRectF(420, 0, 330, 40), QPointF(640, -50), 90, QPointF(500, 50), 40);
  drawIcon(p, Icon::Speaker, QRectF(14, 9, 22, 22), Qt::white, kHeaderLeft);
  drawBandTitle(p, QPointF(44, 27), QStringLiteral("Prezentacja"), 18);

  // Rings in the lower left and the upper right corners, clear of the
  // middle (x 40..760, y 180..410).
  drawRings(p, QPointF(-20, h + 20), 80, 40, 4, kHeaderRight, 40, 12);
  p.save();
  p.setClipRect(QRectF(0, 42, w, 140));
  drawRings(p, QPointF(w + 10, 30), 70, 35, 3, kHeaderRight, 30, 10);
  p.restore();

  // A soft wave along the bottom, left of the options button.
  QPainterPath wave;
  wave.moveTo(0, 556);
  wave.cubicTo(220, 516, 430, 596, 660, h);
  wave.lineTo(0, h);
  wave.closeSubpath();
  p.fillPath(wave, withAlpha(kHeaderRight, 34));
  drawHint(p, QRectF(170, 572, 460, 20), Qt::AlignLeft,
           QStringLiteral("Kliknij słowo, by je usłyszeć, tłumaczenie – by przejść dalej"), 12);
  drawOuterFrame(p, size);
  return image;
}

QImage drawPresentationGround2(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  const qreal w = size.width(), h = size.height();

  // A warm, sunny ground: pale cream in the middle, amber light at the top.
  QLinearGradient body(QPointF(0, 0), QPointF(0, h));
  body.setColorAt(0, QColor(0xfc, 0xf1, 0xda));
  body.setColorAt(0.3, QColor(0xfd, 0xf9, 0xf0));
  body.setColorAt(0.7, QColor(0xfb, 0xf8, 0xf1));
  body.setColorAt(1, QColor(0xf1, 0xe6, 0xd2));
  p.fillRect(QRectF(0, 0, w, h), body);

  // A low sun in the upper left with its rays in rings.
  QRadialGradient sun(QPointF(90, 70), 80);
  sun.setColorAt(0, QColor(0xf6, 0xc0, 0x5a, 200));
  sun.setColorAt(0.6, QColor(0xf6, 0xc0, 0x5a, 90));
  sun.setColorAt(1, QColor(0xf6, 0xc0, 0x5a, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(sun);
  p.drawEllipse(QPointF(90, 70), 80, 80);
  drawRings(p, QPointF(90, 70), 88, 14, 2, kAccent, 50, 5);

  // Teal hills along the bottom, sinking to the edge before the options
  // button (x 670).
  QPainterPath far;
  far.moveTo(0, 520);
  far.cubicTo(160, 470, 330, 540, 480, 500);
  far.cubicTo(560, 480, 620, 540, 660, h);
  far.lineTo(0, h);
  far.closeSubpath();
  p.fillPath(far, withAlpha(kHeaderRight, 60));
  QPainterPath near;
  near.moveTo(0, 570);
  near.cubicTo(200, 540, 420, 570, 600, h);
  near.lineTo(0, h);
  near.closeSubpath();
  p.fillPath(near, withAlpha(kHeaderLeft, 110));

  // The program's name in the top right, left of the close corner.
  p.setFont(uiFont(15));
  p.setPen(withAlpha(kHeaderLeft, 150));
  p.drawText(QRectF(520, 12, 236, 20), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Zavrotel 5.0"));
  drawOuterFrame(p, size);
  return image;
}

QImage drawLessonStrip(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  const qreal w = size.width(), h = size.height();

  fillLightBody(p, size);
  // The seam with the lesson's picture on the left.
  p.fillRect(QRectF(0, 0, 1, h), withAlpha(kHeaderLeft, 60));
  p.fillRect(QRectF(1, 0, 3, h), withAlpha(kHeaderLeft, 14));

  // The teal cap under the close corner, with its amber line.
  drawTopStrip(p, w, 30);
  p.fillRect(QRectF(0, 30, w, 2), kAccent);

  // A small logo tile and faint rings in the free foot.
  p.save();
  p.setClipRect(QRectF(4, 470, w - 4, h - 470));
  drawRings(p, QPointF(w / 2, 545), 26, 20, 3, kHeaderRight, 36, 6);
  p.restore();
  const QRectF tile(w / 2 - 15, 530, 30, 30);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 40));
  p.drawRoundedRect(tile.translated(0, 2), 6, 6);
  p.setBrush(kHeaderLeft);
  p.drawRoundedRect(tile, 6, 6);
  p.setFont(uiFont(20));
  p.setPen(Qt::white);
  p.drawText(tile, Qt::AlignCenter, QStringLiteral("Z"));
  return image;
}

namespace {

// What both chooser pictures share: the title band with its caption, the
// close corner's plain band end and the white well under the group list.
void drawChooserFrame(QPainter& p, QSize size, const QString& title, const QString& listHeading) {
  fillLightBody(p, size);
  constexpr qreal kBand = 46;
  drawTitleBand(p, size, kBand);
  drawBandCircles(p, QRectF(560, 0, 200, kBand), QPointF(700, -40), 80, QPointF(610, 60), 40);
  drawIcon(p, Icon::Checklist, QRectF(14, 13, 20, 20), Qt::white, kHeaderLeft);
  drawBandTitle(p, QPointF(44, 31), title, 20);
  p.setPen(kPanelText);
  p.setFont(uiFont(14));
  p.drawText(QPointF(40, 80), listHeading);
  drawWell(p, QRectF(40, 90, 324, 324), 3, 3);
}

}  // namespace

QImage drawMaterialChooser(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  drawChooserFrame(p, size, QStringLiteral("Wybierz ćwiczenie"), QStringLiteral("Grupy tematyczne"));
  // The last result line and the exercise list.
  drawPlainWell(p, QRectF(420, 56, 360, 44), 2, 3);
  drawWell(p, QRectF(420, 110, 330, 324), 3, 3);
  drawLowerBand(p, size, 440, size.height() - 2);
  drawHint(p, QRectF(40, 560, 400, 18), Qt::AlignLeft, QStringLiteral("Enter – otwórz   Tab – zmień listę   Esc – zamknij"), 12);
  return image;
}

QImage drawProgressBrowser(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  drawChooserFrame(p, size, QStringLiteral("Wyniki nauki"), QStringLiteral("Postępy w grupach"));
  // The statistics panel.
  p.setPen(kPanelText);
  p.setFont(uiFont(14));
  p.drawText(QPointF(420, 80), QStringLiteral("Statystyka"));
  drawPlainWell(p, QRectF(420, 90, 340, 340), 3, 3);
  drawLowerBand(p, size, 480, size.height() - 2);
  drawHint(p, QRectF(40, 560, 400, 18), Qt::AlignLeft, QStringLiteral("F1 – pomoc   Esc – zamknij"), 12);
  return image;
}

}  // namespace zv::look
