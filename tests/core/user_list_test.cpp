#include "core/logic/user_list.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/text_helpers.h"
#include "platform/file_lock.h"
#include "tests/support/holder_process.h"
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

// Another program added users after this one read the list: an addition
// reads the file afresh, so nobody is lost and no number is given twice.
TEST_F(UserListTest, ListChangedOnDiskSinceLoading) {
  WriteFile("1=Anna\r\n");
  LoadUserList();  // this program's copy holds Anna only
  WriteFile("1=Anna\r\n2=Piotr\r\n");
  dir_.Write("2/eng_34.p", "records of Piotr");

  EXPECT_EQ(AddUser("Ewa"), AddUserResult::Added);
  EXPECT_EQ(FileBytes(), "1=Anna\r\n2=Piotr\r\n3=Ewa\r\n");
  EXPECT_EQ(UsersOf(UserList), (Users{{1, "Anna"}, {2, "Piotr"}, {3, "Ewa"}}));
  EXPECT_EQ(test::TempDir::Read(dir_ / "2/eng_34.p"), "records of Piotr");

  // A name taken meanwhile elsewhere is refused, and the list then shows it.
  WriteFile("1=Anna\r\n2=Piotr\r\n3=Ewa\r\n4=Jan\r\n");
  EXPECT_EQ(AddUser(" JAN "), AddUserResult::NameTaken);
  EXPECT_EQ(UserList.UserCount, 4);
  EXPECT_EQ(FileBytes(), "1=Anna\r\n2=Piotr\r\n3=Ewa\r\n4=Jan\r\n");

  // The list was filled elsewhere: the fiftieth user came from another program.
  std::string full;
  for (int n = 1; n <= kMaxUsers; ++n) full += std::to_string(n) + "=U" + std::to_string(n) + "\r\n";
  WriteFile(full);
  EXPECT_EQ(AddUser("Nowy"), AddUserResult::ListFull);
  EXPECT_EQ(FileBytes(), full);
}

// The directory of a number that is not on the list may still hold a user's
// files (the list was lost or edited by hand): that number is passed over.
TEST_F(UserListTest, NumberWhoseDirectoryHoldsSomethingIsPassedOver) {
  struct Case {
    const char* name;
    std::vector<std::string> files;  // made below the program directory
    std::vector<std::string> emptyDirs;
    int number;  // the new user's
  } cases[] = {
      {"nothing there", {}, {}, 2},
      {"an empty directory is free", {}, {"2"}, 2},
      {"a directory with files", {"2/eng_34.p"}, {}, 3},
      {"a directory holding only a directory", {}, {"2/stare"}, 3},
      {"a plain file of that name", {"2"}, {}, 3},
      {"several in a row", {"2/a", "3/b", "4"}, {}, 5},
      {"one further up does not matter", {"3/a"}, {}, 2},
  };
  for (const Case& c : cases) {
    WriteFile("1=Anna\r\n");
    for (const std::string& f : c.files) dir_.Write(f, "x");
    for (const std::string& d : c.emptyDirs) std::filesystem::create_directories(dir_ / d);
    EXPECT_EQ(AddUser("Ewa"), AddUserResult::Added) << c.name;
    EXPECT_EQ(FileBytes(), "1=Anna\r\n" + std::to_string(c.number) + "=Ewa\r\n") << c.name;
    for (const char* n : {"2", "3", "4"}) std::filesystem::remove_all(dir_ / n);
  }
  // With no list at all, the first user does not take over directory 1.
  std::filesystem::remove(File());
  dir_.Write("1/eng_34.ustaw", "x");
  EXPECT_EQ(AddUser("Ewa"), AddUserResult::Added);
  EXPECT_EQ(FileBytes(), "2=Ewa\r\n");
}

