// The black backdrop behind all of Lernavo's windows: covers the screen, takes
// no input and no focus, and stays until the program ends.
#pragma once

#include <QWidget>

namespace zv {

class TForm22 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm22(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
};

extern TForm22* Form22;

}  // namespace zv
