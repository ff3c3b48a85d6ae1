#include <benchmark/benchmark.h>

#include "core/logic/text_helpers.h"

static void BM_FieldOf(benchmark::State& state) {
  const std::string line = "01 0 00012 21 der Hund = pies = die Hunde = = = 12 = = = 1 = =";
  for (auto _ : state) benchmark::DoNotOptimize(zv::FieldOf(line, 6));
}
BENCHMARK(BM_FieldOf);
