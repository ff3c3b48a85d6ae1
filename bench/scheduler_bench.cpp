// Scheduling at the end of a practice in a full base: 20000 entries, each in
// learning, most falling due within the next 1500 days and more of them soon
// (dozens a day in the first months, so that load balancing moves intervals);
// 300 practice items, due today, answered in their deciding types. The base and
// the records are built in memory; no file is read.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/base_generator.h"
#include "core/logic/repetitions.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "lessons/logic/practice_table.h"
#include "lessons/logic/scheduler.h"
#include "platform/dates.h"

namespace {

using namespace zv;

struct Practice {
  DayNumber today = *EncodeDate(2026, 12, 17);
  TWordBase base;
  TRepetitions records;
  TPracticeTable table;
  TUserSettings settings;
  std::vector<TRepetitionRecord> practised;  // the items' records before the run
};

Practice& Prepare() {
  static Practice p = [] {
    Practice p;
    bench::detail::Random random(2026);
    p.base.WordCount = kMaxEntries;
    p.records.RepetitionCount = kMaxEntries;
    for (int slot = 1; slot <= kMaxEntries; ++slot) {
      const size_t s = static_cast<size_t>(slot);
      p.base.WordId[s] = 40000 + slot;
      const int kind = random.Below(100);
      p.base.WordKind[s] = kind < 70 ? 1 : kind < 95 ? 2 : 3;
      TRepetitionRecord& r = p.records.Repetitions[s];
      r.Id = p.base.WordId[s];
      // Due day offsets from today weighted towards the near days; a few
      // overdue, a few beyond the counted days.
      const double u = random.Below(10000) / 10000.0;
      const int offset = static_cast<int>(1600 * u * u) - 20;
      const int back = 1 + random.Below(60);
      r.FirstDate = p.today - 400;
      r.LastDate = p.today - back;
      r.Interval = offset + back;
      r.PrevInterval = r.Interval / 2;
      r.RepeatCount = 1 + random.Below(12);
      r.Factor = 1.3 + random.Below(160) / 100.0;
      for (int type = 1; type <= kStatusTypes; ++type)
        r.TypeStatus[static_cast<size_t>(type)] = static_cast<unsigned char>(random.Below(3));
      r.InBin = random.Chance(3) ? 1 : 0;
    }

    // 300 entries spread over the base, due today; some answered only in a
    // type further down their kind's chain, a third with a wrong answer.
    p.table.PracticeItemCount = kMaxExerciseItems;
    for (int item = 1; item <= kMaxExerciseItems; ++item) {
      const int slot = item * 66;
      const size_t s = static_cast<size_t>(slot);
      p.table.PracticeItemWord[static_cast<size_t>(item)] = slot;
      TRepetitionRecord& r = p.records.Repetitions[s];
      r.InBin = 0;
      r.Interval = 2 + random.Below(300);
      r.LastDate = p.today - r.Interval - random.Below(5);
      const int kind = p.base.WordKind[s];
      const bool chain = random.Chance(20);
      const int deciding = kind == 1 ? (chain ? 3 : 6) : kind == 2 ? (chain ? 18 : 12) : 17;
      auto& cells = p.table.PracticeCells[static_cast<size_t>(item)];
      const bool right = !random.Chance(33);
      cells[static_cast<size_t>(deciding)] = {0, right ? 1 : 2, 1};
      cells[static_cast<size_t>(1 + random.Below(18))] = {0, 1 + random.Below(2), 1};
      p.practised.push_back(r);
    }
    return p;
  }();
  return p;
}

void RestorePractised(Practice& p) {
  for (int item = 1; item <= kMaxExerciseItems; ++item)
    p.records.Repetitions[static_cast<size_t>(p.table.PracticeItemWord[static_cast<size_t>(item)])] =
        p.practised[static_cast<size_t>(item - 1)];
}

// Days within the balancing range that are busy enough to be balanced.
int BusyDays(const TDueHistogram& h) {
  int busy = 0;
  for (int day = 6; day < 597; ++day) busy += h[static_cast<size_t>(day)] > 20 ? 1 : 0;
  return busy;
}

void BM_BuildDueHistogram(benchmark::State& state) {
  Practice& p = Prepare();
  TDueHistogram h{};
  for (auto _ : state) {
    h = BuildDueHistogram(p.records, p.today);
    benchmark::DoNotOptimize(h.data());
  }
  state.counters["records"] = p.records.RepetitionCount;
  state.counters["busy_days"] = BusyDays(h);
}
BENCHMARK(BM_BuildDueHistogram)->Unit(benchmark::kMicrosecond);

// The whole scheduling: the histogram (with the base's deleted entries left
// out) and the 300 records. The records are put back between runs, outside
// the timing, so that every run schedules rather than merges.
void BM_ScheduleRepetitions(benchmark::State& state) {
  Practice& p = Prepare();
  TDueHistogram h{};
  int moved = 0;
  for (auto _ : state) {
    state.PauseTiming();
    RestorePractised(p);
    state.ResumeTiming();
    ScheduleRepetitions(p.records, p.table, p.base, p.settings, 1, p.today, h);
    benchmark::DoNotOptimize(p.records.Repetitions.data());
  }
  // How many items the load moved: the same run without any load.
  std::vector<int> balanced;
  for (int item = 1; item <= kMaxExerciseItems; ++item)
    balanced.push_back(p.records.Repetitions[static_cast<size_t>(p.table.PracticeItemWord[static_cast<size_t>(item)])].Interval);
  TRepetitions alone;
  for (int item = 1; item <= kMaxExerciseItems; ++item) {
    const size_t s = static_cast<size_t>(p.table.PracticeItemWord[static_cast<size_t>(item)]);
    alone.Repetitions[s] = p.practised[static_cast<size_t>(item - 1)];
  }
  alone.RepetitionCount = kMaxEntries;
  TDueHistogram empty{};
  ScheduleRepetitions(alone, p.table, p.base, p.settings, 1, p.today, empty);
  for (int item = 1; item <= kMaxExerciseItems; ++item)
    moved += alone.Repetitions[static_cast<size_t>(p.table.PracticeItemWord[static_cast<size_t>(item)])].Interval !=
                     balanced[static_cast<size_t>(item - 1)]
                 ? 1
                 : 0;
  state.counters["items"] = kMaxExerciseItems;
  state.counters["items_moved_by_load"] = moved;
  state.counters["busy_days"] = BusyDays(h);
}
BENCHMARK(BM_ScheduleRepetitions)->Unit(benchmark::kMicrosecond);

}  // namespace
