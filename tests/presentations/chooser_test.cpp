/*
 * Checks the exercise chooser in two layers: free functions that turn result records into group
 * rows, exercise rows, bar widths and icons, and the TExerciseChooser model that adds selection,
 * scrolling, focus and opening. The first layer runs on result tables built inside the tests. The
 * second shares a fixture whose chooser keeps looking at data_ and results_, so a test fills
 * those, calls Show and SetMode, and then sends presses or keys. Opening an exercise hands its
 * identity on through the CurrentExercise globals, which the fixture clears before each test.
 */
#include "presentations/logic/chooser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/logic/program_paths.h"
#include "platform/dates.h"
#include "presentations/logic/presentation_data.h"
#include "presentations/logic/results_table.h"

namespace zv {
namespace {

// Kind, level and percent come in as int and are cast to one-byte fields, so a value above 255
// would wrap silently. Without the last two arguments the record stands for an exercise never
// done. No date is set here, which shows in the Info texts further down.
TExerciseInfo Record(const std::string& key, int kind, const std::string& group, int level,
                     const std::string& title, int percent = 0, int times = 0) {
  TExerciseInfo info;
  info.Key = key;
  info.Kind = static_cast<std::uint8_t>(kind);
  info.Group = group;
  info.Level = static_cast<std::uint8_t>(level);
  info.Title = title;
  info.Percent = static_cast<std::uint8_t>(percent);
  info.TimesDone = times;
  return info;
}

// Reduces rows to their indices in ExerciseInfo, so that one comparison checks both which records
// were merged and the order of the rows.
std::vector<int> RowRecords(const std::vector<TExerciseRow>& rows) {
  std::vector<int> records;
  for (const TExerciseRow& row : rows) records.push_back(row.Record);
  return records;
}

// Looks titles up through Record without a range check, so the rows must come from this same
// results table. Rows kept from before the table was replaced could point to other records or past
// its end.
std::vector<std::string> Titles(const std::vector<TExerciseRow>& rows,
                                const TPresentationResults& results) {
  std::vector<std::string> titles;
  for (const TExerciseRow& row : rows)
    titles.push_back(results.ExerciseInfo[static_cast<size_t>(row.Record)].Title);
  return titles;
}

// ---- Rows --------------------------------------------------------------------------------

TEST(ChooserRows, GroupAverageIsTheRoundedMeanOfAllItsRecords) {
  TPresentationResults results;
  results.ExerciseInfo = {Record("pre_a", 60, "d1", 1, "A", 100, 1),
                          Record("pre_a", 61, "d1", 1, "A", 0, 0),  // never done: counts as 0
                          Record("krz_b", 66, "d1", 1, "B", 25, 1),
                          Record("krz_c", 66, "zw", 1, "C", 90, 1)};
  EXPECT_EQ(GroupAverage(results, "d1"), 42);  // 125 / 3 = 41.67
  EXPECT_EQ(GroupAverage(results, "zw"), 90);
  // No record carries this code, so there is nothing to divide by and the answer is 0.
  EXPECT_EQ(GroupAverage(results, "xx"), 0);
  EXPECT_EQ(GroupAverage(results, ""), 0);

  results.ExerciseInfo.push_back(Record("krz_d", 66, "zw", 1, "D", 1, 1));
  EXPECT_EQ(GroupAverage(results, "zw"), 46);  // 45.5 rounds up

  // Names and order come from GroupList, averages from the results. A group without records still
  // gets its row, with average 0, and Group is the position in the list counted from 1.
  TPresentationData data;
  data.GroupList = {{"Dom", "d1"}, {"Zwierz\xEAta", "zw"}, {"Pusta", "pp"}};
  const std::vector<TGroupRow> rows = BuildGroupRows(data, results);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Group, 1);
  EXPECT_EQ(rows[0].GroupName, "Dom");
  EXPECT_EQ(rows[0].Average, 42);
  EXPECT_EQ(rows[1].Average, 46);
  EXPECT_EQ(rows[2].Group, 3);
  EXPECT_EQ(rows[2].Average, 0);
}

// Averages and bars that fall on a half go to the even neighbour.
TEST(ChooserRows, HalvesOfAveragesAndBarsGoToTheEvenNeighbour) {
  struct Case {
    std::vector<int> percents;
    int average;
  };
  // Two percents with an odd sum give a half. Rounding halves up would turn 86.5 into 87 and 12.5
  // into 13, so the first two cases tell the two rules apart; 13.5 gives 14 under both.
  for (const Case& c : std::vector<Case>{{{100, 73}, 86},  // 86.5
                                         {{25, 0}, 12},    // 12.5
                                         {{25, 2}, 14},    // 13.5
                                         {{0, 1}, 0},      // 0.5
                                         {{100, 100, 1, 0}, 50}}) {  // 50.25
    TPresentationResults results;
    for (int percent : c.percents)
      results.ExerciseInfo.push_back(Record("krz_" + std::to_string(percent), 66, "dom", 1, "K", percent, 1));
    EXPECT_EQ(GroupAverage(results, "dom"), c.average) << ::testing::PrintToString(c.percents);
  }
  // average x 0.75: 22.5, 7.5, 52.5, 67.5
  for (const auto& [average, width] : std::vector<std::pair<int, int>>{{30, 22}, {10, 8}, {70, 52}, {90, 68}})
    EXPECT_EQ(ProgressBarWidth(average), width) << average;
}

// The record holds the first 12 of the code's 17 characters. Both functions have to cut the code
// they look for to that length; comparing it whole would give average 0 and no rows.
TEST(ChooserRows, GroupCodeLongerThanTheRecordFieldStillFindsItsRecords) {
  TPresentationResults results;
  results.ExerciseInfo = {Record("krz_a", 66, "kod_grupy_dl", 1, "A", 60, 1)};
  EXPECT_EQ(GroupAverage(results, "kod_grupy_dluzszy"), 60);
  EXPECT_EQ(BuildExerciseRows(results, "kod_grupy_dluzszy").size(), 1u);
}

// The row's mean drops its fraction: 150 / 4 = 37.5 gives 37, where the rounding of GroupAverage
// would give 38. The record of group "zw" stands between two of the modes and does not split them,
// since only records of the wanted group count.
TEST(ChooserRows, ThePresentationModesAreOneRowWithTheIntegerMean) {
  TPresentationResults results;
  results.ExerciseInfo = {Record("pre_dom", 60, "d1", 1, "Dom", 100, 1),
                          Record("pre_dom", 61, "d1", 1, "Dom", 50, 1),
                          Record("krz_x", 66, "zw", 1, "Inna grupa", 10, 1),  // not taken
                          Record("pre_dom", 62, "d1", 1, "Dom", 0, 0),
                          Record("pre_dom", 63, "d1", 1, "Dom", 0, 0),
                          Record("krz_k", 66, "d1", 1, "Krzy\xBF\xF3wka", 30, 1),
                          Record("krz_k", 66, "d1", 1, "Krzy\xBF\xF3wka", 70, 1),
                          Record("dia_d", 70, "d1", 1, "Dialog", 20, 1),
                          Record("dia_d", 71, "d1", 1, "Dialog", 45, 1)};
  const std::vector<TExerciseRow> rows = BuildExerciseRows(results, "d1");
  // The presentation's row points to its last record; crossword records with
  // one key stay rows of their own; the dialog's two records are one row.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].Record, 8);  // "Dialog" sorts first within level 1
  // (20 + 45) / 2 = 32.5, cut to 32.
  EXPECT_EQ(rows[0].Average, 32);
  EXPECT_EQ(rows[1].Record, 4);
  EXPECT_EQ(rows[1].Average, 37);  // (100 + 50 + 0 + 0) / 4
  // Records 5 and 6 have the same level and title, so their order shows that equal rows stay in
  // table order.
  EXPECT_EQ(RowRecords(rows), (std::vector<int>{8, 4, 5, 6}));
  EXPECT_EQ(rows[2].Average, 30);
  EXPECT_EQ(rows[3].Average, 70);
}

// A record joins a row only when it follows that row's records directly within the group. "krz_b"
// comes between the two "pre_a" records, so they keep 80 and 20 instead of sharing a mean of 50.
TEST(ChooserRows, ARunBrokenByAnotherExerciseOfTheGroupGivesTwoRows) {
  TPresentationResults results;
  results.ExerciseInfo = {Record("pre_a", 60, "g", 0, "A", 80, 1),
                          Record("krz_b", 66, "g", 0, "B", 0, 0),
                          Record("pre_a", 62, "g", 0, "A", 20, 1)};
  const std::vector<TExerciseRow> rows = BuildExerciseRows(results, "g");
  EXPECT_EQ(RowRecords(rows), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(rows[0].Average, 80);
  EXPECT_EQ(rows[2].Average, 20);
}

TEST(ChooserRows, SortedByLevelThenTitleInByteOrderForLevelsOneToThree) {
  TPresentationResults results;
  // Level outranks title: "B" of level 2 comes after "C" of level 1.
  results.ExerciseInfo = {Record("krz_1", 66, "g", 2, "B"), Record("krz_2", 66, "g", 1, "C"),
                          Record("krz_3", 66, "g", 1, "A")};
  EXPECT_EQ(Titles(BuildExerciseRows(results, "g"), results),
            (std::vector<std::string>{"A", "C", "B"}));

  // Bytes, not letters: capitals before small letters, Polish letters
  // (Windows-1250 bytes above 127) after both. Levels 0 and 4 keep their order.
  results.ExerciseInfo = {Record("k1", 66, "g", 4, "Z4"),  Record("k2", 66, "g", 3, "\xA3\xF3" "d\xBC"),
                          Record("k3", 66, "g", 0, "b0"),  Record("k4", 66, "g", 3, "zebra"),
                          Record("k5", 66, "g", 4, "A4"),  Record("k6", 66, "g", 3, "Zebra"),
                          Record("k7", 66, "g", 0, "a0"),  Record("k8", 66, "g", 2, "x")};
  // Level 0 rows stay in front and level 4 rows at the end, with the sorted levels between them.
  // The literal is split before "d" because d is a hex digit and would be read as part of the
  // escape \xF3.
  EXPECT_EQ(Titles(BuildExerciseRows(results, "g"), results),
            (std::vector<std::string>{"b0", "a0", "x", "Zebra", "zebra", "\xA3\xF3" "d\xBC", "Z4",
                                      "A4"}));
}

TEST(ChooserRows, AtMostAHundredFiftyRows) {
  TPresentationResults results;
  for (int i = 0; i < 160; ++i)
    results.ExerciseInfo.push_back(Record("krz_" + std::to_string(i), 66, "g", 0, "K"));
  // A presentation whose first record is the 150th row keeps its modes.
  results.ExerciseInfo[149] = Record("pre_p", 60, "g", 0, "P", 10, 1);
  // Records 0 to 148 fill 149 rows, record 149 starts the 150th and this one joins it, because the
  // limit stops new rows and not records merged into the last one. The average is (10 + 30) / 2 =
  // 20, and records 151 to 159 get no row.
  results.ExerciseInfo[150] = Record("pre_p", 61, "g", 0, "P", 30, 1);
  const std::vector<TExerciseRow> rows = BuildExerciseRows(results, "g");
  ASSERT_EQ(rows.size(), 150u);
  EXPECT_EQ(rows.back().Record, 150);
  EXPECT_EQ(rows.back().Average, 20);
}

// Every percent here is 0, so the marks can only come from TimesDone.
TEST(ChooserRows, DoneMarkOfPresentationsLooksAtAllTheirModes) {
  TPresentationResults results;
  results.ExerciseInfo = {Record("pre_a", 60, "g", 1, "A", 0, 0),
                          Record("pre_a", 63, "g", 1, "A", 0, 0),
                          Record("pre_b", 60, "g", 1, "B", 0, 1),
                          Record("pre_b", 61, "g", 1, "B", 0, 0),
                          Record("krz_c", 66, "g", 1, "C", 0, 0),
                          Record("krz_c", 66, "g", 1, "C", 0, 2),
                          Record("dia_d", 74, "g", 1, "D", 0, 0),
                          Record("dia_d", 70, "g", 1, "D", 0, 1)};
  EXPECT_FALSE(ExerciseDone(results, 1));
  EXPECT_TRUE(ExerciseDone(results, 3));   // another mode was done
  EXPECT_FALSE(ExerciseDone(results, 4));  // crosswords: only their own record
  EXPECT_TRUE(ExerciseDone(results, 5));
  // Record 6 was never done itself, but record 7 with the same key was: dialogs pool their records
  // as presentations do.
  EXPECT_TRUE(ExerciseDone(results, 6));
  // The table holds 8 records, so index 8 is one past the end. Like -1 it gives false instead of a
  // read outside the table.
  EXPECT_FALSE(ExerciseDone(results, 8));
  EXPECT_FALSE(ExerciseDone(results, -1));
}

TEST(ChooserRows, BarWidthsPicturesAndTexts) {
  // The width is average x 0.75, rounded and held between 0 and 75: 37 gives 27.75 and so 28, 99
  // gives 74.25 and so 74, while 255 and -4 stop at the ends.
  for (const auto& [average, width] :
       std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {37, 28}, {50, 38}, {99, 74},
                                        {100, 75}, {255, 75}, {-4, 0}})
    EXPECT_EQ(ProgressBarWidth(average), width) << average;
  EXPECT_EQ(PercentText(37), "37%");
  for (int kind : {60, 61, 62, 63}) EXPECT_EQ(KindIconOf(kind), KindIcon::Presentation);
  EXPECT_EQ(KindIconOf(66), KindIcon::Crossword);
  for (int kind : {70, 74}) EXPECT_EQ(KindIconOf(kind), KindIcon::Dialog);
  EXPECT_EQ(KindIconOf(80), KindIcon::WordSearch);
  // Tries the values next to the known kinds: 59 and 64 around 60 to 63, 75 after 74, 81 after 80.
  for (int kind : {0, 59, 64, 75, 81}) EXPECT_EQ(KindIconOf(kind), KindIcon::None);
  EXPECT_EQ(LevelPicture(0), 0);
  EXPECT_EQ(LevelPicture(1), 1);
  EXPECT_EQ(LevelPicture(3), 3);
  // Only levels 1 to 3 have a picture of their own; 4 falls back to 0.
  EXPECT_EQ(LevelPicture(4), 0);
}

// ---- The window's model -------------------------------------------------------------------

class ChooserTest : public ::testing::Test {
 protected:
  // GoogleTest makes a new fixture object for each test, but these globals outlive it. Without the
  // reset, an exercise opened in one test would still be current in the next. ProgramDir is the
  // start of the file path that the opening test expects.
  void SetUp() override {
    Paths = ProgramPathsData{};
    Paths.ProgramDir = "/prog/";
    CurrentExerciseKey.clear();
    CurrentExerciseKind = CurrentExerciseVariant = 0;
    data_.CourseLanguage = 1;
  }
  void TearDown() override { Paths = ProgramPathsData{}; }

