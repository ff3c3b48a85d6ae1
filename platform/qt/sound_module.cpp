#include "platform/qt/sound_module.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMessageBox>
#include <QStringList>

#include "platform/qt/application_setup.h"

namespace zv::sound {
namespace {

constexpr const char* kModuleFileName = "libzv_sound.so";

QString& ChosenFile() {
  static QString file;
  return file;
}

std::function<void(const QString&)>& Handler() {
  static std::function<void(const QString&)> handler;
  return handler;
}

// Where the module is looked for: next to the program; a program run from
// the build tree (the tests) also finds it where the build put it.
QStringList Candidates() {
  if (!ChosenFile().isEmpty()) return {ChosenFile()};
  QStringList files;
  if (QCoreApplication::instance())
    files << QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(kModuleFileName));
#ifdef ZV_SOUND_MODULE_DIR
  const QString built = QDir(QStringLiteral(ZV_SOUND_MODULE_DIR)).filePath(QLatin1String(kModuleFileName));
  if (!files.contains(built)) files << built;
#endif
  return files;
}

void Tell(const QString& text) {
  qWarning("%s", qPrintable(text));
  if (Handler()) {
    Handler()(text);
    return;
  }
  // From the event loop, never from inside a call of the player.
  if (QCoreApplication* app = QCoreApplication::instance(); app && qobject_cast<QApplication*>(app)) {
    QMetaObject::invokeMethod(
        app, [text] { QMessageBox::warning(nullptr, ApplicationTitle(), text); },
        Qt::QueuedConnection);
  }
}

// The module's library. Once loaded it stays in the process to its end (the
// module's thread runs its code until then), past this object and past Qt's
// own release of its libraries at the end.
QLibrary& Library() {
  static QLibrary library;
  return library;
}

const Module* Load() {
  const QStringList candidates = Candidates();
  // Named in the message: the file next to the program, or the one that
  // failed to load.
  QString tried = candidates.value(0);
  QString reason = QStringLiteral("brak pliku");
  for (const QString& file : candidates) {
    if (!QFileInfo::exists(file)) continue;
    tried = file;
    QLibrary& library = Library();
    library.setFileName(file);
    library.setLoadHints(QLibrary::PreventUnloadHint);
    const auto entry = reinterpret_cast<ModuleEntry>(library.resolve(kModuleEntryName));
    const Module* module = entry ? entry() : nullptr;
    if (module && module->version == kModuleVersion) {
      // Before the application object goes: whatever the sound server does,
      // the program then ends at once.
      if (QCoreApplication::instance()) qAddPostRoutine([] { LoadedModule()->shutdown(); });
      return module;
    }
    reason = entry ? QStringLiteral("niezgodna wersja modułu") : library.errorString();
    library.unload();
    break;
  }
  Tell(QStringLiteral("Nie można wczytać modułu dźwięku %1 (%2). Dźwięki nie będą "
                      "odtwarzane, a nagrywanie jest niemożliwe.")
           .arg(QDir::toNativeSeparators(tried), reason));
  return nullptr;
}

}  // namespace

const Module* LoadedModule() {
  static const Module* const module = Load();
  return module;
}

void UseModuleFile(const QString& path) { ChosenFile() = path; }

int AskForDevices(int waitMs) {
  const Module* module = LoadedModule();
  const int devices = module ? module->devices(waitMs) : 0;
  return devices < 0 ? 0 : devices;
}

void SetProblemHandler(std::function<void(const QString&)> handler) {
  Handler() = std::move(handler);
}

}  // namespace zv::sound
