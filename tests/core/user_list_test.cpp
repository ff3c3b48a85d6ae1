#include "core/logic/user_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/text_helpers.h"
#include "tests/support/temp_dir.h"
#include "tests/support/unreadable_file.h"

namespace zv {
namespace {

using Users = std::vector<std::pair<int, std::string>>;

Users UsersOf(const TUserList& list) {
  Users users;
  for (int i = 0; i < list.UserCount; ++i) users.emplace_back(list.UserNumbers[i], list.UserNames[i]);
  return users;
}

class UserListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Paths.ProgramDir = dir_.Path();
    ResetFileReports();
    TakeMessages();
  }
  void TearDown() override {
    UserList = TUserList{};
    ResetFileReports();
    TakeMessages();
  }

  std::string File() const { return dir_ / "usr.t"; }
  void WriteFile(std::string_view bytes) const { dir_.Write("usr.t", bytes); }
  std::string FileBytes() const { return test::TempDir::Read(File()); }

  test::TempDir dir_;
};

TEST_F(UserListTest, ReadsUsersInFileOrder) {
  struct Case {
    const char* name;
    const char* file;
    Users users;
    int next;
  } cases[] = {
      {"numbers with gaps", "1=Anna\r\n2=Piotr\r\n5=Ola\r\n", {{1, "Anna"}, {2, "Piotr"}, {5, "Ola"}}, 6},
      {"file order, not number order", "9=Zenon\r\n3=Anna\r\n", {{9, "Zenon"}, {3, "Anna"}}, 10},
      {"lines without \"=\" are no users", "\r\n1=Anna\r\n   \r\nPiotr\r\n2=Ola", {{1, "Anna"}, {2, "Ola"}}, 3},
      {"blanks around number and name", "7= Kasia  \r\n  8 =\tJan\t\r\n", {{7, "Kasia"}, {8, "Jan"}}, 9},
      {"further \"=\" belong to the name", "3=Ala=Ola=\r\n", {{3, "Ala=Ola="}}, 4},
      {"empty name is still a user", "4=\r\n", {{4, ""}}, 5},
      {"LF and lone CR line ends", "1=Anna\n2=Ewa\r3=Jan", {{1, "Anna"}, {2, "Ewa"}, {3, "Jan"}}, 4},
      {"Polish letters kept as bytes", "1=\xA3ucja \xA5\r\n", {{1, "\xA3ucja \xA5"}}, 2},
      {"duplicate numbers are both users", "4=Anna\r\n4=Ewa\r\n2=Jan\r\n", {{4, "Anna"}, {4, "Ewa"}, {2, "Jan"}}, 5},
      {"empty file", "", {}, 1},
  };
  for (const Case& c : cases) {
    WriteFile(c.file);
    LoadUserList();
    EXPECT_EQ(UsersOf(UserList), c.users) << c.name;
    EXPECT_EQ(NextUserNumber(UserList), c.next) << c.name;
    EXPECT_TRUE(TakeMessages().empty()) << c.name;
  }
}

TEST_F(UserListTest, MissingFileIsAnEmptyList) {
  UserList.UserCount = 3;  // left from before
  LoadUserList();
  EXPECT_EQ(UserList.UserCount, 0);
  EXPECT_FALSE(FileKeptAsItIs(File()));
  EXPECT_EQ(NextUserNumber(UserList), 1);
  EXPECT_TRUE(TakeMessages().empty());
}

// A number that is no positive whole number makes the line no user; reading
// goes on after it, and the file is named once.
TEST_F(UserListTest, LinesWithBadNumbersAreSkippedAndReported) {
  WriteFile("1=Anna\r\nx2=Piotr\r\n=Bez\r\n0=Zero\r\n-3=Minus\r\n99999999999=Duzy\r\n5=Ola\r\n");
  LoadUserList();
  EXPECT_EQ(UsersOf(UserList), (Users{{1, "Anna"}, {5, "Ola"}}));
  EXPECT_EQ(SkippedLines(File()), 5);
  const auto messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("linii 2"), std::string::npos) << messages[0];
  EXPECT_NE(messages[0].find("usr.t"), std::string::npos) << messages[0];
}