  // Groups g1..gN; group 1 gets `exercises` crosswords of level 1 titled
  // "K01".., group 2 one presentation in two modes, a word search and a dialog.
  void Fill(int groups, int exercises) {
    for (int g = 1; g <= groups; ++g)
      data_.GroupList.push_back({"Grupa " + std::to_string(g), "g" + std::to_string(g)});
    for (int i = 1; i <= exercises; ++i) {
      // The leading zero keeps byte order equal to number order: "K10" would otherwise sort before
      // "K2". This holds up to 99 exercises.
      const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
      // The percent equals the exercise's number, so row n shows n% and the average of group 1 is
      // the mean of 1 to `exercises`.
      results_.ExerciseInfo.push_back(Record("krz_K" + n, 66, "g1", 1, "K" + n, i, 1));
    }
    // Group 2 has four records but three rows, since the two "pre_dom" records merge. Sorted by
    // level they come out as Kolory, Dom, Rozmowa, which differs from the table order.
    results_.ExerciseInfo.push_back(Record("pre_dom", 60, "g2", 2, "Dom", 100, 1));
    results_.ExerciseInfo.push_back(Record("pre_dom", 62, "g2", 2, "Dom", 50, 1));
    results_.ExerciseInfo.push_back(Record("pse_Kolory", 80, "g2", 1, "Kolory", 0, 0));
    results_.ExerciseInfo.push_back(Record("dia_x", 70, "g2", 3, "Rozmowa", 0, 0));
  }

