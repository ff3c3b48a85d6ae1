/*
 * Checks day numbers, whole days with the time of day as the fraction, in both directions against
 * fixed dates, then the clock and the random source. Encoding gives no value for a date that does
 * not exist. The clock is shared by the whole process, so its test puts the real one back.
 */
#include "platform/dates.h"

#include <gtest/gtest.h>

#include "platform/random_source.h"

namespace zv {
namespace {

TEST(DatesTest, DayNumbersCountFromTheEndOf1899) {
  struct Case {
    int y, m, d;
    double day;
    const char* text;
  } cases[] = {
      {1899, 12, 30, 0, "1899-12-30"},  {1900, 1, 1, 2, "1900-01-01"},
      {1900, 3, 1, 61, "1900-03-01"},   {2000, 2, 29, 36585, "2000-02-29"},
      {2026, 12, 16, 46372, "2026-12-16"}, {1899, 12, 29, -1, "1899-12-29"},
  };
  // 1900-03-01 is day 61 because 1900 has no leap day: 2 + 31 + 28. In the last row -1 + 0.75 is
  // -0.25, which must round down to -1; cutting off the fraction would give day 0.
  for (const Case& c : cases) {
    auto day = EncodeDate(c.y, c.m, c.d);
    ASSERT_TRUE(day.has_value()) << c.text;
    EXPECT_EQ(*day, c.day) << c.text;
    EXPECT_EQ(DateToText(c.day), c.text);
    EXPECT_EQ(TextToDate(c.text), c.day);
    // The time of day does not change the date.
    EXPECT_EQ(DateToText(c.day + 0.75), c.text);
  }
}

// Encoded while this file's globals are made, perhaps before those of the
// date helper: still the right day.
const DayNumber kDayOfStaticInitialisation = EncodeDate(2024, 3, 15).value_or(-1);

TEST(DatesTest, DatesEncodedDuringStaticInitialisationAreRight) {
  EXPECT_EQ(kDayOfStaticInitialisation, 45366);
}

TEST(DatesTest, RefusesImpossibleDatesAndText) {
  EXPECT_FALSE(EncodeDate(2023, 2, 29));
  EXPECT_FALSE(EncodeDate(2024, 13, 1));
  EXPECT_FALSE(EncodeDate(2024, 4, 31));
  for (const char* bad : {"", "2024", "2024-02", "2024-02-30", "2024/02/01", "2024-02-01x", "x-1-1"})
    EXPECT_FALSE(TextToDate(bad)) << bad;
  EXPECT_EQ(TextToDate("2024-2-3"), EncodeDate(2024, 2, 3));
}

TEST(DatesTest, ClockCanBeReplaced) {
  SetClock([] { return 45000.625; });
  EXPECT_EQ(Now(), 45000.625);
  EXPECT_EQ(Today(), 45000.0);
  SetClock({});
  EXPECT_GT(Now(), 46000.0);  // after 2025-12-09
}

TEST(RandomSourceTest, SeededDrawsRepeatAndScriptedDrawsComeFirst) {
  RandomSource a, b;
  a.Seed(7);
  b.Seed(7);
  for (int i = 0; i < 20; ++i) {
    const int x = a.Next(10);
    EXPECT_EQ(x, b.Next(10));
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 10);
  }
  // Scripted values are wrapped into the range: for 10, 12 gives 2 and -1 gives 9, not a negative
  // remainder. With the script used up, a range of 0 gives 0.
  a.Script({3, 12, -1});
  EXPECT_EQ(a.Next(10), 3);
  EXPECT_EQ(a.Next(10), 2);
  EXPECT_EQ(a.Next(10), 9);
  EXPECT_EQ(a.Next(0), 0);
}

}  // namespace
}  // namespace zv
