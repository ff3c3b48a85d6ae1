#include "lessons/logic/scheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/logic/exercise_list.h"
#include "core/logic/repetitions.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "lessons/logic/practice_table.h"
#include "platform/dates.h"

namespace zv {
namespace {

const DayNumber kToday = *EncodeDate(2026, 12, 17);

// Entries 1..10 of the base are words with Ids 1001..1010 and no record. A
// test practises some of them (items in the order added), may give them a
// record first, and may load the days ahead with records of further entries
// (slots from 1000 on) that fall due on given days.
class SchedulerTest : public ::testing::Test {
 protected:
  SchedulerTest() {
    base_.WordCount = 10;
    for (int slot = 1; slot <= 10; ++slot) {
      base_.WordId[static_cast<size_t>(slot)] = 1000 + slot;
      base_.WordKind[static_cast<size_t>(slot)] = 1;
    }
    settings_.RepetitionFrequency = 1.2;
  }

  TRepetitionRecord& Rec(int slot) { return records_.Repetitions[static_cast<size_t>(slot)]; }
  TExerciseCell& Cell(int item, int type) {
    return table_.PracticeCells[static_cast<size_t>(item)][static_cast<size_t>(type)];
  }

  // A record in learning, scheduled daysAgo days before today.
  TRepetitionRecord& Learnt(int slot, int repeatCount, int interval, double factor, int daysAgo) {
    TRepetitionRecord& r = Rec(slot);
    r.Id = base_.WordId[static_cast<size_t>(slot)];
    r.FirstDate = kToday - 400;
    r.LastDate = kToday - daysAgo;
    r.RepeatCount = repeatCount;
    r.Interval = interval;
    r.PrevInterval = 1;
    r.Factor = factor;
    records_.RepetitionCount = std::max(records_.RepetitionCount, slot);
    return r;
  }

  // A new practice item for the entry; returns the item.
  int Practise(int slot) {
    const int item = ++table_.PracticeItemCount;
    table_.PracticeItemWord[static_cast<size_t>(item)] = slot;
    return item;
  }
  void Answer(int item, int type, int attempts, bool done) {
    Cell(item, type).Attempts = attempts;
    Cell(item, type).Done = done ? 1 : 0;
  }
  // The item answered right once in type 6, the default deciding type.
  int PractiseRight(int slot) {
    const int item = Practise(slot);
    Answer(item, 6, 1, true);
    return item;
  }
  int PractiseWrong(int slot) {
    const int item = Practise(slot);
    Answer(item, 6, 2, true);  // a wrong answer, then the right one
    return item;
  }

  // count records of other entries falling due offset days from today.
  void Load(int offset, int count) {
    for (int k = 0; k < count; ++k) {
      const int slot = nextLoadSlot_++;
      base_.WordId[static_cast<size_t>(slot)] = 100000 + slot;
      base_.WordKind[static_cast<size_t>(slot)] = 1;
      base_.WordCount = std::max(base_.WordCount, slot);
      Learnt(slot, 3, 30 + offset, 2.0, 30);
    }
  }

  void Run() {
    ScheduleRepetitions(records_, table_, base_, settings_, required_, today_, histogram_);
  }

  // No records, no practice items and no load, for the next case of a table.
  void Reset() {
    for (int slot = 1000; slot < nextLoadSlot_; ++slot) base_.WordId[static_cast<size_t>(slot)] = 0;
    nextLoadSlot_ = 1000;
    base_.WordCount = 10;
    records_.ClearAll();
    table_ = TPracticeTable{};
    today_ = kToday;
  }

