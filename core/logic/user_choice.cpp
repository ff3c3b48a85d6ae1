/*
 * Keeps a copy of the user list's names and numbers, in two vectors with matching indexes, and
 * tracks which entry is selected. Fill or Reload drops the selection, so Show or a selecting call
 * has to follow before Confirm can put the user into Paths.
 */
#include "core/logic/user_choice.h"

#include "core/logic/program_paths.h"
#include "core/logic/text_helpers.h"
#include "core/logic/user_list.h"
#include "platform/file_paths.h"

namespace zv {

void TUserChoice::Fill(const TUserList& list) {
  names_.clear();
  numbers_.clear();
  for (int i = 0; i < list.UserCount; ++i) {
    names_.push_back(list.UserNames[static_cast<size_t>(i)]);
    numbers_.push_back(list.UserNumbers[static_cast<size_t>(i)]);
  }
  selected_ = -1;
  confirmShown_ = false;
}

void TUserChoice::Reload() {
  LoadUserList();
  Fill(UserList);
}

void TUserChoice::Show() {
  confirmShown_ = false;
  selected_ = -1;
  if (!names_.empty()) Select(static_cast<int>(names_.size()) - 1);
}

void TUserChoice::Select(int index) {
  // An index outside the list changes nothing: the earlier selection stays.
  if (index < 0 || index >= static_cast<int>(names_.size())) return;
  selected_ = index;
  confirmShown_ = !TrimView(names_[static_cast<size_t>(index)]).empty();
}

bool TUserChoice::Confirm() {
  if (!confirmShown_ || selected_ < 0) return false;
  const size_t i = static_cast<size_t>(selected_);
  Paths.UserName = Trim(names_[i]);
  Paths.UserDir = UserDirectoryOf(numbers_[i]);
  MakeDirectories(Paths.UserDir);
  return true;
}

bool TUserChoice::SelectUser(int number) {
  // Runs from the end, so that of two users sharing a number the later one is found.
  for (size_t i = numbers_.size(); i-- > 0;) {
    if (numbers_[i] != number) continue;
    Select(static_cast<int>(i));
    return true;
  }
  return false;
}

bool TUserChoice::SelectAddedUser(int addedNumber) {
  Reload();
  // Show selects the last name, which stays selected even when this returns false.
  Show();
  // The added user is normally the last one, but another program may have
  // added one since: it is found by its number.
  return addedNumber > 0 && SelectUser(addedNumber);
}

std::string TUserChoice::SelectedName() const {
  return selected_ < 0 ? std::string() : names_[static_cast<size_t>(selected_)];
}

int TUserChoice::SelectedNumber() const {
  return selected_ < 0 ? 0 : numbers_[static_cast<size_t>(selected_)];
}

}  // namespace zv
