// The base browser over a base of 20000 entries with repetition records for
// every third entry: each change of the filter, a search by each option, one
// keystroke of a search text with the searched fields already prepared (and,
// for comparison, the same with the preparation), and the description and
// cells of a screenful of rows.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/base_generator.h"
#include "core/logic/groups.h"
#include "core/logic/repetitions.h"
#include "core/logic/word_base.h"
#include "management/logic/browser.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace zv;

constexpr int kScreenRows = 30;

// The generated base loaded once, with records and the group filter.
void Base() {
  static const test::TempDir dir;  // removed at exit
  static const bool loaded = [] {
    const bench::GeneratedBase g = bench::WriteBase(dir.Path());
    bench::UseBase(g);
    LoadWordBase();
    Groups.GroupCount = 99;
    for (int k = 1; k <= 99; ++k) {
      Groups.GroupNumber[static_cast<size_t>(k)] = k;
      Groups.GroupName[static_cast<size_t>(k)] = "Grupa " + std::to_string(k);
    }
    for (int i = 1; i <= WordBase.WordCount; i += 3) {
      TRepetitionRecord& r = RepetitionRecords.Repetitions[static_cast<size_t>(i)];
      r.Id = WordBase.WordId[static_cast<size_t>(i)];
      r.RepeatCount = i % 13;
      r.Interval = i % 17;
      r.FirstDate = 45000 + i % 300;
      r.InBin = i % 5 == 0;
    }
    RepetitionRecords.RepetitionCount = WordBase.WordCount;
    OpenBrowser(Browser, WordBase, Groups);
    return true;
  }();
  benchmark::DoNotOptimize(loaded);
}

void Counters(benchmark::State& state) {
  state.counters["entries"] = WordBase.WordCount;
  state.counters["listed"] = Browser.ResultCount;
}

void BM_ShowAllWords(benchmark::State& state) {
  Base();
  for (auto _ : state) ShowAllWords(Browser, WordBase);
  Counters(state);
}
BENCHMARK(BM_ShowAllWords)->Unit(benchmark::kMicrosecond);

// One change of the filter: each iteration applies the next of a round of
// filters touching every list.
void BM_ApplyFilter(benchmark::State& state) {
  Base();
  const std::vector<TBrowserFilter> filters = {
      {0, 0, 0, 0, 0, 0}, {5, 0, 0, 0, 0, 0}, {5, 2, 0, 0, 0, 0}, {0, 0, 3, 1, 0, 0},
      {0, 0, 0, 2, 1, 0}, {0, 0, 0, 0, 2, 1}, {0, 0, 0, 0, 0, 2}, {0, 0, 0, 0, 0, 5},
      {12, 1, 1, 1, 1, 3},
  };
  size_t k = 0;
  for (auto _ : state) {
    ApplyFilter(Browser, WordBase, RepetitionRecords, filters[k]);
    k = (k + 1) % filters.size();
  }
  Counters(state);
}
BENCHMARK(BM_ApplyFilter)->Unit(benchmark::kMicrosecond);

// A search by each option with the fields prepared.
void BM_Search(benchmark::State& state) {
  Base();
  TSearchOptions options;
  options.WholeField = state.range(0) & 1;
  options.IgnoreCase = (state.range(0) & 2) == 0;
  options.InPolish = (state.range(0) & 4) == 0;
  const char* text = options.WholeField ? "house" : "ous";
  SearchWords(Browser, WordBase, options, text);
  for (auto _ : state) SearchWords(Browser, WordBase, options, text);
  Counters(state);
  state.SetLabel(std::string(options.WholeField ? "whole" : "part") +
                 (options.IgnoreCase ? ", any case" : ", exact case") +
                 (options.InPolish ? ", both fields" : ", foreign only"));
}
BENCHMARK(BM_Search)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

// One keystroke: the text grows by a letter, the options stay; the prepared
// fields are reused (the counter shows one preparation in all).
void BM_SearchKeystroke(benchmark::State& state) {
  Base();
  const std::vector<std::string> texts = {"w", "wi", "wie", "wiec", "wiecz", "b", "br", "bre"};
  const TSearchOptions options;
  SearchWords(Browser, WordBase, options, "x");
  const int before = Browser.Search.Preparations();
  size_t k = 0;
  for (auto _ : state) {
    SearchWords(Browser, WordBase, options, texts[k]);
    k = (k + 1) % texts.size();
  }
  Counters(state);
  state.counters["preparations"] = Browser.Search.Preparations() - before;
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMicrosecond);

// The same keystroke when the fields had to be prepared each time, for
// comparison.
void BM_SearchKeystrokeUnprepared(benchmark::State& state) {
  Base();
  const TSearchOptions options;
  for (auto _ : state) {
    Browser.Search.Invalidate();
    SearchWords(Browser, WordBase, options, "wie");
  }
  Counters(state);
}
BENCHMARK(BM_SearchKeystrokeUnprepared)->Unit(benchmark::kMicrosecond);

// A screenful of rows described one after the other, with their cells and
// icons.
void BM_DescribeScreen(benchmark::State& state) {
  Base();
  ShowAllWords(Browser, WordBase);
  int top = 0;
  size_t bytes = 0;
  for (auto _ : state) {
    for (int row = top; row < top + kScreenRows; ++row) {
      const std::string text = DescribeWord(WordBase, Groups, RepetitionRecords, EntryOfRow(Browser, row));
      const std::string cell = GridForeignCell(Browser, WordBase, row);
      bytes += text.size() + cell.size() + GridMeaningCell(Browser, WordBase, row).size();
      benchmark::DoNotOptimize(RowIcons(Browser, WordBase, row));
    }
    top = (top + 997) % (WordBase.WordCount - kScreenRows);
  }
  benchmark::DoNotOptimize(bytes);
  state.counters["rows"] = kScreenRows;
}
BENCHMARK(BM_DescribeScreen)->Unit(benchmark::kMicrosecond);

// 300 rows taken into the selection and copied to the clipboard text.
void BM_SelectAndCopy(benchmark::State& state) {
  Base();
  ShowAllWords(Browser, WordBase);
  size_t bytes = 0;
  for (auto _ : state) {
    ClearSelection(Browser);
    AddRowsToSelection(Browser, WordBase, 5000, 400);
    bytes = SelectionClipboardText(Browser, WordBase).size();
  }
  state.counters["clipboard_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SelectAndCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
