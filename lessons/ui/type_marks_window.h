// The exercise-type marks of the word on the lesson screen: the learner ticks
// the types the word should get in later repetition practices.
#pragma once

#include <vector>

#include "core/ui/zform.h"
#include "lessons/logic/type_marks.h"

class QLabel;
class QListWidget;

namespace zv {

class TTransparentButton;

class TForm30 : public ZForm {
  Q_OBJECT
 public:
  explicit TForm30(QWidget* parent = nullptr);

  QListWidget* ListBox1;
  QLabel* Label2;
  TTransparentButton* B_OK;
  TTransparentButton* B_Zamknij;

  // The lines as listed, with the ticks as they stand on the screen.
  std::vector<TTypeMarkLine> Lines() const;

  void B_OKClick();

 protected:
  bool PreviewKey(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* caption_;
  std::vector<TTypeMarkLine> lines_;
};

extern TForm30* Form30;

}  // namespace zv
