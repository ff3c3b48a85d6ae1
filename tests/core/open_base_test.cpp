#include "core/logic/open_base.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/logic/exercise_info.h"
#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/word_base.h"
#include "tests/support/temp_dir.h"

namespace zv {
namespace {

class OpenBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Paths = ProgramPathsData{};
    Paths.ProgramDir = dir_.Path();
    TakeMessages();
  }
  test::TempDir dir_;
};

TEST_F(OpenBaseTest, ScanListsBaseDirectoriesWithATitle) {
  dir_.Write("db/ang/zavr_s.txt", "Angielski\r\n1\r\n");
  dir_.Write("db/niemiec/zavr_s.txt", "  Niemiecki  \r\n2\r\n");  // kept untrimmed
  dir_.Write("db/fr/zavr_s.txt", "Too short a name\r\n");
  dir_.Write("db/pusta/zavr_s.txt", "");
  dir_.Write("db/bez/zavr_s.txt", "\r\nTitle on line 2\r\n");
  dir_.Write("db/nic/readme.txt", "no parameter file");
  dir_.Write("db/plik.txt", "a plain file");
  dir_.Write("db/Abc/ZAVR_S.TXT", "Letter case\r\n");
  const WordBaseListing listing = ScanWordBases();
  EXPECT_EQ(listing.BaseListCodes, (std::vector<std::string>{"Abc", "ang", "niemiec"}));
  EXPECT_EQ(listing.BaseListTitles,
            (std::vector<std::string>{"Letter case", "Angielski", "  Niemiecki  "}));
}

TEST_F(OpenBaseTest, NoBasesAtAll) {
  EXPECT_TRUE(ScanWordBases().BaseListCodes.empty());
  dir_.Write("db/x.txt", "");
  EXPECT_TRUE(ScanWordBases().BaseListCodes.empty());
}

TEST_F(OpenBaseTest, FiftyBasesAtMost) {
  for (int i = 0; i < 55; ++i) dir_.Write("db/b" + std::to_string(100 + i) + "/zavr_s.txt", "B\r\n");
  EXPECT_EQ(ScanWordBases().BaseListCodes.size(), 50u);
}

TEST_F(OpenBaseTest, AUserNewToTheBaseGetsADirectoryAndAnEmptyExerciseInfoFile) {
  std::filesystem::copy(ZV_SOURCE_DIR "/assets/demo", dir_.Path(),
                        std::filesystem::copy_options::recursive);
  ASSERT_EQ(OpenBaseForUser("ang", "  Ala ", 7), OpenBaseResult::Opened);
  EXPECT_EQ(Paths.BaseCode, "ang");
  EXPECT_EQ(Paths.BaseDir, dir_.Path() + "db\\ang\\");
  EXPECT_EQ(Paths.UserName, "Ala");
  EXPECT_EQ(Paths.UserDir, dir_.Path() + "7\\");
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "7"));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "7/ang"));
  EXPECT_EQ(std::filesystem::file_size(dir_ / "7/ang"), 0u);
  EXPECT_EQ(WordBase.WordCount, 504);
  EXPECT_FALSE(WordBase.WordSearchText[WordBase.WordSectionCount + 1].empty());
  EXPECT_TRUE(TakeMessages().empty());
}

// The parameter file is gone: the user is told and nothing else happens.
TEST_F(OpenBaseTest, AMissingParameterFileStopsBeforeAnythingIsWritten) {
  dir_.Write("db/ang/b_sba_50.txt", "");
  EXPECT_EQ(OpenBaseForUser("ang", "Ala", 3), OpenBaseResult::NoParameterFile);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "3"));
  EXPECT_EQ(TakeMessages().size(), 1u);
}

TEST_F(OpenBaseTest, AUserDirectoryThatCannotBeMadeIsTold) {
  dir_.Write("db/ang/zavr_s.txt", "Angielski\r\n1\r\n");
  dir_.Write("4", "a file where the directory should be");
  EXPECT_EQ(OpenBaseForUser("ang", "Ala", 4), OpenBaseResult::NoUserDirectory);
  const auto messages = TakeMessages();
  ASSERT_FALSE(messages.empty());
  EXPECT_NE(messages.back().find("katalogu"), std::string::npos);
}

}  // namespace
}  // namespace zv
