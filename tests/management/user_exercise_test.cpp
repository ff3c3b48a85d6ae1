/*
 * Checks how a selection of word-base slots becomes a stored user exercise, and the helpers behind
 * the dialog that asks for its name, group and level. The plain tests call pure helpers; the
 * fixture tests run SaveSelectionAsExercise against a temporary directory. One save shows up in
 * three places that must agree: a line in the exercise text file, the current exercise list in
 * memory, and a record in the info table. These tables are globals, so the fixture resets them
 * around each test.
 */
#include "management/logic/user_exercise.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/logic/exercise_info.h"
#include "core/logic/exercise_list.h"
#include "core/logic/groups.h"
#include "core/logic/problems.h"
#include "core/logic/word_base.h"
#include "platform/dates.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_base.h"

namespace zv {
namespace {

using ::testing::ElementsAre;

TEST(UserExerciseCodes, GroupAsTwoDigitsAndLevel) {
  struct Case {
    int group, level;
    const char* code;
  };
  // The group is padded to two digits after a leading 2, so group 5 at level 1 gives "205-1" and
  // group 0 still takes two places.
  for (const Case& c : {Case{62, 2, "262-2"}, Case{5, 1, "205-1"}, Case{0, 4, "200-4"},
                        Case{99, 3, "299-3"}}) {
    EXPECT_EQ(UserExerciseCode(c.group, c.level), c.code);
  }
}

TEST(UserExerciseDialog, GroupsFlaggedForExercisesInTableOrder) {
  TGroups groups;
  const struct {
    int number;
    unsigned char flag;
    const char* name;
  } rows[] = {{62, 1, "Dom"},        {3, 0, "Ukryta"},
              {5, 1, "Zwierz\xEA" "ta"}, {100, 1, "Za du\xBF" "a"},
              {0, 1, "Zero"},        {99, 1, "W\xB3" "asne..."},
              {-1, 1, "Ujemna"}};
  for (const auto& r : rows) {
    // The count is raised before use, so the first group lands in slot 1 and slot 0 stays unused.
    const size_t g = static_cast<size_t>(++groups.GroupCount);
    groups.GroupNumber[g] = r.number;
    groups.GroupFlag[g] = r.flag;
    groups.GroupName[g] = r.name;
  }
  const TExerciseGroupList list = ExerciseGroupList(groups);
  // Group 3 drops out because its flag is 0, 100 and -1 because they lie outside 0..99. The rest
  // keep table order, not numeric order.
  EXPECT_THAT(list.Names, ElementsAre("Dom", "Zwierz\xEA" "ta", "Zero", "W\xB3" "asne..."));
  EXPECT_THAT(list.ExerciseGroupCodes, ElementsAre("62", "5", "0", "99"));

  // The remembered item when it is still there, else the first.
  EXPECT_EQ(ExerciseGroupPosition(2, 4), 2);
  // Positions count from 0, so 4 in a list of 4 is already past the end and falls back to the
  // first item.
  EXPECT_EQ(ExerciseGroupPosition(4, 4), 0);
  EXPECT_EQ(ExerciseGroupPosition(-1, 4), 0);
  // An empty list has no first item, hence -1, which ExerciseGroupCode turns into an empty code.
  EXPECT_EQ(ExerciseGroupPosition(0, 0), -1);
  EXPECT_EQ(ExerciseGroupCode(list, 1), "5");
  EXPECT_EQ(ExerciseGroupCode(list, -1), "");
  EXPECT_EQ(ExerciseGroupCode(TExerciseGroupList{}, 0), "");
}

TEST(UserExerciseDialog, SavedMessage) {
  // The d is written as \x64 because a plain d after \xF3 would be read as another hex digit of
  // that escape.
  EXPECT_EQ(ExerciseSavedMessage("  Moje \xB3\xF3\x64\xBC "),
            "\xC6wiczenie \"Moje \xB3\xF3\x64\xBC\" zapisano.");
}

// A program directory with the English base "EN" (user exercise file
// "cwa_su.txt"), entries in slots 1..5 (slot 2 deleted) and an empty
// exercise-info table.
class UserExerciseTest : public ::testing::Test {
 protected:
  static constexpr DayNumber kNow = 46000.5;

  void SetUp() override {
    test::UseTestBase(dir_, "EN");
    SetClock([] { return kNow; });
    WordBase.Clear();
    // Id 0 marks the deleted entry, and 123 has fewer than five digits so that the padding in the
    // saved line shows.
    const int ids[] = {40001, 0, 40003, 123, 40005};
    for (int s = 1; s <= 5; ++s) WordBase.WordId[static_cast<size_t>(s)] = ids[s - 1];
    WordBase.WordCount = 5;
    // The ids were written straight into the array, so the index has to be rebuilt after them.
    WordBase.RebuildIdIndex();
    ExerciseInfoTable = TExerciseInfoTable{};
    ExerciseCount = 0;
  }
  void TearDown() override {
    SetClock({});
    WordBase.Clear();
    ExerciseInfoTable = TExerciseInfoTable{};
    // Taking the messages also empties the queue, so none reach the next test.
    TakeMessages();
    ResetFileReports();
  }
  std::string ExerciseFile() const { return test::TempDir::Read(dir_ / "db/EN/cwa_su.txt"); }
  bool ExerciseFileExists() const { return std::filesystem::exists(dir_ / "db/EN/cwa_su.txt"); }

