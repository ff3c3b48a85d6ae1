// The new-user dialog: the learner types a name (or nickname), which is added
// to the shared user list "usr.t" with the next free number.
//
// The caller finds out whether a user was added, and which, from
// AddedUserNumber (comparing UserList.UserCount would also count users that
// another program added meanwhile, since every addition reads the list
// afresh). A user is added only together with the rewritten file: when
// "usr.t" cannot be written the user is told why and the dialog stays open
// with the name still typed, so the user can try again or close it. When the
// list already holds 50 users the dialog says so and closes.
//
// While another program is adding a user (it holds the list's lock), the
// dialog tries again every few milliseconds for a while: it goes on painting
// meanwhile, and what the user types or clicks then is dropped, so the name
// is not added twice. When the lock cannot be had at all, the user is told
// why and the name stays typed.
//
// Everything the dialog has to say goes one way, the program's (Tell): a
// name refused, a character the list cannot hold, the list busy or full, and
// what the user list tells while the name is being added (its lock file, a
// failed save).
#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/logic/user_list.h"
#include "core/ui/zform.h"

class QLineEdit;
class QTimer;

namespace zv {

class TTransparentButton;

class TForm10 : public ZForm {
  Q_OBJECT
 public:
  explicit TForm10(QWidget* parent = nullptr);

  QLineEdit* Edit1;
  TTransparentButton* B_OK;
  TTransparentButton* B_Zamknij;

  // What B_OK does: adds the typed name, or says why it cannot. While another
  // program holds the list, it returns at once and the addition goes on from
  // the window's event loop (Adding).
  void B_OKClick();
  // An addition waits for another program to let go of the list.
  bool Adding() const;

  // The number of the user added at the last showing; 0 when none was.
  int AddedUserNumber() const { return added_; }

  // F1 opens the help page on logging in (the trainer); the dictionary has no
  // help and switches it off.
  bool HelpOnF1 = true;

  // Shows one message of the dialog and returns when the user has read it:
  // the trainer's message window unless the program gives its own (the
  // dictionary the plain message box, Prezentacje its message window).
  std::function<void(const QString& text)> Tell;

 protected:
  bool PreviewKey(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Edit1Change();
  void LoadPicture();
  // One try at adding the pending name; tried again on the timer while the
  // list is busy and there is time left.
  void TryToAdd();
  // Acts on the outcome: closes, or says why not and keeps the dialog open.
  // What the user list said while the name was being added is told first.
  void Finish(AddUserResult result);

  int added_ = 0;
  std::string pendingName_;  // Windows-1250
  std::vector<std::string> listSaid_;  // by the user list while adding (UTF-8)
  std::chrono::steady_clock::time_point giveUpAt_;
  QTimer* retry_;
};

extern TForm10* Form10;

}  // namespace zv
