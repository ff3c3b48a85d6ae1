// The spaced-repetition scheduler. When a practice ends, every practice
// item's entry gets its next repetition: the exercise type that decides the
// entry says whether it was known, the interval grows by the entry's factor
// (or starts again), the date is moved off days whose load differs sharply
// from their neighbours', and the record keeps how the entry did in each
// exercise type.
//
// Meaning of a record's fields (layout and files: core/logic/repetitions.h):
// an entry is in learning when Id > 0; it is due when it is not in the bin and
// LastDate + Interval <= today; TypeStatus is 0 not tried, 1 tried (a wrong
// answer, or more than one answer needed), 2 right at the first and only
// attempt; Known asks the next scheduling for the known interval.
#pragma once

#include <array>

#include "platform/dates.h"

namespace zv {

struct TWordBase;
struct TRepetitions;
struct TUserSettings;
struct TPracticeTable;

// Days ahead the load is counted for.
inline constexpr int kHistogramDays = 1500;
// Repetitions due on each day offset from today, 0..1500: what is due today
// or overdue counts at 0; due dates 1500 or more days ahead are not counted.
using TDueHistogram = std::array<int, kHistogramDays + 1>;

// Counts the records 1..RepetitionCount that are in learning and not in the
// bin, by the day they fall due: LastDate + Interval - today, rounded to the
// nearest day (halves away from zero). today is taken without its time of day.
TDueHistogram BuildDueHistogram(const TRepetitions& records, DayNumber today);

// The exercise type that decides an entry of this kind in the practice (the
// item's cells by type 1..20): the deciding type of the settings when it was
// attempted, else the first attempted type of the kind's chain; 0 when none.
int DecidingExerciseType(const TPracticeTable& table, int item, int kind,
                         const TUserSettings& settings);

// Gives every practice item's entry its next repetition (items in order 1..
// PracticeItemCount): builds the histogram first, then updates the records.
// Items whose entry is deleted (Id 0), lies outside 1..WordCount or has no
// deciding type are left alone. requiredAnswers is RequiredAnswers() of the
// practice; today is taken without its time of day.
//
// - A record last scheduled today only gains statuses: a type tried now
//   becomes 1, or 2 when it was 0 and is right at the first and only attempt.
// - Otherwise the deciding type is a success when it is Done with exactly
//   requiredAnswers attempts. The interval becomes 1 (first scheduling) or 2
//   after a failure, 2 after a first success, else interval x factor x
//   RepetitionFrequency cut to whole days, at most 36500; it is then moved off
//   a busy day, and a pending Known replaces it by KnownInterval. The factor
//   starts at 1.5 and grows by 1.2 or shrinks by 1.1, within 1.0..3.0.
// - Statuses are kept for types 1..18 only; a scheduling writes 0, 1 or 2.
//   Types 19 and 20 leave no trace in the record, and InBin is never touched:
//   an entry in the bin that is practised gets its dates but stays in the bin.
// - A record created here raises RepetitionCount to its slot.
//
// The histogram is left as the run has raised it. Unlike BuildDueHistogram,
// it leaves out records whose entry is deleted (WordId 0 of the slot).
void ScheduleRepetitions(TRepetitions& records, const TPracticeTable& table, const TWordBase& base,
                         const TUserSettings& settings, int requiredAnswers, DayNumber today,
                         TDueHistogram& histogram);

// The same over the program's globals (RepetitionRecords, PracticeTable,
// WordBase, UserSettings, RequiredAnswers(), Today()).
void ScheduleRepetitions();

}  // namespace zv
