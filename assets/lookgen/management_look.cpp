#include "management_look.h"

#include "painting.h"
#include "palette.h"

#include <QLinearGradient>
#include <QPainter>

#include <array>

namespace zv::look {

namespace {

constexpr std::array kManagementLook{
    BackgroundDef{"Lang_s/0/Gfx_s/baza_par.bmp", QSize(540, 340), drawBaseParameters},
    BackgroundDef{"Lang_s/0/Gfx_s/stat_powt.bmp", QSize(300, 240), drawRepetitionStatistics},
    BackgroundDef{"Lang_s/0/Gfx_s/slowa_do_nauki.bmp", QSize(360, 201), drawHandedOverList},
};

constexpr qreal kTitleBand = 27;

QColor withAlpha(QColor colour, int alpha) {
  colour.setAlpha(alpha);
  return colour;
}

// Light ground, the teal title band with its amber line and the title, a
// tinted band for the buttons (from bandTop to the bottom, none when 0) and
// the outer frame.
QImage titledDialog(QSize size, const QString& title, qreal bandTop) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const qreal w = size.width(), h = size.height();
  QLinearGradient body(QPointF(0, 0), QPointF(0, h));
  body.setColorAt(0, kPanelTop);
  body.setColorAt(1, kPanelBottom);
  p.fillRect(QRectF(0, 0, w, h), body);

  QLinearGradient band(QPointF(0, 0), QPointF(w, 0));
  band.setColorAt(0, kHeaderLeft);
  band.setColorAt(1, kHeaderRight);
  p.fillRect(QRectF(0, 0, w, kTitleBand), band);
  p.fillRect(QRectF(0, kTitleBand, w, 2), kAccent);
  p.setFont(uiFont(14));
  p.setPen(QColor(0, 0, 0, 80));
  p.drawText(QPointF(12, 20), title);
  p.setPen(Qt::white);
  p.drawText(QPointF(12, 19), title);

  if (bandTop > 0) {
    p.fillRect(QRectF(1, bandTop, w - 2, h - bandTop - 1), withAlpha(kHeaderLeft, 16));
    p.fillRect(QRectF(1, bandTop, w - 2, 1), withAlpha(kHeaderLeft, 55));
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kPanelFrame, 1));
  p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
  return image;
}

// A white card with a thin edge around a list.
void card(QImage& image, const QRectF& around) {
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(kCardBorder, 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(around.adjusted(-3.5, -3.5, 3.5, 3.5), 3, 3);
}

void hint(QImage& image, const QRectF& area, Qt::Alignment align, const QString& text) {
  QPainter p(&image);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setFont(uiFont(12, false));
  p.setPen(kPanelHint);
  p.drawText(area, align | Qt::AlignVCenter, text);
}

}  // namespace

std::span<const BackgroundDef> managementLook() { return kManagementLook; }

QImage drawBaseParameters(QSize size) {
  QImage image = titledDialog(size, QStringLiteral("Parametry bazy"), 290);
  // A faint line between the labels and the fields.
  QPainter p(&image);
  p.fillRect(QRectF(244, 44, 1, 236), withAlpha(kHeaderLeft, 40));
  p.end();
  hint(image, QRectF(330, 300, 196, 28), Qt::AlignRight, QString::fromUtf8("OK – zapisz parametry"));
  return image;
}

QImage drawRepetitionStatistics(QSize size) {
  QImage image = titledDialog(size, QString::fromUtf8("Statystyka powtórek"), 0);
  card(image, QRectF(20, 58, 260, 130));
  hint(image, QRectF(20, 36, 200, 18), Qt::AlignLeft, QString::fromUtf8("Dzień – liczba powtórek"));
  return image;
}

QImage drawHandedOverList(QSize size) {
  QImage image = titledDialog(size, QString::fromUtf8("Słówka ze słownika"), 158);
  card(image, QRectF(16, 52, 328, 78));
  hint(image, QRectF(12, 164, 140, 28), Qt::AlignLeft, QString::fromUtf8("Del – usuń z listy"));
  return image;
}

}  // namespace zv::look
