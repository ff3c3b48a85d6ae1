#include "core/ui/accent_edit.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "core/logic/accent_keys.h"
#include "platform/qt/text_codec.h"

namespace zv {
namespace {

std::function<int()>& CourseLanguageSource() {
  static std::function<int()> source;
  return source;
}

class AccentKeyFilter : public QObject {
 public:
  AccentKeyFilter(QLineEdit* edit, std::function<int()> language)
      : QObject(edit), edit_(edit), language_(std::move(language)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool shortcut = event->type() == QEvent::ShortcutOverride;
    if (watched != edit_ || (event->type() != QEvent::KeyPress && !shortcut))
      return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers m = key->modifiers();
    const int k = key->key();
    const int letter = (k >= Qt::Key_A && k <= Qt::Key_Z) ? 'A' + (k - Qt::Key_A) : 0;
    AccentKeyDown(letter, {m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier),
                           m.testFlag(Qt::AltModifier)},
                  CourseLanguage());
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
  int CourseLanguage() const {
    if (language_) return language_();
    return CourseLanguageSource() ? CourseLanguageSource()() : 0;
  }

  QLineEdit* edit_;
  std::function<int()> language_;
};

}  // namespace

void SetCourseLanguageSource(std::function<int()> source) {
  CourseLanguageSource() = std::move(source);
}

void InstallAccentKeys(QLineEdit* edit, std::function<int()> courseLanguage) {
  edit->installEventFilter(new AccentKeyFilter(edit, std::move(courseLanguage)));
}

}  // namespace zv
