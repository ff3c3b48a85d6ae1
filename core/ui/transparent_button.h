// The image button of all three programs: paints one frame of a strip of the
// button strip list according to its state, with the strip's key colour left
// out so the window shows through.
//
// Like the programs' graphic buttons it takes no keyboard focus. A window
// that lets Tab reach it gives it a focus policy (Qt::TabFocus): while it has
// the focus it is framed by dark and light dashes in turn, which show on any
// background, and Space or Enter clicks it.
#pragma once

#include <QWidget>
#include <functional>

namespace zv {

class TMyImageList;

// Handlers of the image controls' events. The mouse button and move handlers
// receive the button (or the buttons held), the keyboard modifiers and the
// position in the control.
using MouseButtonHandler =
    std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)>;
using MouseMoveHandler =
    std::function<void(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y)>;

// Flags of TTransparentButton::Style.
enum TTransparentButtonStyle : unsigned {
  tbs_Highlighted = 1u << 0,  // the mouse over the button shows state 1
  tbs_Pressed = 1u << 1,      // a held left button shows state 2
  tbs_DefPos = 1u << 2,       // position taken from the strip's stored position
};
using TTransparentButtonStyles = unsigned;

class TTransparentButton : public QWidget {
  Q_OBJECT
 public:
  explicit TTransparentButton(QWidget* parent = nullptr);

  // Index of the strip in ImageList. Setting it also sizes the button to the
  // strip's frame when ImageList is set.
  int BitmapNormal() const { return bitmapNormal_; }
  void SetBitmapNormal(int index);

  // 0 normal, 1 highlighted, 2 pressed. Setting it repaints.
  int Stan() const { return stan_; }
  void SetStan(int stan);

  // The strip list (not owned). Setting it sizes the button and repaints.
  TMyImageList* ImageList() const { return imageList_; }
  void SetImageList(TMyImageList* list);

  // Default: tbs_Highlighted, the setting of every button of the programs.
  TTransparentButtonStyles Style() const { return style_; }
  void SetStyle(TTransparentButtonStyles style);

  // Draw nothing in state 0.
  bool HideNormal() const { return hideNormal_; }
  void SetHideNormal(bool hide);

  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

  // The frame that the current state shows; -1 when nothing is drawn.
  int FrameToDraw() const;

  std::function<void()> OnClick;
  std::function<void()> OnMouseEnter;
  std::function<void()> OnMouseLeave;
  MouseButtonHandler OnMouseDown;
  MouseButtonHandler OnMouseUp;
  MouseMoveHandler OnMouseMove;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // The geometry the strip gives the button (position with tbs_DefPos, size
  // with an ImageList).
  QRect StripGeometry() const;
  void ApplyStripGeometry();

  TMyImageList* imageList_ = nullptr;
  int bitmapNormal_ = 0;
  int stan_ = 0;
  TTransparentButtonStyles style_ = tbs_Highlighted;
  bool hideNormal_ = false;
  int tag_ = 0;
  bool clickArmed_ = false;  // a left press on the button awaits its release
};

}  // namespace zv
