#include "platform/qt/application_setup.h"

#include <QApplication>
#include <QFont>

#include <clocale>
#include <cstdlib>

#include "platform/qt/media_player.h"

namespace zv {

namespace {
QString g_title;
}

void PrepareQtEnvironment() {
  ::setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
  PrepareMultimedia();
}

void SetUpApplication(const char* title) {
  // Not QApplication::setApplicationDisplayName: the windows' titles are
  // exactly what each window sets.
  g_title = QString::fromUtf8(title);
  QApplication::setQuitOnLastWindowClosed(false);
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
  QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
  // QApplication takes the user's locale; numbers in files always use ".".
  std::setlocale(LC_NUMERIC, "C");
}

const QString& ApplicationTitle() { return g_title; }

}  // namespace zv
