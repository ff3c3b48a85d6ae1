// Accent keys in an edit box of foreign text: Ctrl + a letter types the
// German or French accented letter of the course language.
#pragma once

#include <functional>

class QLineEdit;

namespace zv {

// The course language is asked at each key, so the box follows the open base.
// Without a function of its own the box asks the program's course language.
void InstallAccentKeys(QLineEdit* edit, std::function<int()> courseLanguage = {});

// Where the program's course language comes from (the open base's parameters).
void SetCourseLanguageSource(std::function<int()> source);

}  // namespace zv
