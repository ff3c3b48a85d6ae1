// Prezentacje's login (TForm9) and its new-user window (TForm10).
//
// The login lists the users of the shared user list "usr.t" and logs the
// chosen one in: the user's directory, then the user's results table (built
// and saved at once for a user who has none). A user made in the new-user
// window is logged in at once. Neither window has keys of its own; the list
// keeps its usual keyboard selection.
//
// Opened by: the start-up shows the login modally before the main menu;
// LoggedIn() tells it afterwards whether to go on or end the program.
#pragma once

#include "core/logic/user_choice.h"
#include "core/ui/new_user_dialog.h"
#include "core/ui/zform.h"

class QListWidget;

namespace zv {
class TTransparentButton;
}

namespace zv::prez {

class TForm9 : public ZForm {
  Q_OBJECT
 public:
  // Reads the user list and fills the names.
  explicit TForm9(QWidget* parent = nullptr);

  QListWidget* ComboBox1 = nullptr;
  TTransparentButton* B_OK;
  TTransparentButton* B_Zamknij;
  TTransparentButton* TransparentButton1;  // new user

  // Logs the selected user in and closes; the window stays when the user's
  // directory cannot be made (the user has been told).
  void B_OKClick();
  // The new-user window; a user made there is logged in at once.
  void TransparentButton1Click();

  // Whether a user was logged in at the last showing.
  bool LoggedIn() const { return loggedIn_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowSelection();

  TUserChoice choice_;
  bool loggedIn_ = false;
};

// The new-user window of the trainer with Prezentacje's picture
// "gfx_prez\logow_new.bmp" (loaded when made and at every showing), its
// buttons from Prezentacje's strips, and no keys of its own. All it has to
// say (a name taken, the list busy, full or not written...) is told in
// Prezentacje's message window (TForm20).
class TForm10 : public zv::TForm10 {
  Q_OBJECT
 public:
  explicit TForm10(QWidget* parent = nullptr);

 protected:
  bool PreviewKey(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
};

extern TForm9* Form9;
extern TForm10* Form10;

}  // namespace zv::prez
