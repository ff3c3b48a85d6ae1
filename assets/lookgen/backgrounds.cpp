#include "backgrounds.h"

#include "core/ui/polish_text.h"
#include "menu_pictures.h"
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

constexpr std::array kLernavoBackgrounds{
    BackgroundDef{"Lang_s/0/Gfx_s/koniec.bmp", QSize(300, 100), drawExitPanel},
    BackgroundDef{"Lang_s/0/Gfx_s/menu_slow.bmp", QSize(800, 600), drawMainMenu},
    BackgroundDef{"Lang_s/0/Gfx_s/komunikat.bmp", QSize(440, 120), drawMessagePanel},
    BackgroundDef{"Lang_s/0/Gfx_s/info.bmp", QSize(439, 120), drawQuestionPanel},
    BackgroundDef{"Lang_s/0/Gfx_s/komentarz.bmp", QSize(440, 119), drawEditPanel},
    BackgroundDef{"Lang_s/0/Gfx_s/odpowiedz.bmp", QSize(540, 159), drawAnswerPanel},
    BackgroundDef{"Lang_s/0/Gfx_s/pod_pasek.bmp", QSize(100, 600), drawHelpSideBar},
    BackgroundDef{"Lang_s/0/Gfx_s/logow_new.bmp", QSize(320, 150), drawNewUserPanel},
    BackgroundDef{"Lang_s/0/Gfx_s/logowanie.bmp", QSize(300, 230), drawStartupPanel},
    BackgroundDef{"Lang_s/0/Gfx_s/m_2.bmp", kMenuHintSize, drawHintLearning},
    BackgroundDef{"Lang_s/0/Gfx_s/m_3.bmp", kMenuHintSize, drawHintResults},
    BackgroundDef{"Lang_s/0/Gfx_s/m_4.bmp", kMenuHintSize, drawHintNewEntry},
    BackgroundDef{"Lang_s/0/Gfx_s/m_5.bmp", kMenuHintSize, drawHintOwnExercises},
    BackgroundDef{"db/eng_34/menu_slow.bmp", QSize(800, 600), drawEnglishBaseMenu},
    BackgroundDef{"db/niem_1234/menu_slow.bmp", QSize(800, 600), drawGermanBaseMenu},
    BackgroundDef{"Lang_s/0/Gfx_s/menu_nauka.bmp", QSize(800, 600), drawLearningScreen},
    BackgroundDef{"Lang_s/0/Gfx_s/typ_cwiczenia.bmp", QSize(380, 319), drawExerciseTypes},
    BackgroundDef{"Lang_s/0/Gfx_s/szuk_tlo.bmp", QSize(341, 200), drawSearchOptions},
    BackgroundDef{"Lang_s/0/Gfx_s/generator.bmp", QSize(800, 600), drawBaseBrowser},
    BackgroundDef{"Lang_s/0/Gfx_s/nowe_sl.bmp", QSize(560, 339), drawEntryEditor},
    BackgroundDef{"Lang_s/0/Gfx_s/zapisz_cw.bmp", QSize(334, 240), drawExerciseName},
};

// A light panel with a thin dark frame and a coloured strip along the top,
// shared by the small message-like windows.
void drawPanel(QPainter& p, QSize size) {
  fillLightBody(p, size);
  drawTopStrip(p, size.width(), 4);
  // A light line just inside the frame, under the strip.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 170), 1));
  p.drawRect(QRectF(1.5, 4.5, size.width() - 3, size.height() - 6));
  drawOuterFrame(p, size);
}

}  // namespace

std::span<const BackgroundDef> lernavoBackgrounds() { return kLernavoBackgrounds; }