  TPresentationData data_;
  TPresentationResults results_;
  // Declared last because members are initialised in declaration order and this one is built from
  // the two above. The tests fill data_ and results_ after it exists and expect it to see the
  // changes, so it must not work on copies.
  TExerciseChooser chooser_{data_, results_};
};

TEST_F(ChooserTest, EmptyTableIsToldAndListsNothing) {
  data_.GroupList = {{"Dom", "d1"}};
  // Show answers false when there are no exercise records, even though a group exists. The model
  // still works afterwards: SetMode lists that group.
  EXPECT_FALSE(chooser_.Show());
  EXPECT_EQ(std::string(kNoExerciseInfoMessage), "brak info o cw - wygeneruj!");
  chooser_.SetMode(kChooserResultsMode);
  EXPECT_EQ(chooser_.GroupRows().size(), 1u);
  EXPECT_TRUE(chooser_.ExerciseRows().empty());
  EXPECT_FALSE(chooser_.OkShown());
  EXPECT_EQ(chooser_.Open().Target, OpenTarget::None);
}

TEST_F(ChooserTest, SettingAModeSelectsTheFirstGroup) {
  Fill(3, 5);
  ASSERT_TRUE(chooser_.Show());
  // SetMode alone selects group 1, builds its rows and puts the focus on the groups. No exercise
  // is selected yet, so the OK button is hidden and the info text is empty.
  chooser_.SetMode(kChooserExerciseMode);
  EXPECT_EQ(chooser_.SelectedGroup(), 1);
  EXPECT_TRUE(chooser_.GroupBarShown());
  EXPECT_EQ(chooser_.FocusTag(), 1);
  EXPECT_TRUE(chooser_.FocusFrameShown());
  EXPECT_EQ(chooser_.ExerciseRows().size(), 5u);
  EXPECT_FALSE(chooser_.OkShown());
  EXPECT_EQ(chooser_.Info(), "");
  EXPECT_FALSE(chooser_.GroupDownShown());
  EXPECT_FALSE(chooser_.ExerciseDownShown());

  // Exercise mode: level, done mark, kind and the title with the record's
  // position in the table.
  const std::vector<TExerciseRowView> views = chooser_.VisibleExerciseRows();
  ASSERT_EQ(views.size(), 5u);
  // The position counts from 1, so record 0 shows as 1. In results mode, below, the text is the
  // title alone.
  EXPECT_EQ(views[0].Text, "K01 1");
  EXPECT_EQ(views[0].Level, 1);
  EXPECT_TRUE(views[0].Done);
  EXPECT_EQ(views[0].Icon, KindIcon::Crossword);

  chooser_.SetMode(kChooserResultsMode);
  // A press takes y in pixels from the top of the list. Rows are 18 pixels high, so y 18 is the
  // first pixel of row 2.
  chooser_.PressGroupList(18);  // second row
  EXPECT_EQ(chooser_.SelectedGroup(), 2);
  const std::vector<TExerciseRowView> results = chooser_.VisibleExerciseRows();
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].Text, "Kolory");  // level 1 first
  EXPECT_FALSE(results[0].Done);
  EXPECT_EQ(results[1].Text, "Dom");
  EXPECT_EQ(results[1].Icon, KindIcon::Presentation);
  // The row averages only its own two modes, (100 + 50) / 2 = 75, and 75 x 0.75 = 56.25 makes the
  // bar 56 wide. The group's average also counts the two exercises never done.
  EXPECT_EQ(results[1].Average, 75);
  EXPECT_EQ(results[1].BarWidth, 56);
  EXPECT_EQ(results[1].Percent, "75%");
  EXPECT_EQ(results[2].Icon, KindIcon::Dialog);
  const std::vector<TGroupRowView> groups = chooser_.VisibleGroupRows();
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].Percent, "3%");  // (1+2+3+4+5) / 5
  EXPECT_EQ(groups[1].Average, 38);    // (100 + 50 + 0 + 0) / 4 = 37.5
}

