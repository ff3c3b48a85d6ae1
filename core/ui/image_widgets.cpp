/*
 * Gives pictures and labels mouse callbacks for their owner to fill in, and builds ready-styled
 * labels and arrows. TImage keeps the picture as given in picture_ and the one it paints in
 * shown_; its click is a left press followed by a release inside the widget. TFCSImage1 adds a
 * repeat: a press starts a timer whose ticks call OnClick, until a release, hiding or disabling
 * stops it. Handlers that go on after a callback watch the widget through a QPointer, since the
 * callback may have deleted it.
 */
#include "core/ui/image_widgets.h"

#include <QEnterEvent>
#include <QFrame>
#include <QFile>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPainterPath>
#include <QPointer>

#include "core/ui/image_strips.h"
#include "core/ui/zform.h"
#include "platform/file_paths.h"

namespace zv {

// ---- TImage ----

TImage::TImage(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

bool TImage::LoadFromFile(std::string_view programPath) {
  if (programPath.empty()) {
    ClearPicture();
    return false;
  }
  const std::string path = ResolvePath(programPath);
  const QImage image = PictureReader(path).Read();
  // A file that cannot be read takes away the picture shown before; the old one does not stay.
  SetPicture(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
  return !picture_.isNull();
}

void TImage::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  // picture_ keeps its own colours, so transparency can be switched off again without reading the
  // file anew.
  shown_ = transparent_ && !picture_.isNull()
               ? QPixmap::fromImage(KeyColourTransparent(picture_.toImage()))
               : picture_;
  // A null picture leaves the widget at its last size.
  if (autoSize_ && !picture_.isNull()) resize(picture_.size());
  update();
}

void TImage::SetAutoSize(bool on) {
  autoSize_ = on;
  if (autoSize_ && !picture_.isNull()) resize(picture_.size());
}

void TImage::SetStretch(bool on) {
  stretch_ = on;
  update();
}

void TImage::SetCenter(bool on) {
  center_ = on;
  update();
}

void TImage::SetTransparent(bool on) {
  if (transparent_ == on) return;
  transparent_ = on;
  // Sends the stored picture through SetPicture again, which rebuilds shown_ for the new setting.
  SetPicture(picture_);
}

void TImage::paintEvent(QPaintEvent*) {
  if (shown_.isNull()) return;
  QPainter painter(this);
  // Stretching wins over centring when both are on; it fills the whole widget without keeping the
  // picture's proportions.
  if (stretch_) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(rect(), shown_);
  } else if (center_) {
    // A picture 60 wide in a widget of 100 starts at x = 20; one 140 wide starts at -20 and loses
    // 20 on each side.
    painter.drawPixmap((width() - shown_.width()) / 2, (height() - shown_.height()) / 2, shown_);
  } else {
    painter.drawPixmap(0, 0, shown_);
  }
}

void TImage::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (event->button() == Qt::LeftButton) clickArmed_ = true;
  if (OnMouseDown) OnMouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void TImage::mouseDoubleClickEvent(QMouseEvent* event) {
  // The press of the second click has already come; its release gives no
  // click, the double click its own event.
  if (event->button() != Qt::LeftButton) return;
  clickArmed_ = false;
  if (OnDblClick) OnDblClick();
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
  QPointer<TImage> self(this);
  const QPoint p = event->position().toPoint();
  const bool left = event->button() == Qt::LeftButton;
  // Settled before OnMouseUp runs, so nothing that callback does to the widget, such as resizing
  // it, changes the answer.
  const bool click = left && clickArmed_ && rect().contains(p);
  if (left) clickArmed_ = false;
  if (OnMouseUp) OnMouseUp(event->button(), event->modifiers(), p.x(), p.y());
  if (self && click && OnClick) OnClick();
}

void TImage::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (OnMouseMove) OnMouseMove(event->buttons(), event->modifiers(), p.x(), p.y());
}

// ---- TMImage ----