void paintLogo(QPainter& p, const QRectF& box) {
  // Soft shadow, white tile, a teal speech bubble with the letter Z.
  QPainterPath tile;
  tile.addRoundedRect(box, 14, 14);
  p.fillPath(tile.translated(0, 3), QColor(0, 0, 0, 50));
  p.fillPath(tile, QColor(0xfb, 0xfd, 0xfe));

  const QRectF bubble = box.adjusted(10, 10, -10, -18);
  QPainterPath speech;
  speech.addRoundedRect(bubble, 10, 10);
  QPainterPath tail;
  tail.moveTo(bubble.left() + 12, bubble.bottom() - 2);
  tail.lineTo(bubble.left() + 10, bubble.bottom() + 10);
  tail.lineTo(bubble.left() + 26, bubble.bottom() - 2);
  tail.closeSubpath();
  speech = speech.united(tail);
  QLinearGradient fill(bubble.topLeft(), bubble.bottomRight());
  fill.setColorAt(0, kHeaderRight);
  fill.setColorAt(1, kHeaderLeft);
  p.fillPath(speech, fill);

  p.setFont(uiFont(32));
  p.setPen(Qt::white);
  p.drawText(bubble, Qt::AlignCenter, QStringLiteral("Z"));

  p.setPen(Qt::NoPen);
  p.setBrush(kAccent);
  p.drawRoundedRect(QRectF(box.right() - 30, box.bottom() - 13, 20, 5), 2.5, 2.5);
}

QImage drawExitPanel(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  drawPanel(p, size);

  // The question fills the band above the buttons (which start at y = 64).
  const QRectF textArea(16, 6, size.width() - 32, 54);
  p.setFont(uiFont(13));
  p.setPen(kPanelText);
  p.drawText(textArea, Qt::AlignCenter | Qt::TextWordWrap,
             BindOneLetterWords(QStringLiteral("Czy na pewno chcesz zakończyć pracę z programem?")));
  return image;
}

void paintMenuBody(QPainter& p, QSize size) {
  const qreal w = size.width(), h = size.height();
  QLinearGradient body(QPointF(0, kMenuHeaderHeight), QPointF(w, h));
  body.setColorAt(0, QColor(0xf3, 0xf8, 0xfa));
  body.setColorAt(1, QColor(0xd2, 0xe2, 0xea));
  p.fillRect(QRectF(0, 0, w, h), body);
  p.setBrush(Qt::NoBrush);
  for (int ring = 0; ring < 4; ++ring) {
    p.setPen(QPen(withAlpha(kHeaderRight, 22 - 4 * ring), 18));
    const qreal radius = 150 + 70 * ring;
    p.drawEllipse(QPointF(w + 30, h + 40), radius, radius);
  }
}

void paintMenuHeader(QPainter& p, QSize size, const QString& title, const QString& subtitle) {
  const qreal w = size.width();
  constexpr qreal kHeader = kMenuHeaderHeight;
  QLinearGradient header(QPointF(0, 0), QPointF(w, 0));
  header.setColorAt(0, kHeaderLeft);
  header.setColorAt(1, kHeaderRight);
  p.fillRect(QRectF(0, 0, w, kHeader), header);
  p.save();
  p.setClipRect(QRectF(0, 0, w, kHeader));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 14));
  p.drawEllipse(QPointF(w - 120, -40), 170, 170);
  p.drawEllipse(QPointF(w - 300, 130), 110, 110);
  p.restore();
  p.fillRect(QRectF(0, kHeader, w, 3), kAccent);
  p.fillRect(QRectF(0, kHeader + 3, w, 4), QColor(0, 0, 0, 22));

  paintLogo(p, QRectF(18, 13, 70, 70));

  // The title keeps clear of the close corner (x 774) and of a badge the
  // base's own menu may put at the right of the header.
  p.setFont(uiFont(fitPixelSize(title, w - 108 - 120, 30, 20)));
  p.setPen(QColor(0, 0, 0, 70));
  p.drawText(QPointF(108, 49), title);
  p.setPen(Qt::white);
  p.drawText(QPointF(108, 47), title);
  p.setFont(uiFont(15, false));
  p.setPen(QColor(0xc4, 0xe8, 0xf3));
  p.drawText(QPointF(110, 72), subtitle);
}

