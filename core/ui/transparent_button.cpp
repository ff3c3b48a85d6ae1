#include "core/ui/transparent_button.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "core/ui/image_strips.h"

namespace zv {

namespace {

// The focus frame's two tones and the length of their dashes (pixels).
const QColor kFocusDark(Qt::black);
const QColor kFocusLight(Qt::white);
constexpr qreal kFocusDash = 2;

}  // namespace

TTransparentButton::TTransparentButton(QWidget* parent) : QWidget(parent) {
  // No background of its own: the parent is painted under the button and
  // shows through the key-coloured pixels.
  setAutoFillBackground(false);
  setMouseTracking(true);
  setCursor(Qt::PointingHandCursor);
}

void TTransparentButton::SetBitmapNormal(int index) {
  bitmapNormal_ = index;
  ApplyStripGeometry();
  update();
}

void TTransparentButton::SetStan(int stan) {
  stan_ = stan;
  update();
}

void TTransparentButton::SetImageList(TMyImageList* list) {
  imageList_ = list;
  ApplyStripGeometry();
  update();
}

void TTransparentButton::SetStyle(TTransparentButtonStyles style) {
  style_ = style;
  ApplyStripGeometry();
  update();
}

void TTransparentButton::SetHideNormal(bool hide) {
  hideNormal_ = hide;
  update();
}

int TTransparentButton::FrameToDraw() const {
  if (hideNormal_ && stan_ == 0) return -1;
  if (stan_ == 2 && !(style_ & tbs_Highlighted)) return 1;
  return stan_;
}

QRect TTransparentButton::StripGeometry() const {
  QRect r = geometry();
  if (!imageList_) return r;
  if (style_ & tbs_DefPos)
    r.moveTopLeft(QPoint(imageList_->StripLeft(bitmapNormal_), imageList_->StripTop(bitmapNormal_)));
  r.setSize(QSize(imageList_->FrameWidth(bitmapNormal_), imageList_->FrameHeight(bitmapNormal_)));
  return r;
}

void TTransparentButton::ApplyStripGeometry() {
  const QRect r = StripGeometry();
  if (r != geometry()) setGeometry(r);
}

void TTransparentButton::paintEvent(QPaintEvent*) {
  // The strip's position may have been changed since the button was placed;
  // follow it (after this paint, not from inside it).
  if (imageList_ && StripGeometry() != geometry())
    QMetaObject::invokeMethod(this, [this] { ApplyStripGeometry(); }, Qt::QueuedConnection);
  const int frame = FrameToDraw();
  QPainter painter(this);
  if (frame >= 0 && imageList_) imageList_->DrawFrame(painter, bitmapNormal_, frame);
  if (hasFocus()) {
    // Dark and light dashes in turn: whatever lies under the frame (a dark
    // title band, a light window, the button's own picture), one of the two
    // stands out from it.
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kFocusLight, 1));
    painter.drawRect(frame);
    QPen dashes(kFocusDark, 1, Qt::CustomDashLine);
    dashes.setDashPattern({kFocusDash, kFocusDash});
    painter.setPen(dashes);
    painter.drawRect(frame);
  }
}

void TTransparentButton::keyPressEvent(QKeyEvent* event) {
  const bool clicks = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                      event->key() == Qt::Key_Enter;
  if (!clicks || event->modifiers() & ~Qt::KeypadModifier) {
    QWidget::keyPressEvent(event);
    return;
  }
  event->accept();
  if (!event->isAutoRepeat() && OnClick) OnClick();
}

void TTransparentButton::focusInEvent(QFocusEvent* event) {
  update();
  QWidget::focusInEvent(event);
}

void TTransparentButton::focusOutEvent(QFocusEvent* event) {
  update();
  QWidget::focusOutEvent(event);
}

void TTransparentButton::mousePressEvent(QMouseEvent* event) {
  QPointer<TTransparentButton> self(this);
  const QPoint p = event->position().toPoint();
  if (event->button() == Qt::LeftButton) clickArmed_ = true;
  if (OnMouseDown) OnMouseDown(event->button(), event->modifiers(), p.x(), p.y());
  if (!self) return;
  if (event->button() == Qt::LeftButton && (style_ & tbs_Pressed)) SetStan(2);
}

void TTransparentButton::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click has already come as a press; as in the
  // programs' class library, its release gives no second click.
  if (event->button() == Qt::LeftButton) clickArmed_ = false;
}

void TTransparentButton::mouseReleaseEvent(QMouseEvent* event) {
  QPointer<TTransparentButton> self(this);
  const QPoint p = event->position().toPoint();
  const bool left = event->button() == Qt::LeftButton;
  const bool click = left && clickArmed_ && rect().contains(p);
  if (left) clickArmed_ = false;
  if (OnMouseUp) OnMouseUp(event->button(), event->modifiers(), p.x(), p.y());
  if (!self) return;
  if (click && OnClick) OnClick();
  if (!self) return;
  if (left && (style_ & tbs_Pressed)) SetStan(0);
}

void TTransparentButton::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (OnMouseMove) OnMouseMove(event->buttons(), event->modifiers(), p.x(), p.y());
}

void TTransparentButton::enterEvent(QEnterEvent*) {
  if (!isEnabled()) return;
  if (style_ & tbs_Highlighted) SetStan(1);
  if (OnMouseEnter) OnMouseEnter();
}

void TTransparentButton::leaveEvent(QEvent*) {
  if (style_ & tbs_Highlighted) SetStan(0);
  if (OnMouseLeave) OnMouseLeave();
}

void TTransparentButton::hideEvent(QHideEvent* event) {
  // Hidden, alone or with its window, the button is no longer under the
  // mouse nor held: the next showing starts normal. A window closed by a
  // click on its highlighted button would otherwise open highlighted again.
  if (style_ & (tbs_Highlighted | tbs_Pressed)) SetStan(0);
  clickArmed_ = false;
  QWidget::hideEvent(event);
}

}  // namespace zv
