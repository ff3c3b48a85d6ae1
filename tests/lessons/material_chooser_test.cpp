#include "lessons/logic/material_chooser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/logic/exercise_info.h"
#include "core/logic/groups.h"
#include "core/logic/repetitions.h"
#include "core/logic/word_base.h"

namespace zv {
namespace {

TExerciseInfo Record(const std::string& key, int kind, int percent = 0, int timesDone = 0) {
  TExerciseInfo r;
  r.Key = key;
  r.Title = "T " + key;
  r.Kind = static_cast<std::uint8_t>(kind);
  r.Level = static_cast<std::uint8_t>(key.size() > 4 ? key[4] - '0' : 0);
  r.Group = key.substr(1, 2);
  r.Percent = static_cast<std::uint8_t>(percent);
  r.TimesDone = timesDone;
  r.Date = 45000 + timesDone;
  return r;
}

// Tables of a small base, filled by each test: groups, entries with their
// repetition records, and the exercise-info records.
class MaterialChooserTest : public ::testing::Test {
 protected:
  void SetTable(const std::vector<TExerciseInfo>& records) {
    table_.ExerciseInfoCount = static_cast<int>(records.size());
    for (size_t i = 0; i < records.size(); ++i) table_.ExerciseInfo[i + 1] = records[i];
  }
  void SetGroups(int count) {
    groups_.GroupCount = count;
    for (int g = 1; g <= count; ++g) {
      groups_.GroupNumber[static_cast<size_t>(g)] = g;
      groups_.GroupName[static_cast<size_t>(g)] = "Grupa " + std::to_string(g);
    }
  }
  // An entry of a group with its repetition record (id 0: no record).
  void AddEntry(int group, int level, int wordClass, int kind, int id, int interval, int inBin = 0) {
    const auto slot = static_cast<size_t>(++base_.WordCount);
    base_.WordGroup[slot] = group;
    base_.WordLevel[slot] = level;
    base_.WordClass[slot] = wordClass;
    base_.WordKind[slot] = kind;
    TRepetitionRecord& r = repetitions_.Repetitions[slot];
    r.Id = id;
    r.Interval = interval;
    r.InBin = static_cast<unsigned char>(inBin);
  }
  std::vector<std::string> ExerciseKeys() const {
    std::vector<std::string> keys;
    for (const auto& row : chooser_.ExerciseRows())
      keys.push_back(table_.ExerciseInfo[static_cast<size_t>(row.Record)].Key);
    return keys;
  }
  // A y inside visible row `row` of a list.
  static int RowY(int row) { return (row - 1) * kChooserRowHeight + 5; }