void paintMenuFooter(QPainter& p, QSize size) {
  const qreal w = size.width(), h = size.height();
  p.fillRect(QRectF(0, h - 36, w, 36), withAlpha(kHeaderLeft, 26));
  p.fillRect(QRectF(0, h - 36, w, 1), withAlpha(kHeaderLeft, 60));
}

QImage drawMainMenu(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  paintMenuBody(p, size);
  paintMenuHeader(p, size, QStringLiteral("Zavrotel 5.0 - Wiertalno"), QStringLiteral("Trener słownictwa"));
  paintMenuFooter(p, size);  // the strip of the text links
  return image;
}

QImage drawMessagePanel(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  fillLightBody(p, size);
  drawTopStrip(p, size.width(), 4);

  // A slim amber accent left of the message (the label starts at x = 17).
  p.setPen(Qt::NoPen);
  p.setBrush(kAccent);
  p.drawRoundedRect(QRectF(6, 14, 4, 61), 2, 2);

  drawLowerBand(p, size, 82, 116);
  drawLetterDisc(p, QPointF(26, 99), 7.5, kHeaderRight, Qt::white, QStringLiteral("i"), 11);
  drawHint(p, QRectF(40, 90, size.width() - 56, 18), Qt::AlignLeft,
           QStringLiteral("Kliknij w okno lub naciśnij Enter, aby je zamknąć."));
  drawOuterFrame(p, size);
  return image;
}

QImage drawQuestionPanel(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  fillLightBody(p, size);
  drawTopStrip(p, size.width(), 4);

  // The question mark sits left of the label, which starts at x = 30.
  drawLetterDisc(p, QPointF(15, 35), 10, kHeaderRight, Qt::white, QStringLiteral("?"), 15);

  drawLowerBand(p, size, 68, 117);
  drawHint(p, QRectF(280, 84, 140, 16), Qt::AlignLeft, QStringLiteral("Enter – tak,  Esc – nie"));
  drawOuterFrame(p, size);
  return image;
}

