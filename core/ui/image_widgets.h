// Picture and label controls of the windows: a plain picture (TImage), a
// picture and a label that report the mouse entering and leaving them (TMImage,
// TMLabel), and a picture that repeats its click while a mouse button is held
// (TFCSImage1, the scroll arrows).
#pragma once

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <memory>
#include <string_view>

#include "core/ui/repeat_timer.h"
#include "core/ui/transparent_button.h"

namespace zv {

// A picture shown at 0, 0 (or stretched over the control, or centred).
// Clicks: OnClick on the release of the left button inside the control after
// a press on it; the second press of a double click gives OnDblClick and its
// release no click.
class TImage : public QWidget {
  Q_OBJECT
 public:
  explicit TImage(QWidget* parent = nullptr);

  // Loads a BMP, JPEG or PNG picture by program path (resolved with
  // ResolvePath). False when it cannot be read; the picture is then empty.
  bool LoadFromFile(std::string_view programPath);
  void SetPicture(const QPixmap& picture);
  void ClearPicture() { SetPicture(QPixmap()); }
  const QPixmap& Picture() const { return picture_; }

  // The control takes the picture's size whenever the picture changes.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool on);
  // The picture is scaled to fill the control.
  bool Stretch() const { return stretch_; }
  void SetStretch(bool on);
  // The picture is centred in the control (when not stretched).
  bool Center() const { return center_; }
  void SetCenter(bool on);
  // The picture's key colour (its bottom-left pixel's) is left out.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool on);

  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

  std::function<void()> OnClick;
  std::function<void()> OnDblClick;
  MouseButtonHandler OnMouseDown;
  MouseButtonHandler OnMouseUp;
  MouseMoveHandler OnMouseMove;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

  bool clickArmed_ = false;  // a left press on the control awaits its release

 private:
  QPixmap picture_;
  QPixmap shown_;  // picture_, or its key-colour-transparent copy
  bool autoSize_ = false;
  bool stretch_ = false;
  bool center_ = false;
  bool transparent_ = false;
  int tag_ = 0;
};

// A picture with mouse enter and leave events (run whether or not the control
// is enabled).
class TMImage : public TImage {
  Q_OBJECT
 public:
  explicit TMImage(QWidget* parent = nullptr) : TImage(parent) {}

  std::function<void()> OnMouseEnter;
  std::function<void()> OnMouseLeave;

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
};

// A label with mouse enter and leave events (run whether or not the label is
// enabled) and a click.
class TMLabel : public QLabel {
  Q_OBJECT
 public:
  explicit TMLabel(QWidget* parent = nullptr);
  explicit TMLabel(const QString& text, QWidget* parent = nullptr);

  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

  std::function<void()> OnClick;
  std::function<void()> OnMouseEnter;
  std::function<void()> OnMouseLeave;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  int tag_ = 0;
  bool clickArmed_ = false;
};

// The colours of the windows' text and of their text links.
inline constexpr const char* kTextColour = "#122b38";
inline constexpr const char* kLinkColour = "#0c455c";
// The text of a disabled label, greyed whatever its colour enabled.
inline const QColor kGreyedText{0x8c, 0x8c, 0x8c};

// Sets a label's text colour (a colour name or "#rrggbb") on a transparent
// ground; the label greys its text while it is disabled.
void SetTextColour(QLabel* label, const char* colour);
// A label in the windows' font at a size in pixels, on a transparent ground,
// aligned top-left and word-wrapped unless told otherwise.
QLabel* MakeLabel(QWidget* parent, const QRect& where, int pixelSize, bool bold = false,
                  bool wrap = true, const char* colour = kTextColour);
// A command drawn as a framed caption (white on the windows' blue) that acts
// on a click, with its hint when one is given.
TMLabel* MakeCommand(QWidget* parent, const char* caption, const QRect& where, const char* hint = nullptr);

// A hidden frame in a style sheet's look that lets clicks through to what
// lies under it: the choosers' row bars and focus marks.
QWidget* MakeOverlay(QWidget* parent, const char* style);

// A list's scroll arrow of 24 × 20 pixels, drawn as a triangle pointing up or
// down on a transparent ground: the choosers' arrows where no picture gives them.
QPixmap ScrollArrowPicture(bool up, const QColor& colour);

// A text link: a clickable label with the hand cursor.
TMLabel* MakeLink(QWidget* parent, const QString& text, const QRect& where, int pixelSize,
                  bool bold, const char* colour = kLinkColour);

// A picture that repeats its click while a mouse button is held: any button
// going down starts the repeat timer with InitRepeatpause; every tick sets the
// interval to Repeatpause and runs OnClick; a button going up stops the timer
// (after the ordinary click of a left release inside). Two quick presses give
// two clicks. Leaving the control while a button is held does not stop the
// repeat; hiding or disabling it does.
class TFCSImage1 : public TImage {
  Q_OBJECT
 public:
  explicit TFCSImage1(QWidget* parent = nullptr);
  ~TFCSImage1() override;

  int InitRepeatpause() const { return initRepeatpause_; }
  void SetInitRepeatpause(int ms) { initRepeatpause_ = ms; }
  int Repeatpause() const { return repeatpause_; }
  void SetRepeatpause(int ms) { repeatpause_ = ms; }

  // Replaces the repeat timer (tests drive the repeat on their own clock).
  // Without one, a QtRepeatTimer is made at the first press.
  void SetRepeatTimer(std::unique_ptr<RepeatTimer> timer);
  bool IsRepeating() const { return timer_ && timer_->IsActive(); }

  std::function<void()> OnMouseEnter;
  std::function<void()> OnMouseLeave;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void StartRepeat();
  void StopRepeat();
  void Tick();

  int initRepeatpause_ = 250;
  int repeatpause_ = 75;
  std::unique_ptr<RepeatTimer> timer_;
  Qt::MouseButtons held_;  // buttons whose press has come and whose release has not
};

}  // namespace zv
