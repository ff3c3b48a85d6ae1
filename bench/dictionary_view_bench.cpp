// The dictionary over a synthetic table of 15000 word entries (and 2000
// sentences sharing some Ids): positioning the list per keystroke, a one-letter
// search with the prepared fields and Id rule, and laying out the ten visible
// rows.
#include <benchmark/benchmark.h>

#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "core/logic/word_base.h"
#include "dictionary/logic/dictionary_search.h"
#include "dictionary/logic/dictionary_view.h"

namespace {

using namespace zv;

constexpr int kWords = 15000;
constexpr int kSentences = 2000;

std::string Word(std::mt19937& rng, int minLength, int maxLength) {
  std::uniform_int_distribution<int> length(minLength, maxLength), letter(0, 25);
  std::string w;
  for (int n = length(rng); n > 0; --n) w += static_cast<char>('a' + letter(rng));
  return w;
}

const TWordBase& Table() {
  static const TWordBase* table = [] {
    auto* base = new TWordBase;
    std::mt19937 rng(2024);
    const char* markers[] = {"[1]", "[2]", "[3]", "[6]", "[7]"};
    for (int i = 1; i <= kWords + kSentences; ++i) {
      const size_t s = static_cast<size_t>(i);
      std::string foreign = Word(rng, 3, 12);
      if (i % 7 == 0) foreign.append(" ").append(Word(rng, 2, 8));
      base->WordForeign.Set(s, foreign);
      base->WordMeaning.Set(
          s, Word(rng, 3, 10) + " " + markers[i % 5] + " " + Word(rng, 3, 10) + ", " + Word(rng, 4, 9));
      base->WordId[s] = i > kWords ? (i - kWords) * 5 : i;  // sentences share Ids with words
    }
    base->WordSectionCount = kWords;
    base->WordCount = kWords + kSentences;
    return base;
  }();
  return *table;
}

class ByteMeasure : public TListTextMeasure {
 public:
  int TextWidth(std::string_view text, int, bool italic) const override {
    return static_cast<int>(text.size()) * (italic ? 6 : 8);
  }
};

// One keystroke: the typed beginnings of words spread over the table.
void BM_PositionPerKeystroke(benchmark::State& state) {
  const TWordBase& base = Table();
  TTypingPosition typing;
  typing.Prepare(base);
  std::vector<std::string> typed;
  for (int i = 1; i <= kWords; i += 97) {
    const std::string_view w = base.WordForeign[static_cast<size_t>(i)];
    typed.emplace_back(w.substr(0, 1 + static_cast<size_t>(i) % 4));
  }
  typed.push_back("qqqqq");  // no word begins with it
  size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(typing.Find(base, typed[k]));
    k = (k + 1) % typed.size();
  }
}
BENCHMARK(BM_PositionPerKeystroke);

void BM_PreparePositioning(benchmark::State& state) {
  const TWordBase& base = Table();
  for (auto _ : state) {
    TTypingPosition typing;
    typing.Prepare(base);
    benchmark::DoNotOptimize(typing.Preparations());
  }
}
BENCHMARK(BM_PreparePositioning)->Unit(benchmark::kMillisecond);

// A one-letter search, fields and the one-row-per-Id rule prepared once.
void BM_OneLetterSearch(benchmark::State& state) {
  const TWordBase& base = Table();
  TDictionarySearch search;
  std::vector<int> listed;
  const TDictionarySearchOptions options{true, true, false, state.range(0) != 0};
  search.Search(base, options, "e", listed);
  for (auto _ : state) {
    search.Search(base, options, "e", listed);
    benchmark::DoNotOptimize(listed.data());
  }
  state.counters["hits"] = static_cast<double>(listed.size());
}
BENCHMARK(BM_OneLetterSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The first search of a run, with its preparation.
void BM_FirstSearch(benchmark::State& state) {
  const TWordBase& base = Table();
  std::vector<int> listed;
  for (auto _ : state) {
    TDictionarySearch search;
    search.Search(base, {}, "e", listed);
    benchmark::DoNotOptimize(listed.data());
  }
}
BENCHMARK(BM_FirstSearch)->Unit(benchmark::kMillisecond);

void BM_LayoutVisibleRows(benchmark::State& state) {
  const TWordBase& base = Table();
  std::vector<int> listed(kWords);
  std::iota(listed.begin(), listed.end(), 1);
  ByteMeasure measure;
  TListPaint paint;
  int top = 1;
  for (auto _ : state) {
    LayoutListRows(base, listed, top, 1, measure, paint);
    benchmark::DoNotOptimize(paint.Texts.data());
    top = top % 14990 + 1;
  }
}
BENCHMARK(BM_LayoutVisibleRows);

}  // namespace
