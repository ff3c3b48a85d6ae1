#include "platform/qt/application_setup.h"

#include <QApplication>
#include <QFont>

#include <clocale>
#include <cstdlib>

#include "platform/qt/media_player.h"

namespace zv {

void PrepareQtEnvironment() {
  ::setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
  PrepareMultimedia();
}

void SetUpApplication(const char* title) {
  QApplication::setApplicationDisplayName(QString::fromUtf8(title));
  QApplication::setQuitOnLastWindowClosed(false);
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
  QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
  // QApplication takes the user's locale; numbers in files always use ".".
  std::setlocale(LC_NUMERIC, "C");
}

}  // namespace zv
