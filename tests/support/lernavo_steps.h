// Steps of Lernavo's windows shared by the end-to-end runs: a new user's
// start, reading the message windows, confirming a new base's code and
// answering a lesson's questions with the keys.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <functional>
#include <utility>
#include <vector>

#include "core/ui/common_windows.h"
#include "core/ui/exit_confirmation.h"
#include "core/ui/main_window.h"
#include "core/ui/new_user_dialog.h"
#include "core/ui/startup_dialog.h"
#include "core/ui/transparent_button.h"
#include "lessons/logic/question.h"
#include "lessons/ui/lesson_screen.h"
#include "management/ui/base_parameters_window.h"
#include "tests/support/qt_clicks.h"
#include "tests/support/window_script.h"

namespace zv::test {

// A new user's way in at the program's start: the start-up dialog's new-user
// button, the name typed and confirmed, the help notice closed. The next step
// may wait for the main window.
inline std::vector<Script::Step> NewUserSteps(const char* name) {
  return {
      {[] { return Showing(Form9); }, [] { Click(Form9->TransparentButton1); }},
      {[] { return Showing(Form10); },
       [name] {
         QTest::keyClicks(Form10->Edit1, name);
         QTest::keyClick(Form10->Edit1, Qt::Key_Return);
       }},
      {[] { return Showing(Form20); }, [] { Form20->close(); }},
  };
}

// A run that starts with a new user's way in, then `rest`.
inline std::vector<Script::Step> AfterNewUser(const char* name, std::vector<Script::Step> rest) {
  std::vector<Script::Step> steps = NewUserSteps(name);
  for (Script::Step& step : rest) steps.push_back(std::move(step));
  return steps;
}

// `steps`, then the program left once `ready` holds: `before` done, the main
// window's close button, and the exit confirmed.
inline std::vector<Script::Step> ThenLeave(std::vector<Script::Step> steps, std::function<bool()> ready,
                                           std::function<void()> before = {}) {
  steps.push_back({std::move(ready), [before] {
                     if (before) before();
                     Form1->B_ZamknijClick();
                   }});
  steps.push_back({[] { return Showing(Form24); }, [] { Click(Form24->B_OK); }});
  return steps;
}

// A message window's text with plain spaces: the window keeps a one-letter
// word with the next one by a no-break space.
inline QString PlainText(const QLabel* label) {
  return label->text().replace(QChar(0x00A0), QLatin1Char(' '));
}

// Types a code into the new-base window and confirms it.
inline void ConfirmBaseCode(const char* code) {
  Form32->E_Id_czesci->clear();
  QTest::keyClicks(Form32->E_Id_czesci, code);
  Click(Form32->B_OK);
}

// Answers the question on screen with the number keys (right or wrong) and
// moves on.
inline void AnswerChoice(bool right) {
  const int correct = Form4->Question().CorrectOption;
  QTest::keyClick(Form4, static_cast<Qt::Key>(Qt::Key_0 + (right ? correct : correct % 4 + 1)));
  QTest::keyClick(Form4, Qt::Key_Return);
}

}  // namespace zv::test
