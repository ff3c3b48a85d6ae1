// The lesson summary: the right and wrong answers, the percent and the items
// answered of the lesson that just closed, with "back to the lesson" while
// some item was not answered.
#pragma once

#include "core/ui/zform.h"

class QLabel;

namespace zv {

class TTransparentButton;

class TForm25 : public ZForm {
  Q_OBJECT
 public:
  explicit TForm25(QWidget* parent = nullptr);

  QLabel* l_Stat1;
  QLabel* L_Stat2;
  QLabel* L_Stat3;
  QLabel* L_stat4;
  TTransparentButton* B_OK;
  TTransparentButton* K_wroc;

  void K_wrocClick();

 protected:
  bool PreviewKey(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  QLabel* caption_;
  QLabel* captions_[4];
};

extern TForm25* Form25;

}  // namespace zv
