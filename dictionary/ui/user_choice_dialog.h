// The dictionary's user choice: the user whose learning list the handed-over
// words go to. It only chooses a user (the trainer loads the user's data; the
// dictionary needs only the directory). A new user can be made from it with
// the new-user dialog, and is then chosen at once.
#pragma once

#include "core/ui/zform.h"
#include "core/logic/user_choice.h"

class QListWidget;

namespace zv {
class TTransparentButton;
}

namespace zv::dikteron {

class TForm9 : public ZForm {
  Q_OBJECT
 public:
  // Reads the user list and fills the names; every showing reads it again.
  explicit TForm9(QWidget* parent = nullptr);

  QListWidget* ComboBox1;
  TTransparentButton* B_OK;
  TTransparentButton* B_Zamknij;
  TTransparentButton* TransparentButton1;  // new user

  void B_OKClick();
  void TransparentButton1Click();

 protected:
  bool PreviewKey(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  TUserChoice choice_;
};

extern TForm9* Form9;

}  // namespace zv::dikteron