// Several programs add users at the same moment, each from its own stale
// copy of the list: every user lands in the file, each with a number of its
// own.
TEST_F(UserListTest, ProcessesAddingAtOnce) {
  constexpr int kProcesses = 4, kEach = 10;
  WriteFile("1=Anna\r\n");
  int start[2];
  ASSERT_EQ(::pipe(start), 0);
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(start[1]);
      LoadUserList();
      char go;
      if (::read(start[0], &go, 1) != 1) ::_exit(3);
      int added = 0;
      for (int i = 0; i < kEach; ++i) {
        // Tried again while another holds the list, as the dialog does.
        AddUserResult result;
        while ((result = AddUser("P" + std::to_string(p) + "_" + std::to_string(i))) == AddUserResult::ListBusy)
          ::usleep(1000);
        added += result == AddUserResult::Added;
      }
      ::_exit(added == kEach ? 0 : 1);
    }
    children.push_back(pid);
  }
  ::close(start[0]);
  const std::string go(kProcesses, 'g');
  ASSERT_EQ(::write(start[1], go.data(), go.size()), static_cast<ssize_t>(go.size()));
  ::close(start[1]);
  for (const pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a process could not add all its users";
  }

  TUserList list;
  ReadUserList(File(), list);
  ASSERT_EQ(list.UserCount, 1 + kProcesses * kEach);
  std::set<int> numbers;
  std::set<std::string> names;
  for (int i = 0; i < list.UserCount; ++i) {
    numbers.insert(list.UserNumbers[i]);
    names.insert(list.UserNames[i]);
  }
  EXPECT_EQ(numbers.size(), static_cast<size_t>(list.UserCount));
  EXPECT_EQ(*numbers.rbegin(), list.UserCount);  // 1 to 41, none skipped
  for (int p = 0; p < kProcesses; ++p)
    for (int i = 0; i < kEach; ++i)
      EXPECT_TRUE(names.count("P" + std::to_string(p) + "_" + std::to_string(i)));
}

// Another program is adding a user: the addition is refused at once, nothing
// read or written; once that program has ended, however it ended, the lock is
// free.
TEST_F(UserListTest, ListLockedByAnotherProgram) {
  WriteFile("1=Anna\r\n");
  LoadUserList();
  const std::string lockFile = UserListLockFileName(File());
  const pid_t holder = test::StartHolder([lockFile] {
    static FileLock lock;  // kept by the holder to its end
    return lock.Acquire(lockFile, std::chrono::milliseconds(0)) == FileLock::Result::Acquired;
  });
  ASSERT_GT(holder, 0);
  WriteFile("1=Anna\r\n2=Piotr\r\n");  // what the other program is writing

  EXPECT_EQ(AddUser(UserList, "Ewa", File()), AddUserResult::ListBusy);
  EXPECT_EQ(UsersOf(UserList), (Users{{1, "Anna"}}));
  EXPECT_EQ(FileBytes(), "1=Anna\r\n2=Piotr\r\n");
  EXPECT_NE(AddUserRefusal(AddUserResult::ListBusy).find("innym programie"), std::string::npos);

  test::KillHolder(holder);
  EXPECT_EQ(AddUser(UserList, "Ewa", File()), AddUserResult::Added);
  EXPECT_EQ(FileBytes(), "1=Anna\r\n2=Piotr\r\n3=Ewa\r\n");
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

// When the file cannot be written the user is not added: the file stays as
// it was, the list holds what the file holds, and the user is told.
TEST_F(UserListTest, FailedWriteLeavesTheListUnchanged) {
  WriteFile("1=Anna\r\n");
  dir_.Write("usr.t.lock", "");  // left by an earlier addition
  LoadUserList();
  TakeMessages();
  {
    // A program directory that cannot be written.
    test::ReadOnlyDirectory readOnly(dir_.Path());
    EXPECT_EQ(AddUser("Ewa"), AddUserResult::NotSaved);
  }
  EXPECT_EQ(UsersOf(UserList), (Users{{1, "Anna"}}));
  EXPECT_EQ(FileBytes(), "1=Anna\r\n");
  const auto messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("usr.t"), std::string::npos) << messages[0];
  EXPECT_TRUE(AddUserRefusal(AddUserResult::NotSaved).empty());  // told once, by the save
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.Path()),
                          std::filesystem::directory_iterator()), 2);
}

