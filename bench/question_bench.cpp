// Preparing one question of each exercise type in a base of 20000 entries:
// the logic part of showing a question (texts, expected answer, options from
// the distractor pools, recordings).
#include <benchmark/benchmark.h>

#include "bench/base_generator.h"
#include "core/logic/word_base.h"
#include "lessons/logic/choice_options.h"
#include "lessons/logic/question.h"
#include "platform/random_source.h"
#include "tests/support/temp_dir.h"

namespace zv {
namespace {

const bench::GeneratedBase& Base() {
  static const test::TempDir dir;  // removed at exit
  static const bench::GeneratedBase base = bench::WriteBase(dir.Path());
  bench::UseBase(base);
  return base;
}

void BM_BuildQuestion(benchmark::State& state) {
  Base();
  LoadWordBase();
  const int type = static_cast<int>(state.range(0));
  // A noun for the word types, a sentence for the sentence types.
  int word = WordBase.WordSectionCount + 17;
  if (type < 10 || type > 15) {
    word = 1000;
    while (WordBase.WordClass[static_cast<size_t>(word)] != 1) ++word;
  }
  RandomSource random;
  random.Seed(7);
  for (auto _ : state) {
    TQuestion q = BuildQuestion(WordBase, word, type, 1, Choices, random);
    benchmark::DoNotOptimize(q);
  }
  state.counters["entries"] = WordBase.WordCount;
}
BENCHMARK(BM_BuildQuestion)->DenseRange(1, 19)->Unit(benchmark::kMicrosecond);

// The widest pool of the generated base: a phrase whose class and first
// letter 700 entries share, asked in type 1.
void BM_BuildQuestionWidePool(benchmark::State& state) {
  Base();
  LoadWordBase();
  RandomSource random;
  random.Seed(7);
  for (auto _ : state) {
    TQuestion q = BuildQuestion(WordBase, 1017, 1, 1, Choices, random);
    benchmark::DoNotOptimize(q);
  }
  state.counters["pool"] = static_cast<double>(Choices.DistractorPool.size());
}
BENCHMARK(BM_BuildQuestionWidePool)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zv