QImage drawEditPanel(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  fillLightBody(p, size);

  constexpr qreal kBand = 27;  // rows 0..26; the close corner sits on it at (414, 2)
  drawTitleBand(p, size, kBand);
  // The window writes its title after the pencil: it says what is asked for.
  drawIcon(p, Icon::Pencil, QRectF(9, 6, 15, 15), Qt::white, kHeaderLeft);

  // The well of the edit box: the window draws the white box at x 20..420,
  // y 54..78 itself; the well frames it one pixel outside.
  const QRectF well(18.5, 52.5, 404, 28);
  p.setPen(QPen(kCardBorder, 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(well, 3, 3);
  p.setPen(QPen(withAlpha(kHeaderLeft, 40), 1));
  p.drawLine(QPointF(21, 53.5), QPointF(420, 53.5));

  drawLowerBand(p, size, 84, 117);
  drawHint(p, QRectF(282, 91, 146, 16), Qt::AlignLeft, QStringLiteral("Enter – OK,  Esc – anuluj"));
  drawOuterFrame(p, size);
  return image;
}

QImage drawAnswerPanel(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  fillLightBody(p, size);
  const qreal w = size.width();

  constexpr qreal kBand = 31;  // rows 0..30
  drawTitleBand(p, size, kBand);
  // Soft light circles, clear of the close corner.
  drawBandCircles(p, QRectF(260, 0, 220, kBand), QPointF(400, -30), 70, QPointF(300, 48), 40);

  // A white disc with a pencil before the title: what the learner wrote.
  const QPointF disc(21, 15.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 235));
  p.drawEllipse(disc, 10, 10);
  drawIcon(p, Icon::Pencil, QRectF(disc.x() - 6.5, disc.y() - 6.5, 13, 13), kHeaderLeft, Qt::white);
  drawBandTitle(p, QPointF(39, 21.5), QStringLiteral("Twoja odpowiedź"), 17);

  // The card under the answer label (x 33..506, y 50..105).
  p.setPen(QPen(kCardBorder, 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(22.5, 42.5, 495, 71), 8, 8);

  drawHint(p, QRectF(0, 128, w, 18), Qt::AlignHCenter, QStringLiteral("Esc lub Enter zamyka okno"));
  drawOuterFrame(p, size);
  return image;
}

QImage drawHelpSideBar(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  const qreal w = size.width(), h = size.height();

  QLinearGradient ground(QPointF(0, 0), QPointF(0, h));
  ground.setColorAt(0, kHeaderRight);
  ground.setColorAt(1, kHeaderLeft);
  p.fillRect(QRectF(0, 0, w, h), ground);
  // The seam with the page on the left.
  p.fillRect(QRectF(0, 0, 1, h), QColor(0, 0, 0, 70));
  p.fillRect(QRectF(1, 0, 1, h), QColor(255, 255, 255, 28));

  // A small logo tile in the top left corner, clear of the close corner at
  // (74, 4) and of the first tile at y = 60.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 45));
  p.drawRoundedRect(QRectF(10, 12, 30, 30), 6, 6);
  p.setBrush(QColor(0xfb, 0xfd, 0xfe));
  p.drawRoundedRect(QRectF(10, 10, 30, 30), 6, 6);
  p.setFont(uiFont(20));
  p.setPen(kHeaderLeft);
  p.drawText(QRectF(10, 10, 30, 30), Qt::AlignCenter, QStringLiteral("Z"));

  // Faint rings in the free middle, below the three tiles (which end at y 241).
  p.setBrush(Qt::NoBrush);
  for (int ring = 0; ring < 3; ++ring) {
    p.setPen(QPen(QColor(255, 255, 255, 18 - 4 * ring), 8));
    const qreal radius = 30 + 25 * ring;
    p.drawEllipse(QPointF(w / 2, 385), radius, radius);
  }

  // The help mark and the word "Pomoc" at the foot.
  p.fillRect(QRectF(16, 512, w - 32, 2), kAccent);
  drawLetterDisc(p, QPointF(w / 2, 540), 16, QColor(0xf4, 0xfa, 0xfc), kHeaderLeft, QStringLiteral("?"), 22);
  p.setFont(uiFont(18));
  p.setPen(QColor(0, 0, 0, 80));
  p.drawText(QRectF(0, 563, w, 24), Qt::AlignCenter, QStringLiteral("Pomoc"));
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 562, w, 24), Qt::AlignCenter, QStringLiteral("Pomoc"));
  return image;
}