// The list is never written without its lock. A lock file that cannot be
// opened, for whatever reason, refuses the addition: the file and the list
// stay as they were, and the user is told which file and why.
TEST_F(UserListTest, LockFileThatCannotBeOpened) {
  const std::string lockFile = UserListLockFileName(File());
  struct Case {
    const char* name;
    std::function<std::shared_ptr<void>()> make;  // what to undo afterwards
    const char* reason;
  } cases[] = {
      {"a directory", [&] { std::filesystem::create_directory(lockFile); return nullptr; },
       "w miejscu pliku jest katalog"},
      {"a symbolic link to the list",
       [&] { std::filesystem::create_symlink(File(), lockFile); return nullptr; },
       "w miejscu pliku jest dowiązanie symboliczne"},
      {"a symbolic link to nothing",
       [&] { std::filesystem::create_symlink(dir_ / "gdzie_indziej", lockFile); return nullptr; },
       "w miejscu pliku jest dowiązanie symboliczne"},
      {"a named pipe", [&] { ::mkfifo(lockFile.c_str(), 0644); return nullptr; }, "to nie jest zwykły plik"},
      {"another account's file (mode 0600)",
       [&] {
         dir_.Write("usr.t.lock", "");
         return std::make_shared<test::OtherAccountsFile>(lockFile);
       },
       "brak uprawnień"},
      {"none, and it cannot be made",
       [&] { return std::make_shared<test::ReadOnlyDirectory>(dir_.Path()); }, "brak uprawnień"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(lockFile);
    WriteFile("1=Anna\r\n");
    LoadUserList();
    TakeMessages();
    {
      auto undo = c.make();
      EXPECT_EQ(AddUser("Ewa"), AddUserResult::LockFailed) << c.name;
    }
    EXPECT_EQ(FileBytes(), "1=Anna\r\n") << c.name;
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(File()))) << c.name;
    EXPECT_EQ(UsersOf(UserList), (Users{{1, "Anna"}})) << c.name;
    const auto told = TakeMessages();
    EXPECT_EQ(told.size(), 1u) << c.name;
    if (!told.empty()) {
      EXPECT_EQ(told[0], "Nowy użytkownik nie został dopisany: nie można otworzyć pliku blokady listy "
                         "użytkowników " + DisplayPath(lockFile) + " (" + c.reason + ").")
          << c.name;
    }
    EXPECT_TRUE(AddUserRefusal(AddUserResult::LockFailed).empty());  // told once, with the file
  }
  // Once the obstacle is gone, the user is added.
  std::filesystem::remove_all(lockFile);
  EXPECT_EQ(AddUser("Ewa"), AddUserResult::Added);
  EXPECT_EQ(FileBytes(), "1=Anna\r\n2=Ewa\r\n");
}

TEST_F(UserListTest, ListsThatMustNotBeRewritten) {
  // A file that could not be read would be rewritten as if empty.
  WriteFile("1=Anna\r\n");
  TUserList list;
  {
    test::UnreadableFile unreadable(dir_ / "usr.t");
    ReadUserList(File(), list);
    EXPECT_EQ(AddUser(list, "Ewa", File()), AddUserResult::ListUnreadable);
  }
  const auto told = TakeMessages();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("usr.t (brak uprawnień)"), std::string::npos) << told[0];
  EXPECT_EQ(list.UserCount, 0);
  EXPECT_EQ(FileBytes(), "1=Anna\r\n");
  // Readable again, the file is read afresh and the user added.
  EXPECT_EQ(AddUser(list, "Ewa", File()), AddUserResult::Added);
  EXPECT_EQ(FileBytes(), "1=Anna\r\n2=Ewa\r\n");

  // No number is left above the greatest one.
  WriteFile("2147483647=Anna\r\n");
  LoadUserList();
  EXPECT_EQ(NextUserNumber(UserList), 0);
  EXPECT_EQ(AddUser("Ewa"), AddUserResult::NoFreeNumber);
  EXPECT_EQ(FileBytes(), "2147483647=Anna\r\n");
}

}  // namespace
}  // namespace zv