void TMImage::enterEvent(QEnterEvent*) {
  if (OnMouseEnter) OnMouseEnter();
}

void TMImage::leaveEvent(QEvent*) {
  if (OnMouseLeave) OnMouseLeave();
}

// ---- TMLabel ----

TMLabel::TMLabel(QWidget* parent) : QLabel(parent) {}

TMLabel::TMLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void TMLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) clickArmed_ = true;
  QLabel::mousePressEvent(event);
}

void TMLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = event->button() == Qt::LeftButton && clickArmed_ &&
                     rect().contains(event->position().toPoint());
  if (event->button() == Qt::LeftButton) clickArmed_ = false;
  // QLabel's own handler may activate a link in the text, and a slot for that may delete the
  // label.
  QPointer<TMLabel> self(this);
  QLabel::mouseReleaseEvent(event);
  if (self && click && OnClick) OnClick();
}

void TMLabel::enterEvent(QEnterEvent* event) {
  QLabel::enterEvent(event);
  if (OnMouseEnter) OnMouseEnter();
}

void TMLabel::leaveEvent(QEvent* event) {
  QLabel::leaveEvent(event);
  if (OnMouseLeave) OnMouseLeave();
}

// ---- TFCSImage1 ----

TFCSImage1::TFCSImage1(QWidget* parent) : TImage(parent) {}

TFCSImage1::~TFCSImage1() {
  // The timer's callback holds this object's address, so it is taken away before the members are
  // destroyed.
  if (timer_) timer_->OnTimeout = nullptr;
}

void TFCSImage1::SetRepeatTimer(std::unique_ptr<RepeatTimer> timer) {
  // The old timer is stopped before it is replaced, so a repeat under way ends here; the new timer
  // waits for StartRepeat.
  if (timer_) timer_->Stop();
  timer_ = std::move(timer);
  if (timer_) timer_->OnTimeout = [this] { Tick(); };
}

void TFCSImage1::StartRepeat() {
  // The Qt timer is made at the first press, unless another one was set before.
  if (!timer_) SetRepeatTimer(std::make_unique<QtRepeatTimer>());
  // The first wait is initRepeatpause_; from the first tick on, Tick sets repeatpause_.
  timer_->Start(initRepeatpause_);
}

void TFCSImage1::StopRepeat() {
  if (timer_) timer_->Stop();
}

void TFCSImage1::Tick() {
  // Comes before OnClick, which may delete the widget and the timer with it.
  if (timer_) timer_->SetInterval(repeatpause_);
  if (OnClick) OnClick();
}

void TFCSImage1::mousePressEvent(QMouseEvent* event) {
  QPointer<TFCSImage1> self(this);
  // Noted before the base class runs OnMouseDown, after which the widget may be gone.
  held_ |= event->button();
  TImage::mousePressEvent(event);
  if (self) StartRepeat();
}

void TFCSImage1::mouseDoubleClickEvent(QMouseEvent* event) {
  // No double clicks here: the second press counts as a press of its own.
  // It normally came as a press already; act on it only when it did not.
  if (held_ & event->button()) return;
  mousePressEvent(event);
}

void TFCSImage1::mouseReleaseEvent(QMouseEvent* event) {
  QPointer<TFCSImage1> self(this);
  held_ &= ~Qt::MouseButtons(event->button());
  // The base class gives the click of the release. A short left click thus calls OnClick once; a
  // long hold calls it at each tick and once more if released inside.
  TImage::mouseReleaseEvent(event);
  if (self) StopRepeat();
}

void TFCSImage1::enterEvent(QEnterEvent*) {
  if (OnMouseEnter) OnMouseEnter();
}

void TFCSImage1::leaveEvent(QEvent*) {
  if (OnMouseLeave) OnMouseLeave();
}

void TFCSImage1::hideEvent(QHideEvent* event) {
  // A hidden control gets no release: do not leave the repeat running.
  held_ = Qt::NoButton;
  StopRepeat();
  TImage::hideEvent(event);
}

