/*
 * Checks how the program finds its directory and reads zw50.ini from it into the global Paths.
 * Setting the paths also changes the current directory and the number format of the whole process,
 * so the fixture notes the old directory, returns to it afterwards and clears Paths before a test.
 * The line reader is tested by itself at the end: past its last line it goes on giving that line.
 */
#include "core/logic/program_paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>

#include "platform/file_paths.h"
#include "tests/support/temp_dir.h"

namespace zv {
namespace {

class ProgramPathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(::getcwd(old_, sizeof old_), nullptr);
    Paths = ProgramPathsData{};
  }
  void TearDown() override {
    ASSERT_EQ(::chdir(old_), 0);
    ::unsetenv("ZAVROTEL_DIR");
  }
  char old_[4096];
};

TEST_F(ProgramPathsTest, ReadsTheInstallationFile) {
  struct Case {
    const char* name;
    const char* ini;
    const char* cdDrive;
    const char* note;
  } cases[] = {
      {"three lines", "[Zavrotel]\r\nCD=D:\\\r\nPL\r\n", "D:\\", "PL"},
      {"blanks trimmed", "x\r\n   CD=E:\\zz  \r\n  note  ", "E:\\", "note"},
      {"one line repeats", "CD=F:\\", "F:\\", "CD=F:\\"},
      {"two lines", "x\nCD=G:\\\n", "G:\\", "CD=G:\\"},
      {"empty file", "", "", ""},
      {"short second line", "x\r\nCD\r\n", "", "CD"},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    dir.Write("zw50.ini", c.ini);
    Paths = ProgramPathsData{};
    const auto outcome = InitProgramPaths(dir.Path());
    EXPECT_TRUE(outcome.installFileFound) << c.name;
    EXPECT_EQ(Paths.CdDrive, c.cdDrive) << c.name;
    EXPECT_EQ(Paths.InstallNote, c.note) << c.name;
  }
}

TEST_F(ProgramPathsTest, SetsTheProgramDirectoryAndMakesItCurrent) {
  test::TempDir dir;
  dir.Write("ZW50.INI", "a\r\nCD=D:\\\r\n");  // found whatever its letter case
  // The argument lacks its final slash, yet ProgramDir must end in one, because further names are
  // joined straight on to it.
  const std::string noSlash = dir.Path().substr(0, dir.Path().size() - 1);
  const auto outcome = InitProgramPaths(noSlash);
  EXPECT_TRUE(outcome.directoryMade);
  EXPECT_TRUE(outcome.installFileFound);
  EXPECT_EQ(Paths.ProgramDir, dir.Path());
  EXPECT_EQ(Paths.SkinDir, "Lang_s\\0\\");
  EXPECT_EQ(std::filesystem::current_path().string() + "/", dir.Path());
  EXPECT_EQ(PathBase(), dir.Path());
  Paths.UserDir = Paths.ProgramDir + "3\\";
  Paths.BaseCode = "ang";
  EXPECT_EQ(UserBaseFileName(".ustaw"), dir.Path() + "3\\ang.ustaw");
}

TEST_F(ProgramPathsTest, ReportsAMissingFileAndAnUnusableDirectory) {
  test::TempDir dir;
  auto outcome = InitProgramPaths(dir.Path());
  EXPECT_FALSE(outcome.installFileFound);
  outcome = InitProgramPaths(dir.Path() + "no/such/dir");
  // The flag is true for a directory that was already there, as in the test before, so it does not
  // tell whether one was created.
  EXPECT_FALSE(outcome.directoryMade);
}

TEST_F(ProgramPathsTest, NumbersUseAPointWhateverTheLocale) {
  test::TempDir dir;
  dir.Write("zw50.ini", "a\r\nCD=D:\\\r\n");
  // setlocale() returns null for a locale that is not installed, so German is tried next; both
  // write 1,20 with a comma.
  if (std::setlocale(LC_ALL, "pl_PL.UTF-8") == nullptr) std::setlocale(LC_ALL, "de_DE.UTF-8");
  InitProgramPaths(dir.Path());
  char buf[16];
  std::snprintf(buf, sizeof buf, "%.2f", 1.2);
  EXPECT_STREQ(buf, "1.20");
  // The locale belongs to the whole process and would reach later tests.
  std::setlocale(LC_ALL, "C");
}

TEST_F(ProgramPathsTest, ProgramDirectoryComesFromTheEnvironmentWhenSet) {
  ::setenv("ZAVROTEL_DIR", "/opt/zavrotel", 1);
  EXPECT_EQ(ProgramDirectoryFromEnvironment(), "/opt/zavrotel/");
  // A relative name is made absolute before the directory changes.
  ::setenv("ZAVROTEL_DIR", "some/dir/", 1);
  const std::string dir = ProgramDirectoryFromEnvironment();
  EXPECT_EQ(dir.front(), '/');
  // The last nine characters are the name as given, so no second slash was added.
  EXPECT_EQ(dir.substr(dir.size() - 9), "some/dir/");
  ::unsetenv("ZAVROTEL_DIR");
  EXPECT_EQ(ProgramDirectoryFromEnvironment(), ExecutableDir());
}

TEST(RepeatingLineReaderTest, ALineMissingAtTheEndRepeatsTheOneBefore) {
  RepeatingLineReader r({"a", "b"});
  EXPECT_EQ(r.Next(), "a");
  EXPECT_EQ(r.Next(), "b");
  EXPECT_TRUE(r.AtEnd());
  EXPECT_EQ(r.Next(), "b");
  EXPECT_EQ(r.Next(), "b");
  RepeatingLineReader empty({});
  EXPECT_EQ(empty.Next(), "");
}

}  // namespace
}  // namespace zv