  TWordBase base_;
  TRepetitions records_;
  TPracticeTable table_;
  TUserSettings settings_;
  int required_ = 1;
  DayNumber today_ = kToday;
  TDueHistogram histogram_{};
  int nextLoadSlot_ = 1000;
};

// --- The deciding type ---

struct DecidingCase {
  int kind;
  int wordDeciding;
  int sentenceDeciding;
  std::set<int> attempted;
  int expected;
};

TEST_F(SchedulerTest, DecidingTypeFollowsTheSettingThenTheKindsChain) {
  const std::vector<DecidingCase> cases = {
      // Words: the setting first, then 6, 16, 3, 4, 2, 5, 1, 7, 8, 9.
      {1, 6, 12, {6, 16}, 6},
      {1, 16, 12, {6, 16}, 16},
      {1, 17, 12, {6, 17}, 17},  // the setting decides even outside the chain
      {1, 6, 12, {9, 3, 16}, 16},
      {1, 6, 12, {9, 4, 3}, 3},
      {1, 6, 12, {9, 5, 2}, 2},
      {1, 6, 12, {9, 8, 1}, 1},
      {1, 6, 12, {9, 8, 7}, 7},
      {1, 6, 12, {9}, 9},
      {1, 6, 12, {10, 11, 12, 13, 14, 15, 17, 18, 19, 20}, 0},
      // Sentences: the setting, then 12, 18, 17, 10, 11, 13, 14, 15.
      {2, 6, 18, {12, 18}, 18},
      {2, 6, 12, {15, 13, 10, 17}, 17},
      {2, 6, 12, {15, 14, 11}, 11},
      {2, 6, 12, {15}, 15},
      {2, 6, 12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 19, 20}, 0},
      // Question-and-answer items: 17 alone.
      {3, 6, 12, {17, 6}, 17},
      {3, 6, 12, {6, 16, 12, 18}, 0},
      {3, 16, 18, {16, 18}, 0},
      // Any other kind: none.
      {0, 6, 12, {6, 17}, 0},
      {4, 6, 12, {6, 12, 17}, 0},
  };
  for (const DecidingCase& c : cases) {
    TPracticeTable table;
    table.PracticeItemCount = 1;
    for (int type : c.attempted) table.PracticeCells[1][static_cast<size_t>(type)].Attempts = 1;
    // Done without an answer is no attempt.
    for (int type = 1; type <= kExerciseTypes; ++type) table.PracticeCells[1][static_cast<size_t>(type)].Done = 1;
    TUserSettings settings;
    settings.WordDecidingExercise = c.wordDeciding;
    settings.SentenceDecidingExercise = c.sentenceDeciding;
    std::string attempted;
    for (int type : c.attempted) attempted += std::to_string(type) + " ";
    EXPECT_EQ(DecidingExerciseType(table, 1, c.kind, settings), c.expected)
        << "kind " << c.kind << ", attempted " << attempted;
  }
}

TEST_F(SchedulerTest, DecidingTypeOfAnItemOutsideTheTableIsNone) {
  Answer(1, 6, 1, true);
  settings_.WordDecidingExercise = 99;  // a damaged setting reads as not attempted
  EXPECT_EQ(DecidingExerciseType(table_, 1, 1, settings_), 6);
  EXPECT_EQ(DecidingExerciseType(table_, 0, 1, settings_), 0);
  EXPECT_EQ(DecidingExerciseType(table_, kMaxExerciseItems + 1, 1, settings_), 0);
}

TEST_F(SchedulerTest, EntryWithoutDecidingTypeKeepsItsRecordOrGetsNone) {
  // A word practised only in the sentence self-assessment: no record made.
  const int fresh = Practise(1);
  Answer(fresh, 18, 1, true);
  // A word in learning practised only in types outside its chain.
  const TRepetitionRecord before = Learnt(2, 3, 10, 2.0, 10);
  const int learnt = Practise(2);
  Answer(learnt, 17, 1, true);
  Answer(learnt, 19, 1, true);
  Run();
  EXPECT_EQ(Rec(1), TRepetitionRecord{});
  EXPECT_EQ(Rec(2), before);
  EXPECT_EQ(records_.RepetitionCount, 2);
}

// --- Success, failure, interval and factor ---

struct ChainCase {
  double frequency;
  std::vector<int> intervals;
  std::vector<double> factors;
};

TEST_F(SchedulerTest, SuccessChainGrowsIntervalAndFactor) {
  const std::vector<ChainCase> cases = {
      {1.2, {2, 3, 6, 15}, {1.5, 1.8, 2.16, 2.592}},
      // The factor stops at 3.0 (2.592 x 1.2 = 3.11).
      {1.0, {2, 3, 5, 10, 25, 75}, {1.5, 1.8, 2.16, 2.592, 3.0, 3.0}},
  };
  for (const ChainCase& c : cases) {
    TRepetitions records;
    TUserSettings settings;
    settings.RepetitionFrequency = c.frequency;
    TPracticeTable table;
    table.PracticeItemCount = 1;
    table.PracticeItemWord[1] = 3;
    table.PracticeCells[1][6] = {0, 1, 1};
    DayNumber day = kToday;
    int previous = 0;
    for (size_t k = 0; k < c.intervals.size(); ++k) {
      TDueHistogram histogram;
      ScheduleRepetitions(records, table, base_, settings, 1, day, histogram);
      const TRepetitionRecord& r = records.Repetitions[3];
      SCOPED_TRACE("frequency " + std::to_string(c.frequency) + ", scheduling " + std::to_string(k + 1));
      EXPECT_EQ(r.Id, 1003);
      EXPECT_EQ(r.RepeatCount, static_cast<int>(k) + 1);
      EXPECT_EQ(r.Interval, c.intervals[k]);
      EXPECT_EQ(r.PrevInterval, previous);
      EXPECT_NEAR(r.Factor, c.factors[k], 1e-12);
      EXPECT_EQ(r.FirstDate, kToday);
      EXPECT_EQ(r.LastDate, day);
      previous = r.Interval;
      day += r.Interval;  // the next practice on the day it falls due
    }
    EXPECT_EQ(records.RepetitionCount, 3);
  }
}

TEST_F(SchedulerTest, FailureResetsIntervalAndShrinksFactorDownToOne) {
  PractiseWrong(4);
  Run();
  EXPECT_EQ(Rec(4).RepeatCount, 1);
  EXPECT_EQ(Rec(4).Interval, 1);
  EXPECT_EQ(Rec(4).Factor, 1.5);

  const std::vector<double> factors = {1.5 / 1.1, 1.5 / 1.1 / 1.1, 1.5 / 1.1 / 1.1 / 1.1,
                                       1.5 / 1.1 / 1.1 / 1.1 / 1.1, 1.0, 1.0};
  for (double factor : factors) {
    today_ += Rec(4).Interval;
    Run();
    EXPECT_EQ(Rec(4).Interval, 2);
    EXPECT_NEAR(Rec(4).Factor, factor, 1e-12);
  }
  EXPECT_EQ(Rec(4).RepeatCount, 7);
  EXPECT_EQ(Rec(4).PrevInterval, 2);
  EXPECT_EQ(Rec(4).FirstDate, kToday);

  // From the floor a success grows the factor again: 2 x 1.0 x 1.2 = 2.4.
  Cell(1, 6) = {0, 1, 1};
  today_ += 2;
  Run();
  EXPECT_EQ(Rec(4).Interval, 2);
  EXPECT_NEAR(Rec(4).Factor, 1.2, 1e-12);
}

struct AnswerCase {
  int required;
  int attempts;
  bool done;
  bool success;
};

// Success: the deciding type Done with exactly the required attempts. A
// record scheduled once before, Interval 10, Factor 1.5, frequency 1.2:
// success gives 10 x 1.5 x 1.2 = 18, failure 2.
TEST_F(SchedulerTest, SuccessNeedsEveryAnswerOfTheDecidingTypeRight) {
  const std::vector<AnswerCase> cases = {
      {1, 1, true, true},    {1, 2, true, false},  {1, 1, false, false},
      {2, 2, true, true},    {2, 3, true, false},  {2, 1, false, false},
      {2, 2, false, false},  {4, 4, true, true},   {4, 5, true, false},
  };
  for (const AnswerCase& c : cases) {
    TRepetitions records;
    TRepetitionRecord& r = records.Repetitions[5];
    r = {1005, kToday - 30, kToday - 10, 1, 10, 2, 1.5, {}, 0, 0};
    records.RepetitionCount = 5;
    TPracticeTable table;
    table.PracticeItemCount = 1;
    table.PracticeItemWord[1] = 5;
    table.PracticeCells[1][6] = {0, c.attempts, static_cast<unsigned char>(c.done ? 1 : 0)};
    TDueHistogram histogram;
    ScheduleRepetitions(records, table, base_, settings_, c.required, kToday, histogram);
    SCOPED_TRACE("required " + std::to_string(c.required) + ", attempts " + std::to_string(c.attempts) +
                 ", done " + std::to_string(c.done));
    EXPECT_EQ(r.RepeatCount, 2);
    EXPECT_EQ(r.PrevInterval, 10);
    EXPECT_EQ(r.Interval, c.success ? 18 : 2);
    EXPECT_NEAR(r.Factor, c.success ? 1.8 : 1.5 / 1.1, 1e-12);
  }
}

struct CutCase {
  int interval;
  double factor;
  double frequency;
  int expected;
};

TEST_F(SchedulerTest, IntervalIsCutToWholeDaysWithoutLosingADay) {
  const std::vector<CutCase> cases = {
      {10, 1.5, 1.2, 18},
      // The factor as growth leaves it is 1.7999...98, and 15 x it 26.999...96.
      {15, 1.5 * 1.2, 1.0, 27},
      {5, 1.5 * 1.2, 1.0, 9},
      {7, 1.1, 1.0, 7},    // 7.7 is cut, not rounded
      {6, 2.16, 1.2, 15},  // 15.55
  };
  for (const CutCase& c : cases) {
    Reset();
    settings_.RepetitionFrequency = c.frequency;
    Learnt(1, 2, c.interval, c.factor, c.interval);
    PractiseRight(1);
    Run();
    EXPECT_EQ(Rec(1).Interval, c.expected) << c.interval << " x " << c.factor << " x " << c.frequency;
  }
}

TEST_F(SchedulerTest, HugeIntervalIsCappedAndTheDueDateStaysADate) {
  settings_.RepetitionFrequency = 4.0;
  Learnt(1, 5, 30000, 3.0, 5);
  Learnt(2, 5, INT_MAX, 3.0, 5);
  Learnt(3, 5, 20, 1e300, 5);  // a damaged factor
  for (int slot = 1; slot <= 3; ++slot) PractiseRight(slot);
  Run();
  for (int slot = 1; slot <= 3; ++slot) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    EXPECT_EQ(Rec(slot).Interval, 36500);
    EXPECT_EQ(Rec(slot).Factor, 3.0);
    EXPECT_LT(DecodeDate(Rec(slot).LastDate + Rec(slot).Interval).year, 9999);
  }
  EXPECT_EQ(Rec(2).PrevInterval, INT_MAX);
}

