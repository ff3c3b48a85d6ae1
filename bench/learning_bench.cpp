// The learning screen's counts over a full base: 20000 entries, 90% of them
// with a repetition record, about half of those due today, a few in the bin
// and a few deleted. The counts run every time the screen is shown, after
// each repetition practice and on every choice of group.
#include <benchmark/benchmark.h>

#include "core/logic/repetitions.h"
#include "core/logic/word_base.h"
#include "lessons/logic/learning.h"

namespace {

using namespace zv;

constexpr DayNumber kToday = 45366;  // 2024-03-15

struct FullBase {
  TWordBase base;
  TRepetitions records;
  FullBase() {
    base.WordCount = kMaxEntries;
    for (int slot = 1; slot <= kMaxEntries; ++slot) {
      const size_t s = static_cast<size_t>(slot);
      base.WordId[s] = slot % 97 == 0 ? 0 : 10000 + slot;  // about 1% deleted
      base.WordGroup[s] = slot % 100;
      base.WordLevel[s] = 1 + slot % 4;
      base.WordKind[s] = slot % 5 == 0 ? 2 : (slot % 11 == 0 ? 3 : 1);
      base.WordClass[s] = 1 + slot % 6;
      if (slot % 10 == 0) continue;  // no record: new material
      TRepetitionRecord& r = records.Repetitions[s];
      r.Id = 10000 + slot;
      r.RepeatCount = 1 + slot % 7;
      r.Interval = 1 + slot % 30;
      r.LastDate = kToday - (slot % 60) + 0.4;  // about half due
      r.InBin = slot % 50 == 1 ? 1 : 0;
    }
    records.RepetitionCount = kMaxEntries;
  }
};

const FullBase& Base() {
  static const FullBase full;
  return full;
}

void BM_CountDueRepetitions(benchmark::State& state) {
  const FullBase& f = Base();
  int due = 0;
  for (auto _ : state) {
    const TDueRepetitions result = CountDueRepetitions(f.records, f.base, kToday);
    due = result.Count;
    benchmark::DoNotOptimize(result.Slots.data());
  }
  state.counters["records"] = f.records.RepetitionCount;
  state.counters["due"] = due;
}
BENCHMARK(BM_CountDueRepetitions)->Unit(benchmark::kMicrosecond);

// All groups (the largest pools), then one group of a hundred.
void BM_BuildNewMaterialPools(benchmark::State& state) {
  const FullBase& f = Base();
  const int group = static_cast<int>(state.range(0));
  int offered = 0;
  for (auto _ : state) {
    const TNewMaterial m = BuildNewMaterialPools(f.base, f.records, group);
    offered = m.Offered();
    benchmark::DoNotOptimize(m.NewMaterialList.data());
  }
  state.counters["offered"] = offered;
}
BENCHMARK(BM_BuildNewMaterialPools)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_CountFilterCandidates(benchmark::State& state) {
  const FullBase& f = Base();
  const TLearnFilter filter{2, 0, 1};
  for (auto _ : state) {
    const TFilterCandidates c = CountFilterCandidates(f.base, f.records, 0, filter, true);
    benchmark::DoNotOptimize(c.Pool.data());
  }
}
BENCHMARK(BM_CountFilterCandidates)->Unit(benchmark::kMicrosecond);

}  // namespace