  TExerciseInfoTable table_;
  TGroups groups_;
  TWordBase base_;
  TRepetitions repetitions_;
  int mastered_ = 6;
  TMaterialChooser chooser_{table_, groups_, base_, repetitions_, mastered_};
};

TEST(MaterialChooserRounding, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(GroupBarWidth(100), 75);
  EXPECT_EQ(GroupBarWidth(2), 2);   // 1.5 -> 2
  EXPECT_EQ(GroupBarWidth(6), 4);   // 4.5 -> 4
  EXPECT_EQ(GroupBarWidth(33), 25); // 24.75
  EXPECT_EQ(StatisticsBarWidth(1, 2), 38);  // 37.5 -> 38
  EXPECT_EQ(StatisticsBarWidth(1, 6), 12);  // 12.5 -> 12
  EXPECT_EQ(StatisticsBarWidth(0, 0), 0);
  EXPECT_EQ(GroupCodeOf(5), "05");
  EXPECT_EQ(GroupCodeOf(12), "12");
  EXPECT_EQ(GroupCodeOf(99), "99");
}

// Consecutive records of one key are one exercise with the integer mean of
// their percents; the same key after another exercise is a row of its own.
TEST_F(MaterialChooserTest, ExerciseRowsJoinRunsOfOneKey) {
  SetTable({Record("101-1", 1, 90, 1), Record("101-1", 2, 60, 1), Record("101-1", 3, 0, 1),
            Record("102-1", 80),  // another group
            Record("101-2", 81), Record("101-1", 4, 40, 1), TExerciseInfo{}});
  const auto rows = GroupExerciseRows(table_, "01");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Record, 3);
  EXPECT_EQ(rows[0].Percent, 50);
  EXPECT_EQ(rows[1].Record, 5);
  EXPECT_EQ(rows[1].Percent, 0);
  EXPECT_EQ(rows[2].Record, 6);
  EXPECT_EQ(rows[2].Percent, 40);
  EXPECT_TRUE(GroupExerciseRows(table_, "07").empty());
}

TEST_F(MaterialChooserTest, AtMost300ExercisesOfAGroupAreListed) {
  std::vector<TExerciseInfo> records;
  for (int i = 0; i < 310; ++i) records.push_back(Record("103-1-" + std::to_string(i), 80));
  SetTable(records);
  const auto rows = GroupExerciseRows(table_, "03");
  ASSERT_EQ(rows.size(), 300u);
  EXPECT_EQ(rows.back().Record, 300);
}

// Only the groups with exercises are listed, in group-table order, and the
// first is selected with its exercises.
TEST_F(MaterialChooserTest, ExercisesModeListsGroupsWithExercisesAndSelectsTheFirst) {
  SetGroups(12);
  SetTable({Record("305-1", 81), Record("102-1", 80), Record("112-2", 80), Record("302-1", 81)});
  chooser_.Show(kChooserExercisesMode);
  ASSERT_EQ(chooser_.GroupRows().size(), 3u);
  EXPECT_EQ(chooser_.GroupRows()[0].Name, "Grupa 2");
  EXPECT_EQ(chooser_.GroupRows()[1].Name, "Grupa 5");
  EXPECT_EQ(chooser_.GroupRows()[2].Name, "Grupa 12");
  EXPECT_TRUE(chooser_.GroupFrameShown());
  EXPECT_EQ(chooser_.GroupFrameRow(), 1);
  EXPECT_EQ(chooser_.FocusTag(), 1);
  EXPECT_EQ(ExerciseKeys(), (std::vector<std::string>{"102-1", "302-1"}));
  EXPECT_FALSE(chooser_.ExerciseFrameShown());
  EXPECT_FALSE(chooser_.OkShown());
  EXPECT_FALSE(chooser_.StatisticsShown());

  // A click on another group lists its exercises; a click below the rows
  // changes nothing.
  chooser_.ClickGroupList(RowY(3));
  EXPECT_EQ(ExerciseKeys(), std::vector<std::string>{"112-2"});
  chooser_.ClickGroupList(RowY(4));
  EXPECT_EQ(chooser_.GroupFrameRow(), 3);
  EXPECT_EQ(chooser_.GroupRowAt(RowY(4)), 0);
  EXPECT_EQ(chooser_.GroupRowAt(RowY(3)), 3);
}

// A table without exercises: both lists stay empty and nothing opens.
TEST_F(MaterialChooserTest, NoExercisesLeaveBothListsEmpty) {
  SetGroups(3);
  chooser_.Show(kChooserExercisesMode);
  EXPECT_TRUE(chooser_.GroupRows().empty());
  EXPECT_TRUE(chooser_.ExerciseRows().empty());
  EXPECT_FALSE(chooser_.GroupFrameShown());
  chooser_.ClickExerciseList(RowY(1));
  chooser_.Tab();
  chooser_.Down();
  EXPECT_EQ(chooser_.RecordToOpen(), 0);
  EXPECT_FALSE(chooser_.OkShown());
}

// Selecting an exercise shows its last result and the OK button; only a
// user's own exercise (key "2...") offers deletion.
TEST_F(MaterialChooserTest, SelectingShowsTheLastResultAndOffersDeletionOfUserExercises) {
  SetGroups(5);
  TExerciseInfo done = Record("105-1", 1, 80, 3);
  done.Done = 1;
  SetTable({done, Record("205-1-0001", 82)});
  chooser_.Show(kChooserExercisesMode);
  chooser_.ClickExerciseList(RowY(1));
  EXPECT_TRUE(chooser_.OkShown());
  EXPECT_EQ(chooser_.FocusTag(), 2);
  EXPECT_EQ(chooser_.RecordToOpen(), 1);
  EXPECT_EQ(chooser_.Info(), LastResultText(table_, "105-1"));
  EXPECT_EQ(chooser_.Info().rfind("Ostatnio: ", 0), 0u);
  EXPECT_FALSE(chooser_.DeleteShown());

  chooser_.ClickExerciseList(RowY(2));
  EXPECT_TRUE(chooser_.DeleteShown());
  EXPECT_EQ(chooser_.SelectedUserExerciseCode(), "205-1-0001");
  EXPECT_EQ(chooser_.SelectedUserExerciseTitle(), "T 205-1-0001");
  EXPECT_EQ(chooser_.Info(), "");
  EXPECT_EQ(chooser_.RecordToOpen(), 2);

  // A click on an empty row changes nothing.
  chooser_.ClickExerciseList(RowY(3));
  EXPECT_EQ(chooser_.RecordToOpen(), 2);

  // Clicking the group again clears the selection and the deletion offer.
  chooser_.ClickGroupList(RowY(1));
  EXPECT_FALSE(chooser_.DeleteShown());
  EXPECT_FALSE(chooser_.OkShown());
  EXPECT_EQ(chooser_.RecordToOpen(), 0);
}

// 19 groups: the down arrow shows after building; one scroll down shows the
// up arrow and hides the down arrow. The selection frame follows its item.
TEST_F(MaterialChooserTest, NineteenGroupsScrollByOneRow) {
  SetGroups(19);
  std::vector<TExerciseInfo> records;
  for (int g = 1; g <= 19; ++g) records.push_back(Record("1" + GroupCodeOf(g) + "-1", 80));
  SetTable(records);
  chooser_.Show(kChooserExercisesMode);
  EXPECT_FALSE(chooser_.GroupUpShown());
  EXPECT_TRUE(chooser_.GroupDownShown());
  chooser_.GroupScrollDown();
  EXPECT_EQ(chooser_.GroupTopRow(), 1);
  EXPECT_TRUE(chooser_.GroupUpShown());
  EXPECT_FALSE(chooser_.GroupDownShown());
  EXPECT_FALSE(chooser_.GroupFrameShown());  // the first group left the view
  EXPECT_FALSE(chooser_.FocusFrameShown());
  chooser_.GroupScrollDown();  // at the end already
  EXPECT_EQ(chooser_.GroupTopRow(), 1);
  chooser_.GroupScrollUp();
  EXPECT_TRUE(chooser_.GroupFrameShown());
  EXPECT_EQ(chooser_.GroupFrameRow(), 1);
  EXPECT_FALSE(chooser_.GroupUpShown());
  EXPECT_TRUE(chooser_.GroupDownShown());
}

// Down on the 18th visible exercise of a longer list scrolls the list and
// selects the next exercise on the same visible row; Up at the top scrolls
// back. Tab moves the focus between the lists.
TEST_F(MaterialChooserTest, KeysMoveTheSelectionAndScroll) {
  SetGroups(4);
  std::vector<TExerciseInfo> records;
  for (int i = 1; i <= 20; ++i) records.push_back(Record("104-1-" + std::to_string(i), 80));
  SetTable(records);
  chooser_.Show(kChooserExercisesMode);
  EXPECT_TRUE(chooser_.ExerciseDownShown());
  chooser_.Tab();  // into the exercise list: row 1 is selected
  EXPECT_EQ(chooser_.FocusTag(), 2);
  EXPECT_EQ(chooser_.RecordToOpen(), 1);
  for (int i = 0; i < 17; ++i) chooser_.Down();
  EXPECT_EQ(chooser_.ExerciseFrameRow(), 18);
  EXPECT_EQ(chooser_.ExerciseTopRow(), 0);
  chooser_.Down();
  EXPECT_EQ(chooser_.ExerciseTopRow(), 1);
  EXPECT_EQ(chooser_.ExerciseFrameRow(), 18);
  EXPECT_EQ(chooser_.RecordToOpen(), 19);
  EXPECT_TRUE(chooser_.ExerciseUpShown());
  chooser_.Down();
  chooser_.Down();  // the last exercise: nothing further
  EXPECT_EQ(chooser_.RecordToOpen(), 20);
  EXPECT_EQ(chooser_.ExerciseTopRow(), 2);
  EXPECT_FALSE(chooser_.ExerciseDownShown());

  for (int i = 0; i < 17; ++i) chooser_.Up();
  EXPECT_EQ(chooser_.ExerciseFrameRow(), 1);
  EXPECT_EQ(chooser_.RecordToOpen(), 3);
  chooser_.Up();
  EXPECT_EQ(chooser_.ExerciseTopRow(), 1);
  EXPECT_EQ(chooser_.ExerciseFrameRow(), 1);
  EXPECT_EQ(chooser_.RecordToOpen(), 2);

  // Back to the group list: the group is selected again and the exercise
  // selection is cleared.
  chooser_.Tab();
  EXPECT_EQ(chooser_.FocusTag(), 1);
  EXPECT_EQ(chooser_.RecordToOpen(), 0);
  EXPECT_EQ(chooser_.ExerciseTopRow(), 0);

  // Scrolling the selected exercise out of sight hides the frame and OK.
  chooser_.Tab();
  chooser_.ExerciseScrollDown();
  EXPECT_FALSE(chooser_.OkShown());
  EXPECT_EQ(chooser_.RecordToOpen(), 0);
}

TEST_F(MaterialChooserTest, HelpPageFollowsTheMode) {
  chooser_.Show(kChooserResultsMode);
  EXPECT_STREQ(chooser_.HelpPage(), "wyniki.html");
  chooser_.Show(kChooserExercisesMode);
  EXPECT_STREQ(chooser_.HelpPage(), "jak.html");
}

// A group of 3 entries, 2 with a positive interval and one of those in the
// bin: 33 %. An entry with a record (Id > 0) but interval 0 counts as learned
// in the statistics but not in the group bars. The mastered view counts the
// intervals above the mastered interval.
TEST_F(MaterialChooserTest, ResultsModeShowsProgressAndMastery) {
  SetGroups(3);
  AddEntry(1, 1, 1, 1, 101, 10);
  AddEntry(1, 1, 3, 1, 102, 3, 1);  // in the bin
  AddEntry(1, 2, 2, 1, 0, 0);
  AddEntry(2, 2, 6, 2, 104, 0);     // a record, interval 0
  AddEntry(2, 4, 9, 3, 105, 7);     // a class without a line
  chooser_.Show(kChooserResultsMode);
  EXPECT_TRUE(chooser_.StatisticsShown());
  EXPECT_FALSE(chooser_.ExerciseListShown());
  EXPECT_FALSE(chooser_.GroupFrameShown());
  ASSERT_EQ(chooser_.GroupRows().size(), 3u);
  EXPECT_EQ(chooser_.GroupRows()[0].Percent, 33);
  EXPECT_EQ(chooser_.GroupRows()[1].Percent, 50);
  EXPECT_EQ(chooser_.GroupRows()[2].Percent, 0);  // an empty group

  const TChooserStatistics& s = chooser_.Statistics();
  EXPECT_EQ(s.Total, (TTally{5, 4}));
  EXPECT_EQ(s.Level[1], (TTally{2, 2}));
  EXPECT_EQ(s.Level[2], (TTally{2, 1}));
  EXPECT_EQ(s.Level[4], (TTally{1, 1}));
  EXPECT_EQ(s.Class[6], (TTally{1, 1}));
  EXPECT_EQ(s.Kind[1], (TTally{3, 2}));

  // Clicks and keys change nothing in results mode.
  chooser_.ClickGroupList(RowY(1));
  chooser_.Tab();
  chooser_.Down();
  EXPECT_FALSE(chooser_.GroupFrameShown());
  EXPECT_EQ(chooser_.RecordToOpen(), 0);

  chooser_.MasteredView();
  EXPECT_TRUE(chooser_.MasteredShown());
  EXPECT_EQ(chooser_.GroupRows()[0].Percent, 33);  // interval 10 > 6
  EXPECT_EQ(chooser_.GroupRows()[1].Percent, 50);  // interval 7 > 6
  EXPECT_EQ(chooser_.Statistics().Total, (TTally{5, 2}));
  mastered_ = 7;
  chooser_.Activate();  // the mastered view keeps its own numbers
  EXPECT_EQ(chooser_.GroupRows()[1].Percent, 0);
  chooser_.ProgressView();
  EXPECT_FALSE(chooser_.MasteredShown());
  EXPECT_EQ(chooser_.GroupRows()[1].Percent, 50);
}

// The panel's lines, their positions and bars; lines without entries are
// left out.
TEST_F(MaterialChooserTest, StatisticsLines) {
  TChooserStatistics s;
  s.Total = {4, 1};
  s.Level[1] = {3, 1};
  s.Level[3] = {1, 0};
  s.Class[6] = {2, 1};
  s.Kind[2] = {4, 1};
  const auto lines = StatisticsLines(s);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].Text, "Wszystkich 1 z 4");
  EXPECT_EQ(lines[0].Y, 10);
  EXPECT_EQ(lines[0].BarWidth, 19);  // 18.75
  EXPECT_EQ(lines[1].Text, "Poziom 1: 1 z 3");
  EXPECT_EQ(lines[1].Y, 38);
  EXPECT_EQ(lines[2].Text, "Poziom 3: 0 z 1");
  EXPECT_EQ(lines[2].Y, 54);
  EXPECT_EQ(lines[3].Text, "Przys\xB3\xF3wki: 1 z 2");
  EXPECT_EQ(lines[3].Y, 80);
  EXPECT_EQ(lines[3].BarWidth, 38);
  EXPECT_EQ(lines[4].Text, "Zdania: 1 z 4");
  EXPECT_EQ(lines[4].Y, 106);
}