void TFCSImage1::changeEvent(QEvent* event) {
  // A disabled widget gets no mouse events, so the release would be missed here as well. Qt sends
  // this change also when a parent is disabled.
  if (event->type() == QEvent::EnabledChange && !isEnabled()) {
    held_ = Qt::NoButton;
    StopRepeat();
  }
  TImage::changeEvent(event);
}

void SetTextColour(QLabel* label, const char* colour) {
  // Through the palette rather than a style sheet: a label with a sheet of its
  // own gets a style of its own, and the windows made at start-up hold many
  // labels. A label fills no ground of its own, so it stays transparent. The
  // colour is the enabled label's; disabled, it is greyed.
  QPalette palette = label->palette();
  const QColor text{QLatin1String(colour)};
  // Active and inactive get the same colour, so the text does not change when its window loses the
  // focus.
  palette.setColor(QPalette::Active, QPalette::WindowText, text);
  palette.setColor(QPalette::Inactive, QPalette::WindowText, text);
  palette.setColor(QPalette::Disabled, QPalette::WindowText, kGreyedText);
  label->setPalette(palette);
}

QLabel* MakeLabel(QWidget* parent, const QRect& where, int pixelSize, bool bold, bool wrap,
                  const char* colour) {
  auto* label = new QLabel(parent);
  label->setGeometry(where);
  label->setFont(PixelFont(pixelSize, bold));
  label->setWordWrap(wrap);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetTextColour(label, colour);
  return label;
}

QWidget* MakeOverlay(QWidget* parent, const char* style) {
  auto* frame = new QFrame(parent);
  frame->setStyleSheet(QString::fromLatin1(style));
  // Lets clicks through to the widgets below the overlay, which would otherwise take them. It
  // starts hidden, and the caller shows it.
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  frame->hide();
  return frame;
}

TMLabel* MakeLink(QWidget* parent, const QString& text, const QRect& where, int pixelSize, bool bold,
                  const char* colour) {
  auto* label = new TMLabel(text, parent);
  label->setGeometry(where);
  label->setFont(PixelFont(pixelSize, bold));
  SetTextColour(label, colour);
  label->setCursor(Qt::PointingHandCursor);
  // The label does nothing on a click until the caller sets its OnClick.
  return label;
}

TMLabel* MakeCommand(QWidget* parent, const char* caption, const QRect& where, const char* hint) {
  auto* label = new TMLabel(QString::fromUtf8(caption), parent);
  label->setGeometry(where);
  label->setAlignment(Qt::AlignCenter);
  label->setFont(PixelFont(12, true));
  // A style sheet here, unlike in MakeLabel and MakeLink, because a palette cannot give the border
  // and round corners.
  label->setStyleSheet(QStringLiteral(
      "QLabel { color: white; background: #1d6a86; border: 1px solid #0c455c; border-radius: 4px; }"));
  label->setCursor(Qt::PointingHandCursor);
  // A null hint leaves the label without a tool tip.
  if (hint) label->setToolTip(QString::fromUtf8(hint));
  return label;
}

QPixmap ScrollArrowPicture(bool up, const QColor& colour) {
  // Both triangles are 16 wide and 12 high, which leaves a margin of 4 on every side of the 24 by
  // 20 picture.
  QPixmap arrow(24, 20);
  arrow.fill(Qt::transparent);
  QPainter p(&arrow);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(colour);
  p.setPen(Qt::NoPen);
  QPainterPath path;
  if (up) {
    path.moveTo(12, 4);
    path.lineTo(20, 16);
    path.lineTo(4, 16);
  } else {
    path.moveTo(4, 4);
    path.lineTo(20, 4);
    path.lineTo(12, 16);
  }
  // Filling closes the path by itself, and with no pen there is no outline, so two lines are
  // enough for the triangle.
  p.drawPath(path);
  return arrow;
}

}  // namespace zv
