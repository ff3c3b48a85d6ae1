#include "core/logic/user_choice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/logic/program_paths.h"
#include "core/logic/user_list.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_base.h"

namespace zv {
namespace {

class UserChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::UseAsProgramDir(dir_);
    Paths.UserDir.clear();
    UserList = TUserList{};
  }
  // The temporary folder goes: the tests after this one need a current directory.
  void TearDown() override { std::filesystem::current_path(before_); }
  std::filesystem::path before_ = std::filesystem::current_path();
  test::TempDir dir_;
};

TEST_F(UserChoiceTest, ChoosesMakesAndConfirms) {
  const std::string usr = dir_ / kUserListFileName;
  TUserChoice choice;

  // No users: no confirm button; a new user is chosen at once.
  LoadUserList();
  choice.Fill(UserList);
  choice.Show();
  EXPECT_FALSE(choice.ConfirmShown());
  EXPECT_FALSE(choice.Confirm());
  EXPECT_EQ(AddUser("Ala"), AddUserResult::Added);
  EXPECT_TRUE(choice.SelectAddedUser(1) && choice.Confirm());
  EXPECT_EQ(Paths.UserName, "Ala");
  EXPECT_EQ(Paths.UserDir, UserDirectoryOf(1));
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "1"));

  // An existing name in another letter case is refused; nothing is chosen.
  Paths.UserDir.clear();
  EXPECT_EQ(AddUser("ALA"), AddUserResult::NameTaken);
  EXPECT_FALSE(choice.SelectAddedUser(0) && choice.Confirm());
  EXPECT_EQ(Paths.UserDir, "");
  EXPECT_TRUE(choice.ConfirmShown());

  // Several users: the last one is selected; another can be clicked.
  EXPECT_EQ(AddUser("Olek"), AddUserResult::Added);
  choice.Fill(UserList);
  choice.Show();
  EXPECT_EQ(choice.Names(), (std::vector<std::string>{"Ala", "Olek"}));
  EXPECT_EQ(choice.Selected(), 1);
  choice.Select(0);
  ASSERT_TRUE(choice.Confirm());
  EXPECT_EQ(Paths.UserName, "Ala");
  EXPECT_EQ(Paths.UserDir, UserDirectoryOf(1));
  EXPECT_TRUE(std::filesystem::exists(usr));
}

// Other programs add users while this one shows its choice: each showing
// lists them, and after the new-user dialog the user it added is chosen, not
// merely the last one of the list.
TEST_F(UserChoiceTest, UsersAddedElsewhereAreListedAndNeverChosenByMistake) {
  dir_.Write(kUserListFileName, "1=Ala\r\n");
  TUserChoice choice;
  choice.Reload();
  choice.Show();

  // Added elsewhere while the new-user dialog was open, which was then
  // cancelled: listed, but nobody is chosen.
  dir_.Write(kUserListFileName, "1=Ala\r\n2=Olek\r\n");
  EXPECT_FALSE(choice.SelectAddedUser(0) && choice.Confirm());
  EXPECT_EQ(choice.Names(), (std::vector<std::string>{"Ala", "Olek"}));
  EXPECT_EQ(Paths.UserDir, "");

  // This program added Ewa (3); another one added Jan (4) right after.
  dir_.Write(kUserListFileName, "1=Ala\r\n2=Olek\r\n3=Ewa\r\n4=Jan\r\n");
  EXPECT_TRUE(choice.SelectAddedUser(3) && choice.Confirm());
  EXPECT_EQ(Paths.UserName, "Ewa");
  EXPECT_EQ(Paths.UserDir, UserDirectoryOf(3));
  EXPECT_EQ(choice.SelectedName(), "Ewa");
  EXPECT_EQ(choice.SelectedNumber(), 3);
  EXPECT_FALSE(choice.SelectUser(7));
}

}  // namespace
}  // namespace zv
