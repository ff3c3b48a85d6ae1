/*
 * Paints a small progress bar at once, even while the thread is busy with other work.
 * BindProgressWindow installs the handlers through which that work reaches Form14, and RepaintNow
 * does the painting that a blocked event loop would put off.
 */
#include "core/ui/progress_window.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QVBoxLayout>

#include "core/logic/progress.h"
#include "core/ui/zform.h"
#include "platform/qt/text_codec.h"

namespace zv {

TForm14* Form14 = nullptr;

TForm14::TForm14(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setWindowTitle(QStringLiteral("Zavrotel 5.0"));
  setFixedSize(234, 15);
  setStyleSheet(QStringLiteral("background: white;"));
  Progress = new QProgressBar(this);
  Progress->setRange(0, 100);
  Progress->setTextVisible(false);
  Progress->setGeometry(0, 0, 234, 15);
  const QSize screen = ScreenSize();
  move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
}

void TForm14::ShowWithCaption(const QString& caption) {
  setWindowTitle(caption);
  Progress->setValue(80);
  show();
  raise();
  RepaintNow();
}

void TForm14::RepaintNow() {
  repaint();
  Progress->repaint();
  // Lets the window system map and draw the window; clicks and keys wait.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void BindProgressWindow() {
  // Form14 is looked up at every call, so binding may come before the window is made.
  SetProgressHandlers(
      [](std::string_view caption) {
        if (Form14) Form14->ShowWithCaption(FromPolish(caption));
      },
      [] {
        if (Form14) Form14->close();
      });
  SetProgressPositionHandler([](int position) {
    if (!Form14) return;
    // QProgressBar ignores values outside its range of 0 to 100. While the window is hidden the
    // value is only stored, and ShowWithCaption sets 80 again.
    Form14->Progress->setValue(position);
    if (Form14->isVisible()) Form14->RepaintNow();
  });
}

}  // namespace zv
