// Accent keys in an edit box of foreign text: Ctrl + a letter types the
// German or French accented letter of the course language of what the
// program has open (AccentCourseLanguage).
#pragma once

class QKeyEvent;
class QLineEdit;
class QObject;

namespace zv {

// The box types the accented letters from now on. A key that gives one never
// reaches the box's own bindings (Ctrl+A selecting all, Ctrl+U deleting the
// line) nor its window's keys; every other key keeps its meaning.
void InstallAccentKeys(QLineEdit* edit);

// Whether the key, pressed in the object, types an accented letter there: the
// object is a box with accent keys and the key gives a letter in the open
// course language.
bool TypesAccentLetter(const QObject* box, const QKeyEvent* key);

}  // namespace zv
