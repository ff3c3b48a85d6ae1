// The desktop's browser for the window tests: while the object lives, the
// pages the program asks to open are recorded instead, and `opens` answers
// whether one could be opened.
#pragma once

#include <QList>
#include <QUrl>

#include "platform/qt/shell_open.h"

namespace zv::test {

class FakeBrowser {
 public:
  FakeBrowser() {
    SetShellOpenHook([this](const QUrl& url) {
      asked << url;
      return opens;
    });
  }
  ~FakeBrowser() { SetShellOpenHook({}); }
  FakeBrowser(const FakeBrowser&) = delete;
  FakeBrowser& operator=(const FakeBrowser&) = delete;

  QList<QUrl> asked;
  bool opens = true;
};

}  // namespace zv::test
