/*
 * Renders button bitmaps from table rows: size, layout, label, icon and tone are data, and the
 * drawing code has no case for a single button. drawStrip calls drawStripFrame once per state and
 * sets the results side by side. drawStripFrame paints the body first, lets the row's layout
 * choose one content painter to draw on top of it, and flattens the result onto the key colour.
 * The helpers share no state beyond the painter passed to them, and each sets the pens, brushes
 * and fonts it needs.
 */
#include "strips.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>

namespace zv::look {

namespace {

using enum Icon;
using enum Tone;
using enum Layout;

// The single table of Lernavo's strips. ok2 and anuluj2 are 90x28 because the
// exit window lays its two buttons out for that size; the help window's
// buttons are tiles that fit its 100 px side bar.
constexpr std::array kLernavoStrips{
    StripDef{"glosnik2", 40, 40, IconOnly, "", Speaker, Primary},
    StripDef{"wybierz", 100, 30, Inline, "Wybierz", None, Primary},
    StripDef{"ok2", 90, 28, Inline, "OK", None, Accept},
    StripDef{"anuluj2", 90, 28, Inline, "Anuluj", None, Cancel},
    StripDef{"umiem", 100, 30, Inline, "Umiem", None, Accept},
    StripDef{"nie_umiem", 100, 30, Inline, "Nie umiem", None, Cancel},
    StripDef{"sprawdz", 100, 30, Inline, "Sprawdź", None, Primary},
    StripDef{"ok_duzy", 120, 40, Inline, "OK", None, Accept},
    StripDef{"podr_back2", 80, 54, Tile, "Wróć", Back, Primary},
    StripDef{"podr_druk2", 80, 54, Tile, "Drukuj", Printer, Primary},
    StripDef{"nowy_user", 160, 30, Inline, "Nowy użytkownik", Person, Primary},
    StripDef{"glos_maly", 24, 24, IconOnly, "", Speaker, Primary},
    StripDef{"op_gora", 24, 20, IconOnly, "", ArrowUp, Primary},
    StripDef{"op_dol", 24, 20, IconOnly, "", ArrowDown, Primary},
    StripDef{"m_slow_powt", 220, 50, Menu, "Powtórki", Repeat, Primary},
    StripDef{"m_slow_cwicz", 220, 50, Menu, "Ćwiczenia", Pencil, Primary},
    StripDef{"m_slow_wyniki", 220, 50, Menu, "Wyniki", Chart, Primary},
    StripDef{"zamknij_rog", 22, 22, IconOnly, "", Close, Cancel},
    StripDef{"cw_back", 100, 30, Inline, "Wróć", Back, Primary},
    StripDef{"ok_wybor", 100, 30, Inline, "OK", None, Accept},
    StripDef{"podr_spis2", 80, 54, Tile, "Spis treści", Contents, Primary},
    StripDef{"zmien", 100, 30, Inline, "Zmień", None, Primary},
    StripDef{"nauka2", 100, 30, Inline, "Nauka", None, Primary},
    StripDef{"nowe_slowko", 220, 50, Menu, "Nowe słówko", Plus, Primary},
    StripDef{"cwicz_user", 220, 50, Menu, "Moje ćwiczenia", Checklist, Primary},
    StripDef{"wybierz_nowe", 130, 30, Inline, "Wybierz nowe", None, Primary},
    StripDef{"wybierz_slowka", 130, 30, Inline, "Wybierz słówka", None, Primary},
    StripDef{"wybierz_zdania", 130, 30, Inline, "Wybierz zdania", None, Primary},
    StripDef{"wylacz_filtr", 110, 30, Inline, "Wyłącz filtr", None, Cancel},
    StripDef{"statystyka", 110, 30, Inline, "Statystyka", Chart, Primary},
};

// A quarter of the height, held between 4 and 10: a 30-pixel button gets 7.5, a 54-pixel tile
// would get 13.5 and is held at 10.
qreal cornerRadius(int height) { return std::clamp(height / 4.0, 4.0, 10.0); }

// Label size for an Inline button of the given height.
int inlinePixelSize(int height) { return height >= 36 ? 17 : 13; }

// Draws the label with a soft shadow one pixel below it.
void drawLabel(QPainter& p, const QRectF& area, Qt::Alignment align, const QString& text, const QFont& font) {
  // The shadow must go first, so that the ink covers it wherever the two overlap and only the
  // lower edge of the letters shows it.
  p.setFont(font);
  p.setPen(kInkShadow);
  p.drawText(area.translated(0, 1), align, text);
  p.setPen(kInk);
  p.drawText(area, align, text);
}

// Paints the button without its content, in layers: tone gradient, sheen, then border. The border
// comes last because the fills would otherwise cover its inner half.
void drawBody(QPainter& p, const QRectF& frame, const ButtonTone& tone, bool highlighted) {
  const qreal radius = cornerRadius(int(frame.height()));
  QPainterPath shape;
  shape.addRoundedRect(frame, radius, radius);

  QLinearGradient fill(frame.topLeft(), frame.bottomLeft());
  fill.setColorAt(0, highlighted ? tone.hiTop : tone.top);
  fill.setColorAt(1, highlighted ? tone.hiBottom : tone.bottom);
  p.fillPath(shape, fill);

  // A faint sheen over the upper half.
  QLinearGradient sheen(frame.topLeft(), QPointF(frame.left(), frame.center().y()));
  sheen.setColorAt(0, QColor(255, 255, 255, highlighted ? 70 : 45));
  sheen.setColorAt(1, QColor(255, 255, 255, 0));
  // The sheen is a plain rectangle, so it is clipped to the rounded shape to keep it out of the
  // corners. The restore drops the clip again before the border is stroked; otherwise the clip
  // would also cut the antialiased edge of the border.
  p.save();
  p.setClipPath(shape);
  p.fillRect(QRectF(frame.left(), frame.top(), frame.width(), frame.height() / 2), sheen);
  p.restore();

  if (highlighted) {
    // Bright 2 px rim with a soft glow just inside it.
    QColor glow = tone.hiBorder;
    glow.setAlpha(90);
    p.setPen(QPen(glow, 2));
    p.setBrush(Qt::NoBrush);
    // The 2-pixel glow covers the band from 1.5 to 3.5 pixels inside the frame, and the rim drawn
    // after it covers 0 to 2. The rim therefore hides the glow's outer half pixel and no gap opens
    // between them.
    const QRectF inner = frame.adjusted(2.5, 2.5, -2.5, -2.5);
    p.drawRoundedRect(inner, std::max<qreal>(radius - 2, 1), std::max<qreal>(radius - 2, 1));
    p.setPen(QPen(tone.hiBorder, 2));
    const QRectF rim = frame.adjusted(1, 1, -1, -1);
    p.drawRoundedRect(rim, radius - 1, radius - 1);
  } else {
    p.setPen(QPen(tone.border, 1));
    p.setBrush(Qt::NoBrush);
    // Moving the rectangle in by half a pixel puts the 1-pixel pen wholly inside the outermost
    // pixel row and column. The radius shrinks by the same half pixel to stay parallel to the
    // filled shape.
    p.drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
  }
}

void drawIconOnly(QPainter& p, const StripDef& spec, const QColor& paper) {
  // The shorter side sets the icon's size, so it fits buttons that are not square: 24x20 gives
  // 12.4 pixels, centred both ways.
  const qreal side = std::min(spec.width, spec.height) * 0.62;
  const QRectF box(QPointF(spec.width / 2.0 - side / 2, spec.height / 2.0 - side / 2), QSizeF(side, side));
  // The shadow pass uses the shadow colour for the paper too, so cut-outs do not show the button
  // colour in the shadow.
  drawIcon(p, spec.icon, box.translated(0, 1), kInkShadow, kInkShadow);
  drawIcon(p, spec.icon, box, kInk, paper);
}

// Icon on a disc at the left, label left-aligned beside it.
void drawMenuContent(QPainter& p, const StripDef& spec, const QString& label, const QColor& paper,
                     bool highlighted) {
  // Leaves 7 pixels above and below the disc. A 220x50 button gets a 36-pixel disc at x 9 to 45,
  // the label starts at x 57, and 153 pixels remain for it before the right margin of 10.
  const qreal disc = spec.height - 14.0;
  const QRectF discRect(9, (spec.height - disc) / 2, disc, disc);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, highlighted ? 70 : 45));
  p.drawEllipse(discRect);
  const qreal side = disc * 0.58;
  const QRectF box(discRect.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
  drawIcon(p, spec.icon, box, kInk, paper);

  const qreal textLeft = discRect.right() + 12;
  const qreal room = spec.width - textLeft - 10;
  const QFont font = uiFont(fitPixelSize(label, room, 19, 11));
  drawLabel(p, QRectF(textLeft, 0, room, spec.height), Qt::AlignLeft | Qt::AlignVCenter, label, font);
}

// Optional icon and the label, centred together.
void drawInlineContent(QPainter& p, const StripDef& spec, const QString& label, const QColor& paper) {
  const qreal padding = 8;
  // No icon means no icon width and no gap, so the label alone is centred. For a 110x30 button
  // with an icon, the icon takes 15 pixels and the gap 5, leaving 110 - 16 - 15 - 5 = 74 for the
  // label.
  const qreal iconSide = spec.icon == Icon::None ? 0 : std::round(spec.height * 0.5);
  const qreal gap = iconSide > 0 ? 5 : 0;
  const qreal room = spec.width - 2 * padding - iconSide - gap;
  const QFont font = uiFont(fitPixelSize(label, room, inlinePixelSize(spec.height), 9));
  // The cap keeps the group inside the padding even if the label is still too wide at the fitted
  // size; groupLeft then cannot fall below the padding.
  const qreal textW = std::min(room, textWidth(font, label));
  const qreal groupLeft = std::round((spec.width - (iconSide + gap + textW)) / 2);
  if (iconSide > 0) {
    const QRectF box(groupLeft, std::round((spec.height - iconSide) / 2), iconSide, iconSide);
    drawIcon(p, spec.icon, box, kInk, paper);
  }
  // The 2 extra pixels give slack for fractional text widths, so the last letter is not cut off at
  // the edge of the area.
  const QRectF textArea(groupLeft + iconSide + gap, 0, textW + 2, spec.height);
  drawLabel(p, textArea, (iconSide > 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter, label, font);
}

// Icon in the upper part, a small label under it.
void drawTileContent(QPainter& p, const StripDef& spec, const QString& label, const QColor& paper) {
  // Icon, a 3-pixel gap and the label's line height are centred as one block. A 54-pixel tile gets
  // a 22-pixel icon, since 21.6 is rounded to keep the icon on whole pixels.
  const qreal side = std::round(spec.height * 0.4);
  const QFont font = uiFont(fitPixelSize(label, spec.width - 10, 12, 9));
  const qreal textHeight = QFontMetricsF(font).height();
  const qreal top = std::round((spec.height - side - 3 - textHeight) / 2);
  drawIcon(p, spec.icon, QRectF((spec.width - side) / 2, top, side, side), kInk, paper);
  drawLabel(p, QRectF(0, top + side + 3, spec.width, textHeight), Qt::AlignHCenter | Qt::AlignTop, label, font);
}

}  // namespace

std::span<const StripDef> lernavoStrips() { return kLernavoStrips; }

QImage drawStripFrame(const StripDef& spec, bool highlighted) {
  QImage drawing(spec.width, spec.height, QImage::Format_ARGB32_Premultiplied);
  drawing.fill(Qt::transparent);
  {
    // The inner block ends the painter before the image is flattened below, so all drawing is
    // finished by then.
    QPainter p(&drawing);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const ButtonTone tone = toneColours(spec.tone);
    drawBody(p, QRectF(0, 0, spec.width, spec.height), tone, highlighted);

    // The colour behind the icon's middle, for icons with cut-outs.
    const QColor paper = highlighted ? tone.hiBottom : tone.bottom;
    const QString label = QString::fromUtf8(spec.label);
    switch (spec.layout) {
      case Layout::IconOnly: drawIconOnly(p, spec, paper); break;
      case Layout::Inline: drawInlineContent(p, spec, label, paper); break;
      case Layout::Menu: drawMenuContent(p, spec, label, paper, highlighted); break;
      case Layout::Tile: drawTileContent(p, spec, label, paper); break;
    }
  }
  // Until here the area outside the rounded body is transparent; flattening fills it with the key
  // colour that marks transparency in the strip.
  return flattenOnKey(drawing, kKeyColour);
}

QImage drawStrip(const StripDef& spec) {
  // The strip has no alpha channel, so only the key colour can mark see-through pixels. A 90x30
  // button makes a 180x30 strip, with the highlighted frame starting at x 90.
  QImage strip(2 * spec.width, spec.height, QImage::Format_RGB32);
  strip.fill(kKeyColour);
  QPainter p(&strip);
  p.drawImage(0, 0, drawStripFrame(spec, false));
  p.drawImage(spec.width, 0, drawStripFrame(spec, true));
  return strip;
}

}  // namespace zv::look
