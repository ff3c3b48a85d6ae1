#include "management/logic/repetition_statistics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/logic/repetitions.h"

namespace zv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// 2026-01-10 and the dates around it.
const DayNumber kToday = *EncodeDate(2026, 1, 10);

class RepetitionStatisticsTest : public ::testing::Test {
 protected:
  // A record in the next slot, due `dueIn` days from today (its last
  // repetition `interval` days before that).
  TRepetitionRecord& Add(double dueIn, double firstDaysAgo = 40, int interval = 4) {
    TRepetitionRecord& r = records_.Repetitions[static_cast<size_t>(++records_.RepetitionCount)];
    r.Id = 1000 + records_.RepetitionCount;
    r.Interval = interval;
    r.LastDate = kToday + dueIn - interval;
    r.FirstDate = kToday - firstDaysAgo;
    return r;
  }
  TRepetitionStatistics Count() const { return RepetitionStatistics(records_, kToday); }

  TRepetitions records_;
};

TEST_F(RepetitionStatisticsTest, NoRecordsLearningSinceToday) {
  const TRepetitionStatistics s = Count();
  EXPECT_THAT(s.Lines, IsEmpty());
  EXPECT_EQ(s.LearningSinceText, "Uczysz si\xEA od 2026-01-10.");
}

TEST_F(RepetitionStatisticsTest, OverdueRepetitionsCountForToday) {
  Add(-1, 10);
  Add(-5, 50);
  Add(-30, 20);
  Add(1, 5);
  const TRepetitionStatistics s = Count();
  EXPECT_THAT(s.Lines, ElementsAre("2026-01-10 - 3", "2026-01-11 - 1"));
  EXPECT_EQ(s.LearningSinceText, "Uczysz si\xEA od 2025-11-21.");
}

TEST_F(RepetitionStatisticsTest, DaysUpToEightHundredAreListed) {
  Add(800);
  Add(801);
  Add(5000);
  Add(800, 3);
  const TRepetitionStatistics s = Count();
  EXPECT_THAT(s.Lines, ElementsAre(DateToText(kToday + 800) + " - 2"));
}

TEST_F(RepetitionStatisticsTest, DueTimesRoundToTheNearestDayHalvesToEven) {
  Add(0.4);   // today
  Add(0.5);   // today (half to even 0)
  Add(1.5);   // day 2
  Add(2.5);   // day 2
  Add(2.6);   // day 3
  Add(-0.6);  // overdue: today
  EXPECT_THAT(Count().Lines, ElementsAre("2026-01-10 - 3", "2026-01-12 - 2", "2026-01-13 - 1"));
}

TEST_F(RepetitionStatisticsTest, OnlyRecordsInUseAndOutOfTheBinCount) {
  Add(2, 10);
  Add(2, 400).InBin = 1;   // neither counted nor the first date
  Add(2, 500).Id = 0;      // a slot not in use
  Add(2, 300).InBin = 2;   // only 1 marks the bin
  // Slots above RepetitionCount are not looked at.
  records_.Repetitions[static_cast<size_t>(records_.RepetitionCount + 1)] = records_.Repetitions[1];
  const TRepetitionStatistics s = Count();
  EXPECT_THAT(s.Lines, ElementsAre("2026-01-12 - 2"));
  EXPECT_EQ(s.LearningSince, kToday - 300);
}

TEST_F(RepetitionStatisticsTest, RecordsWithoutRealDatesAreLeftOut) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  Add(1).LastDate = nan;
  Add(1).FirstDate = -inf;
  Add(1).LastDate = 1e300;
  Add(1, 30).Interval = -2000000000;  // very overdue: today
  Add(1, 20);
  records_.RepetitionCount = 100000;  // beyond the table: only its slots are read
  const TRepetitionStatistics s = Count();
  EXPECT_THAT(s.Lines, ElementsAre("2026-01-10 - 1", "2026-01-11 - 1"));
  EXPECT_EQ(s.LearningSince, kToday - 30);
}

}  // namespace
}  // namespace zv
