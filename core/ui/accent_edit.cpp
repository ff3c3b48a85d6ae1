#include "core/ui/accent_edit.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "core/logic/accent_keys.h"
#include "platform/qt/text_codec.h"

namespace zv {
namespace {

// The property that marks a box with accent keys.
constexpr const char* kAccentBox = "zvAccentKeys";

// The accented letter the key gives, or a blank: the key-down of the accent
// keys run on the key.
char PendingFor(const QKeyEvent* key) {
  const Qt::KeyboardModifiers m = key->modifiers();
  const int k = key->key();
  const int letter = (k >= Qt::Key_A && k <= Qt::Key_Z) ? 'A' + (k - Qt::Key_A) : 0;
  AccentKeyDown(letter,
                {m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier), m.testFlag(Qt::AltModifier)},
                AccentCourseLanguage());
  return PendingChar;
}

class AccentKeyFilter : public QObject {
 public:
  explicit AccentKeyFilter(QLineEdit* edit) : QObject(edit), edit_(edit) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool shortcut = event->type() == QEvent::ShortcutOverride;
    if (watched != edit_ || (event->type() != QEvent::KeyPress && !shortcut))
      return QObject::eventFilter(watched, event);
    PendingFor(static_cast<QKeyEvent*>(event));
    char typed = 0;
    if (!ApplyAccentChar(typed)) return false;  // the key keeps its usual meaning
    if (shortcut) {
      event->accept();  // keep Ctrl+letter from being taken as a shortcut
      return true;
    }
    edit_->insert(FromCodePage(std::string_view(&typed, 1), kWesternCodePage));
    return true;
  }

 private:
  QLineEdit* edit_;
};

}  // namespace

void InstallAccentKeys(QLineEdit* edit) {
  edit->setProperty(kAccentBox, true);
  edit->installEventFilter(new AccentKeyFilter(edit));
}

bool TypesAccentLetter(const QObject* box, const QKeyEvent* key) {
  if (!box || !box->property(kAccentBox).toBool()) return false;
  const char saved = PendingChar;  // asking changes nothing
  const bool letter = PendingFor(key) != ' ';
  PendingChar = saved;
  return letter;
}

}  // namespace zv
