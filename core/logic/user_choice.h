// The user choice of the dictionary and of the presentations program.
#pragma once

#include <string>
#include <vector>

namespace zv {

struct TUserList;

// Choosing a user from the user list, as the dictionary's user choice and the
// presentations' login window do (without their windows): the names of the
// list in file order, the selected one, and whether the confirm button shows.
class TUserChoice {
 public:
  // Fills the names from the list (at creation, and after the new-user
  // dialog).
  void Fill(const TUserList& list);
  // On showing: the last name is selected; confirming is offered when it is
  // not empty.
  void Show();
  // A click on a name.
  void Select(int index);
  // Confirms the selected user: Paths.UserName and Paths.UserDir are set and
  // the user's directory is made. False when nothing can be confirmed.
  bool Confirm();
  // After the new-user dialog: the names are read again from the list; when
  // it grew, the new (last) user is confirmed at once. True when a user was
  // chosen that way.
  bool AfterNewUser(int usersBefore);

  const std::vector<std::string>& Names() const { return names_; }
  int Selected() const { return selected_; }
  bool ConfirmShown() const { return confirmShown_; }

 private:
  const TUserList* list_ = nullptr;
  std::vector<std::string> names_;
  std::vector<int> numbers_;
  int selected_ = -1;
  bool confirmShown_ = false;
};

}  // namespace zv
