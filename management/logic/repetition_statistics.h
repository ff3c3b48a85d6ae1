// The repetition statistics TForm21: for each coming day how many entries of
// the open base fall due for repetition, and since when the learner has been
// learning the base. Read from the repetition records only.
#pragma once

#include <string>
#include <vector>

#include "platform/dates.h"

namespace zv {

struct TRepetitions;

// Days from today that are counted; repetitions due later are left out.
inline constexpr int kStatisticsDays = 800;

struct TRepetitionStatistics {
  // Counts per day offset 0..800 from today; overdue repetitions count for
  // today.
  std::vector<int> DueOnDay;
  // "yyyy-mm-dd - n" for each day with repetitions, in day order.
  std::vector<std::string> Lines;
  // The earliest first-repetition date of the counted records, today when
  // there is none.
  DayNumber LearningSince = 0;
  // "Uczysz się od yyyy-mm-dd." (Windows-1250).
  std::string LearningSinceText;
};

// Counts the records of slots 1..RepetitionCount that are in use (Id above 0)
// and not in the bin: each falls due on its last repetition date plus its
// interval, rounded to the nearest day from today (halves to the even day).
// A record whose dates are no dates (not finite, outside the years 1 to 9999)
// is not counted and does not move the first date.
TRepetitionStatistics RepetitionStatistics(const TRepetitions& records, DayNumber today);

}  // namespace zv
