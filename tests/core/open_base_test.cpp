/*
 * Runs the listing of word bases and the login to one of them against real files in a temporary
 * program directory. A login sets the global paths, makes the user's directory and fills global
 * tables that later saves write back, so the tests look both at the globals and at the files on
 * disk. Messages for the user collect in a queue that TakeMessages() empties, and a test drains it
 * before counting what a step said. The last fixture plays a whole run, from login to the closing
 * saves, with one file made unreadable.
 */
#include "core/logic/open_base.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/logic/exercise_info.h"
#include "core/logic/groups.h"
#include "core/logic/repetitions.h"
#include "core/logic/user_comments.h"
#include "core/logic/user_settings.h"
#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/word_base.h"
#include "platform/file_paths.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_base.h"
#include "tests/support/unreadable_file.h"

namespace zv {
namespace {

// Paths is global, so each test starts from a cleared one that points at its own temporary
// directory, and messages left by an earlier test are thrown away.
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
  // Now db exists but holds no directory; in the check above db itself is missing.
  dir_.Write("db/x.txt", "");
  EXPECT_TRUE(ScanWordBases().BaseListCodes.empty());
}

TEST_F(OpenBaseTest, FiftyBasesAtMost) {
  for (int i = 0; i < 55; ++i) dir_.Write("db/b" + std::to_string(100 + i) + "/zavr_s.txt", "B\r\n");
  EXPECT_EQ(ScanWordBases().BaseListCodes.size(), 50u);
}

// The new profile's exercise-info table lists the base's own exercises, one
// record of kind 80 (words) or 81 (sentences) per line of "cwa_s.txt".
TEST_F(OpenBaseTest, AUserNewToTheBaseGetsADirectoryAndTheBuiltInExercises) {
  std::filesystem::copy(ZV_SOURCE_DIR "/assets/demo", dir_.Path(),
                        std::filesystem::copy_options::recursive);
  // The user name is stored without its outer blanks, and the number 7 alone names the user's
  // directory.
  ASSERT_EQ(OpenBaseForUser("eng_34", "  Ala ", 7), OpenBaseResult::Opened);
  EXPECT_EQ(Paths.BaseCode, "eng_34");
  EXPECT_EQ(Paths.BaseDir, dir_.Path() + "db\\eng_34\\");
  EXPECT_EQ(Paths.UserName, "Ala");
  EXPECT_EQ(Paths.UserDir, dir_.Path() + "7\\");
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "7"));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "7/eng_34"));
  const int lines = 47;  // assets/demo/db/eng_34/cwa_s.txt
  EXPECT_EQ(std::filesystem::file_size(dir_ / "7/eng_34"), lines * kExerciseInfoRecordSize);
  ASSERT_EQ(ExerciseInfoTable.ExerciseInfoCount, lines);
  const TExerciseInfo& first = ExerciseInfoTable.ExerciseInfo[1];
  EXPECT_EQ(first.Key, "101-1");
  EXPECT_EQ(first.Kind, 80);
  EXPECT_EQ(first.Group, "01");
  EXPECT_EQ(first.Level, 1);
  EXPECT_EQ(first.TimesDone, 0);
  const TExerciseInfo& third = ExerciseInfoTable.ExerciseInfo[3];
  EXPECT_EQ(third.Key, "301-1");
  EXPECT_EQ(third.Kind, 81);
  EXPECT_EQ(third.Group, "01");

  // The next login reads the table as it was saved and adds nothing.
  ASSERT_EQ(OpenBaseForUser("eng_34", "Ala", 7), OpenBaseResult::Opened);
  // Adding the built-in exercises a second time would make this 94.
  EXPECT_EQ(ExerciseInfoTable.ExerciseInfoCount, lines);
  EXPECT_EQ(WordBase.WordCount, 504);
  EXPECT_FALSE(WordBase.WordSearchText[WordBase.WordSectionCount + 1].empty());
  EXPECT_TRUE(TakeMessages().empty());
}

// The parameter file is gone: the user is told and nothing else happens.
TEST_F(OpenBaseTest, AMissingParameterFileStopsBeforeAnythingIsWritten) {
  // This gives the base a directory, so that what is missing is the parameter file and not the
  // whole base.
  dir_.Write("db/ang/b_sba_50.txt", "");
  EXPECT_EQ(OpenBaseForUser("ang", "Ala", 3), OpenBaseResult::NoParameterFile);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "3"));
  EXPECT_EQ(TakeMessages().size(), 1u);
}

TEST_F(OpenBaseTest, AUserDirectoryThatCannotBeMadeIsTold) {
  dir_.Write("db/ang/zavr_s.txt", "Angielski\r\n1\r\n");
  // A plain file named 4 blocks the making of a directory with that name, even for root.
  dir_.Write("4", "a file where the directory should be");
  EXPECT_EQ(OpenBaseForUser("ang", "Ala", 4), OpenBaseResult::NoUserDirectory);
  const auto messages = TakeMessages();
  ASSERT_FALSE(messages.empty());
  EXPECT_NE(messages.back().find("katalogu"), std::string::npos);
}

// A user's files of the demo base as a few runs leave them: exercise results,
// settings, comments, repetition records with their copies and index, and the
// corrections with their panel switched on.
class UnreadableFileTest : public ::testing::Test {
 protected:
  void TearDown() override { TakeMessages(); }