TEST_F(SchedulerTest, DamagedIntervalOrFactorGivesOneDay) {
  settings_.RepetitionFrequency = 1.0;
  Learnt(1, 4, -50, 2.0, 3);
  Learnt(2, 4, 10, std::nan(""), 3);
  Learnt(3, 4, 0, 2.0, 3);
  for (int slot = 1; slot <= 3; ++slot) PractiseRight(slot);
  Run();
  for (int slot = 1; slot <= 3; ++slot) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    EXPECT_EQ(Rec(slot).Interval, 1);
    EXPECT_GE(Rec(slot).Factor, 1.0);
    EXPECT_LE(Rec(slot).Factor, 3.0);
  }
}

// --- "Już umiem!" ---

TEST_F(SchedulerTest, PendingKnownGivesKnownIntervalWhileFactorFollowsTheOutcome) {
  settings_.KnownInterval = 37;
  // A new word failed: Known still wins, the factor starts at 1.5.
  Rec(1).Known = 1;
  PractiseWrong(1);
  // Words in learning, failed and right.
  Learnt(2, 3, 10, 2.0, 10).Known = 1;
  PractiseWrong(2);
  Learnt(3, 3, 10, 2.0, 10).Known = 1;
  PractiseRight(3);
  Run();
  for (int slot = 1; slot <= 3; ++slot) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    EXPECT_EQ(Rec(slot).Interval, 37);
    EXPECT_EQ(Rec(slot).Known, 0);
  }
  EXPECT_EQ(Rec(1).Factor, 1.5);
  EXPECT_EQ(Rec(1).RepeatCount, 1);
  EXPECT_NEAR(Rec(2).Factor, 2.0 / 1.1, 1e-12);
  EXPECT_EQ(Rec(2).PrevInterval, 10);
  EXPECT_NEAR(Rec(3).Factor, 2.4, 1e-12);

  // The next scheduling is an ordinary one again: 37 x 2.4 x 1.2 = 106.56.
  table_ = TPracticeTable{};
  PractiseRight(3);
  today_ += 37;
  Run();
  EXPECT_EQ(Rec(3).Interval, 106);
}

