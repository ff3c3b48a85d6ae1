/*
 * Checks the rules of a practice lesson: the order of its items, the counting of answers, the
 * final percent, the menu actions, the example and comment texts, and the key map. Small builders
 * fill a TPracticeTable by hand, and the tests call the lesson functions on it and compare whole
 * cells or records. The table is the shared state: its cells decide which item comes next, change
 * with each answer or menu action, and are later read by ScheduleRepetitions to update the
 * records. Random draws are scripted or seeded and the day is fixed, so runs repeat exactly.
 * GoogleTest builds a new fixture object for each TEST_F, so changes made in one test do not reach
 * the next.
 */
#include "lessons/logic/lesson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/logic/exercise_list.h"
#include "core/logic/links.h"
#include "core/logic/repetitions.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "lessons/logic/practice_table.h"
#include "lessons/logic/scheduler.h"
#include "platform/dates.h"
#include "platform/random_source.h"

namespace zv {
namespace {

// Items, slots and types are int here and count from 1, while the containers are indexed with an
// unsigned size. A negative argument would turn into a huge index, so callers pass numbers of 0 or
// more.
constexpr size_t At(int i) { return static_cast<size_t>(i); }

// The dereference relies on the date being valid. Whole days are whole numbers, so a test can add
// 0.75 to stand for a time later on the same day.
const DayNumber kToday = *EncodeDate(2026, 3, 9);

// A table of items whose entry slots are 10, 20, 30...; item i needs i right
// answers in type 1 and has 100 + i attempts in type 2, so a cell shows
// which item it came with.
TPracticeTable NumberedTable(int count) {
  // Row 0 is left at its initial values because items count from 1. The three numbers of an item
  // are tied together: item 3 gets slot 30, Remaining 3 and Attempts 103, which lets a later check
  // tell whether a row was moved as a whole.
  TPracticeTable table;
  table.PracticeItemCount = count;
  for (int item = 1; item <= count; ++item) {
    table.PracticeItemWord[At(item)] = 10 * item;
    table.PracticeCells[At(item)][1].Remaining = item;
    table.PracticeCells[At(item)][2].Attempts = 100 + item;
  }
  return table;
}

// Reads the entry slots in position order, so comparing two results compares the order of the
// items. Rows past PracticeItemCount are left out.
std::vector<int> Words(const TPracticeTable& table) {
  std::vector<int> words;
  for (int item = 1; item <= table.PracticeItemCount; ++item)
    words.push_back(table.PracticeItemWord[At(item)]);
  return words;
}

// Every item's cells are still those of its entry.
void ExpectCellsFollowWords(const TPracticeTable& table) {
  for (int item = 1; item <= table.PracticeItemCount; ++item) {
    // Undoes the numbering of NumberedTable: a slot of 30 now at position 1 came from item 3, so
    // its cells must still hold 3 and 103. A shuffle that moved slots without cells would fail
    // here.
    const int original = table.PracticeItemWord[At(item)] / 10;
    EXPECT_EQ(table.PracticeCells[At(item)][1].Remaining, original) << "item " << item;
    EXPECT_EQ(table.PracticeCells[At(item)][2].Attempts, 100 + original) << "item " << item;
  }
}

// --- Order -------------------------------------------------------------------

TEST(LessonShuffle, SwapCountIsSixtyPercentWithinFiveAndTheItemCount) {
  // The lower limit of 5 is applied before the cap at the item count. For 4 items, 60 percent is
  // 2.4, raised to 5 and then cut to 4; for 12 items, 7.2 rounds to 7 and neither limit matters.
  const std::vector<std::pair<int, int>> cases = {
      {0, 0},  {1, 1},  {4, 4},  {5, 5},   {7, 5},   // 4.2 raised to 5
      {9, 5},  {10, 6}, {12, 7}, {13, 8},  {300, 180},  // 7.8 rounded up
  };
  for (const auto& [count, swaps] : cases) EXPECT_EQ(ShuffleSwapCount(count), swaps) << count << " items";
}

// The first scripted value serves as a probe: if the shuffle drew even once, the later Next call
// would return 77 instead of 3. Position alone would not show a draw whose result was thrown away.
TEST(LessonShuffle, FourItemsOrFewerKeepTheirOrderAndDrawNothing) {
  for (int count : {0, 1, 4}) {
    TPracticeTable table = NumberedTable(count);
    const std::vector<int> before = Words(table);
    RandomSource random;
    random.Script({3, 77});
    ShufflePracticeItems(table, random);
    EXPECT_EQ(Words(table), before) << count << " items";
    EXPECT_EQ(random.Next(1000), 3) << "no draw is made for " << count << " items";
  }
}

// Position p is swapped with the drawn item, and a draw equal to p or to the previously drawn item
// is repeated; the previous item starts as 1. The accepted draws 3, 5, 1, 2, 4 give 30 20 10 40
// 50, then 30 50 10 40 20, 10 50 30 40 20, 10 40 30 50 20 and finally 10 40 30 20 50.
TEST(LessonShuffle, ScriptedShuffleRedrawsThePreviousAndTheOwnPositionAndMovesCellsWithItems) {
  TPracticeTable table = NumberedTable(5);
  RandomSource random;
  // Draws are 0-based: the item is the draw + 1.
  random.Script({
      0, 2,     // p1: 1 is previous and p -> redraw; 3
      2, 1, 4,  // p2: 3 is previous, 2 is p -> redraw; 5
      0,        // p3: 1
      3, 1,     // p4: 4 is p -> redraw; 2
      1, 3,     // p5: 2 is previous -> redraw; 4
      77,       // left for the caller: exactly five swaps were made
  });
  ShufflePracticeItems(table, random);
  EXPECT_EQ(Words(table), (std::vector<int>{10, 40, 30, 20, 50}));
  ExpectCellsFollowWords(table);
  EXPECT_EQ(random.Next(1000), 77);
}

// Redrawing has to end even if the source keeps giving forbidden values. The remaining swaps turn
// 10 20 30 40 50 into 10 30 20 40 50, 20 30 10 40 50, 20 30 10 50 40 and 20 40 10 50 30.
TEST(LessonShuffle, ASourceStuckOnForbiddenDrawsSkipsThatSwapAndGoesOn) {
  TPracticeTable table = NumberedTable(5);
  RandomSource random;
  // The thousand zeros have to use up the tries of position 1. With a higher limit it would take
  // the 2 meant for position 2 and the final order would differ. Zeros left over by a lower limit
  // would be refused at position 2 as well, since item 1 is still the previous one.
  std::deque<int> draws(1000, 0);  // item 1 at position 1 with previous 1
  for (int d : {2, 0, 4, 1, 77}) draws.push_back(d);
  random.Script(draws);
  ShufflePracticeItems(table, random);
  // p1 skipped (previous stays 1); then swaps (2,3), (3,1), (4,5), (5,2).
  EXPECT_EQ(Words(table), (std::vector<int>{20, 40, 10, 50, 30}));
  ExpectCellsFollowWords(table);
  EXPECT_EQ(random.Next(1000), 77);
}

TEST(LessonShuffle, DrawsOnlyAmongTheTablesItemsWhateverTheExerciseListSays) {
  // ExerciseCount is a global, so it is put back at the end for the tests that follow. The checks
  // in between are EXPECT and not ASSERT, which means a failed one does not return before the
  // value is restored.
  const int savedCount = ExerciseCount;
  ExerciseCount = 40;  // a list longer than the table
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    TPracticeTable table = NumberedTable(7);
    table.PracticeItemWord[8] = 999;  // beyond the items: never moved in
    RandomSource random;
    random.Seed(seed);
    ShufflePracticeItems(table, random);
    // The order differs from seed to seed, so the sorted slots are compared: each of the seven
    // must still be there once, with none lost, doubled or replaced by the 999 from row 8.
    std::vector<int> words = Words(table);
    std::sort(words.begin(), words.end());
    EXPECT_EQ(words, (std::vector<int>{10, 20, 30, 40, 50, 60, 70})) << "seed " << seed;
    EXPECT_EQ(table.PracticeItemWord[8], 999);
    ExpectCellsFollowWords(table);
  }
  ExerciseCount = savedCount;
}

// --- Progress and counting ------------------------------------------------

// Items 1..5 with the given Remaining (and Attempts) in type 4.
TPracticeTable TypeFourTable(const std::vector<int>& remaining, const std::vector<int>& attempts = {}) {
  TPracticeTable table;
  table.PracticeItemCount = static_cast<int>(remaining.size());
  // The vectors count from 0 and the items from 1, hence i + 1. If attempts is shorter than
  // remaining, the items without a value keep the initial Attempts, and an empty remaining gives a
  // table with no items.
  for (size_t i = 0; i < remaining.size(); ++i) {
    table.PracticeCells[i + 1][4].Remaining = remaining[i];
    if (i < attempts.size()) table.PracticeCells[i + 1][4].Attempts = attempts[i];
  }
  return table;
}

// To learn means Remaining above 0, done means at least one attempt, and the two overlap. In type
// 4, items 2 and 4 are to learn, and items 1, 3 and 4 are done, so item 4 counts in both. Types 0
// and 21 must give 0.
TEST(LessonProgress, CountsItemsToLearnAndDoneInTheLessonsTypeOnly) {
  TPracticeTable table = TypeFourTable({0, 2, 0, 1, 0}, {1, 0, 3, 1, 0});
  table.PracticeCells[1][5].Remaining = 1;
  table.PracticeCells[5][5].Attempts = 1;
  table.PracticeCells[6][4] = {1, 1, 0};  // beyond the items
  EXPECT_EQ(CountItemsToLearn(table, 4), 2);
  EXPECT_EQ(CountItemsDone(table, 4), 3);
  EXPECT_EQ(CountItemsToLearn(table, 5), 1);
  EXPECT_EQ(CountItemsDone(table, 5), 1);
  EXPECT_EQ(CountItemsToLearn(table, 0), 0);
  EXPECT_EQ(CountItemsDone(table, 21), 0);
}

// The search starts just after the current position, wraps at the end and looks at the current
// position last. From 4 in {0, 2, 0, 1, 0} it passes 5 and 1 and stops at 2. A result of 0 means
// no item has work, which is unambiguous because positions start at 1.
TEST(LessonProgress, NextPositionGoesRoundTheTableToTheNextItemWithWork) {
  struct Case {
    std::vector<int> remaining;
    int current;
    int next;
  };
  const std::vector<Case> cases = {
      {{0, 2, 0, 1, 0}, 0, 2},  // the first question
      {{0, 2, 0, 1, 0}, 2, 4},
      {{0, 2, 0, 1, 0}, 4, 2},  // past the end back to the start
      {{0, 2, 0, 1, 0}, 5, 2},
      {{0, 2, 0, 1, 0}, 3, 4},
      {{0, 0, 1, 0, 0}, 3, 3},  // the last item left is asked again
      {{1}, 1, 1},
      {{0, 0, 0, 0, 0}, 2, 0},  // no work left: the lesson ends
      {{}, 0, 0},
  };
  for (const Case& c : cases) {
    const TPracticeTable table = TypeFourTable(c.remaining);
    EXPECT_EQ(NextPracticePosition(table, 4, c.current), c.next) << "after " << c.current;
  }
  EXPECT_EQ(NextPracticePosition(TypeFourTable({0, 2}), 5, 0), 0) << "another type has no work";
}

TEST(LessonProgress, AnswersCountIntoTheCellAndTheCounters) {
  TPracticeTable table = TypeFourTable({2, 1});
  TLessonCounters counters;
  // A reference and not a copy, so each check below sees the cell as the latest CountAnswer left
  // it. The values in braces are Remaining, Attempts, and a third one that turns 1 once Remaining
  // reaches 0 and stays 1 afterwards.
  const auto& cell = table.PracticeCells[1][4];

  CountAnswer(table, 1, 4, true, counters);
  EXPECT_EQ(cell, (TExerciseCell{1, 1, 0}));
  CountAnswer(table, 1, 4, false, counters);
  EXPECT_EQ(cell, (TExerciseCell{1, 2, 0})) << "a wrong answer needs no more right ones";
  CountAnswer(table, 1, 4, true, counters);
  EXPECT_EQ(cell, (TExerciseCell{0, 3, 1}));
  CountAnswer(table, 1, 4, true, counters);
  EXPECT_EQ(cell, (TExerciseCell{0, 4, 1})) << "never below nothing left";
  EXPECT_EQ(counters.CorrectCount, 3);
  EXPECT_EQ(counters.WrongCount, 1);
  EXPECT_EQ(table.PracticeCells[2][4], (TExerciseCell{1, 0, 0}));
}

// AcceptAnswer comes after CountAnswer has booked the same answer as wrong. It moves one from
// WrongCount to CorrectCount and lowers Remaining, but leaves Attempts alone because the attempt
// is already counted. Item 2 goes from {1, 0, 0} to {1, 1, 0} and then {0, 1, 1}.
TEST(LessonProgress, AnAcceptedAnswerTurnsTheWrongCountIntoARightOne) {
  TPracticeTable table = TypeFourTable({2, 1});
  TLessonCounters counters;
  CountAnswer(table, 2, 4, false, counters);
  AcceptAnswer(table, 2, 4, counters);
  EXPECT_EQ(table.PracticeCells[2][4], (TExerciseCell{0, 1, 1}));
  EXPECT_EQ(counters.CorrectCount, 1);
  EXPECT_EQ(counters.WrongCount, 0);

  CountAnswer(table, 1, 4, false, counters);
  AcceptAnswer(table, 1, 4, counters);
  EXPECT_EQ(table.PracticeCells[1][4], (TExerciseCell{1, 1, 0})) << "one more right answer still needed";
}

TEST(LessonProgress, ALessonRunAsksRoundRobinUntilEveryItemIsDone) {
  // Three items, two right answers each; item 2 is answered wrong once.
  TPracticeTable table = TypeFourTable({2, 2, 2});
  TLessonCounters counters;
  // This has to be taken before the first answer: CountItemsToLearn looks at Remaining, which is 0
  // for all three items at the end, and the percent needs the number the lesson started with.
  counters.ItemsToLearn = CountItemsToLearn(table, 4);
  std::vector<int> asked;
  bool wrongGiven = false;
  // Passing 0 asks for the first question, and a returned 0 ends the loop. The wrong answer leaves
  // item 2 with Remaining 2, so after two rounds it is the one item with work and comes up a
  // seventh time. That makes 6 right and 1 wrong: 600 / (2 x 3 + 1) = 85.7, rounded to 86.
  for (int pos = NextPracticePosition(table, 4, 0); pos != 0; pos = NextPracticePosition(table, 4, pos)) {
    asked.push_back(pos);
    const bool right = !(pos == 2 && !wrongGiven);
    if (!right) wrongGiven = true;
    CountAnswer(table, pos, 4, right, counters);
  }
  EXPECT_EQ(asked, (std::vector<int>{1, 2, 3, 1, 2, 3, 2}));
  EXPECT_EQ(CountItemsDone(table, 4), 3);
  EXPECT_EQ(LessonPercent(counters.CorrectCount, counters.WrongCount, 2, counters.ItemsToLearn), 86);  // 6/7
}

// --- The lesson's result -------------------------------------------------------

TEST(LessonResult, PercentRoundsHalvesToEven) {
  // The percent is 100 x correct / (required x toLearn + wrong), so wrong answers make the divisor
  // larger. {20, 5, 2, 10} gives 2000 / 25 = 80. Halves appear next to both even and odd numbers,
  // 12.5 to 12 and 13.5 to 14, so neither rounding halves up nor cutting would pass.
  struct Case {
    int correct, wrong, required, toLearn, percent;
  };
  const std::vector<Case> cases = {
      {20, 5, 2, 10, 80},
      {1, 0, 1, 8, 12},    // 12.5
      {27, 0, 2, 100, 14}, // 13.5
      {1, 0, 4, 10, 2},    // 2.5
      {1, 0, 2, 100, 0},   // 0.5
      {2, 0, 3, 1, 67},    // 66.7 rounds, it is not cut
      {3, 0, 1, 3, 100},
      {0, 4, 1, 3, 0},
      {5, 0, 0, 0, 0},     // no divisor
  };
  for (const Case& c : cases)
    EXPECT_EQ(LessonPercent(c.correct, c.wrong, c.required, c.toLearn), c.percent)
        << c.correct << " / (" << c.required << " x " << c.toLearn << " + " << c.wrong << ")";
}

TEST(LessonResult, RecordedForMoreThanOneItemOrTheOnlyItem) {
  struct Case {
    int done, toLearn;
    bool recorded;
  };
  // A single answered item counts when it was the whole lesson, and two or more count however many
  // were planned. Equal numbers alone are not enough, as 0 of 0 shows.
  const std::vector<Case> cases = {
      {2, 2, true}, {7, 10, true}, {1, 1, true},
      {1, 5, false},  // one answered item of several
      {0, 1, false}, {0, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShouldRecordResult(c.done, c.toLearn), c.recorded) << c.done << " of " << c.toLearn;
}

// --- The lesson menu -------------------------------------------------------------

// Entries: 1 and 5 words (Ids 1001, 1005), 2 a sentence (1002), 3 a
// question-and-answer item (1003), 4 deleted, 6 an entry of no known kind
// (1006). Item i practises entry i. The settings offer types 1..6 for words, 10..15 for sentences and
// 17 for question-and-answer items.
class LessonMenu : public ::testing::Test {
 protected:
  LessonMenu() {
    base_.WordCount = 6;
    // The first value is filler, because slots start at 1. Slot 4 has the kind of a word but gets
    // Id 0 in the loop; the zero Id is what marks it as deleted.
    const int kinds[] = {0, 1, 2, 3, 1, 1, 0};
    for (int slot = 1; slot <= 6; ++slot) {
      base_.WordId[At(slot)] = slot == 4 ? 0 : 1000 + slot;
      base_.WordKind[At(slot)] = kinds[slot];
    }
    table_.PracticeItemCount = 6;
    for (int item = 1; item <= 6; ++item) {
      table_.PracticeItemWord[At(item)] = item;
      // Each cell starts with 2 right answers still needed, in types that are not offered as well.
      // FinishedTypes relies on this 2 to tell touched cells from untouched ones.
      for (int type = 1; type <= kExerciseTypes; ++type) Cell(item, type).Remaining = 2;
    }
  }

  TExerciseCell& Cell(int item, int type) { return table_.PracticeCells[At(item)][At(type)]; }
  TRepetitionRecord& Rec(int slot) { return records_.Repetitions[At(slot)]; }
  // The target refers to the fixture's own table and records, so what an action changes through it
  // shows up in Cell and Rec. The item number is passed on unchecked, which lets a test hand in
  // one that does not exist.
  TMenuTarget Target(int item, DayNumber today = kToday) {
    return {table_, item, records_, base_, settings_, today};
  }

  // A record of an entry learnt for a while.
  TRepetitionRecord& Learnt(int slot) {
    // Returns a reference to the stored record, so a test that wants the values from before an
    // action has to copy them. The Id comes from the base, which gives 0 for the deleted slot 4.
    // RepetitionCount is set to 6 so that all six slots belong to the records kept.
    TRepetitionRecord& r = Rec(slot);
    r.Id = base_.WordId[At(slot)];
    r.FirstDate = kToday - 300;
    r.LastDate = kToday - 20;
    r.RepeatCount = 4;
    r.Interval = 20;
    r.PrevInterval = 9;
    r.Factor = 2.2;
    r.TypeStatus[6] = 2;
    records_.RepetitionCount = 6;
    return r;
  }

  // The types whose cell the action finished; the others kept their 2.
  std::vector<int> FinishedTypes(int item) {
    std::vector<int> types;
    for (int type = 1; type <= kExerciseTypes; ++type) {
      // Looks at Remaining alone, so a cell that a test itself set to something other than 2 is
      // listed too, whether or not an action reached it. Such a cell needs its own check.
      if (Cell(item, type).Remaining == 2) continue;
      types.push_back(type);
    }
    return types;
  }

  // Plays the part of the scheduling after a lesson, on the records and cells the menu actions
  // have changed. requiredAnswers is the number of right answers a success takes, and the
  // histogram is filled but not looked at.
  void Schedule(int requiredAnswers = 1) {
    TDueHistogram histogram;
    ScheduleRepetitions(records_, table_, base_, settings_, requiredAnswers, kToday, histogram);
  }

  TWordBase base_;
  TPracticeTable table_;
  TRepetitions records_;
  // Kept at its initial values unless a test changes it, so the lists of finished types below
  // depend on the default exercise settings.
  TUserSettings settings_;
  TLessonCounters counters_;
};

const std::vector<int> kWordTypes = {1, 2, 3, 4, 5, 6};

TEST_F(LessonMenu, BinFinishesTheOfferedTypesAndGivesANewEntryAFirstRecordInTheBin) {
  MoveItemToBin(Target(1, kToday + 0.75), counters_);
  EXPECT_EQ(FinishedTypes(1), kWordTypes);
  for (int type : kWordTypes) EXPECT_EQ(Cell(1, type), (TExerciseCell{0, 1, 1})) << type;
  // Fields not set here keep their initial values, so comparing whole records also shows that
  // nothing else was written, such as PrevInterval or TypeStatus.
  TRepetitionRecord expected;
  expected.Id = 1001;
  expected.FirstDate = kToday;  // the date without the time of day
  expected.LastDate = kToday;
  expected.Factor = 1.5;
  expected.RepeatCount = 1;
  expected.Interval = 1;
  expected.InBin = 1;
  EXPECT_EQ(Rec(1), expected);
  EXPECT_GE(records_.RepetitionCount, 1) << "the new record is among the records kept";
  EXPECT_EQ(counters_.ItemsDone, 1);
}

TEST_F(LessonMenu, BinKeepsTheHistoryOfALearntEntry) {
  // A copy on purpose: with a reference, the changes to expected would go into the stored record
  // itself and the comparison could not fail. For a learnt entry the bin changes the last date and
  // the flag, while interval, factor and repeat count stay.
  TRepetitionRecord expected = Learnt(3);
  MoveItemToBin(Target(3), counters_);
  expected.LastDate = kToday;
  expected.InBin = 1;
  EXPECT_EQ(Rec(3), expected);
  EXPECT_EQ(FinishedTypes(3), std::vector<int>{17});
  EXPECT_EQ(counters_.ItemsDone, 1);
}

// Unlike the bin, forgetting finishes a cell without adding an attempt: Remaining becomes 0 and
// Attempts stays as it was, 1 for type 12 and 0 for the others. ItemsDone does not move either,
// since an item that was merely forgotten was not answered.
TEST_F(LessonMenu, ForgetClearsTheHistoryButNotTheAnswersGiven) {
  TRepetitionRecord before = Learnt(2);
  before.Known = 1;
  before.InBin = 1;
  // Writes the flags back while before stays a separate copy from which the expected record is
  // built. Both flags are set so that the test can show forgetting does not clear them.
  Rec(2) = before;
  Cell(2, 12) = {1, 1, 0};  // one right answer given, one still needed
  ForgetItem(Target(2));
  for (int type = 10; type <= 15; ++type)
    EXPECT_EQ(Cell(2, type), (TExerciseCell{0, type == 12 ? 1 : 0, 1})) << type;
  EXPECT_EQ(FinishedTypes(2), (std::vector<int>{10, 11, 12, 13, 14, 15}));
  TRepetitionRecord expected = before;
  expected.Id = 0;
  expected.LastDate = 0;
  expected.RepeatCount = 0;
  expected.Interval = 0;
  EXPECT_EQ(Rec(2), expected) << "first date, previous interval, factor, statuses and flags stay";
  EXPECT_EQ(counters_.ItemsDone, 0);
}

TEST_F(LessonMenu, ForgetOnAnAnsweredEntryStartsANewHistoryAtTheNextScheduling) {
  Learnt(1);
  Cell(1, 6) = {1, 1, 0};  // answered right once in the deciding type
  ForgetItem(Target(1));
  Learnt(5);  // entry 5 is forgotten before it is answered
  ForgetItem(Target(5));
  // The scheduler tells the two forgotten entries apart by their attempts. Entry 1 has one in type
  // 6 and an Id of 0, so it is treated as new and its old first date of 300 days ago is replaced
  // by today. Entry 5 has no attempt and is passed over.
  Schedule();
  EXPECT_EQ(Rec(1).Id, 1001);
  EXPECT_EQ(Rec(1).RepeatCount, 1);
  EXPECT_EQ(Rec(1).FirstDate, kToday);
  EXPECT_EQ(Rec(1).LastDate, kToday);
  EXPECT_EQ(Rec(5).Id, 0) << "an entry never answered stays without a record";
}

TEST_F(LessonMenu, KnownGivesANewEntryAPlaceholderIntervalThatTheSchedulerTurnsIntoTheKnownInterval) {
  // Differs from the placeholder of 100, so the checks can tell which of the two wrote the
  // interval: MarkItemKnown leaves 100, and the scheduler then puts 150 in its place.
  settings_.KnownInterval = 150;
  MarkItemKnown(Target(1, kToday + 0.5), counters_);
  for (int type : kWordTypes) EXPECT_EQ(Cell(1, type), (TExerciseCell{0, 1, 1})) << type;
  EXPECT_EQ(FinishedTypes(1), kWordTypes);
  TRepetitionRecord expected;
  expected.Id = 1001;
  expected.FirstDate = kToday;
  expected.Factor = 1.5;
  expected.RepeatCount = 1;
  expected.Interval = 100;  // whatever the known interval is
  expected.Known = 1;
  EXPECT_EQ(Rec(1), expected) << "the last date is not touched";
  EXPECT_EQ(counters_.ItemsDone, 1);

  Schedule(2);  // even with fewer answers than a success needs
  EXPECT_EQ(Rec(1).Interval, 150);
  EXPECT_EQ(Rec(1).Known, 0);
  EXPECT_EQ(Rec(1).LastDate, kToday);
}

// Marking sets the flag and leaves the dates and interval alone; the rest happens at scheduling.
// There the interval goes straight from 20 to 44, whatever the factor is, and the repeat count
// from 4 to 5, while the first date stays because the entry already had a history.
TEST_F(LessonMenu, KnownOnALearntEntryOnlyMarksIt) {
  TRepetitionRecord expected = Learnt(1);
  MarkItemKnown(Target(1), counters_);
  expected.Known = 1;
  EXPECT_EQ(Rec(1), expected);
  settings_.KnownInterval = 44;
  Schedule();
  EXPECT_EQ(Rec(1).Interval, 44);
  EXPECT_EQ(Rec(1).RepeatCount, 5);
  EXPECT_EQ(Rec(1).FirstDate, kToday - 300);
}

// Kind 0 has no exercise types offered, so there is no cell to finish. The record depends on the
// entry's Id and not on its kind, and is therefore still written.
TEST_F(LessonMenu, AnEntryOfNoKnownKindKeepsItsCellsButItsRecordChanges) {
  MarkItemKnown(Target(6), counters_);
  EXPECT_TRUE(FinishedTypes(6).empty());
  EXPECT_EQ(Rec(6).Known, 1);
  EXPECT_EQ(Rec(6).Id, 1006);
}

TEST_F(LessonMenu, NoItemOrNoEntryMeansNothingChanges) {
  table_.PracticeItemWord[3] = 7;  // an entry slot past the base
  const std::vector<std::pair<const char*, int>> items = {
      {"no item yet", 0}, {"past the items", 7}, {"a deleted entry", 4}, {"outside the base", 3}};
  const std::vector<std::pair<const char*, std::function<void(const TMenuTarget&)>>> actions = {
      {"bin", [this](const TMenuTarget& t) { MoveItemToBin(t, counters_); }},
      {"forget", [](const TMenuTarget& t) { ForgetItem(t); }},
      {"known", [this](const TMenuTarget& t) { MarkItemKnown(t, counters_); }},
  };
  // Slot 4 gets a full record, and then an Id by hand because Learnt copied the base's 0. Without
  // this, an action that wrongly cleared the record of a deleted entry would change little and
  // could go unnoticed.
  Learnt(4);
  Rec(4).Id = 1004;
  // Both snapshots are copies taken after the whole setup. All twelve pairs of item and action run
  // on the same fixture, so each comparison also covers the pairs before it.
  const TPracticeTable tableBefore = table_;
  const std::vector<TRepetitionRecord> recordsBefore = records_.Repetitions;
  for (const auto& [what, item] : items) {
    for (const auto& [name, action] : actions) {
      action(Target(item));
      EXPECT_EQ(table_.PracticeCells, tableBefore.PracticeCells) << name << ", " << what;
      EXPECT_TRUE(records_.Repetitions == recordsBefore) << name << ", " << what;
      EXPECT_EQ(counters_.ItemsDone, 0) << name << ", " << what;
    }
  }
}

TEST(LessonMenuTexts, QuestionsInWindows1250) {
  // Letters outside ASCII are written as byte escapes, so the expected text does not depend on the
  // encoding in which this source is saved or compiled. The number of days is put in as given.
  EXPECT_EQ(KnownQuestionText(100), "Ju\xBF umiesz? (Nast\xEApna powt\xF3rka po 100 dniach.)");
  EXPECT_EQ(KnownQuestionText(7), "Ju\xBF umiesz? (Nast\xEApna powt\xF3rka po 7 dniach.)");
  const std::string toWord =
      "Tryb QA. Czy zmieni\xE6 na s\xB3\xF3wko standardowe (dost\xEApne wszystkie \xE6wiczenia)?";
  const std::string toQa =
      "S\xB3\xF3wko standardowe. Czy zmieni\xE6 na tryb QA (tylko \xE6wiczenia samooceny)?";
  EXPECT_EQ(KindSwitchQuestion(3), toWord);
  EXPECT_EQ(KindSwitchQuestion(1), toQa);
  // Every kind tested other than 3 gets the question about switching to question-and-answer,
  // including 0. This matches SwitchEntryKind, which also turns kind 0 into 3.
  EXPECT_EQ(KindSwitchQuestion(0), toQa);
}

// A stored # is shown as = for editing and turned back on saving, one sign for one sign, so ##
// becomes ==. Saving also drops the angle brackets but keeps the words between them, and squeezes
// runs of blanks, so <to> leaves to.
TEST(LessonMenuTexts, UserCommentsShowEqualsSignsAndKeepNumberSigns) {
  EXPECT_EQ(CommentForEditing("a#b ## c"), "a=b == c");
  EXPECT_EQ(CommentForEditing("plain"), "plain");
  EXPECT_EQ(CommentFromEditing("x = y"), "x # y");
  EXPECT_EQ(CommentFromEditing("  <to> go   =  away "), "to go # away") << "marks and spare blanks go";
  EXPECT_EQ(CommentFromEditing(CommentForEditing("1#2")), "1#2");
  EXPECT_EQ(CommentFromEditing(""), "");
}

TEST(LessonMenuKind, WordsAndQuestionAnswerItemsSwitchSentencesDoNot) {
  struct Case {
    int kind, override_;
    bool switched;
    int newKind, newOverride;
  };
  const std::vector<Case> cases = {
      {1, 0, true, 3, 3},
      {3, 3, true, 1, 1},
      {3, 0, true, 1, 1},
      {0, 0, true, 3, 3},  // anything but a question-and-answer item becomes one
      {2, 0, false, 2, 0},
  };
  for (const Case& c : cases) {
    // A new base for each case, because CommentsModified would otherwise stay set by an earlier
    // switch and the sentence case could not show that a refused switch leaves it unset.
    TWordBase base;
    base.WordCount = 1;
    base.WordId[1] = 5;
    base.WordKind[1] = c.kind;
    base.WordKindOverride[1] = c.override_;
    EXPECT_EQ(SwitchEntryKind(base, 1), c.switched) << "kind " << c.kind;
    EXPECT_EQ(base.WordKind[1], c.newKind) << "kind " << c.kind;
    EXPECT_EQ(base.WordKindOverride[1], c.newOverride) << "kind " << c.kind;
    EXPECT_EQ(base.CommentsModified, c.switched) << "the override is saved with the comments";
  }
  // Slot 2 has a kind but lies past WordCount, and slot 0 is no entry. Both must be refused, and
  // the kind in slot 2 must stay as it is.
  TWordBase base;
  base.WordCount = 1;
  base.WordKind[2] = 1;
  EXPECT_FALSE(SwitchEntryKind(base, 2));
  EXPECT_FALSE(SwitchEntryKind(base, 0));
  EXPECT_EQ(base.WordKind[2], 1);
}

// --- Examples and the comment panel -------------------------------------------

// Entry 1 (Id 1001) is a word; entries 2..200 are sentences with Ids 2002..
// 2200; entry 201 holds Id 2003 again.
class LessonExamples : public ::testing::Test {
 protected:
  LessonExamples() {
    base_.WordCount = 201;
    base_.WordId[1] = 1001;
    base_.WordKind[1] = 1;
    for (int slot = 2; slot <= 200; ++slot) {
      base_.WordId[At(slot)] = 2000 + slot;
      base_.WordKind[At(slot)] = 2;
      base_.WordForeign.Set(At(slot), "sentence " + std::to_string(slot));
    }
    base_.WordId[201] = 2003;
    // The Ids above are written straight into the array, so the index has to be rebuilt after the
    // last one, the repeated 2003 in slot 201 included. Adding entries below this call would leave
    // them out of the index.
    base_.RebuildIdIndex();
  }

  void Link(int from, int to) {
    // Counts up before writing, so the first link goes to index 1 and LinkCount is the index of
    // the last link in use.
    const int i = ++links_.LinkCount;
    links_.LinkFrom[At(i)] = from;
    links_.LinkTo[At(i)] = to;
  }

  TWordBase base_;
  TLinks links_;
};

TEST_F(LessonExamples, LinksFromTheEntryInLinkOrderEachOnce) {
  Link(1001, 2005);
  Link(1002, 2006);  // from another entry
  Link(1001, 2003);  // held by slots 3 and 201: the lower counts
  Link(1001, 2005);  // again
  Link(1001, 9999);  // no entry has it
  Link(1001, 2002);
  links_.LinkFrom[7] = 1001;  // past LinkCount
  links_.LinkTo[7] = 2010;
  // Links hold Ids, but the result holds slots: 2005 becomes 5. The third link to 2005 in the list
  // of six adds nothing, and the order follows the links, not the slots.
  EXPECT_EQ(CollectExampleSentences(links_, base_, 1), (std::vector<int>{5, 3, 2}));
  EXPECT_TRUE(CollectExampleSentences(links_, base_, 2).empty());
  EXPECT_TRUE(CollectExampleSentences(links_, base_, 0).empty());
}

TEST_F(LessonExamples, TheFirstHundredDistinctExamplesAreKept) {
  for (int slot = 2; slot <= 200; ++slot) {
    Link(1001, 2000 + slot);
    Link(1001, 2002);  // repeats do not take places
  }
  const std::vector<int> examples = CollectExampleSentences(links_, base_, 1);
  // There are 199 different sentences, so the limit of 100 is what ends the list. Starting at slot
  // 2, the hundredth is slot 101; if the repeats of 2002 took places, the last one would be about
  // half as far.
  ASSERT_EQ(examples.size(), 100u);
  EXPECT_EQ(examples.front(), 2);
  EXPECT_EQ(examples.back(), 101);
}

TEST_F(LessonExamples, ViewerTextMarksRecordingsAndTranslationsAndDropsMarks) {
  base_.WordForeign.Set(12, "I <go>  home");
  base_.WordSound.Set(12, "1234");  // a numbered recording
  base_.WordSentenceTranslation.Set(12, "Id\xEA do domu");
  base_.WordForeign.Set(13, "No sound");
  base_.WordSentenceTranslation.Set(13, "Bez d\x9Fwi\xEAku");
  base_.WordForeign.Set(14, "Bare");
  // Each example is its markers, its text and a closing @, joined without a separator. #S= appears
  // when there is a recording and #N= when there is a translation, and both carry the slot padded
  // to five digits, not the recording's own number 1234. Slot 14 has neither and gets plain text.
  EXPECT_EQ(ExampleViewerText(base_, {12, 13, 14}),
            "#S=00012# #N=00012# I go home @#N=00013# No sound @Bare @");
  EXPECT_EQ(ExampleViewerText(base_, {}), "");
}

TEST_F(LessonExamples, CommentPanelMarkup) {
  base_.WordForeign.Set(7, "A <marked> example");
  // The literal is split because a hex escape takes in all hex digits that follow: the a and d
  // would otherwise be read as part of the escape.
  base_.WordSentenceTranslation.Set(7, "Przyk\xB3" "ad");
  struct Case {
    const char* what;
    TCommentSource source;
    std::string markup;
  };
  // The values are: answered, example slot, translation shown, sentence on screen, comment, user
  // comment. An unanswered question shows nothing, whatever else is set. An example slot other
  // than 0 comes before the plain comments, and the sentence flag blanks the panel just in that
  // case; with slot 0 it has no effect. The empty italic pair stays when the user comment is
  // missing, and the line break is <br> after an example but <BR> after a comment.
  const std::vector<Case> cases = {
      {"not answered", {false, 7, false, false, "text", "mine"}, ""},
      {"nothing to show", {true, 0, false, false, "", ""}, ""},
      {"an example",
       {true, 7, false, false, "text", "mine"},
       "<CHARSET>A marked example<br><CHARSET>text<i><POLSKI>mine</i>"},
      {"an example with its translation",
       {true, 7, true, false, "text", ""},
       "<CHARSET>A marked example<br><POLSKI>Przyk\xB3" "ad<br><CHARSET>text<i><POLSKI></i>"},
      {"an example of a sentence on screen", {true, 7, true, true, "text", "mine"}, ""},
      {"a comment and a user comment", {true, 0, false, false, "text", "mine"},
       "<CHARSET>text<BR><i><POLSKI>mine</i>"},
      {"a comment only", {true, 0, true, true, "text", ""}, "<CHARSET>text<BR><i><POLSKI></i>"},
      {"a user comment only", {true, 0, false, false, "", "mine"}, "<i><POLSKI>mine</i>"},
  };
  for (const Case& c : cases) EXPECT_EQ(CommentPanelMarkup(base_, c.source), c.markup) << c.what;
}

// --- Keys ------------------------------------------------------------------------

using Performed = std::vector<std::pair<TLessonAction, int>>;
using A = TLessonAction;

TKeyPress Digit(int d) { return {TLessonKey::Digit, d, 0, false, false}; }
TKeyPress Key(TLessonKey k) { return {k, 0, 0, false, false}; }
// The last two flags are Ctrl held, and Ctrl held without Shift. Ctrl+G works with either
// combination, while Ctrl+K and Ctrl+Z need the second flag as well.
TKeyPress Ctrl(char letter) { return {TLessonKey::Letter, 0, letter, true, true}; }
TKeyPress CtrlShift(char letter) { return {TLessonKey::Letter, 0, letter, true, false}; }
TKeyPress Plain(char letter) { return {TLessonKey::Letter, 0, letter, false, false}; }

// States of the screen.
TLessonScreenState ChoiceQuestion() {
  TLessonScreenState s;
  s.optionsShown = true;
  return s;
}
TLessonScreenState SelfAssessQuestion() {  // before revealing
  TLessonScreenState s;
  s.checkShown = true;
  return s;
}
// The same two buttons as in Pronunciation, but with answered set. The key map has to accept 1 and
// 2 in both states, so it cannot go by the answered flag alone.
TLessonScreenState Revealed() {
  TLessonScreenState s;
  s.answered = true;
  s.knownButtonShown = true;
  s.unknownButtonShown = true;
  return s;
}
TLessonScreenState Pronunciation() {  // type 9: the buttons from the start, and again after
  TLessonScreenState s;
  s.knownButtonShown = true;
  s.unknownButtonShown = true;
  return s;
}
TLessonScreenState Answered() {
  TLessonScreenState s;
  s.answered = true;
  s.okShown = true;
  return s;
}
// Builds on Answered, so the OK button is there too. That makes it the state in which Enter, F3,
// F5 and the digit 1 could each find something to do.
TLessonScreenState WrongTyped() {
  TLessonScreenState s = Answered();
  s.acceptShown = true;
  s.typedAnswerKept = true;
  return s;
}
template <class F>
TLessonScreenState With(TLessonScreenState s, F change) {
  // The state comes in by value, so the change is made to a copy and a case can vary a standard
  // screen without touching it for others.
  change(s);
  return s;
}

struct KeyCase {
  const char* what;
  TKeyPress key;
  TLessonScreenState state;
  Performed expected;
  // How the screen changes when an action is carried out.
  std::function<void(TLessonAction, TLessonScreenState&)> react = nullptr;
};

// The key map gets a function that returns the screen, not a fixed state, so it can look again
// after an action has changed it. The action is recorded first and react is applied second.
// Without react the screen stays as it was, and an action that is still possible must not be
// repeated.
Performed PressKey(const KeyCase& c) {
  TLessonScreenState screen = c.state;
  Performed performed;
  RunKeyMap(
      c.key, [&screen] { return screen; },
      [&](TLessonAction action, int option) {
        performed.emplace_back(action, option);
        if (c.react) c.react(action, screen);
      });
  return performed;
}

TEST(LessonKeys, EveryKeyOfTheMap) {
  // Builds a reaction that puts the given screen in place after any action. The state is captured
  // by value because the reaction is called long after the parameter is gone.
  const auto next = [](TLessonScreenState after) {
    return [after](TLessonAction, TLessonScreenState& s) { s = after; };
  };
  // Several cases guard against one press doing too much. After 1 on a pronunciation question the
  // next one shows the same buttons, yet a single answer may be recorded. Enter is the exception:
  // it confirms, sees the check button of the next question and reveals that too, but it stops
  // there even though the reaction leaves the button shown.
  const std::vector<KeyCase> cases = {
      {"1..4 choose an option", Digit(3), ChoiceQuestion(), {{A::ChooseOption, 3}}},
      {"4 chooses too", Digit(4), ChoiceQuestion(), {{A::ChooseOption, 4}}},
      {"5 is no option", Digit(5), ChoiceQuestion(), {}},
      {"an answered choice takes no option", Digit(2),
       With(ChoiceQuestion(), [](auto& s) { s.answered = true; }), {}},
      {"1 answers a choice question once", Digit(1), ChoiceQuestion(), {{A::ChooseOption, 1}},
       next(Answered())},
      {"1 on pronunciation answers one question", Digit(1), Pronunciation(), {{A::SelfAssessKnown, 0}},
       next(Pronunciation())},
      {"2 on pronunciation answers one question", Digit(2), Pronunciation(), {{A::SelfAssessUnknown, 0}},
       next(Pronunciation())},
      {"1 after revealing", Digit(1), Revealed(), {{A::SelfAssessKnown, 0}}, next(SelfAssessQuestion())},
      {"2 after revealing", Digit(2), Revealed(), {{A::SelfAssessUnknown, 0}}, next(SelfAssessQuestion())},
      {"3 after revealing", Digit(3), Revealed(), {}},
      {"Esc", Key(TLessonKey::Escape), Answered(), {{A::CloseLesson, 0}}},
      {"Ctrl+G", Ctrl('G'), TLessonScreenState{}, {{A::PlaySound, 0}}},
      {"Ctrl+Shift+G", CtrlShift('G'), TLessonScreenState{}, {{A::PlaySound, 0}}},
      {"G alone", Plain('G'), TLessonScreenState{}, {}},
      {"Ctrl+W in English", Ctrl('W'), TLessonScreenState{}, {{A::PlaySound, 0}}},
      {"Ctrl+W in German", Ctrl('W'), With(TLessonScreenState{}, [](auto& s) { s.courseLanguage = 2; }),
       {{A::PlaySound, 0}}},
      {"Ctrl+W in another language", Ctrl('W'),
       With(TLessonScreenState{}, [](auto& s) { s.courseLanguage = 3; }), {}},
      {"Ctrl+X with an example recording", Ctrl('X'),
       With(Answered(), [](auto& s) { s.exampleSoundShown = true; }), {{A::PlayFirstExample, 0}}},
      {"Ctrl+X without", Ctrl('X'), Answered(), {}},
      {"Enter confirms", Key(TLessonKey::Enter), Answered(), {{A::Confirm, 0}}, next(ChoiceQuestion())},
      {"Enter confirms and reveals the next self-assessment question", Key(TLessonKey::Enter), Answered(),
       {{A::Confirm, 0}, {A::RevealAnswer, 0}}, next(SelfAssessQuestion())},
      {"Enter reveals", Key(TLessonKey::Enter), SelfAssessQuestion(), {{A::RevealAnswer, 0}},
       next(Revealed())},
      {"Enter with nothing to press", Key(TLessonKey::Enter), TLessonScreenState{}, {}},
      {"F1", Key(TLessonKey::F1), TLessonScreenState{}, {{A::ShowHelp, 0}}},
      {"F2", Key(TLessonKey::F2), TLessonScreenState{}, {{A::ShowGroup, 0}}},
      {"F3 accepts", Key(TLessonKey::F3), WrongTyped(), {{A::AcceptAnswer, 0}},
       next(With(WrongTyped(), [](auto& s) { s.acceptShown = false; }))},
      {"F3 with nothing to accept", Key(TLessonKey::F3), Answered(), {}},
      {"1 accepts", Digit(1), WrongTyped(), {{A::AcceptAnswer, 0}}},
      {"F4", Key(TLessonKey::F4), TLessonScreenState{}, {{A::NextBackground, 0}}},
      {"F5 with a typed answer", Key(TLessonKey::F5), WrongTyped(), {{A::ShowTypedAnswer, 0}}},
      {"F5 without", Key(TLessonKey::F5), Answered(), {}},
      {"F6", Key(TLessonKey::F6), TLessonScreenState{}, {{A::ToggleId, 0}}},
      {"F8 enabled", Key(TLessonKey::F8), With(TLessonScreenState{}, [](auto& s) { s.marksEnabled = true; }),
       {{A::MarkTypes, 0}}},
      {"F8 disabled", Key(TLessonKey::F8), TLessonScreenState{}, {}},
      {"F9 sentence translation", Key(TLessonKey::F9),
       With(Revealed(), [](auto& s) { s.sentenceTranslationShown = true; }),
       {{A::ShowSentenceTranslation, 0}}},
      {"Space example translation", Key(TLessonKey::Space),
       With(Answered(), [](auto& s) { s.exampleTranslationShown = true; }), {{A::ShowExampleTranslation, 0}}},
      {"Space with both", Key(TLessonKey::Space), With(Answered(), [](auto& s) {
         // With both translations on offer, one press shows both, the sentence's first. The lists
         // are compared in order, so swapping the two actions would fail.
         s.sentenceTranslationShown = true;
         s.exampleTranslationShown = true;
       }),
       {{A::ShowSentenceTranslation, 0}, {A::ShowExampleTranslation, 0}}},
      {"F9 with neither", Key(TLessonKey::F9), Answered(), {}},
      {"Ctrl+K", Ctrl('K'), TLessonScreenState{}, {{A::AddComment, 0}}},
      {"Ctrl+Shift+K", CtrlShift('K'), TLessonScreenState{}, {}},
      {"Ctrl+T enabled", Ctrl('T'), With(TLessonScreenState{}, [](auto& s) { s.binEnabled = true; }),
       {{A::MoveToBin, 0}}},
      {"Ctrl+T disabled", Ctrl('T'), TLessonScreenState{}, {}},
      {"Ctrl+Z enabled", Ctrl('Z'), With(TLessonScreenState{}, [](auto& s) { s.forgetEnabled = true; }),
       {{A::Forget, 0}}},
      {"Ctrl+Z disabled", Ctrl('Z'), TLessonScreenState{}, {}},
      {"Ctrl+Shift+Z", CtrlShift('Z'),
       With(TLessonScreenState{}, [](auto& s) { s.forgetEnabled = true; }), {}},
      {"Ctrl+J", Ctrl('J'), TLessonScreenState{}, {{A::AlreadyKnown, 0}}},
      {"Ctrl+j in lower case", Ctrl('j'), TLessonScreenState{}, {{A::AlreadyKnown, 0}}},
      {"J alone", Plain('J'), TLessonScreenState{}, {}},
      {"another key", Key(TLessonKey::Other), WrongTyped(), {}},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(PressKey(c), c.expected) << c.what;
}

}  // namespace
}  // namespace zv
