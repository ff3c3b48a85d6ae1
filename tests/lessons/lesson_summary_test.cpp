#include "lessons/logic/lesson_summary.h"

#include <gtest/gtest.h>

#include "lessons/logic/lesson.h"

namespace zv {
namespace {

TLessonCounters Counters(int correct, int wrong, int done, int toLearn) {
  TLessonCounters c;
  c.CorrectCount = correct;
  c.WrongCount = wrong;
  c.ItemsDone = done;
  c.ItemsToLearn = toLearn;
  return c;
}

// The summary truncates where the recorded result rounds.
TEST(LessonSummary, PercentIsTruncatedWhileTheRecordedOneIsRounded) {
  struct Case {
    int correct, wrong, required, items, shown, recorded;
  };
  const Case cases[] = {
      {9, 3, 2, 5, 69, 69},     // 69.2
      {2, 0, 1, 3, 66, 67},     // 66.7
      {20, 5, 2, 10, 80, 80},   // exactly 80
      {1, 0, 4, 1, 25, 25},
      {0, 7, 1, 3, 0, 0},
      {3, 0, 1, 3, 100, 100},
      {199, 1, 1, 200, 99, 99},  // 99.5: rounded to even, truncated to 99
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SummaryPercent(c.correct, c.wrong, c.required, c.items), c.shown) << c.correct << "/" << c.items;
    EXPECT_EQ(LessonPercent(c.correct, c.wrong, c.required, c.items), c.recorded) << c.correct << "/" << c.items;
  }
}

TEST(LessonSummary, NoDivisorGivesZeroRatherThanACrash) {
  EXPECT_EQ(SummaryPercent(3, 0, 1, 0), 0);
  EXPECT_EQ(SummaryPercent(3, 0, 0, 5), 0);
}

TEST(LessonSummary, LinesCarryTheirLeadingBlank) {
  const TLessonSummary s = LessonSummary(Counters(9, 3, 4, 5), 2);
  EXPECT_EQ(s.correct, " 9");
  EXPECT_EQ(s.wrong, " 3");
  EXPECT_EQ(s.percent, " 69 %");
  EXPECT_EQ(s.items, " 4 / 5");
}

// "Back to the lesson" is offered exactly while some item was not answered
// in the lesson's type; choosing it keeps the lesson open.
TEST(LessonSummary, ContinueIsOfferedWhileItemsWereLeftUnanswered) {
  EXPECT_TRUE(LessonSummary(Counters(3, 0, 3, 5), 1).continueOffered);
  EXPECT_FALSE(LessonSummary(Counters(5, 2, 5, 5), 1).continueOffered);
  EXPECT_FALSE(LessonSummary(Counters(0, 0, 0, 0), 1).continueOffered);

  TLessonCounters c = Counters(3, 0, 3, 5);
  ASSERT_FALSE(c.ContinueLesson);
  ContinueLessonChosen(c);
  EXPECT_TRUE(c.ContinueLesson);
}

}  // namespace
}  // namespace zv