// --- Statuses, types 19 and 20, the bin ---

TEST_F(SchedulerTest, StatusesAreRewrittenForTypesOneToEighteen) {
  TRepetitionRecord& r = Learnt(1, 3, 10, 2.0, 10);
  for (int type = 1; type <= kStatusTypes; ++type) r.TypeStatus[static_cast<size_t>(type)] = 2;
  r.TypeStatus[9] = 120;  // out of range: overwritten like any other
  const int item = PractiseRight(1);  // type 6: right at once
  Answer(item, 1, 2, true);           // wrong, then right
  Answer(item, 2, 1, false);          // wrong, not finished
  Answer(item, 18, 1, true);
  Answer(item, 19, 1, true);
  Answer(item, 20, 3, false);
  Run();
  std::vector<int> statuses;
  for (int type = 1; type <= kStatusTypes; ++type) statuses.push_back(r.TypeStatus[static_cast<size_t>(type)]);
  EXPECT_EQ(statuses, (std::vector<int>{1, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}));
  EXPECT_EQ(r.TypeStatus[0], 0);
  // Types 19 and 20 leave no trace.
  EXPECT_EQ(r.Known, 0);
  EXPECT_EQ(r.InBin, 0);
}

TEST_F(SchedulerTest, EntryInTheBinIsScheduledAndStaysInTheBin) {
  TRepetitionRecord& r = Learnt(1, 3, 10, 2.0, 10);
  r.InBin = 1;
  const int item = PractiseRight(1);
  Answer(item, 19, 1, true);
  Answer(item, 20, 1, true);
  Run();
  EXPECT_EQ(r.InBin, 1);
  EXPECT_EQ(r.Known, 0);
  EXPECT_EQ(r.LastDate, kToday);
  EXPECT_EQ(r.Interval, 24);
  EXPECT_EQ(r.RepeatCount, 4);
}

