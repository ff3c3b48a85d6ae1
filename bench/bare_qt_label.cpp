// The smallest Qt Widgets program: one label in a window. The start-up
// benchmark compares Lernavo's way to its start-up dialog with this one's way
// to its window; it ends as soon as the window is up.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstdlib>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label(QStringLiteral("Zavrotel"));
  label.show();
  QTimer::singleShot(0, [] { std::_Exit(0); });
  return QApplication::exec();
}
