/*
 * Times the field split, the id index rebuild and the id lookup on data made in memory. The two
 * index benchmarks share FullBaseIds, and only the lookup builds its index before the timing.
 */
#include <benchmark/benchmark.h>

#include "core/logic/text_helpers.h"

static void BM_FieldOf(benchmark::State& state) {
  const std::string line = "01 0 00012 21 der Hund = pies = die Hunde = = = 12 = = = 1 = =";
  for (auto _ : state) benchmark::DoNotOptimize(zv::FieldOf(line, 6));
}
BENCHMARK(BM_FieldOf);

#include <vector>

#include "core/logic/id_index.h"

// A full word base: 20000 entries, the index built once per load, then looked up.
static std::vector<int> FullBaseIds() {
  std::vector<int> ids(20001);
  // 7919 shares no factor with 90000, so the 20000 ids are distinct, within 10000 to 99999: slot 1
  // gets 17919.
  for (int i = 1; i <= 20000; ++i) ids[static_cast<size_t>(i)] = 10000 + (i * 7919) % 90000;
  return ids;
}

static void BM_IdIndexRebuild20000(benchmark::State& state) {
  const auto ids = FullBaseIds();
  zv::IdIndex index;
  for (auto _ : state) index.Rebuild(ids, 20000);
}
BENCHMARK(BM_IdIndexRebuild20000);

static void BM_IndexOfId(benchmark::State& state) {
  const auto ids = FullBaseIds();
  zv::IdIndex index;
  index.Rebuild(ids, 20000);
  int i = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(index.IndexOfId(ids[static_cast<size_t>(i)]));
    i = i % 20000 + 1;
  }
}
BENCHMARK(BM_IndexOfId);