TEST_F(ChooserTest, PressesSelectOnlyRowsThatExist) {
  Fill(2, 3);
  chooser_.Show();
  chooser_.SetMode(kChooserExerciseMode);
  // Three rows cover y 0 to 53. A y outside them gives 0, which is never a row since rows count
  // from 1.
  EXPECT_EQ(chooser_.ExerciseRowAt(3 * 18), 0);  // below the last row
  chooser_.PressExerciseList(3 * 18 + 5);
  EXPECT_FALSE(chooser_.OkShown());
  EXPECT_EQ(chooser_.ExerciseRowAt(-1), 0);
  EXPECT_EQ(chooser_.ExerciseRowAt(2 * 18 + 17), 3);

  chooser_.PressExerciseList(18 + 3);
  EXPECT_EQ(chooser_.SelectedExercise(), 2);
  EXPECT_TRUE(chooser_.OkShown());
  EXPECT_EQ(chooser_.FocusTag(), 2);
  // The number in parentheses is how many times the exercise was done. A record without a date
  // prints as 1899-12-30.
  EXPECT_EQ(chooser_.Info(), "Krzy\xBF\xF3wka, 1899-12-30, 2%, (1) , !\r");

  // A press that hits no row leaves everything as it was: the group stays and so does the selected
  // exercise.
  chooser_.PressGroupList(2 * 18);  // no third group
  EXPECT_EQ(chooser_.SelectedGroup(), 1);
  EXPECT_EQ(chooser_.SelectedExercise(), 2);
}

