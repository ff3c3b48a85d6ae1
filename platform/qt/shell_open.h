// The desktop's "open": a web address or a local file handed to the program
// the desktop uses for it (a browser for pages). The caller does not wait.
#pragma once

#include <QUrl>

#include <functional>

namespace zv {

// False when nothing could be started to open it (no browser, no xdg-open):
// the caller tells the user.
bool ShellOpen(const QUrl& url);

// Tests take the requests instead of the desktop, answering whether the
// opening started. An empty function restores the desktop.
void SetShellOpenHook(std::function<bool(const QUrl& url)> hook);

}  // namespace zv