// --- The same day ---

TEST_F(SchedulerTest, SecondPracticeOnTheSameDayOnlyAddsStatuses) {
  TRepetitionRecord& r = Learnt(1, 4, 7, 2.0, 0);
  r.LastDate = kToday + 0.4;  // a time of day is the same day
  r.Known = 1;
  r.TypeStatus[1] = 0;
  r.TypeStatus[2] = 1;
  r.TypeStatus[3] = 2;
  r.TypeStatus[4] = 0;
  r.TypeStatus[5] = 2;
  r.TypeStatus[7] = 120;
  r.TypeStatus[8] = 120;
  r.TypeStatus[9] = 1;
  const TRepetitionRecord before = r;
  const int item = PractiseRight(1);  // type 6, status 0 before: 2
  Answer(item, 1, 1, true);           // 0 -> 2
  Answer(item, 2, 1, true);           // 1 -> 1
  Answer(item, 3, 1, true);           // 2 -> 1: more than one answer today
  Answer(item, 4, 2, true);           // 0 -> 1
  Answer(item, 8, 1, true);           // 120 -> 1
  Answer(item, 19, 1, true);
  Run();

  TRepetitionRecord expected = before;
  expected.TypeStatus[1] = 2;
  expected.TypeStatus[3] = 1;
  expected.TypeStatus[4] = 1;
  expected.TypeStatus[6] = 2;
  expected.TypeStatus[8] = 1;
  EXPECT_EQ(r, expected);  // dates, interval, factor, Known and the rest kept
  EXPECT_EQ(std::accumulate(histogram_.begin(), histogram_.end(), 0), 1);  // nothing added
}

