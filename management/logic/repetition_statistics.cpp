/*
 * Builds a count of repetitions per due day in one pass over the record slots and finds the
 * earliest first date in the same pass. The counts become text lines only afterwards, so these
 * come out in day order whatever the order of the records.
 */
#include "management/logic/repetition_statistics.h"

#include <algorithm>
#include <cmath>

#include "core/logic/repetitions.h"

namespace zv {

namespace {

// The day numbers the date helper can show.
bool IsShownDate(double date) {
  static const double first = *EncodeDate(1, 1, 1);
  static const double last = *EncodeDate(9999, 12, 31) + 1;
  return std::isfinite(date) && date >= first && date < last;
}

}  // namespace

TRepetitionStatistics RepetitionStatistics(const TRepetitions& records, DayNumber today) {
  TRepetitionStatistics s;
  s.DueOnDay.assign(kStatisticsDays + 1, 0);
  s.LearningSince = today;
  // Slots start at 1, so the highest usable index is size - 1; an empty vector gives -1 and the
  // loop does not run.
  const int last = std::min(records.RepetitionCount, static_cast<int>(records.Repetitions.size()) - 1);
  for (int slot = 1; slot <= last; ++slot) {
    const TRepetitionRecord& r = records.Repetitions[static_cast<size_t>(slot)];
    if (r.Id <= 0 || r.InBin == 1) continue;
    if (!IsShownDate(r.FirstDate) || !IsShownDate(r.LastDate)) continue;
    const double due = r.LastDate + r.Interval;
    if (r.FirstDate < s.LearningSince) s.LearningSince = r.FirstDate;
    double offset = std::nearbyint(due - today);  // halves to the even day
    if (offset < 0) offset = 0;                   // overdue: due today
    // By now the record's first date has already counted for LearningSince, even when its
    // repetition lies too far ahead to be counted here.
    if (offset > kStatisticsDays) continue;
    ++s.DueOnDay[static_cast<size_t>(offset)];
  }
  for (int day = 0; day <= kStatisticsDays; ++day) {
    const int count = s.DueOnDay[static_cast<size_t>(day)];
    if (count > 0) s.Lines.push_back(DateToText(today + day) + " - " + std::to_string(count));
  }
  s.LearningSinceText = "Uczysz si\xEA od " + DateToText(s.LearningSince) + ".";
  return s;
}

}  // namespace zv
