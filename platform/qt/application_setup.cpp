#include "platform/qt/application_setup.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

#include <clocale>
#include <cstdlib>


namespace zv {

namespace {
QString g_title;

// Qt's own texts (the buttons of standard dialogs, the folder chooser, the
// edit boxes' menu) in Polish, from the system's translations of Qt (Debian's
// qt6-translations-l10n): the programs speak Polish whatever the desktop's
// language. Without the file they stay in English.
void LoadQtTranslations() {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
}
}  // namespace

void PrepareQtEnvironment() {
  ::setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
}

void SetUpApplication(const char* title) {
  // Not QApplication::setApplicationDisplayName: the windows' titles are
  // exactly what each window sets.
  g_title = QString::fromUtf8(title);
  QApplication::setQuitOnLastWindowClosed(false);
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
  QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
  LoadQtTranslations();
  // QApplication takes the user's locale; numbers in files always use ".".
  std::setlocale(LC_NUMERIC, "C");
}

const QString& ApplicationTitle() { return g_title; }

}  // namespace zv
