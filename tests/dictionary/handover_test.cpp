/*
 * Checks that dictionary entries are added by Id to a user's learning list and that LoadIdListFile
 * gets the same Ids back. One test works on the list's text alone through HandoverListWithId; the
 * others run AppendToLearningFile against a temporary program directory. An empty Paths.UserDir
 * makes an addition call the user choice; once it is set, additions go straight to the file.
 * Paths, UserList and the pending messages outlive a test, so the fixture resets them around each
 * one.
 */
#include "dictionary/logic/handover.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/logic/exercise_list.h"
#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/user_list.h"
#include "core/logic/word_base.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_base.h"

namespace zv {
namespace {

// Ten line ends: the title, the note and eight empty lines, so the first Id stands on line eleven.
const std::string kHeader =
    "Zavrotel 5.0\r\nS\xb3\xf3wka ze s\xb3ownika...\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";

class HandoverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::UseTestBase(dir_, "eng_34");
    test::UseAsProgramDir(dir_);
    Paths.UserDir.clear();
    base_.Clear();
    // Entries count from 1, so slots 1, 2 and 3 get Ids 120, 7 and 33, unsorted so that slot, Id
    // and adding order can be told apart.
    for (int id : {120, 7, 33}) {
      const int slot = ++base_.WordCount;
      base_.WordId[static_cast<size_t>(slot)] = id;
    }
    UserList = TUserList{};
  }
  void TearDown() override {
    TakeMessages();
    ResetFileReports();
  }
  static std::vector<int> ReadBack(const std::string& file) {
    LoadIdListFile(file);
    // ExerciseIds is filled from index 1; element 0 is skipped.
    return std::vector<int>(ExerciseIds.begin() + 1, ExerciseIds.begin() + 1 + ExerciseCount);
  }
  std::function<void()> Choose(int number) {
    return [this, number] {
      // Counted before the cancel check, so a cancelled question counts too.
      ++asked_;
      if (number <= 0) return;  // cancelled
      Paths.UserDir = UserDirectoryOf(number);
      std::filesystem::create_directories(dir_ / std::to_string(number));
    };
  }

  test::TempDir dir_;
  TWordBase base_;
  int asked_ = 0;
};

TEST_F(HandoverTest, FirstAdditionWritesTheHeaderLaterOnesAppend) {
  EXPECT_EQ(HandoverListWithId("", 120), kHeader + "120\r\n");
  EXPECT_EQ(HandoverListWithId(kHeader + "120\r\n", 120), kHeader + "120\r\n120\r\n");
  // What was there stays; a last line without its end is ended first.
  EXPECT_EQ(HandoverListWithId(kHeader + "5", 6), kHeader + "5\r\n6\r\n");
  // A file too short for its header gets empty lines up to ten.
  EXPECT_EQ(HandoverListWithId("Zavrotel 5.0\r\n", 9),
            "Zavrotel 5.0\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n9\r\n");
}

TEST_F(HandoverTest, TrainerReadsBackTheIdsInOrder) {
  // Entries 2, 1, 3 give Ids 7, 120, 33, which is neither table order nor sorted order.
  ASSERT_EQ(AppendToLearningFile(base_, 2, Choose(1)), HandoverResult::Added);
  EXPECT_EQ(asked_, 1);
  EXPECT_EQ(AppendToLearningFile(base_, 1, Choose(1)), HandoverResult::Added);
  EXPECT_EQ(AppendToLearningFile(base_, 3, Choose(1)), HandoverResult::Added);
  EXPECT_EQ(asked_, 1);  // the user is asked once a run
  const std::string file = dir_ / "1/eng_34slow.txt";
  EXPECT_EQ(HandoverWordListFile(), Paths.UserDir + "eng_34slow.txt");
  EXPECT_EQ(test::TempDir::Read(file), kHeader + "7\r\n120\r\n33\r\n");
  // The trainer reads the same file under the same name.
  EXPECT_EQ(ReadBack(HandoverWordListFile()), (std::vector<int>{7, 120, 33}));

  // A duplicate is written; the trainer's reader drops it.
  EXPECT_EQ(AppendToLearningFile(base_, 1, nullptr), HandoverResult::Added);
  // The file now holds 7, 120, 33, 120; the first 120 keeps its place.
  EXPECT_EQ(ReadBack(file), (std::vector<int>{7, 120, 33}));
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(HandoverTest, CancelledChoiceAndNoBaseAddNothing) {
  EXPECT_EQ(AppendToLearningFile(base_, 1, Choose(0)), HandoverResult::NoUserChosen);
  EXPECT_EQ(AppendToLearningFile(base_, 1, nullptr), HandoverResult::NoUserChosen);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "eng_34slow.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "slow.txt"));
  // The next addition asks again.
  EXPECT_EQ(AppendToLearningFile(base_, 1, Choose(2)), HandoverResult::Added);
  EXPECT_EQ(asked_, 2);

  // User 2 is already chosen here, so the refusal comes from the empty base code alone.
  Paths.BaseCode.clear();
  EXPECT_EQ(AppendToLearningFile(base_, 1, nullptr), HandoverResult::NotOffered);
  Paths.BaseCode = "eng_34";
  // Entry 4 lies beyond the three in the table.
  EXPECT_EQ(AppendToLearningFile(base_, 4, nullptr), HandoverResult::NotOffered);
}

TEST_F(HandoverTest, UnwritableListIsToldAndNotAdded) {
  Paths.UserDir = dir_.Path() + "3\\";
  // A folder cannot be opened as a file, so writing fails whatever rights the test runs with.
  std::filesystem::create_directories(dir_ / "3/eng_34slow.txt");  // a folder in its place
  EXPECT_EQ(AppendToLearningFile(base_, 1, nullptr), HandoverResult::NotSaved);
  EXPECT_FALSE(TakeMessages().empty());
}

}  // namespace
}  // namespace zv
