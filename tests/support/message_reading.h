// Whether the text of a message window, as it shows, can be read whole: the
// window on the screen, the part of the text in view clear of the close
// corner and of the footer of the picture, every line inside the label, and,
// when the text is taller than its view, the last line brought into view by
// the End key.
#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "core/ui/common_windows.h"
#include "core/ui/transparent_button.h"

namespace zv::test {

// The scroll box around the message, if any.
inline QScrollArea* MessageScrollArea(TForm20* window) {
  for (QWidget* w = window->Label1->parentWidget(); w && w != window; w = w->parentWidget())
    if (auto* area = qobject_cast<QScrollArea*>(w)) return area;
  return nullptr;
}

inline bool MessageScrolls(TForm20* window) {
  QScrollArea* area = MessageScrollArea(window);
  return area && area->verticalScrollBar()->isVisible();
}

// What keeps the text from being read, or an empty text when nothing does.
inline QString WhyMessageIsNotReadWhole(TForm20* window) {
  // The footer of the picture (the hint on closing) is its last 38 rows.
  constexpr int kFooterHeight = 38;
  const QRect screen(QPoint(0, 0), ScreenSize());
  if (!screen.contains(window->geometry())) return QStringLiteral("the window runs off the screen");
  QLabel* label = window->Label1;
  const QRect inView = label->visibleRegion().boundingRect();
  const QRect placed(label->mapTo(window, inView.topLeft()), inView.size());
  if (placed.bottom() >= window->height() - kFooterHeight) return QStringLiteral("the text runs over the footer");
  if (placed.right() >= window->B_OK->x()) return QStringLiteral("the text runs under the close corner");
  if (label->font().pixelSize() < 11) return QStringLiteral("the font is too small to read");
  const int needed = QFontMetrics(label->font())
                         .boundingRect(QRect(0, 0, label->width(), 100000), Qt::TextWordWrap, label->text())
                         .height();
  if (needed > label->height())
    return QStringLiteral("%1 px of text in a label %2 px high").arg(needed).arg(label->height());
  if (needed > inView.bottom() + 1) {
    QScrollArea* area = MessageScrollArea(window);
    if (!MessageScrolls(window)) return QStringLiteral("the text neither fits nor scrolls");
    QTest::keyClick(window, Qt::Key_End);
    const int end = label->mapTo(area->viewport(), QPoint(0, needed)).y();
    QTest::keyClick(window, Qt::Key_Home);
    if (end > area->viewport()->height()) return QStringLiteral("the end of the text cannot be brought into view");
  }
  // The picture's footer is drawn at the bottom of the window, whatever its
  // height, and its top strip at the top.
  const QImage picture = window->Background().toImage();
  if (!picture.isNull()) {
    const QImage drawn = window->grab().toImage();
    for (const QPoint at : {QPoint(40, picture.height() - 19), QPoint(5, picture.height() - 2), QPoint(200, 1)}) {
      const int y = at.y() < 10 ? at.y() : window->height() - (picture.height() - at.y());
      if (drawn.pixel(at.x(), y) != picture.pixel(at))
        return QStringLiteral("the picture is not drawn at %1,%2").arg(at.x()).arg(y);
    }
  }
  return {};
}

}  // namespace zv::test
