// The start-up dialog: the user chooses an account and a word base, may add a
// user, and on confirmation the base is opened for that user. The users are
// read afresh from "usr.t" each time the dialog shows, and after the new-user
// dialog.
#pragma once

#include <functional>

#include "core/logic/open_base.h"
#include "core/logic/user_choice.h"
#include "core/ui/elided_combo_box.h"
#include "core/ui/zform.h"

class QLabel;
class QListWidget;

namespace zv {

class TTransparentButton;

class TForm9 : public ZForm {
  Q_OBJECT
 public:
  explicit TForm9(QWidget* parent = nullptr);

  QListWidget* ComboBox1;  // the users
  QLabel* Label1;          // "Baza:"
  TElidedComboBox* CB_Baza;  // the bases, then "Nowa baza"
  TTransparentButton* B_OK;
  TTransparentButton* B_Zamknij;
  TTransparentButton* TransparentButton1;  // new user

  WordBaseListing Bases;

  // The base parameters window in its new-base mode ("Nowa baza"), from the
  // base management; set by the program's start-up. It sets BaseCode when the
  // user made a base.
  std::function<void()> ShowBaseParameters;

  // True once a base was opened; false when the user ended the program here.
  bool BaseOpened() const { return opened_; }

  void B_OKClick();
  void B_ZamknijClick();
  void TransparentButton1Click();
  void ScanWordBases();

 protected:
  bool PreviewKey(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void OpenNewBase();

  TUserChoice users_;
  bool opened_ = false;
};

extern TForm9* Form9;

}  // namespace zv
