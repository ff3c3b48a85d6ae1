#include "core/ui/message_box.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLinearGradient>
#include <QMessageBox>
#include <QPainter>

#include "core/ui/polish_text.h"
#include "core/ui/zform.h"
#include "platform/qt/application_setup.h"
#include "platform/qt/sound_module.h"

namespace zv {
namespace {
std::function<void(const QString&)> g_hook;

// The box in the programs' look: a light panel with a dark frame and a
// coloured strip along the top, the windows' font and a flat button. It is
// shown where no window of the program can be (before any exists), also on a
// display with no window manager to frame it.
class PlainBox : public QMessageBox {
 public:
  PlainBox(QMessageBox::Icon icon, const QString& text)
      : QMessageBox(icon, ApplicationTitle(), BindOneLetterWords(text), QMessageBox::Ok) {
    setFont(PixelFont(14));
    setStyleSheet(QStringLiteral(
        "QLabel { color: #122b38; }"
        "QPushButton { color: white; background: #11526d; border: 1px solid #09374b;"
        " border-radius: 4px; padding: 5px 22px; min-width: 50px; font-weight: bold; }"
        "QPushButton:hover, QPushButton:focus { background: #1f7a99; }"));
    for (QAbstractButton* button : buttons()) {
      button->setIcon(QIcon());
      button->setCursor(Qt::PointingHandCursor);
    }
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    activateWindow();  // the keyboard, also with no window manager to give it
  }

  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QRect all = rect();
    QLinearGradient body(all.topLeft(), all.bottomLeft());
    body.setColorAt(0, QColor(0xf7, 0xfa, 0xfc));
    body.setColorAt(1, QColor(0xdc, 0xe8, 0xef));
    p.fillRect(all, body);
    QLinearGradient strip(all.topLeft(), all.topRight());
    strip.setColorAt(0, QColor(0x0c, 0x45, 0x5c));
    strip.setColorAt(1, QColor(0x1b, 0x74, 0x92));
    p.fillRect(QRect(0, 0, width(), 4), strip);
    p.setPen(QColor(0x14, 0x5a, 0x73));
    p.drawRect(all.adjusted(0, 0, -1, -1));
  }
};

void Show(QMessageBox::Icon icon, const QString& text) {
  if (g_hook) {
    g_hook(text);
    return;
  }
  PlainBox box(icon, text);
  box.exec();
}
}  // namespace

void ShowPlainMessage(const QString& text) { Show(QMessageBox::NoIcon, text); }
void ShowWarningBox(const QString& text) { Show(QMessageBox::Warning, text); }

void SetMessageBoxHook(std::function<void(const QString&)> hook) { g_hook = std::move(hook); }

void TellSoundModuleProblemsInWarningBox() {
  sound::SetProblemHandler([](const QString& text) {
    // Never from inside a call of the player or the recorder.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [text] { ShowWarningBox(text); }, Qt::QueuedConnection);
  });
}

}  // namespace zv