TEST_F(ChooserTest, TwentyRowsScrollByFourThenNoFurther) {
  Fill(2, 20);
  chooser_.Show();
  chooser_.SetMode(kChooserExerciseMode);
  // 16 of the 20 rows are visible, so the scroll offset runs from 0 to 20 - 16 = 4, and the arrows
  // show whether a step is left in their direction.
  EXPECT_TRUE(chooser_.ExerciseDownShown());
  EXPECT_FALSE(chooser_.ExerciseUpShown());
  chooser_.PressExerciseList(2 * 18);  // row 3
  for (int i = 0; i < 4; ++i) chooser_.ExerciseDown();
  EXPECT_EQ(chooser_.ExerciseScroll(), 4);
  EXPECT_FALSE(chooser_.ExerciseDownShown());
  EXPECT_TRUE(chooser_.ExerciseUpShown());
  chooser_.ExerciseDown();
  EXPECT_EQ(chooser_.ExerciseScroll(), 4);
  EXPECT_EQ(chooser_.VisibleExerciseRows().front().Text, "K05 5");
  EXPECT_EQ(chooser_.VisibleExerciseRows().size(), 16u);

  // The bar went up with its row and out of sight: no confirm, no frame.
  EXPECT_EQ(chooser_.SelectedExercise(), 3);
  EXPECT_FALSE(chooser_.ExerciseBarShown());
  EXPECT_FALSE(chooser_.OkShown());
  EXPECT_FALSE(chooser_.FocusFrameShown());
  // The selection is remembered, but the bar would sit on row 3 - 4 = -1. Enter follows the
  // visible bar and not the remembered row, so nothing opens.
  EXPECT_EQ(chooser_.KeyPress(TExerciseChooser::Key::Enter).Target, OpenTarget::None);

  // Two steps bring the offset from 4 to 2, and row 3 is back on visible row 3 - 2 = 1.
  chooser_.ExerciseUp();
  chooser_.ExerciseUp();
  EXPECT_TRUE(chooser_.ExerciseBarShown());
  EXPECT_EQ(chooser_.ExerciseBarRow(), 1);
  // Two steps reach offset 0; the third finds the top and changes nothing.
  for (int i = 0; i < 3; ++i) chooser_.ExerciseUp();
  EXPECT_EQ(chooser_.ExerciseScroll(), 0);
  EXPECT_FALSE(chooser_.ExerciseUpShown());
  EXPECT_EQ(chooser_.ExerciseBarRow(), 3);
}

