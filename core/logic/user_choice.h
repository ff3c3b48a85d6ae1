// The user choice of the dictionary and of the presentations program.
#pragma once

#include <string>
#include <vector>

namespace zv {

struct TUserList;

// Choosing a user from the user list, as the trainer's start-up dialog, the
// dictionary's user choice and the presentations' login window do (without
// their windows): the names of the list in file order, the selected one, and
// whether the confirm button shows.
class TUserChoice {
 public:
  // Fills the names from the list.
  void Fill(const TUserList& list);
  // Reads the program's user list (UserList) afresh from "usr.t" and fills the
  // names: whenever a choice is shown it lists the users as they are now,
  // also those another program added meanwhile.
  void Reload();
  // On showing: the last name is selected; confirming is offered when it is
  // not empty.
  void Show();
  // A click on a name.
  void Select(int index);
  // Selects the user with the number (the last one listed with it); false
  // when none has it.
  bool SelectUser(int number);
  // Confirms the selected user: Paths.UserName and Paths.UserDir are set and
  // the user's directory is made. False when nothing can be confirmed.
  bool Confirm();
  // After the new-user dialog: the names are read afresh (Reload) and shown;
  // when the dialog added a user (`addedNumber`, 0 when it added none), that
  // user is selected. True when a user was selected that way: the caller then
  // confirms at once.
  bool SelectAddedUser(int addedNumber);

  const std::vector<std::string>& Names() const { return names_; }
  int Selected() const { return selected_; }
  // The selected user's name and number ("" and 0 when none is selected).
  std::string SelectedName() const;
  int SelectedNumber() const;
  bool ConfirmShown() const { return confirmShown_; }

 private:
  std::vector<std::string> names_;
  std::vector<int> numbers_;
  int selected_ = -1;
  bool confirmShown_ = false;
};

}  // namespace zv
