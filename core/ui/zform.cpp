#include "core/ui/zform.h"

#include <QApplication>
#include <QChildEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "core/ui/accent_edit.h"
#include "core/ui/image_strips.h"
#include "core/ui/transparent_button.h"
#include "platform/file_paths.h"
#include "platform/qt/application_setup.h"

namespace zv {
namespace {
TMyImageList* g_strips = nullptr;
}

TMyImageList* SharedButtonStrips() { return g_strips; }
void SetSharedButtonStrips(TMyImageList* strips) { g_strips = strips; }

void BindButtonStrips() {
  if (!g_strips) return;
  for (QWidget* top : QApplication::topLevelWidgets())
    for (TTransparentButton* b : top->findChildren<TTransparentButton*>())
      if (!b->ImageList()) b->SetImageList(g_strips);
}

QFont PixelFont(int pixelSize, bool bold) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

bool IsEnterKey(const QKeyEvent* event) {
  return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

QSize ScreenSize() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().size() : QSize(800, 600);
}

ZForm::ZForm(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setWindowTitle(ApplicationTitle());
}

void ZForm::ShowModal() {
  SetOwner(nullptr);
  exec();
}

namespace {

// Watches the owner of a window shown without waiting: the window closes when
// its owner hides, and a click on the owner gives the owner the keyboard, as a
// window manager would (there may be none), so that the window knows it has
// been left.
class OwnerWatch : public QObject {
 public:
  OwnerWatch(QWidget* window, QWidget* owner) : QObject(window), window_(window), owner_(owner) {
    owner->installEventFilter(this);
    if (QWindow* handle = owner->windowHandle()) {
      ownerHandle_ = handle;
      handle->installEventFilter(this);
    }
  }
  ~OwnerWatch() override {
    if (owner_) owner_->removeEventFilter(this);
    if (ownerHandle_) ownerHandle_->removeEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == owner_ && event->type() == QEvent::Hide && window_->isVisible()) window_->close();
    if (watched == ownerHandle_ && event->type() == QEvent::MouseButtonPress && window_->isVisible() &&
        owner_ && !owner_->isActiveWindow())
      owner_->activateWindow();
    return false;
  }

 private:
  QWidget* window_;
  QPointer<QWidget> owner_;
  QPointer<QWindow> ownerHandle_;
};

}  // namespace

void ZForm::ShowModeless() {
  // Shown while a modal window runs, a window of its own would get no input:
  // it belongs to the modal window instead.
  QWidget* owner = QApplication::activeModalWidget();
  if (owner == this) owner = nullptr;
  // Input is let through by what the window belongs to when it is shown.
  if (owner != owner_ && isVisible()) hide();
  SetOwner(owner);
  show();
  raise();
  activateWindow();
}

void ZForm::SetOwner(QWidget* owner) {
  if (owner != owner_ || !owner != !ownerWatch_) {
    delete ownerWatch_;
    ownerWatch_ = owner ? new OwnerWatch(this, owner) : nullptr;
    owner_ = owner;
  }
  if (!owner && !windowHandle()) return;  // never shown over another window
  if (!windowHandle()) create();
  windowHandle()->setTransientParent(owner ? owner->windowHandle() : nullptr);
}

bool ZForm::LoadBackground(const std::string& programPath) {
  pendingBackground_.clear();
  const QImage image =
      programPath.empty() ? QImage() : PictureReader(ResolvePath(programPath)).Read();
  const bool ok = !image.isNull();
  background_ = ok ? QPixmap::fromImage(image) : QPixmap();
  update();
  return ok;
}

void ZForm::LoadBackgroundWhenNeeded(const std::string& programPath) {
  background_ = QPixmap();
  pendingBackground_ = programPath;
  update();
}

const QPixmap& ZForm::Background() const {
  if (!pendingBackground_.empty()) {
    const std::string path = std::move(pendingBackground_);
    pendingBackground_.clear();
    const QImage image = PictureReader(ResolvePath(path)).Read();
    background_ = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
  }
  return background_;
}

TTransparentButton* ZForm::AddButton(int strip, int x, int y, std::function<void()> onClick) {
  return AddButton(this, strip, x, y, std::move(onClick));
}

TTransparentButton* ZForm::AddButton(QWidget* panel, int strip, int x, int y, std::function<void()> onClick) {
  auto* b = new TTransparentButton(panel);
  b->move(x, y);
  b->SetImageList(g_strips);
  b->SetBitmapNormal(strip);
  b->setCursor(Qt::PointingHandCursor);
  b->OnClick = std::move(onClick);
  return b;
}