TEST_F(UserListTest, StopsAtFiftyUsers) {
  std::string file;
  for (int n = 1; n <= 55; ++n) file += std::to_string(n) + "=U" + std::to_string(n) + "\r\n";
  WriteFile(file);
  LoadUserList();
  ASSERT_EQ(UserList.UserCount, kMaxUsers);
  EXPECT_EQ(UserList.UserNumbers[49], 50);
  EXPECT_EQ(UserList.UserNames[49], "U50");
  EXPECT_FALSE(UserNameTaken(UserList, "U51"));

  // A 51st is refused and the file keeps its 55 lines.
  EXPECT_EQ(AddUser("Nowy"), AddUserResult::ListFull);
  EXPECT_EQ(UserList.UserCount, kMaxUsers);
  EXPECT_EQ(FileBytes(), file);
  EXPECT_NE(AddUserRefusal(AddUserResult::ListFull).find("50"), std::string::npos);
  // The lines past the fiftieth would come back on a rewrite.
  EXPECT_EQ(UserListText(UserList), file);
}

TEST_F(UserListTest, FirstUserCreatesTheFile) {
  EXPECT_EQ(AddUser("  Ewa \t"), AddUserResult::Added);
  EXPECT_EQ(FileBytes(), "1=Ewa\r\n");
  EXPECT_EQ(UsersOf(UserList), (Users{{1, "Ewa"}}));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "1"));  // made at the first log-in, not here
}

TEST_F(UserListTest, NewUserGetsTheGreatestNumberPlusOneAndComesLast) {
  WriteFile("1=Anna\r\n2=Piotr\r\n5=Ola\r\n");
  LoadUserList();
  EXPECT_EQ(AddUser("Ewa"), AddUserResult::Added);
  EXPECT_EQ(FileBytes(), "1=Anna\r\n2=Piotr\r\n5=Ola\r\n6=Ewa\r\n");
  EXPECT_EQ(UserList.UserCount, 4);
  EXPECT_EQ(UserDirectoryOf(UserList.UserNumbers[3]), dir_.Path() + "6\\");

  // Read back, the file gives the same list.
  TUserList again;
  ReadUserList(File(), again);
  EXPECT_EQ(UsersOf(again), UsersOf(UserList));
}

TEST_F(UserListTest, NameRules) {
  const std::string thirty(30, 'x');
  struct Case {
    const char* name;
    std::string existing;  // one name on the list
    std::string typed;
    AddUserResult result;
  } cases[] = {
      {"A-Z folded", "Anna", "anna", AddUserResult::NameTaken},
      {"folded both ways", "anna", "  ANNA ", AddUserResult::NameTaken},
      {"Polish capitals not folded", "\xB9nna", "\xA5nna", AddUserResult::Added},
      {"Polish letters compared as they are", "\xA3ucja", "\xA3ucja", AddUserResult::NameTaken},
      {"one character", "Anna", "A", AddUserResult::NameTooShort},
      {"one character after trimming", "Anna", "  B   ", AddUserResult::NameTooShort},
      {"two characters", "Anna", "Bo", AddUserResult::Added},
      {"thirty characters", "Anna", thirty, AddUserResult::Added},
      {"thirty-one characters", "Anna", thirty + "y", AddUserResult::NameTooLong},
      {"a line break would split the line", "Anna", "Jan\r\n2=Ola", AddUserResult::NameNotAllowed},
      {"\"=\" is allowed", "Anna", "Ala=Ola", AddUserResult::Added},
  };
  for (const Case& c : cases) {
    const std::string before = "1=" + c.existing + "\r\n";
    WriteFile(before);
    LoadUserList();
    EXPECT_EQ(AddUser(c.typed), c.result) << c.name;
    if (c.result == AddUserResult::Added) {
      EXPECT_EQ(FileBytes(), before + "2=" + Trim(c.typed) + "\r\n") << c.name;
      EXPECT_EQ(UserList.UserCount, 2) << c.name;
    } else {
      EXPECT_EQ(FileBytes(), before) << c.name;
      EXPECT_EQ(UserList.UserCount, 1) << c.name;
      EXPECT_FALSE(AddUserRefusal(c.result).empty()) << c.name;
    }
  }
  EXPECT_EQ(AddUserRefusal(AddUserResult::NameTaken),
            "Wpisany identyfikator już istnieje. Proszę wprowadzić inny.");
}

