#include "core/ui/message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace zv {
namespace {
std::function<void(const QString&)> g_hook;

void Show(QMessageBox::Icon icon, const QString& text) {
  if (g_hook) {
    g_hook(text);
    return;
  }
  QMessageBox box(icon, QApplication::applicationDisplayName(), text, QMessageBox::Ok);
  box.exec();
}
}  // namespace

void ShowPlainMessage(const QString& text) { Show(QMessageBox::NoIcon, text); }
void ShowWarningBox(const QString& text) { Show(QMessageBox::Warning, text); }

void SetMessageBoxHook(std::function<void(const QString&)> hook) { g_hook = std::move(hook); }

}  // namespace zv