TEST_F(ChooserTest, EighteenGroupsScrollByOne) {
  Fill(18, 1);
  chooser_.Show();
  chooser_.SetMode(kChooserExerciseMode);
  EXPECT_TRUE(chooser_.GroupDownShown());
  EXPECT_EQ(chooser_.VisibleGroupRows().size(), 17u);
  // The group list shows 17 rows, one more than the exercise list, so 18 groups leave a single
  // step and the second call has no effect.
  chooser_.GroupDown();
  chooser_.GroupDown();
  EXPECT_EQ(chooser_.GroupScroll(), 1);
  EXPECT_FALSE(chooser_.GroupDownShown());
  EXPECT_TRUE(chooser_.GroupUpShown());
  EXPECT_FALSE(chooser_.GroupBarShown());  // group 1 scrolled out of sight
  // The press is on the top visible row, which is group 1 + 1 = 2 at offset 1.
  chooser_.PressGroupList(0);
  EXPECT_EQ(chooser_.SelectedGroup(), 2);
  EXPECT_EQ(chooser_.ExerciseRows().size(), 3u);
  // The answer is the visible row, not the group: the offset 1 still has to be added to get 18.
  EXPECT_EQ(chooser_.GroupRowAt(16 * 18), 17);  // group 18

  // Seventeen groups fit: no arrow.
  TPresentationData data;
  for (int g = 1; g <= 17; ++g) data.GroupList.push_back({"G", "g"});
  TExerciseChooser seventeen(data, results_);
  seventeen.Show();
  seventeen.SetMode(kChooserExerciseMode);
  EXPECT_FALSE(seventeen.GroupDownShown());
}

