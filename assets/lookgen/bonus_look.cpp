/*
 * Paints the window pictures of the bonus breaks and the demo bases' slot pictures, and collects
 * both as LookFile entries pairing a path with a finished image. The two window grounds share an
 * order of steps: canvas, light body, title band, contents, lower band, outer frame. Slot pictures
 * follow from data instead: for each base directory the slot reader fills in the keys, and two
 * digits of a key choose a size from kShapes, two more a drawing function from kMotifs. The reader
 * is pointed at a base through the global Paths, which is switched for that call and then put
 * back.
 */
#include "bonus_look.h"

#include "lesson_backgrounds.h"
#include "painting.h"
#include "palette.h"
#include "panels.h"
#include "strips.h"

#include <QDir>
#include <QPainter>

#include <array>
#include <string>

#include "core/logic/bonus_slots.h"
#include "core/logic/program_paths.h"

namespace zv::look {

namespace {

// The drawings place their parts by fixed coordinates, so these sizes change only together with
// them: the matching columns end at x 560, 20 short of the width 580.
constexpr QSize kMatchingSize(580, 520);
constexpr QSize kSentenceSize(560, 300);
const QColor kWarm(0xe0, 0x7a, 0x3c);

// The pictures' shapes and motifs, by the two-digit numbers of a key.
struct Shape {
  const char* number;
  QSize size;
};
// Compared as text with the third and fourth characters of a key, so the leading zeros matter.
constexpr std::array kShapes{
    Shape{"01", QSize(1024, 768)},
    Shape{"02", QSize(600, 900)},
    Shape{"03", QSize(1600, 800)},
};
struct Motif {
  const char* number;
  QImage (*draw)(QSize size);
};
const std::array kMotifs{
    Motif{"01", drawLessonSea},    Motif{"02", drawLessonMountains}, Motif{"03", drawLessonForest},
    Motif{"04", drawLessonMeadow}, Motif{"05", drawLessonSunset},    Motif{"06", drawLessonClouds},
    Motif{"07", drawLessonLake},   Motif{"08", drawLessonDunes},     Motif{"09", drawLessonWaves},
};

}  // namespace

QImage drawMatchingGround(QSize size, bool warm) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  fillLightBody(p, size);
  const qreal w = size.width();
  const QColor accent = warm ? kWarm : kAccent;

  constexpr qreal kBand = 50;
  drawTitleBand(p, size, kBand);
  // Directly under the band, on rows 50 and 51; painted after the band so that the warm variant's
  // colour ends up on top.
  p.fillRect(QRectF(0, kBand, w, 2), accent);
  drawBandCircles(p, QRectF(300, 0, 240, kBand), QPointF(470, -30), 70, QPointF(360, 56), 34);
  drawIcon(p, Icon::Checklist, QRectF(16, 13, 24, 24), Qt::white, kHeaderLeft);
  drawBandTitle(p, QPointF(50, 34), QStringLiteral("Dopasuj pary"), 22);

  drawHint(p, QRectF(20, 60, w - 40, 40), Qt::AlignLeft | Qt::TextWordWrap,
           QString::fromUtf8("Kliknij słowo, a potem jego znaczenie (albo dwa znaczenia, by je zamienić). "
                             "Gdy wszystko pasuje, kliknij „Sprawdź”."),
           12);
  // Column heads and the rows' wells.
  p.setFont(uiFont(12));
  p.setPen(kPanelHint);
  p.drawText(QRectF(20, 128, 260, 16), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8("Słowo"));
  p.drawText(QRectF(300, 128, 260, 16), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8("Znaczenie"));
  for (int row = 0; row < 10; ++row) {
    // The last row starts at 150 + 30 * 9 = 420 and ends at 444, which leaves 12 pixels before the
    // lower band at 456.
    const qreal top = 150 + 30 * row;
    drawPlainWell(p, QRectF(20, top, 260, 24), 2, 3);
    drawPlainWell(p, QRectF(300, top, 260, 24), 2, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(accent, 180));
    // Midway in the gap between the columns (x 280..300) and halfway down the 24-pixel wells.
    p.drawEllipse(QPointF(290, top + 12), 3, 3);
  }

