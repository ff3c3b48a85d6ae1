// The base of the programs' windows: borderless, fixed size, a bitmap
// background, image buttons drawn from the shared strip list, and keys seen
// by the window before the control that has the focus (key preview).
#pragma once

#include <QDialog>
#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <functional>
#include <string>

class QKeyEvent;

namespace zv {

class TMyImageList;
class TTransparentButton;

class ZForm : public QDialog {
  Q_OBJECT
 public:
  explicit ZForm(QWidget* parent = nullptr);

  // Shows the window modally; returns when it has closed.
  void ShowModal();
  // Shows the window without waiting, on top and with the keyboard; shown
  // again, it comes back to the top. While a modal window runs, the window
  // belongs to it (its owner): it takes keys and clicks over it, a click on
  // the owner gives the owner the keyboard back, and it closes when the owner
  // closes. Closed while it has the keyboard, it hands it back as any window
  // does (hideEvent).
  void ShowModeless();

  // The background picture, drawn at the top left; false when it cannot be
  // read (the window is then plain).
  bool LoadBackground(const std::string& programPath);
  // The same, read when the picture is first needed (drawn or asked for), so
  // that a window made at start-up and shown later does not read it then.
  void LoadBackgroundWhenNeeded(const std::string& programPath);
  const QPixmap& Background() const;

  // While held, the keys, clicks and wheel turns that reach the window or its
  // controls are dropped, and the user cannot close it; it goes on painting
  // and its timers run. For a window that waits for something before it can
  // act again, without acting twice on what the user did meanwhile. Hiding
  // the window lets go.
  void HoldUserInput(bool hold) { inputHeld_ = hold; }

  // Every way of closing the window ends here: its close button and Esc
  // (close()), the window manager (a close event), reject() and done() called
  // directly. A shown window closes only when CloseQuery lets it.
  void done(int result) override;

  // An image button of the shared strip list, with the hand cursor.
  TTransparentButton* AddButton(int strip, int x, int y, std::function<void()> onClick);
  // The same on a panel of the window.
  TTransparentButton* AddButton(QWidget* panel, int strip, int x, int y, std::function<void()> onClick);

 protected:
  // A key pressed anywhere in the window; true when the window used it.
  virtual bool PreviewKey(QKeyEvent* event);

  // Asked once before a shown window closes, however it is closed; false
  // keeps it open. What the window asks, stores or tidies up when it closes
  // belongs here, not in its close button, so that no way of closing it goes
  // round it. While it runs (a question is up) the window refuses to close.
  // A closeEvent override runs only once this has let the window close, and
  // only for close() and the window manager, never for done() or reject().
  virtual bool CloseQuery();

  void SetClientSize(int width, int height);
  void CenterOnScreen();

  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void childEvent(QChildEvent* event) override;

 private:
  void WatchKeys(QObject* object);
  void SetOwner(QWidget* owner);
  // CloseQuery, refused while it runs already.
  bool MayClose();

  // The modal window this one was last shown over, and what watches it.
  QPointer<QWidget> owner_;
  QObject* ownerWatch_ = nullptr;

  // The window that had the keyboard when this one was shown.
  QPointer<QWidget> shownOver_;
  // The background; a picture still to be read is read before it is used.
  mutable QPixmap background_;
  mutable std::string pendingBackground_;
  bool inputHeld_ = false;
  bool askingToClose_ = false;
  // A close event let the window close: its done() does not ask again.
  bool closeAllowed_ = false;
};

// The strip list that every image button draws from. Windows made before the
// holder window loads the strips get it bound afterwards by BindButtonStrips.
TMyImageList* SharedButtonStrips();
void SetSharedButtonStrips(TMyImageList* strips);
// Gives every image button of the top-level windows that has no strip list yet
// the shared one.
void BindButtonStrips();

// Screen size, as the windows place themselves on it.
QSize ScreenSize();

// The windows' font: Arial (Liberation Sans) at a size in pixels.
QFont PixelFont(int pixelSize, bool bold = false);

// Enter on either keyboard.
bool IsEnterKey(const QKeyEvent* event);

}  // namespace zv
