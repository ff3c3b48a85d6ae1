// The lesson summary shown when a lesson closes: the right and wrong answers,
// the percent and the items answered of those there were to learn, and
// whether the learner may go back into the lesson.
#pragma once

#include <string>

namespace zv {

struct TLessonCounters;

// correct / (required x items to learn + wrong) x 100, truncated (the result
// recorded in the exercise-info table is rounded instead); 0 when the divisor
// is 0 or less.
int SummaryPercent(int correct, int wrong, int requiredAnswers, int itemsToLearn);

// The four lines of the summary (l_Stat1, L_Stat2, L_Stat3, L_stat4), each
// with its leading blank, and whether "back to the lesson" (K_wroc) is offered:
// exactly when some item to learn was not answered.
struct TLessonSummary {
  std::string correct;  // " " + CorrectCount
  std::string wrong;    // " " + WrongCount
  std::string percent;  // " " + truncated percent + " %"
  std::string items;    // " " + ItemsDone + " / " + ItemsToLearn
  bool continueOffered = false;
};
TLessonSummary LessonSummary(const TLessonCounters& counters, int requiredAnswers);

// "Back to the lesson": ContinueLesson is set, and the lesson screen goes on
// instead of closing.
void ContinueLessonChosen(TLessonCounters& counters);

}  // namespace zv
