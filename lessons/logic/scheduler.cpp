#include "lessons/logic/scheduler.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "core/logic/display_text.h"
#include "core/logic/repetitions.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "lessons/logic/practice_table.h"

namespace zv {

namespace {

// Exercise types tried, in this order, when the deciding type of the settings
// was not practised.
constexpr int kWordChain[] = {6, 16, 3, 4, 2, 5, 1, 7, 8, 9};
constexpr int kSentenceChain[] = {12, 18, 17, 10, 11, 13, 14, 15};
// The only type that decides a question-and-answer item.
constexpr int kQaDecidingType = 17;

// The longest interval ever given, about a hundred years: a record's due date
// stays a valid date (a practice before the year 9899), and interval x factor
// x frequency cannot overflow.
constexpr int kMaxInterval = 36500;

// The first two schedulings and a failure set the interval outright.
constexpr int kFirstSuccessInterval = 2;
constexpr int kFirstFailureInterval = 1;
constexpr int kLaterFailureInterval = 2;

// The factor of a new entry, how it grows and shrinks, and its bounds.
constexpr double kFirstFactor = 1.5;
constexpr double kSuccessGrowth = 1.2;
constexpr double kFailureShrink = 1.1;
constexpr double kMinFactor = 1.0;
constexpr double kMaxFactor = 3.0;

// interval x factor x frequency is cut to whole days after this is added, so
// that 10 x 1.5 x 1.2 gives 18 and not the 17 of 17.999... . The product is
// below 36500 x 3 x 4, where the rounding errors of two products stay far
// below it.
constexpr double kTruncationEpsilon = 1e-9;

// Load balancing looks at the day the interval gives and its neighbours when
// that day is busier than this...
constexpr int kBusyDay = 20;
// ...for intervals strictly between these (the neighbours n-2..n+3 always lie
// within the histogram).
constexpr int kBalanceLow = 5;
constexpr int kBalanceHigh = 597;
// Moves by 2 or 3 days back and 3 days ahead only for intervals above this.
constexpr int kLongBalance = 10;

// Status bytes written by a scheduling.
constexpr unsigned char kNotTried = 0;
constexpr unsigned char kTried = 1;
constexpr unsigned char kRightFirstTime = 2;

double WholeDay(DayNumber date) { return std::floor(date); }

const TExerciseCell& Cell(const TPracticeTable& table, int item, int type) {
  return table.PracticeCells[static_cast<size_t>(item)][static_cast<size_t>(type)];
}

bool Attempted(const TPracticeTable& table, int item, int type) {
  return type >= 1 && type <= kExerciseTypes && Cell(table, item, type).Attempts > 0;
}

// The highest record slot there is to look at.
int LastRecordSlot(const TRepetitions& records) {
  return std::clamp(records.RepetitionCount, 0, static_cast<int>(records.Repetitions.size()) - 1);
}

// Counts the records in learning and out of the bin by due day; with a base,
// records of deleted entries are left out as well.
TDueHistogram CountDueDays(const TRepetitions& records, const TWordBase* base, DayNumber today) {
  TDueHistogram histogram{};
  const double day = WholeDay(today);
  const int last = LastRecordSlot(records);
  const int lastEntry = base ? std::min(base->WordCount, static_cast<int>(base->WordId.size()) - 1) : 0;
  for (int slot = 1; slot <= last; ++slot) {
    const TRepetitionRecord& r = records.Repetitions[static_cast<size_t>(slot)];
    if (r.Id <= 0 || r.InBin == 1) continue;
    if (base && (slot > lastEntry || base->WordId[static_cast<size_t>(slot)] == 0)) continue;
    // In double: a damaged record's dates or interval cannot overflow, and
    // one whose sum is no number is not counted.
    const double offset = std::round(r.LastDate + r.Interval - day);
    if (!(offset < kHistogramDays)) continue;
    ++histogram[offset <= 0 ? 0 : static_cast<size_t>(offset)];
  }
  return histogram;
}

// How the practice went in each type, for the record: not tried, tried, or
// right at the first and only attempt.
unsigned char PracticeStatus(const TExerciseCell& cell) {
  if (cell.Attempts <= 0) return kNotTried;
  return cell.Done != 0 && cell.Attempts == 1 ? kRightFirstTime : kTried;
}

// A second practice on the day of the scheduling adds to the statuses: a type
// tried now is "tried" at least, "right first time" only when it was not
// tried before today; types not tried now keep their status.
void MergeStatuses(TRepetitionRecord& r, const TPracticeTable& table, int item) {
  for (int type = 1; type <= kStatusTypes; ++type) {
    const TExerciseCell& cell = Cell(table, item, type);
    if (cell.Attempts <= 0) continue;
    unsigned char& status = r.TypeStatus[static_cast<size_t>(type)];
    status = status == kNotTried && PracticeStatus(cell) == kRightFirstTime ? kRightFirstTime : kTried;
  }
}

// The interval the outcome gives, before balancing (1..kMaxInterval). Reads
// the updated RepeatCount and the old interval and factor.
int NextInterval(const TRepetitionRecord& r, bool success, double frequency) {
  if (!success) return r.RepeatCount >= 2 ? kLaterFailureInterval : kFirstFailureInterval;
  if (r.RepeatCount == 1) return kFirstSuccessInterval;
  const double days = std::floor(static_cast<double>(r.Interval) * r.Factor * frequency + kTruncationEpsilon);
  if (!(days >= 1)) return 1;  // also a damaged factor (NaN)
  if (days >= kMaxInterval) return kMaxInterval;
  return static_cast<int>(days);
}

// Moves the interval off a busy day whose load differs sharply from a
// neighbour's, the first rule that applies winning.
int BalanceInterval(int n, const TDueHistogram& h) {
  if (n <= kBalanceLow || n >= kBalanceHigh) return n;
  const auto at = [&h](int day) { return h[static_cast<size_t>(day)]; };
  const int load = at(n);
  if (load <= kBusyDay) return n;
  if (std::abs(load - at(n + 1)) > 10) return n + 1;
  if (std::abs(load - at(n + 2)) > 5) return n + 2;
  if (std::abs(load - at(n + 3)) > 5 && n > kLongBalance) return n + 3;
  if (std::abs(load - at(n - 1)) > 5) return n - 1;
  if (std::abs(load - at(n - 2)) > 5 && n > kLongBalance) return n - 2;
  return n;
}

double NextFactor(const TRepetitionRecord& r, bool success) {
  if (r.RepeatCount == 1) return kFirstFactor;
  const double factor = success ? r.Factor * kSuccessGrowth : r.Factor / kFailureShrink;
  if (factor > kMaxFactor) return kMaxFactor;
  if (!(factor >= kMinFactor)) return kMinFactor;  // also a damaged factor (NaN)
  return factor;
}

// The full update of an entry not scheduled today.
void Reschedule(TRepetitionRecord& r, int id, const TPracticeTable& table, int item, int deciding,
                const TUserSettings& settings, int requiredAnswers, double today,
                TDueHistogram& histogram) {
  r.Id = id;
  if (r.RepeatCount <= 0) {  // a new entry (or a damaged count)
    r.RepeatCount = 0;
    r.FirstDate = today;
  }
  r.LastDate = today;
  if (r.RepeatCount < std::numeric_limits<std::int32_t>::max()) ++r.RepeatCount;
  r.PrevInterval = r.Interval;

  // Every answer in the deciding type was right.
  const TExerciseCell& decidingCell = Cell(table, item, deciding);
  const bool success = decidingCell.Done != 0 && decidingCell.Attempts == requiredAnswers;

  const int n = BalanceInterval(NextInterval(r, success, settings.RepetitionFrequency), histogram);
  r.Interval = n;
  // Items later in the run see this one's day as taken.
  if (r.Interval < kHistogramDays) ++histogram[static_cast<size_t>(r.Interval)];

  if (r.Known == 1) {
    r.Interval = std::clamp(settings.KnownInterval, 1, kMaxInterval);
    r.Known = 0;
  }

  r.Factor = NextFactor(r, success);

  for (int type = 1; type <= kStatusTypes; ++type)
    r.TypeStatus[static_cast<size_t>(type)] = PracticeStatus(Cell(table, item, type));
}

}  // namespace

TDueHistogram BuildDueHistogram(const TRepetitions& records, DayNumber today) {
  return CountDueDays(records, nullptr, today);
}

int DecidingExerciseType(const TPracticeTable& table, int item, int kind,
                         const TUserSettings& settings) {
  if (item < 1 || item >= static_cast<int>(table.PracticeCells.size())) return 0;
  const auto firstAttempted = [&](int preferred, const auto& chain) {
    if (Attempted(table, item, preferred)) return preferred;
    for (int type : chain)
      if (Attempted(table, item, type)) return type;
    return 0;
  };
  switch (kind) {
    case 1:
      return firstAttempted(settings.WordDecidingExercise, kWordChain);
    case 2:
      return firstAttempted(settings.SentenceDecidingExercise, kSentenceChain);
    case 3:
      return Attempted(table, item, kQaDecidingType) ? kQaDecidingType : 0;
    default:
      return 0;
  }
}

void ScheduleRepetitions(TRepetitions& records, const TPracticeTable& table, const TWordBase& base,
                         const TUserSettings& settings, int requiredAnswers, DayNumber today,
                         TDueHistogram& histogram) {
  const double day = WholeDay(today);
  histogram = CountDueDays(records, &base, day);

  const int items = std::clamp(table.PracticeItemCount, 0, static_cast<int>(table.PracticeCells.size()) - 1);
  const int lastEntry = std::min({base.WordCount, static_cast<int>(base.WordId.size()) - 1,
                                  static_cast<int>(records.Repetitions.size()) - 1});
  for (int item = 1; item <= items; ++item) {
    const int slot = table.PracticeItemWord[static_cast<size_t>(item)];
    if (slot < 1 || slot > lastEntry) continue;
    const size_t s = static_cast<size_t>(slot);
    const int id = base.WordId[s];
    if (id == 0) continue;  // a deleted entry
    const int deciding = DecidingExerciseType(table, item, base.WordKind[s], settings);
    if (deciding == 0) continue;

    TRepetitionRecord& r = records.Repetitions[s];
    if (r.Id > 0 && WholeDay(r.LastDate) == day) {
      MergeStatuses(r, table, item);
      continue;
    }
    Reschedule(r, id, table, item, deciding, settings, requiredAnswers, day, histogram);
    // A new record lies within the slots the records are read from.
    records.RepetitionCount = std::max(records.RepetitionCount, slot);
  }
}

void ScheduleRepetitions() {
  TDueHistogram histogram;
  ScheduleRepetitions(RepetitionRecords, PracticeTable, WordBase, UserSettings, RequiredAnswers(),
                      Today(), histogram);
}

}  // namespace zv
