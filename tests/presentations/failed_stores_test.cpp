// A store that failed is written again. The tables the programs store while
// they run (Lernavo's user entries, repetition records, exercise-info table
// and user comments, Prezentacje's results) each get a change whose store
// fails. When the cause goes away, the end of the run writes the change; when
// it stays, the file is left byte for byte as it was and the failure is told
// once more at the end of the run. Meanwhile a table read again (the choosers do it) keeps
// what its file lacks, and a file read only in part is never written.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/logic/exercise_info.h"
#include "core/logic/exercise_list.h"
#include "core/logic/open_base.h"
#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/repetitions.h"
#include "core/logic/startup.h"
#include "core/logic/user_comments.h"
#include "core/logic/word_base.h"
#include "platform/dates.h"
#include "presentations/logic/presentation_data.h"
#include "presentations/logic/results_table.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_base.h"
#include "tests/support/unreadable_file.h"

namespace zv {
namespace {

// Two user entries of the base; the run deletes the zebra.
constexpr int kZebraId = 61234;
constexpr const char* kUserEntries =
    "99 161234 24 zebra = zebra po polsku == = = = = == n = =\r\n"
    "99 161235 24 yak = jak == = = = = == n = =\r\n";

bool HasRecord(const std::string& bytes, const char* key, int kind, int percent) {
  for (const TExerciseInfo& r : ReadExerciseInfoRecords(bytes, 10000).records)
    if (r.Key == key && r.Kind == kind && r.Percent == percent && r.TimesDone == 1) return true;
  return false;
}

// One table: its file, a change stored, the change found in the file's bytes,
// and what reads the file again in the middle of a run (none: nothing does).
struct Store {
  const char* name;
  std::string (*file)();
  void (*changeAndStore)();
  bool (*holdsChange)(const std::string& bytes);
  void (*readAgain)();
};

const Store kStores[] = {
    {"user entries", UserEntriesFile,
     [] {
       const size_t slot = static_cast<size_t>(IndexOfId(kZebraId));
       WordBase.WordId[slot] = 0;  // as the browser deletes an entry
       WordBase.WordForeign.Set(slot, "");
       WordBase.WordMeaning.Set(slot, "");
       SaveUserEntries();
     },
     [](const std::string& bytes) {
       return bytes.find("yak = jak") != std::string::npos && bytes.find("zebra") == std::string::npos;
     },
     nullptr},
    {"repetition records", [] { return UserBaseFileName(kRepetitionSuffix); },
     [] {
       RepetitionRecords.Repetitions[2].Id = WordBase.WordId[2];
       RepetitionRecords.Repetitions[2].RepeatCount = 1;
       SaveRepetitions();
     },
     [](const std::string& bytes) { return bytes.size() == 2 * kRepetitionRecordSize; }, nullptr},
    {"exercise-info table", ExerciseInfoFile,
     [] {
       RecordExerciseResult(90, "105-1", 6, 0, 1);
       SaveExerciseInfo(Paths.BaseCode);
     },
     [](const std::string& bytes) { return HasRecord(bytes, "105-1", 6, 90); },
     [] { LoadExerciseInfo(); }},
    {"user comments", UserCommentsFile,
     [] {
       const size_t slot = static_cast<size_t>(IndexOfId(kZebraId));
       WordBase.WordUserComment.Set(slot, "paski");
       WordBase.CommentsModified = true;
       SaveUserComments();
     },
     [](const std::string& bytes) { return bytes.find("61234=paski=0=") != std::string::npos; },
     nullptr},
    {"Prezentacje's results", [] { return PresentationResultFile(); },
     [] {
       UpdateStatRecord(77, "pse_dom", kWordSearchKind, 0, 1);
       SaveStatFile();
     },
     [](const std::string& bytes) { return HasRecord(bytes, "pse_dom", kWordSearchKind, 77); },
     [] { LoadStatFile(); }},
};

class FailedStoreTest : public ::testing::Test {
 protected:
  void TearDown() override {
    TakeMessages();
    ResetFileReports();
  }

