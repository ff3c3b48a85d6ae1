// The repetition statistics: the repetitions due on each coming day and since
// when the learner has been learning the base. Opened modally from the
// learning screen.
#pragma once

#include "core/ui/zform.h"

class QLabel;
class QListWidget;

namespace zv {

class TTransparentButton;

class TForm21 : public ZForm {
  Q_OBJECT
 public:
  explicit TForm21(QWidget* parent = nullptr);

  QLabel* L_Ile_pow_all;   // above the list
  QListWidget* ListBox2;
  QLabel* L_Ile_pow_all2;  // "Uczysz się od ..."
  TTransparentButton* B_OK;

  // Fills the list and the labels from the repetition records.
  void FillStatistics();
  void B_OKClick();

 protected:
  bool PreviewKey(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
};

extern TForm21* Form21;

}  // namespace zv