TEST_F(ChooserTest, OpeningSetsTheCurrentExerciseAndNamesTheWindow) {
  Fill(2, 1);
  chooser_.Show();
  chooser_.SetMode(kChooserExerciseMode);
  chooser_.PressExerciseList(0);
  // The name is the key without its "krz_" prefix, and the file path is built from ProgramDir, the
  // crossword folder and that name. Open also sets the CurrentExercise globals for the window that
  // comes next.
  TOpenRequest open = chooser_.Open();
  EXPECT_EQ(open.Target, OpenTarget::Crossword);
  EXPECT_EQ(open.Name, "K01");
  EXPECT_EQ(open.File, "/prog/Krzyzowki_prez\\K01.fc3");
  EXPECT_EQ(CurrentExerciseKey, "krz_K01");
  EXPECT_EQ(CurrentExerciseKind, 66);

  chooser_.PressGroupList(18);
  chooser_.PressExerciseList(0);  // Kolory, level 1
  open = chooser_.KeyPress(TExerciseChooser::Key::Enter);
  EXPECT_EQ(open.Target, OpenTarget::WordSearch);
  EXPECT_EQ(open.Name, "Kolory");
  EXPECT_EQ(CurrentExerciseKind, 80);

  chooser_.PressExerciseList(18);  // the presentation's row: its last mode
  open = chooser_.Open();
  EXPECT_EQ(open.Target, OpenTarget::Presentation);
  EXPECT_EQ(open.Name, "dom");
  EXPECT_EQ(CurrentExerciseKey, "pre_dom");
  // The row stands for both "pre_dom" records but keeps the index of the second, so the kind is 62
  // and not 60.
  EXPECT_EQ(CurrentExerciseKind, 62);

  chooser_.PressExerciseList(2 * 18);  // a dialog: this program does not open it
  open = chooser_.Open();
  EXPECT_EQ(open.Target, OpenTarget::None);
  // The globals change even when nothing opens, so a caller has to look at Target to learn whether
  // a window is wanted.
  EXPECT_EQ(CurrentExerciseKey, "dia_x");
}

TEST_F(ChooserTest, KeysMoveTheFocusAndTheBars) {
  Fill(18, 20);
  chooser_.Show();
  chooser_.SetMode(kChooserExerciseMode);
  using Key = TExerciseChooser::Key;

  // Tab to the exercises selects their first row.
  chooser_.KeyPress(Key::Tab);
  EXPECT_EQ(chooser_.FocusTag(), 2);
  EXPECT_EQ(chooser_.SelectedExercise(), 1);
  chooser_.KeyPress(Key::Up);  // already at the top
  EXPECT_EQ(chooser_.SelectedExercise(), 1);

  // Down walks to row 16, scrolling once past the 15th.
  for (int i = 0; i < 15; ++i) chooser_.KeyPress(Key::Down);
  EXPECT_EQ(chooser_.SelectedExercise(), 16);
  EXPECT_EQ(chooser_.ExerciseScroll(), 0);
  chooser_.KeyPress(Key::Down);
  // From here on the bar stays on visible row 16 and the offset grows instead. The selected row
  // equals offset plus bar row: 1 + 16 = 17.
  EXPECT_EQ(chooser_.SelectedExercise(), 17);
  EXPECT_EQ(chooser_.ExerciseScroll(), 1);
  EXPECT_EQ(chooser_.ExerciseBarRow(), 16);
  // Only three of the ten presses have an effect: row 20 is the last, at offset 4 and bar row 16.
  for (int i = 0; i < 10; ++i) chooser_.KeyPress(Key::Down);
  EXPECT_EQ(chooser_.SelectedExercise(), 20);
  EXPECT_EQ(chooser_.ExerciseScroll(), 4);
  EXPECT_EQ(chooser_.Info(), "Krzy\xBF\xF3wka, 1899-12-30, 20%, (1) , !\r");

  // Up scrolls back once the bar is on the top row.
  for (int i = 0; i < 16; ++i) chooser_.KeyPress(Key::Up);
  EXPECT_EQ(chooser_.SelectedExercise(), 4);
  EXPECT_EQ(chooser_.ExerciseScroll(), 3);
  EXPECT_EQ(chooser_.ExerciseBarRow(), 1);
  chooser_.KeyPress(Key::Up);
  EXPECT_EQ(chooser_.SelectedExercise(), 3);
  EXPECT_EQ(chooser_.ExerciseScroll(), 2);

  // Tab back to the groups selects the group again: its rows are rebuilt.
  chooser_.KeyPress(Key::Tab);
  EXPECT_EQ(chooser_.FocusTag(), 1);
  EXPECT_EQ(chooser_.SelectedGroup(), 1);
  // 0 means that no exercise is selected.
  EXPECT_EQ(chooser_.SelectedExercise(), 0);
  EXPECT_EQ(chooser_.ExerciseScroll(), 0);
  chooser_.KeyPress(Key::Down);
  EXPECT_EQ(chooser_.SelectedGroup(), 2);
  EXPECT_EQ(chooser_.ExerciseRows().size(), 3u);
  for (int i = 0; i < 20; ++i) chooser_.KeyPress(Key::Down);
  EXPECT_EQ(chooser_.SelectedGroup(), 17);  // the bar stops on the 16th visible row
  EXPECT_EQ(chooser_.GroupScroll(), 1);
  EXPECT_EQ(chooser_.GroupBarRow(), 16);
  chooser_.KeyPress(Key::Other);
  EXPECT_EQ(chooser_.SelectedGroup(), 17);
}

