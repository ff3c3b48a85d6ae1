// Clicking a control as the user does, for the window tests.
#pragma once

#include <QtTest>

namespace zv::test {

inline void Click(QWidget* widget, QPoint at = QPoint(5, 5)) {
  QTest::mouseClick(widget, Qt::LeftButton, {}, at);
}

}  // namespace zv::test
