/*
 * Shortens the closed box's entry to the room the style gives the text and offers the whole entry
 * as tool tip when it had to be cut. ShownText alone works out the cut, for both the tool tip and
 * the painting. ListWidth measures the entries again at each opening of the list.
 */
#include "core/ui/elided_combo_box.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>

#include "core/ui/zform.h"

namespace zv {

TElidedComboBox::TElidedComboBox(QWidget* parent) : QComboBox(parent) {
  connect(this, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    setToolTip(ShownText() == text ? QString() : text);
  });
}

QRect TElidedComboBox::TextArea() const {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
}

QString TElidedComboBox::ShownText() const {
  // A pixel to spare on each side, as the style leaves when drawing the text.
  return fontMetrics().elidedText(currentText(), Qt::ElideRight, TextArea().width() - 2);
}

int TElidedComboBox::ListWidth() const {
  int widest = 0;
  for (int i = 0; i < count(); ++i) widest = std::max(widest, fontMetrics().horizontalAdvance(itemText(i)));
  // The entry's margins and a scroll bar's room, at most the screen.
  const int wanted = widest + 24 + view()->verticalScrollBar()->sizeHint().width();
  // std::clamp needs bounds in order, so the upper one is never below the box's own width. A box
  // 200 wide, wanting 340 on a screen 1920 wide, gets 340.
  return std::clamp(wanted, width(), std::max(width(), ScreenSize().width()));
}

void TElidedComboBox::showPopup() {
  view()->setMinimumWidth(ListWidth());
  QComboBox::showPopup();
}

void TElidedComboBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  option.currentText = ShownText();
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

}  // namespace zv
