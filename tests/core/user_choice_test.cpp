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
  EXPECT_TRUE(choice.AfterNewUser(0));
  EXPECT_EQ(Paths.UserName, "Ala");
  EXPECT_EQ(Paths.UserDir, UserDirectoryOf(1));
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "1"));

  // An existing name in another letter case is refused; nothing is chosen.
  Paths.UserDir.clear();
  EXPECT_EQ(AddUser("ALA"), AddUserResult::NameTaken);
  EXPECT_FALSE(choice.AfterNewUser(1));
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

}  // namespace
}  // namespace zv
