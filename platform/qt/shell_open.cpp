#include "platform/qt/shell_open.h"

#include <QDesktopServices>

namespace zv {

namespace {
std::function<bool(const QUrl&)> g_hook;
}

bool ShellOpen(const QUrl& url) {
  if (!url.isValid()) return false;
  if (g_hook) return g_hook(url);
  // The URL handlers registered with Qt first, then the desktop's launcher
  // (xdg-open or the desktop's own), started detached.
  return QDesktopServices::openUrl(url);
}

void SetShellOpenHook(std::function<bool(const QUrl&)> hook) { g_hook = std::move(hook); }

}  // namespace zv