TEST_F(ChooserTest, ReactivationKeepsGroupScrollAndRowWithTheNewResult) {
  Fill(2, 20);
  chooser_.Show();
  chooser_.SetMode(kChooserResultsMode);
  chooser_.ExerciseDown();
  chooser_.ExerciseDown();
  // The offset is 2 and y 90 lies in visible row 6, so the row is 2 + 6 = 8.
  chooser_.PressExerciseList(5 * 18);  // visible row 6: K08
  ASSERT_EQ(chooser_.SelectedExercise(), 8);
  const TOpenRequest open = chooser_.Open();
  ASSERT_EQ(open.Target, OpenTarget::Crossword);

  // The exercise window records its result under the key the chooser set.
  ASSERT_TRUE(UpdateStatRecord(results_, 96, CurrentExerciseKey, CurrentExerciseKind,
                               CurrentExerciseVariant, 1, *EncodeDate(2024, 5, 3)));
  // Rows are rebuilt from the changed table, while group, offset and selected row are carried
  // over. Only K08 changed: its percent went from 8 to 96 and its count from 1 to 2.
  chooser_.Reactivate();
  EXPECT_EQ(chooser_.SelectedGroup(), 1);
  EXPECT_EQ(chooser_.ExerciseScroll(), 2);
  EXPECT_EQ(chooser_.SelectedExercise(), 8);
  EXPECT_EQ(chooser_.ExerciseBarRow(), 6);
  EXPECT_TRUE(chooser_.OkShown());
  EXPECT_EQ(chooser_.Info(), "Krzy\xBF\xF3wka, 2024-05-03, 96%, (2) \r");
  EXPECT_EQ(chooser_.VisibleExerciseRows()[5].Percent, "96%");
  EXPECT_EQ(chooser_.VisibleGroupRows()[0].Average, 15);  // (210 - 8 + 96) / 20 = 14.9
}

TEST_F(ChooserTest, ReactivationWithoutASelectedRowOnlyRebuilds) {
  Fill(2, 3);
  chooser_.Show();
  chooser_.SetMode(kChooserExerciseMode);
  results_.ExerciseInfo.insert(results_.ExerciseInfo.begin(), Record("krz_nowa", 66, "g1", 0, "Nowa", 100, 1));
  // The new record sits at the front, so the indices in the rows built before are off by one until
  // this call rebuilds them. Group 1 keeps the average (1 + 2 + 3) / 3 = 2; computed again it
  // would be 106 / 4 = 26.5, hence 26.
  chooser_.Reactivate();
  EXPECT_EQ(chooser_.ExerciseRows().size(), 4u);
  EXPECT_EQ(chooser_.SelectedExercise(), 0);
  EXPECT_FALSE(chooser_.OkShown());
  EXPECT_EQ(chooser_.FocusTag(), 1);
  // Exercise mode does not recompute the group averages.
  EXPECT_EQ(chooser_.GroupRows()[0].Average, 2);
}

}  // namespace
}  // namespace zv