  // The demo program directory with those files, made the program directory.
  static void MakeProgramDir(const test::TempDir& dir_) {
    std::filesystem::copy(ZV_SOURCE_DIR "/assets/demo", dir_.Path(),
                          std::filesystem::copy_options::recursive);
    Paths = ProgramPathsData{};
    // A failed ASSERT in a helper leaves just the helper; the test that called it goes on with its
    // next line.
    ASSERT_TRUE(test::UseAsProgramDir(dir_));
    TakeMessages();
    dir_.Write("korekta_panel.cfg", "");
    dir_.Write("db/eng_34/korekta_dane.txt", "2 = popraw = 1000 =uwaga=\r\n");
    // \x61 is a plain a. Typed as a letter it would be taken for one more digit of \xB3, since a
    // hex escape swallows every hex digit that follows.
    dir_.Write("db/eng_34/sbusr.txt", "01 060001 11 own = w\xB3\x61sne = = = =1 = == n = =\r\n");
    dir_.Write("db/eng_34/cwa_su.txt", "9=205-1-0001=Moje=00001=00002\r\n");
    std::string results;
    // The second key is that of the exercise written to cwa_su.txt above.
    for (const char* key : {"105-1", "205-1-0001"}) {
      TExerciseInfo info;
      info.Key = key;
      info.Title = "Wyniki";
      info.Kind = 4;
      info.TimesDone = 3;
      info.Percent = 80;
      AppendExerciseInfoRecord(results, info);
    }
    dir_.Write("1/eng_34", results);
    TUserSettings settings;
    settings.StartCounter = 11;
    // Matches the three records written below; a higher number would make the login report lost
    // repetitions as well.
    settings.SavedRepetitionCount = 3;
    settings.HelpNoticeShown = true;
    std::string lines;
    for (const std::string& line : UserSettingsLines(settings)) lines += line + "\r\n";
    dir_.Write("1/eng_34.ustaw", lines);
    dir_.Write("1/eng_34kom.txt", "1=m\xF3j komentarz=0=\r\n");
    std::string records;
    for (int id : {1, 2, 3}) {
      TRepetitionRecord r;
      r.Id = id;
      r.RepeatCount = id;
      records += std::string(reinterpret_cast<const char*>(EncodeRepetitionRecord(r).data()),
                             kRepetitionRecordSize);
    }
    for (const char* name : {"1/eng_34.p", "1/eng_34.pk", "1/eng_34.p5", "1/eng_34.p10"})
      dir_.Write(name, records);
    dir_.Write("1/eng_34.pi",
               "eng_34.pk=2026-12-01 10:00:00=3= \r\neng_34.p5=2026-12-05 10:00:00=3= \r\n"
               "eng_34.p10=2026-12-10 10:00:00=3= \r\neng_34.p=2026-12-10 10:00:00=3= \r\n");
  }

  // A login, what a run's work saves, and the end of the run.
  static void LoginWorkAndLeave() {
    ASSERT_EQ(OpenBaseForUser("eng_34", "Ala", 1), OpenBaseResult::Opened);
    // A comment, a group name and a repetition are changed before their saves, so a save that went
    // through in spite of the unreadable file would leave different bytes behind.
    WordBase.WordUserComment.Set(2, "nowy komentarz");
    SaveUserComments();
    Groups.GroupName[1] = "Zmieniona";
    SaveGroups();
    SaveUserEntries();
    RepetitionRecords.Repetitions[4].Id = WordBase.WordId[4];
    SaveRepetitions();
    RecordExerciseResult(90, "105-1", 6, 0, 1);
    SaveExerciseInfo(Paths.BaseCode);
    RunEndOfRunSaving(BaseEndOfRunSteps());
  }

  test::ProgramDirRestorer restorer_;
};

// A file that is there but cannot be read is told once, with the reason, and
// nothing the run saves replaces it, nor a copy made from what it left out.
TEST_F(UnreadableFileTest, IsToldOnceAndLeftAsItWasThroughTheWholeRun) {
  struct Case {
    const char* file;
    std::vector<const char*> copies;  // written from its table, so left alone too
  } cases[] = {
      {"1/eng_34", {"1/eng_34.cwinfok"}},
      {"db/eng_34/korekta_dane.txt", {}},
      {"1/eng_34kom.txt", {}},
      {"db/eng_34/gt_s.txt", {}},
      {"1/eng_34.ustaw", {}},
      {"1/eng_34.pi", {}},
      {"1/eng_34.p", {"1/eng_34.pk", "1/eng_34.p5", "1/eng_34.p10"}},
      {"db/eng_34/sbusr.txt", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    test::TempDir dir_;
    MakeProgramDir(dir_);
    std::map<std::string, std::string> before;
    // The bytes are taken while the file can still be read, and compared after the inner block has
    // ended the life of the UnreadableFile object.
    for (const char* name : c.copies) before[name] = test::TempDir::Read(dir_ / name);
    before[c.file] = test::TempDir::Read(dir_ / c.file);
    {
      test::UnreadableFile unreadable(dir_ / c.file);
      LoginWorkAndLeave();
    }
    for (const auto& [name, bytes] : before)
      EXPECT_EQ(test::TempDir::Read(dir_ / name), bytes) << name;
    std::vector<std::string> aboutTheFile;
    // One path can begin another, as 1/eng_34 begins 1/eng_34.p, and find() then matches messages
    // about either. The count of one therefore also rules out complaints about the longer names.
    for (const std::string& m : TakeMessages())
      if (m.find(dir_ / c.file) != std::string::npos) aboutTheFile.push_back(m);
    ASSERT_EQ(aboutTheFile.size(), 1u);
    // rfind() with start 0 can match only at the beginning, so a result of 0 means the message
    // starts with this text; what comes after it is left open.
    EXPECT_EQ(aboutTheFile[0].rfind("Nie można odczytać pliku " + (dir_ / c.file) +
                                        " (brak uprawnień). Plik pozostanie bez zmian",
                                    0),
              0u)
        << aboutTheFile[0];
  }
}

}  // namespace
}  // namespace zv