QImage drawNewUserPanel(QSize size, bool keyHint) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  fillLightBody(p, size);

  constexpr qreal kBand = 27;  // rows 0..26; the close corner sits on it at (294, 4)
  drawTitleBand(p, size, kBand);
  drawIcon(p, Icon::Person, QRectF(9, 6, 15, 15), Qt::white, kHeaderLeft);
  drawBandTitle(p, QPointF(31, 19), QStringLiteral("Nowy użytkownik"), 15);

  // The prompt above the box, with the length allowed at its right.
  p.setFont(uiFont(13));
  p.setPen(kPanelText);
  p.drawText(QRectF(30, 36, 200, 18), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Wpisz imię lub pseudonim:"));
  drawHint(p, QRectF(200, 37, 90, 16), Qt::AlignRight, QStringLiteral("2–30 znaków"), 11);

  // The well of the edit box: the window puts the white box at x 30..289,
  // y 62..85; the well frames it with a margin of one pixel.
  p.setPen(QPen(kCardBorder, 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(28.5, 60.5, 263, 27), 3, 3);
  p.setPen(QPen(withAlpha(kHeaderLeft, 40), 1));
  p.drawLine(QPointF(31, 61.5), QPointF(289, 61.5));

  drawLowerBand(p, size, 96, 148);
  if (keyHint)
    drawHint(p, QRectF(0, 133, size.width(), 14), Qt::AlignHCenter,
             QStringLiteral("Enter – OK,  Esc – anuluj"), 11);
  drawOuterFrame(p, size);
  return image;
}

QImage drawStartupPanel(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  fillLightBody(p, size);

  constexpr qreal kBand = 27;  // rows 0..26; the close corner sits on it at (274, 4)
  drawTitleBand(p, size, kBand);
  // Soft light circles, clear of the close corner.
  drawBandCircles(p, QRectF(150, 0, 110, kBand), QPointF(230, -26), 52, QPointF(170, 40), 30);

  // A small logo tile before the program's name.
  const QRectF tile(6, 4, 19, 19);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 45));
  p.drawRoundedRect(tile.translated(0, 1), 4, 4);
  p.setBrush(QColor(0xfb, 0xfd, 0xfe));
  p.drawRoundedRect(tile, 4, 4);
  p.setFont(uiFont(13));
  p.setPen(kHeaderLeft);
  p.drawText(tile, Qt::AlignCenter, QStringLiteral("Z"));
  drawBandTitle(p, QPointF(32, 19), QStringLiteral("Zavrotel 5.0"), 15);

  // The prompt over the users list, the help key at its right.
  p.setFont(uiFont(12));
  p.setPen(kPanelText);
  p.drawText(QRectF(20, 29, 180, 15), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Wybierz użytkownika:"));
  drawHint(p, QRectF(190, 29, 90, 15), Qt::AlignRight, QStringLiteral("F1 – pomoc"), 11);

  // The well of the users list, which the dialog puts at x 20..279,
  // y 48..139 (clear of the prompt's descenders); the well frames it one
  // pixel outside.
  drawPlainWell(p, QRectF(20, 48, 260, 92), 2, 3);

  // The buttons' band under the base line.
  drawLowerBand(p, size, 182, 228);
  drawOuterFrame(p, size);
  return image;
}

QImage drawLearningScreen(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  paintMenuBody(p, size);
  paintMenuHeader(p, size, QStringLiteral("Nauka"), QStringLiteral("Powtórki i nowy materiał"));
  drawCard(p, QRectF(30.5, 104.5, 360, 436));
  drawCard(p, QRectF(415.5, 104.5, 365, 436));
  paintMenuFooter(p, size);
  drawHint(p, QRectF(30, 566, 740, 30), Qt::AlignLeft, QStringLiteral("F1 – pomoc    Esc – powrót do menu"));
  return image;
}

QImage drawExerciseTypes(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  fillLightBody(p, size);
  drawTitleBand(p, size, 38);
  drawLowerBand(p, size, 270, size.height() - 2);
  drawHint(p, QRectF(260, 274, 112, 40), Qt::AlignRight, QStringLiteral("Enter – start"), 11);
  drawOuterFrame(p, size);
  return image;
}

QImage drawSearchOptions(QSize size) {
  QImage image = drawTitledDialog(size, QStringLiteral("Szukaj"), 158);
  QPainter p(&image);
  beginPainting(p);
  // The well of the borderless search box at (20, 36, 300, 24).
  p.setPen(QPen(kCardBorder, 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(16.5, 33.5, 307, 29), 3, 3);
  return image;
}

QImage drawExerciseName(QSize size) {
  return drawTitledDialog(size, QString::fromUtf8("Zapisz ćwiczenie"), 190);
}

QImage drawBaseBrowser(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  paintMenuBody(p, size);
  drawTitleBand(p, size, 54);
  drawBandTitle(p, QPointF(20, 36), QString::fromUtf8("Przeglądaj bazę"), 22);
  drawHint(p, QRectF(500, 566, 290, 30), Qt::AlignRight,
           QStringLiteral("F1 – pomoc    Ctrl+F – szukaj    Esc – powrót"));
  drawOuterFrame(p, size);
  return image;
}

QImage drawEntryEditor(QSize size) {
  // The window writes its title on the band: a new entry, or one edited.
  QImage image = drawTitledDialog(size, QString(), 160);
  QPainter p(&image);
  beginPainting(p);
  // The line between the upper part and the extra options.
  p.fillRect(QRectF(1, 192, size.width() - 2, 2), withAlpha(kHeaderLeft, 90));
  return image;
}

}  // namespace zv::look
