// Clicking a control and typing as the user does, for the window tests.
#pragma once

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QWindow>
#include <QtTest>

#include <limits>

namespace zv::test {

inline void Click(QWidget* widget, QPoint at = QPoint(5, 5)) {
  QTest::mouseClick(widget, Qt::LeftButton, {}, at);
}

// A click as the window system delivers it: to the widget's window at that
// place, so that a window a modal window blocks does not get it.
inline void ClickThroughWindow(QWidget* widget, QPoint at = QPoint(5, 5)) {
  QWidget* window = widget->window();
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, at));
}

// A key as the window system delivers it: to the widget's window, which
// gives it to the control that has the keyboard there.
inline void KeyThroughWindow(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(widget->window()->windowHandle(), key, modifiers);
}

// A window closed as the window manager closes it (Alt+F4, the close button
// of a title bar): a close request from outside, no control of the window
// clicked, which the window gets as a spontaneous close event. True when the
// window let itself be closed.
inline bool CloseAsTheWindowManagerDoes(QWidget* widget) {
  QWindow* window = widget->window()->windowHandle();
  if (!window) return false;
  QCloseEvent close;
  QCoreApplication::sendEvent(window, &close);
  return close.isAccepted();
}

// Letters typed the same way, as one word however slow the machine: a list
// or a tree takes letters typed within the keyboard input interval as the
// beginning of one name (and a lone letter after a pause as a new one).
inline void TypeThroughWindow(QWidget* widget, const char* letters) {
  const int interval = QApplication::keyboardInputInterval();
  QApplication::setKeyboardInputInterval(std::numeric_limits<int>::max());
  for (; *letters; ++letters) QTest::keyClick(widget->window()->windowHandle(), *letters);
  QApplication::setKeyboardInputInterval(interval);
}

// A row of a list, clicked as the user clicks it.
inline void ClickRow(QListWidget* list, int row) {
  QListWidgetItem* item = list->item(row);
  QVERIFY(item);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Typed into a box: the text before, a letter key held with Ctrl (an accent
// key), the text after; the box's text then.
inline QString TypeWithCtrl(QWidget* box, const char* before, Qt::Key letter, const char* after) {
  QTest::keyClicks(box, before);
  QTest::keyClick(box, letter, Qt::ControlModifier);
  QTest::keyClicks(box, after);
  auto* edit = qobject_cast<QLineEdit*>(box);
  return edit ? edit->text() : QString();
}

}  // namespace zv::test