void ZForm::SetClientSize(int width, int height) { setFixedSize(width, height); }

void ZForm::CenterOnScreen() {
  const QSize screen = ScreenSize();
  move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
}

bool ZForm::PreviewKey(QKeyEvent*) { return false; }

bool ZForm::CloseQuery() { return true; }

bool ZForm::MayClose() {
  if (askingToClose_) return false;  // the answer under way decides
  askingToClose_ = true;
  const bool may = CloseQuery();
  askingToClose_ = false;
  return may;
}

void ZForm::done(int result) {
  if (isVisible() && !closeAllowed_ && !MayClose()) return;
  QDialog::done(result);
}

void ZForm::showEvent(QShowEvent* event) {
  WatchKeys(this);
  QDialog::showEvent(event);
  // A window shown takes the keyboard, as a window manager would give it;
  // with none (a kiosk, a bare X display) nothing else would.
  if (!event->spontaneous() && !testAttribute(Qt::WA_ShowWithoutActivating)) {
    QWidget* active = QApplication::activeWindow();
    if (active != this) shownOver_ = active;
    activateWindow();
  }
}

void ZForm::hideEvent(QHideEvent* event) {
  inputHeld_ = false;
  QDialog::hideEvent(event);
  // Closed while it had the keyboard (or while no shown window has it), it
  // gives it back to the window it was shown over, when that one is still
  // shown: a window manager would, and the window then refreshes as on any
  // activation.
  if (event->spontaneous()) return;
  QWidget* active = QApplication::activeWindow();
  QWidget* back = shownOver_;
  shownOver_ = nullptr;
  const bool hadKeyboard = active == nullptr || active == this || !active->isVisible();
  if (hadKeyboard && back && back->isVisible() && back->isEnabled()) back->activateWindow();
}


void ZForm::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPixmap& background = Background();
  if (!background.isNull()) p.drawPixmap(0, 0, background);
}

void ZForm::keyPressEvent(QKeyEvent* event) {
  // Keys the window does not use go nowhere: no default button, and Esc closes
  // only the windows that say so.
  if (!PreviewKey(event)) event->ignore();
}

namespace {

// What the user does to a window: keys, clicks, the wheel, text from an input
// method, a drop, a context menu, a touch. The mouse merely moving is not
// among them (a button under it still lights up).
bool IsUserAction(const QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
      return true;
    default:
      return false;
  }
}

// Keys typed into an open pop-up (the list of a drop-down box) belong to it:
// Esc and Enter close the list, they do not act for the window.
bool InPopup(QObject* object) {
  const auto* widget = qobject_cast<const QWidget*>(object);
  return widget && widget->window()->windowType() == Qt::Popup;
}

}  // namespace

bool ZForm::event(QEvent* event) {
  if (inputHeld_ && (IsUserAction(event) || (event->type() == QEvent::Close && event->spontaneous()))) {
    event->ignore();
    return true;
  }
  if (event->type() == QEvent::Close && isVisible() && !closeAllowed_) {
    // Asked before the window's own close handling, which then ends in done().
    if (!MayClose()) {
      event->ignore();
      return true;
    }
    closeAllowed_ = true;
    const bool handled = QDialog::event(event);
    closeAllowed_ = false;
    return handled;
  }
  return QDialog::event(event);
}

bool ZForm::eventFilter(QObject* watched, QEvent* event) {
  if (inputHeld_ && IsUserAction(event)) return true;
  if ((event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
      InPopup(watched))
    return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress && watched != this) {
    // An accented letter typed into a box is the box's alone.
    auto* key = static_cast<QKeyEvent*>(event);
    if (!TypesAccentLetter(watched, key) && PreviewKey(key)) return true;
  }
  if (event->type() == QEvent::ShortcutOverride && watched != this) {
    // Let the window's keys win over an edit box's own shortcuts.
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_F1) event->accept();
  }
  return QDialog::eventFilter(watched, event);
}

void ZForm::childEvent(QChildEvent* event) {
  if (event->added() && event->child()->isWidgetType()) WatchKeys(event->child());
  QDialog::childEvent(event);
}

void ZForm::WatchKeys(QObject* object) {
  if (object != this) {
    object->removeEventFilter(this);
    object->installEventFilter(this);
  }
  for (QObject* child : object->children())
    if (child->isWidgetType()) WatchKeys(child);
}

}  // namespace zv
