// A drop-down list that shows a chosen entry too long for the box with "…"
// at its end instead of cutting it off, tells the whole entry as its tool
// tip, and opens its list wide enough for the longest entry.
#pragma once

#include <QComboBox>

namespace zv {

class TElidedComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit TElidedComboBox(QWidget* parent = nullptr);

  // The chosen entry as the closed box shows it.
  QString ShownText() const;
  // The width the open list takes.
  int ListWidth() const;

  void showPopup() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect TextArea() const;
};

}  // namespace zv