  test::TempDir dir_;
};

TEST_F(UserExerciseTest, SavesTheSelectionWithoutDeletedEntries) {
  const std::vector<int> selection = {3, 2, 1, 4};
  ASSERT_TRUE(SaveSelectionAsExercise(selection, "  Moje \xB3\xF3\x64\xBC  ", 5, 1));
  EXPECT_TRUE(TakeMessages().empty());
  // Slots 3, 2, 1, 4 become ids 40003, 40001 and 00123: slot 2 is skipped and the selection's
  // order is kept.
  EXPECT_EQ(ExerciseFile(), "9=205-1-0001=Moje \xB3\xF3\x64\xBC=40003=40001=00123\r\n");
  ASSERT_EQ(ExerciseCount, 3);
  // The list in memory holds slots, not ids, and starts at index 1.
  EXPECT_THAT(std::vector<int>(ExerciseWords.begin() + 1, ExerciseWords.begin() + 4),
              ElementsAre(3, 1, 4));

  // The exercise-info table has its record, and is saved.
  ASSERT_EQ(ExerciseInfoTable.ExerciseInfoCount, 1);
  const TExerciseInfo& info = ExerciseInfoTable.ExerciseInfo[1];
  EXPECT_EQ(info.Key, "205-1-0001");
  EXPECT_EQ(info.Title, "Moje \xB3\xF3\x64\xBC");
  EXPECT_EQ(info.Kind, kUserExerciseKind);
  EXPECT_EQ(info.Level, 1);
  EXPECT_EQ(info.Group, "05");
  EXPECT_EQ(info.Date, kNow);
  EXPECT_EQ(test::TempDir::Read(dir_ / "1/EN").size(), kExerciseInfoRecordSize);

  // A second exercise takes the next serial, after the first line.
  const std::vector<int> second = {5};
  // The serial runs across the whole file: this is the first exercise of 262-2, yet it gets 0002.
  ASSERT_TRUE(SaveSelectionAsExercise(second, "Dom", 62, 2));
  EXPECT_EQ(ExerciseFile(),
            "9=205-1-0001=Moje \xB3\xF3\x64\xBC=40003=40001=00123\r\n"
            "9=262-2-0002=Dom=40005\r\n");
  EXPECT_EQ(ExerciseInfoTable.ExerciseInfoCount, 2);
  EXPECT_EQ(ExerciseInfoTable.ExerciseInfo[2].Key, "262-2-0002");
}

TEST_F(UserExerciseTest, NothingSavedForAnEmptyOrRefusedNameOrNoEntries) {
  struct Case {
    const char* name;
    std::vector<int> slots;
    std::string exerciseName;
    int group, level;
    std::vector<std::string> messages;
  };
  // Blank names and a bad group or level are refused silently; only a "=" or a lack of usable
  // entries gives a message. The "=" separates the fields of a saved line.
  const std::vector<Case> cases = {
      {"blanks only", {1}, "   ", 5, 1, {}},
      {"empty", {1}, "", 5, 1, {}},
      {"name with =", {1}, "a=b", 5, 1, {"Nazwa ćwiczenia nie może zawierać znaku \"=\"!"}},
      {"only deleted entries", {2}, "Dom", 5, 1, {"Brak słówek do zapisu ćwiczenia!"}},
      {"slots outside the base", {0, 6, -1}, "Dom", 5, 1, {"Brak słówek do zapisu ćwiczenia!"}},
      {"empty selection", {}, "Dom", 5, 1, {"Brak słówek do zapisu ćwiczenia!"}},
      {"group beyond two digits", {1}, "Dom", 100, 1, {}},
      {"level beyond the list", {1}, "Dom", 5, 5, {}},
  };
  // Nothing is reset between cases, so a refusal that left a file or record behind would also fail
  // the later ones.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(SaveSelectionAsExercise(c.slots, c.exerciseName, c.group, c.level));
    EXPECT_EQ(TakeMessages(), c.messages);
    EXPECT_FALSE(ExerciseFileExists());
    EXPECT_EQ(ExerciseInfoTable.ExerciseInfoCount, 0);
  }
  EXPECT_EQ(ExerciseNameRefusal(" ok "), nullptr);
  EXPECT_NE(ExerciseNameRefusal("="), nullptr);
}

TEST_F(UserExerciseTest, AtMostThreeHundredEntries) {
  // Slot 1 repeated 320 times shows that duplicates are kept, and that a selection over the limit
  // is cut short while the save still succeeds.
  std::vector<int> selection(320, 1);
  ASSERT_TRUE(SaveSelectionAsExercise(selection, "Du\xBF" "o", 1, 1));
  EXPECT_EQ(ExerciseCount, kMaxExerciseItems);
}

}  // namespace
}  // namespace zv