// After a lesson the rows are built again; activation keeps the practised
// exercise selected although its result moved it to the end of the list.
TEST_F(MaterialChooserTest, RefreshAndActivationKeepTheSelection) {
  SetGroups(1);
  SetTable({Record("101-1", 80), Record("101-2", 80)});
  chooser_.Show(kChooserExercisesMode);
  chooser_.ClickExerciseList(RowY(1));
  ASSERT_EQ(chooser_.RecordToOpen(), 1);
  ASSERT_TRUE(RecordExerciseResult(table_, 70, "101-1", 1, 0, 1, 45100));
  chooser_.RefreshExerciseList();
  EXPECT_EQ(ExerciseKeys(), (std::vector<std::string>{"101-2", "101-1"}));
  chooser_.Activate();
  EXPECT_EQ(chooser_.ExerciseFrameRow(), 2);
  EXPECT_EQ(chooser_.RecordToOpen(), 3);
  EXPECT_EQ(chooser_.Info(), LastResultText(table_, "101-1"));
  EXPECT_NE(chooser_.Info(), "");
  EXPECT_EQ(chooser_.ExerciseRows()[1].Percent, 70);

  // Without a change the same row stays selected, scrolled as it was.
  std::vector<TExerciseInfo> records;
  for (int i = 1; i <= 25; ++i) records.push_back(Record("101-1-" + std::to_string(i), 80));
  SetTable(records);
  chooser_.Show(kChooserExercisesMode);
  chooser_.ExerciseScrollDown();
  chooser_.ExerciseScrollDown();
  chooser_.ClickExerciseList(RowY(18));
  ASSERT_EQ(chooser_.RecordToOpen(), 20);
  chooser_.Activate();
  EXPECT_EQ(chooser_.ExerciseTopRow(), 2);
  EXPECT_EQ(chooser_.ExerciseFrameRow(), 18);
  EXPECT_EQ(chooser_.RecordToOpen(), 20);
  // A result moves it to the end: the list scrolls to keep it in sight.
  ASSERT_TRUE(RecordExerciseResult(table_, 50, "101-1-20", 1, 0, 1, 45100));
  chooser_.Activate();
  EXPECT_EQ(chooser_.ExerciseTopRow(), 7);
  EXPECT_EQ(chooser_.ExerciseFrameRow(), 18);
  EXPECT_EQ(table_.ExerciseInfo[static_cast<size_t>(chooser_.RecordToOpen())].Key, "101-1-20");
}

// After a user exercise was deleted (and the table merged) the group's list
// is built again without it.
TEST_F(MaterialChooserTest, DeletionListsTheGroupAgain) {
  SetGroups(1);
  SetTable({Record("101-1", 80), Record("201-1-0001", 82)});
  chooser_.Show(kChooserExercisesMode);
  chooser_.ClickExerciseList(RowY(2));
  ASSERT_TRUE(chooser_.DeleteShown());
  table_.ExerciseInfo[2] = TExerciseInfo{};  // what the merge leaves
  chooser_.ExerciseDeleted();
  EXPECT_FALSE(chooser_.DeleteShown());
  EXPECT_EQ(ExerciseKeys(), std::vector<std::string>{"101-1"});
  EXPECT_EQ(chooser_.RecordToOpen(), 0);
}

}  // namespace
}  // namespace zv