// Lines that hold no user stay where they were when a user is added; only
// blank lines go.
TEST_F(UserListTest, RewriteKeepsLinesThatHoldNoUser) {
  WriteFile(" x1 = Zla \r\n1=Anna\r\n\r\n   \r\n0=Zero\r\n3=  Ola \r\ntekst bez znaku\r\n4=Jan");
  LoadUserList();
  EXPECT_EQ(UsersOf(UserList), (Users{{1, "Anna"}, {3, "Ola"}, {4, "Jan"}}));
  EXPECT_EQ(AddUser("Ewa"), AddUserResult::Added);
  EXPECT_EQ(FileBytes(), " x1 = Zla \r\n1=Anna\r\n0=Zero\r\n3=Ola\r\ntekst bez znaku\r\n4=Jan\r\n5=Ewa\r\n");

  // A kept line after the last user stays before the new one, as it came first.
  WriteFile("1=Anna\r\nzepsuty=wiersz\r\n");
  LoadUserList();
  EXPECT_EQ(AddUser("Ewa"), AddUserResult::Added);
  EXPECT_EQ(FileBytes(), "1=Anna\r\nzepsuty=wiersz\r\n2=Ewa\r\n");
}

// When the file cannot be written the user is not added: the list and the
// file stay as they were and the user is told.
TEST_F(UserListTest, FailedWriteLeavesTheListUnchanged) {
  WriteFile("1=Anna\r\n");
  LoadUserList();
  // The file is replaced by a directory with something in it: nothing can be
  // renamed over it.
  std::filesystem::remove(File());
  dir_.Write("usr.t/zajete", "x");
  TakeMessages();

  EXPECT_EQ(AddUser("Ewa"), AddUserResult::NotSaved);
  EXPECT_EQ(UsersOf(UserList), (Users{{1, "Anna"}}));
  EXPECT_EQ(NextUserNumber(UserList), 2);
  const auto messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("usr.t"), std::string::npos) << messages[0];
  EXPECT_TRUE(AddUserRefusal(AddUserResult::NotSaved).empty());  // told once, by the save
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.Path()),
                          std::filesystem::directory_iterator()), 1);
}

TEST_F(UserListTest, ListsThatMustNotBeRewritten) {
  // A file that could not be read would be rewritten as if empty.
  WriteFile("1=Anna\r\n");
  TUserList list;
  {
    test::UnreadableFile unreadable(dir_ / "usr.t");
    ReadUserList(File(), list);
  }
  const auto told = TakeMessages();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("usr.t (brak uprawnień)"), std::string::npos) << told[0];
  EXPECT_EQ(AddUser(list, "Ewa", File()), AddUserResult::ListUnreadable);
  EXPECT_EQ(list.UserCount, 0);
  EXPECT_EQ(FileBytes(), "1=Anna\r\n");

  // No number is left above the greatest one.
  WriteFile("2147483647=Anna\r\n");
  LoadUserList();
  EXPECT_EQ(NextUserNumber(UserList), 0);
  EXPECT_EQ(AddUser("Ewa"), AddUserResult::NoFreeNumber);
  EXPECT_EQ(FileBytes(), "2147483647=Anna\r\n");
}

}  // namespace
}  // namespace zv