  // The demo base opened for user 1, with user entries, a comment and a saved
  // exercise on disk, one repetition record and Prezentacje's results stored.
  void StartRun(const test::TempDir& dir, const std::string& userEntries = kUserEntries) {
    std::filesystem::copy(ZV_SOURCE_DIR "/assets/demo", dir.Path(),
                          std::filesystem::copy_options::recursive);
    Paths = ProgramPathsData{};
    ASSERT_TRUE(test::UseAsProgramDir(dir));
    dir.Write("db/eng_34/sbusr.txt", userEntries);
    TExerciseInfo saved;
    saved.Key = "105-1";
    saved.Title = "Na ulicy";
    saved.Kind = kWordExerciseKind;
    std::string table;
    AppendExerciseInfoRecord(table, saved);
    dir.Write("1/eng_34", table);
    dir.Write("1/eng_34kom.txt", "61235=kosmaty=0=\r\n");
    ASSERT_EQ(OpenBaseForUser("eng_34", "Ala", 1), OpenBaseResult::Opened);
    ASSERT_GT(IndexOfId(kZebraId), 0);
    RepetitionRecords.Repetitions[1].Id = WordBase.WordId[1];
    ASSERT_TRUE(SaveRepetitions());
    Presentations.StatFileName = "zqw1_50_prez";
    TExerciseInfo search;
    search.Key = "pse_dom";
    search.Kind = kWordSearchKind;
    PresentationResults.ExerciseInfo = {search};
    ASSERT_TRUE(SaveStatFile());
    TakeMessages();
  }

  // The end of both programs' runs.
  static void EndRun() {
    RunEndOfRunSaving(BaseEndOfRunSteps());
    SaveUnwrittenStatFile();
  }

  // The messages that tell the file was not saved.
  static std::vector<std::string> NotSaved(const std::string& file) {
    std::vector<std::string> told;
    const std::string start = "Nie zapisano pliku " + DisplayPath(file) + ": ";
    for (const std::string& m : TakeMessages())
      if (m.rfind(start, 0) == 0) told.push_back(m);
    return told;
  }

  test::ProgramDirRestorer restorer_;
};

// How a store comes to fail: a folder in the file's place, removed before the
// end of the run; or a folder of the file that nothing can be written into,
// which stays.
enum class Cause { FolderInItsPlaceRemoved, ReadOnlyFolderStays };

TEST_F(FailedStoreTest, IsWrittenAtTheEndOfTheRunOrLeftAsItWasAndToldAgain) {
  for (const Cause cause : {Cause::FolderInItsPlaceRemoved, Cause::ReadOnlyFolderStays})
    for (const Store& s : kStores) {
      const bool removed = cause == Cause::FolderInItsPlaceRemoved;
      SCOPED_TRACE(std::string(s.name) + (removed ? ", the cause removed" : ", the cause stays"));
      test::TempDir dir;
      StartRun(dir);
      const std::string file = ResolvePath(s.file());
      const std::string before = test::TempDir::Read(file);
      ASSERT_FALSE(before.empty());
      std::optional<test::ReadOnlyDirectory> readOnly;
      if (removed) {
        test::TempDir::FolderInPlaceOf(file);
      } else {
        readOnly.emplace(std::filesystem::path(file).parent_path());
      }

      s.changeAndStore();
      const std::vector<std::string> told = NotSaved(file);
      ASSERT_EQ(told.size(), 1u);
      EXPECT_EQ(told[0].rfind(test::WriteFailureStart(file), 0), 0u) << told[0];
      if (s.readAgain) s.readAgain();

      if (removed) {
        std::filesystem::remove(file);
        EndRun();
        EXPECT_TRUE(NotSaved(file).empty());
        EXPECT_TRUE(s.holdsChange(test::TempDir::Read(file)));
        EXPECT_FALSE(FileUnwritten(file));
        continue;
      }
      EndRun();
      EXPECT_EQ(NotSaved(file), told);
      readOnly.reset();
      EXPECT_EQ(test::TempDir::Read(file), before);
      // The change is still held, and written once it can be.
      EndRun();
      EXPECT_TRUE(s.holdsChange(test::TempDir::Read(file)));
    }
}

// A user entry file read only in part is kept as it is: its store is refused,
// and the end of the run does not write it either.
TEST_F(FailedStoreTest, AFileReadInPartIsNotWrittenAtTheEndOfTheRun) {
  test::TempDir dir;
  const std::string entries = std::string(kUserEntries) + "xx 1abcde 24 bad = line == = = = = == n = =\r\n";
  StartRun(dir, entries);
  const std::string file = UserEntriesFile();
  kStores[0].changeAndStore();
  EXPECT_EQ(NotSaved(file).size(), 1u);  // refused, with the reason
  EXPECT_FALSE(FileUnwritten(file));
  EndRun();
  EXPECT_TRUE(NotSaved(file).empty());
  EXPECT_EQ(test::TempDir::Read(dir / "db/eng_34/sbusr.txt"), entries);
}

}  // namespace
}  // namespace zv
