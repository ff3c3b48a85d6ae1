/*
 * Turns a lesson's counters into the finished lines of text for the summary and works out whether
 * going back is offered.
 */
#include "lessons/logic/lesson_summary.h"

#include <cstdint>

#include "lessons/logic/lesson.h"

namespace zv {

int SummaryPercent(int correct, int wrong, int requiredAnswers, int itemsToLearn) {
  // 64-bit arithmetic keeps the products from overflowing int. With 7 right, 2 wrong and 2 answers
  // required for 4 items, 700 / 10 gives 70.
  const std::int64_t divisor = std::int64_t{requiredAnswers} * itemsToLearn + wrong;
  if (divisor <= 0) return 0;
  // Whole numbers: the integer division truncates as the summary does.
  return static_cast<int>(std::int64_t{correct} * 100 / divisor);
}

TLessonSummary LessonSummary(const TLessonCounters& c, int requiredAnswers) {
  TLessonSummary s;
  s.correct = " " + std::to_string(c.CorrectCount);
  s.wrong = " " + std::to_string(c.WrongCount);
  s.percent = " " + std::to_string(SummaryPercent(c.CorrectCount, c.WrongCount, requiredAnswers, c.ItemsToLearn)) + " %";
  s.items = " " + std::to_string(c.ItemsDone) + " / " + std::to_string(c.ItemsToLearn);
  s.continueOffered = c.ItemsDone < c.ItemsToLearn;
  return s;
}

void ContinueLessonChosen(TLessonCounters& counters) { counters.ContinueLesson = true; }

}  // namespace zv
