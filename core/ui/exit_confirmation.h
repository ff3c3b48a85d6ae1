// The question asked when the user leaves Lernavo.
#pragma once

#include "core/ui/zform.h"

namespace zv {

class TTransparentButton;

// The answer of the exit confirmation; the main window clears it before asking.
extern bool ExitConfirmed;

class TForm24 : public ZForm {
  Q_OBJECT
 public:
  explicit TForm24(QWidget* parent = nullptr);

  TTransparentButton* B_OK;
  TTransparentButton* B_Zamknij;

 protected:
  bool PreviewKey(QKeyEvent* event) override;
};

extern TForm24* Form24;

}  // namespace zv
