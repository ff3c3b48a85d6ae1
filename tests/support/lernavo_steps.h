// Steps of Lernavo's windows shared by the end-to-end runs: reading the
// message windows, confirming a new base's code and answering a lesson's
// questions with the keys.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "lessons/logic/question.h"
#include "lessons/ui/lesson_screen.h"
#include "management/ui/base_parameters_window.h"
#include "tests/support/qt_clicks.h"

namespace zv::test {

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