TEST_F(SchedulerTest, TwoPracticesOfOneEntryInOneRunMergeTheSecond) {
  const int first = PractiseRight(1);
  Answer(first, 2, 1, true);
  const int second = Practise(1);
  Answer(second, 6, 2, true);
  Answer(second, 3, 1, true);
  today_ = kToday + 0.6;  // the run's time of day is not kept
  Run();
  EXPECT_EQ(Rec(1).FirstDate, kToday);
  EXPECT_EQ(Rec(1).LastDate, kToday);
  EXPECT_EQ(Rec(1).RepeatCount, 1);
  EXPECT_EQ(Rec(1).Interval, 2);
  EXPECT_EQ(Rec(1).TypeStatus[2], 2);
  EXPECT_EQ(Rec(1).TypeStatus[3], 2);
  EXPECT_EQ(Rec(1).TypeStatus[6], 1);
}

// --- Which items are scheduled ---

TEST_F(SchedulerTest, DeletedEntriesAndSlotsOutsideTheBaseAreSkipped) {
  const TRepetitionRecord kept = Learnt(2, 3, 10, 2.0, 10);
  base_.WordId[2] = 0;  // deleted after its record was read
  base_.WordId[11] = 1011;  // beyond WordCount
  PractiseRight(2);
  for (int slot : {0, -3, 11, kMaxEntries, kMaxEntries + 1, INT_MAX}) PractiseRight(slot);
  PractiseRight(5);
  Run();
  EXPECT_EQ(Rec(2), kept);
  EXPECT_EQ(Rec(11), TRepetitionRecord{});
  EXPECT_EQ(Rec(5).Id, 1005);
  EXPECT_EQ(records_.RepetitionCount, 5);
}

TEST_F(SchedulerTest, SentencesAndQuestionItemsAreDecidedByTheirTypes) {
  base_.WordKind[1] = 2;
  base_.WordKind[2] = 3;
  base_.WordKind[3] = 3;
  settings_.SentenceDecidingExercise = 18;
  const int sentence = Practise(1);
  Answer(sentence, 12, 1, true);
  Answer(sentence, 18, 2, true);  // the setting decides: a failure
  const int qa = Practise(2);
  Answer(qa, 17, 1, true);
  const int qaElsewhere = Practise(3);
  Answer(qaElsewhere, 16, 1, true);
  Run();
  EXPECT_EQ(Rec(1).Interval, 1);
  EXPECT_EQ(Rec(1).TypeStatus[12], 2);
  EXPECT_EQ(Rec(2).Interval, 2);
  EXPECT_EQ(Rec(3), TRepetitionRecord{});
}

// --- The due histogram ---

