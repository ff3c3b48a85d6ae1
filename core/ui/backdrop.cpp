/*
 * Builds a frameless black window that is sized to the screen, kept beneath other windows and
 * disabled at each showing.
 */
#include "core/ui/backdrop.h"

#include <QPalette>

#include "core/ui/zform.h"

namespace zv {

TForm22* Form22 = nullptr;

TForm22::TForm22(QWidget* parent) : QWidget(parent) {
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint |
                 Qt::WindowDoesNotAcceptFocus);
  // Showing the window must not take activation from the one in use.
  setAttribute(Qt::WA_ShowWithoutActivating);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  setPalette(pal);
  setAutoFillBackground(true);
  const QSize screen = ScreenSize();
  setGeometry(0, 0, screen.width(), screen.height());
  setWindowState(Qt::WindowMaximized);
}

void TForm22::showEvent(QShowEvent* event) {
  // A disabled widget gets no mouse or keyboard events.
  setEnabled(false);
  QWidget::showEvent(event);
}

}  // namespace zv