  drawLowerBand(p, size, 456, size.height() - 2);
  drawHint(p, QRectF(20, 470, 240, 24), Qt::AlignLeft, QStringLiteral("F1 – pomoc    Esc – zamknij"), 11);
  drawOuterFrame(p, size);
  return image;
}

QImage drawSentenceCard(QSize size) {
  QImage image = canvas(size);
  QPainter p(&image);
  beginPainting(p);
  fillLightBody(p, size);
  const qreal w = size.width();

  constexpr qreal kBand = 34;
  drawTitleBand(p, size, kBand);
  drawBandCircles(p, QRectF(300, 0, 220, kBand), QPointF(460, -26), 56, QPointF(350, 40), 26);
  drawIcon(p, Icon::Contents, QRectF(12, 8, 18, 18), Qt::white, kHeaderLeft);
  drawBandTitle(p, QPointF(38, 24), QStringLiteral("Sentencje"), 17);

  drawCard(p, QRectF(20, 46, w - 40, 205));
  // An amber mark along the card's left edge, clear of the texts.
  p.fillRect(QRectF(22, 58, 4, 178), kAccent);

  drawLowerBand(p, size, 255, size.height() - 2);
  drawHint(p, QRectF(360, 264, 180, 24), Qt::AlignRight, QStringLiteral("Spacja – tłumaczenie"), 11);
  drawOuterFrame(p, size);
  return image;
}

QImage drawTranslateButton() {
  const StripDef spec{"tlumaczenie", 130, 30, Layout::Inline, "Tłumaczenie", Icon::None, Tone::Primary};
  return drawStripFrame(spec, false);
}

std::vector<LookFile> bonusWindowsLook() {
  return {
      {QStringLiteral("Lang_s/0/Gfx_s/kojarzenie1.jpg"), drawMatchingGround(kMatchingSize, false), {}},
      {QStringLiteral("Lang_s/0/Gfx_s/kojarzenie2.jpg"), drawMatchingGround(kMatchingSize, true), {}},
      {QStringLiteral("Lang_s/0/Gfx_s/sentencje.bmp"), drawSentenceCard(kSentenceSize), {}},
      {QStringLiteral("Lang_s/0/Gfx_s/tlumaczenie.bmp"), drawTranslateButton(), {}},
  };
}

// Entries gathered before a bad key stay in `files` when this returns false. A missing or empty db
// directory adds nothing and counts as success.
bool demoBonusPictures(const QString& demoDir, std::vector<LookFile>& files, QString* error) {
  const QDir db(QDir(demoDir).filePath(QStringLiteral("db")));
  for (const QString& base : db.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
    const ProgramPathsData saved = Paths;
    Paths.BaseDir = db.filePath(base).toStdString() + "/";
    TBonusSlots bonusSlots;
    LoadBonusSlots(bonusSlots);
    Paths = saved;
    const auto addSet = [&](int count, const std::vector<std::string>& keys) {
      // Slots count from 1 and keys[0] is passed over, so `keys` needs at least count + 1 entries.
      for (int i = 1; i <= count; ++i) {
        const QString key = QString::fromStdString(keys[static_cast<size_t>(i)]);
        const Shape* shape = nullptr;
        const Motif* motif = nullptr;
        for (const Shape& s : kShapes)
          if (key.mid(2, 2) == QLatin1String(s.number)) shape = &s;
        for (const Motif& m : kMotifs)
          if (key.mid(4, 2) == QLatin1String(m.number)) motif = &m;
        // The length test turns away longer keys whose middle digits would match, such as
        // "0102031"; the first two characters are not checked against a table.
        if (key.size() != 6 || !shape || !motif) {
          if (error) *error = QStringLiteral("db/%1: picture key %2 names no shape or motif").arg(base, key);
          return false;
        }
        // In a base folder "a", key "010203" gives a 600x900 forest at db/a/01/02/0203.jpg.
        const QString path = QStringLiteral("db/%1/%2/%3/%4.jpg").arg(base, key.left(2), key.mid(2, 2), key.mid(2, 4));
        files.push_back({path, motif->draw(shape->size), {}});
      }
      return true;
    };
    if (!addSet(bonusSlots.BonusPictures1Count, bonusSlots.BonusPictures1Key)) return false;
    if (!addSet(bonusSlots.BonusPictures2Count, bonusSlots.BonusPictures2Key)) return false;
  }
  return true;
}

}  // namespace zv::look