TEST_F(SchedulerTest, DueHistogramCountsEntriesInLearningOutOfTheBin) {
  base_.WordCount = 14;
  for (int slot = 11; slot <= 14; ++slot) base_.WordId[static_cast<size_t>(slot)] = 1000 + slot;
  const auto due = [this](int slot, double lastDate, int interval) -> TRepetitionRecord& {
    TRepetitionRecord& r = Learnt(slot, 2, interval, 2.0, 0);
    r.LastDate = lastDate;
    return r;
  };
  due(1, kToday - 40, 10);            // overdue: 0
  due(2, kToday, 0);                  // due today: 0
  due(3, kToday - 10, 13);            // 3
  due(4, kToday - 3 + 0.4, 5);        // 2.4: 2
  due(5, kToday - 3 + 0.6, 5);        // 2.6: 3
  due(6, kToday + 1, 1498);           // 1499, the last day counted
  due(7, kToday + 1, 1499);           // 1500: not counted
  due(8, kToday, 2000000000);         // far ahead: not counted
  due(9, kToday - 1, 5).InBin = 1;    // in the bin
  due(10, kToday - 1, 5).Id = 0;      // no record
  due(11, kToday - 1, 5).InBin = 2;   // only 1 means the bin
  due(12, kToday - 2, 7).Known = 1;   // 5
  due(13, std::nan(""), 5);           // no date: not counted
  due(14, kToday - 1, 5);
  records_.RepetitionCount = 13;      // slot 14 lies beyond

  std::map<int, int> expected = {{0, 2}, {2, 1}, {3, 2}, {4, 1}, {5, 1}, {1499, 1}};
  for (DayNumber today : {kToday, kToday + 0.7}) {
    const TDueHistogram h = BuildDueHistogram(records_, today);
    std::map<int, int> counted;
    for (int day = 0; day <= kHistogramDays; ++day)
      if (h[static_cast<size_t>(day)] != 0) counted[day] = h[static_cast<size_t>(day)];
    EXPECT_EQ(counted, expected);
  }
}

TEST_F(SchedulerTest, SchedulingLoadLeavesOutDeletedEntriesAndCountsTheNewDays) {
  Load(12, 3);
  Load(40, 2);
  base_.WordId[1000] = 0;  // deleted: its record stays but weighs nothing
  Learnt(1, 2, 10, 1.5, 10);
  PractiseRight(1);  // due today: 0, then 18
  PractiseRight(2);  // new: 2
  Run();
  EXPECT_EQ(BuildDueHistogram(records_, kToday)[12], 3);  // by record alone
  EXPECT_EQ(histogram_[12], 2);
  EXPECT_EQ(histogram_[40], 2);
  EXPECT_EQ(histogram_[0], 1);  // the practised entry's old due day
  EXPECT_EQ(histogram_[18], 1);
  EXPECT_EQ(histogram_[2], 1);
  EXPECT_EQ(std::accumulate(histogram_.begin(), histogram_.end(), 0), 7);
}

// --- Load balancing ---

struct BalanceCase {
  const char* rule;
  int interval;
  std::map<int, int> load;  // day offset -> repetitions due
  int expected;
};

// The entry is due today, Factor 1.0, frequency 1.0: a success gives back
// its interval, which the load then moves.
TEST_F(SchedulerTest, LoadBalancingMovesOffDaysUnlikeTheirNeighbours) {
  const auto around = [](int n, std::map<int, int> changes) {
    std::map<int, int> load;
    for (int day = n - 2; day <= n + 3; ++day) load[day] = 21;
    for (auto [day, count] : changes) load[day] = count;
    return load;
  };
  const std::vector<BalanceCase> cases = {
      {"nothing differs", 12, around(12, {}), 12},
      {"+1", 12, around(12, {{13, 10}}), 13},
      {"+1 needs more than 10", 12, around(12, {{13, 11}}), 12},
      {"+1 on a heavier day too", 12, around(12, {{13, 32}}), 13},
      {"+2", 12, around(12, {{14, 15}}), 14},
      {"+2 needs more than 5", 12, around(12, {{14, 16}}), 12},
      {"+3", 12, around(12, {{15, 27}}), 15},
      {"+3 only above 10 days", 10, around(10, {{13, 27}}), 10},
      {"-1", 12, around(12, {{11, 15}}), 11},
      {"-1 at 6 days", 6, around(6, {{5, 15}}), 5},
      {"-2", 12, around(12, {{10, 15}}), 10},
      {"-2 only above 10 days", 10, around(10, {{8, 15}}), 10},
      {"first rule wins", 12, around(12, {{13, 10}, {14, 0}, {11, 0}}), 13},
      {"+2 before -1", 12, around(12, {{14, 0}, {11, 0}}), 14},
      {"not busy at 20", 12, around(12, {{12, 20}, {13, 0}}), 12},
      {"interval 6 with H[6]=21, H[7]=5", 6, {{6, 21}, {7, 5}}, 7},
      {"interval 6 with H[6]=20, H[7]=5", 6, {{6, 20}, {7, 5}}, 6},
      {"not at 5 days", 5, {{5, 30}}, 5},
      {"at 596 days", 596, {{596, 30}}, 597},
      {"not at 597 days", 597, {{597, 30}}, 597},
  };
  for (const BalanceCase& c : cases) {
    Reset();
    settings_.RepetitionFrequency = 1.0;
    for (auto [day, count] : c.load) Load(day, count);
    Learnt(1, 3, c.interval, 1.0, c.interval);
    PractiseRight(1);
    Run();
    EXPECT_EQ(Rec(1).Interval, c.expected) << c.rule;
    EXPECT_EQ(Rec(1).PrevInterval, c.interval) << c.rule;
  }
}

TEST_F(SchedulerTest, EarlierItemsOfTheRunWeighOnLaterOnes) {
  settings_.RepetitionFrequency = 1.0;
  Load(12, 20);
  Load(13, 10);
  Learnt(1, 3, 12, 1.0, 12);
  Learnt(2, 3, 12, 1.0, 12);
  PractiseRight(1);  // day 12 has 20: not busy; now 21
  PractiseRight(2);  // day 12 busy, day 13 lighter by 11
  Run();
  EXPECT_EQ(Rec(1).Interval, 12);
  EXPECT_EQ(Rec(2).Interval, 13);
  EXPECT_EQ(histogram_[12], 21);
  EXPECT_EQ(histogram_[13], 11);
}

// --- Over the program's globals ---

TEST(SchedulerGlobalsTest, SchedulesThePracticeOfTheOpenBaseToday) {
  WordBase.Clear();
  WordBase.WordCount = 1;
  WordBase.WordId[1] = 77;
  WordBase.WordKind[1] = 1;
  RepetitionRecords = TRepetitions{};
  PracticeTable = TPracticeTable{};
  PracticeTable.PracticeItemCount = 1;
  PracticeTable.PracticeItemWord[1] = 1;
  PracticeTable.PracticeCells[1][16] = {0, 2, 1};
  UserSettings = TUserSettings{};
  UserSettings.WordDecidingExercise = 16;
  UserSettings.RequiredAnswersIndex = 1;  // two answers
  const bool newMaterial = NewMaterialPractice;
  NewMaterialPractice = true;
  SetClock([] { return kToday + 0.75; });

  ScheduleRepetitions();
  const TRepetitionRecord r = RepetitionRecords.Repetitions[1];

  SetClock({});
  NewMaterialPractice = newMaterial;
  WordBase.Clear();
  RepetitionRecords = TRepetitions{};
  PracticeTable = TPracticeTable{};
  UserSettings = TUserSettings{};

  EXPECT_EQ(r.Id, 77);
  EXPECT_EQ(r.FirstDate, kToday);
  EXPECT_EQ(r.LastDate, kToday);
  EXPECT_EQ(r.Interval, 2);  // a success: two right answers were required
  EXPECT_EQ(r.TypeStatus[16], 1);
}

}  // namespace
}  // namespace zv
