// The whole opening of a base for a user, as the start-up dialog runs it: the
// exercise-info table (7000 results), the user's exercises, the word base of
// 20000 entries with 20000 links and 5000 comments, the sentence search texts,
// the settings, the bonus slots and 20000 repetition records.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/base_generator.h"
#include "core/logic/exercise_info.h"
#include "core/logic/open_base.h"
#include "core/logic/program_paths.h"
#include "core/logic/repetitions.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "platform/atomic_file.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace zv;

const bench::GeneratedBase& Base() {
  static const test::TempDir dir;  // removed at exit
  static const bench::GeneratedBase base = [] {
    bench::GeneratedBase g = bench::WriteBase(dir.Path());
    bench::UseBase(g);
    WriteFileAtomic(g.programDir + "db/EN/zavr_s.txt",
                    "Generated\r\n1\r\n1\r\nBench\r\n0\r\n0\r\nDict\r\nEN\r\nrec\r\nAuthor\r\n\r\n6\r\n1\r\n"
                    "60000\r\n69999\r\n1\r\n0\r\n0\r\n");
    std::filesystem::create_directories(g.programDir + "1");
    LoadWordBase();
    // A record for every entry, and a full results table.
    for (int slot = 1; slot <= WordBase.WordCount; ++slot) {
      TRepetitionRecord& r = RepetitionRecords.Repetitions[static_cast<size_t>(slot)];
      r = TRepetitionRecord{};
      r.Id = WordBase.WordId[static_cast<size_t>(slot)];
      r.FirstDate = r.LastDate = 45000 + slot % 300;
      r.RepeatCount = 1 + slot % 9;
      r.Interval = slot % 60;
      r.Factor = 1.4;
    }
    SaveRepetitions();
    std::string table;
    for (int i = 1; i <= kMaxExerciseInfo; ++i) {
      TExerciseInfo info;
      info.Key = "1" + ZeroPad(2, i % 100) + "-" + std::to_string(1 + i % 4);
      info.Title = "Exercise " + std::to_string(i);
      info.Kind = static_cast<std::uint8_t>(1 + i % 18);
      info.Date = 45000 + i % 300;
      info.TimesDone = 1;
      info.Group = info.Key.substr(1, 2);
      AppendExerciseInfoRecord(table, info);
    }
    WriteFileAtomic(g.programDir + "1/EN", table);
    UserSettings.SavedRepetitionCount = 0;
    return g;
  }();
  return base;
}

void BM_OpenBaseForUser(benchmark::State& state) {
  const bench::GeneratedBase& base = Base();
  for (auto _ : state) {
    bench::UseBase(base);
    benchmark::DoNotOptimize(OpenBaseForUser(base.baseCode, "Bench", 1));
  }
  state.counters["entries"] = WordBase.WordCount;
  state.counters["repetitions"] = RepetitionRecords.RepetitionCount;
  state.counters["results"] = ExerciseInfoTable.ExerciseInfoCount;
}
BENCHMARK(BM_OpenBaseForUser)->Unit(benchmark::kMillisecond);

}  // namespace

#include <chrono>
#include <cstdio>

#include "core/logic/bonus_slots.h"
#include "core/logic/display_text.h"

namespace {

// The steps one by one, to see where the time goes.
void BM_OpenBaseSteps(benchmark::State& state) {
  const bench::GeneratedBase& base = Base();
  using Clock = std::chrono::steady_clock;
  double t[8] = {};
  for (auto _ : state) {
    bench::UseBase(base);
    auto a = Clock::now();
    auto lap = [&](int i) {
      const auto b = Clock::now();
      t[i] += std::chrono::duration<double, std::milli>(b - a).count();
      a = b;
    };
    LoadExerciseInfo();
    lap(0);
    MergeUserExerciseInfo();
    lap(1);
    LoadWordBase();
    lap(2);
    BuildSentenceSearchText();
    lap(3);
    LoadUserSettings();
    lap(4);
    LoadBonusSlots();
    lap(5);
    LoadRepetitions();
    lap(6);
  }
  const char* names[] = {"info", "merge", "wordbase", "search", "settings", "bonus", "repetitions"};
  for (int i = 0; i < 7; ++i) state.counters[names[i]] = t[i] / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OpenBaseSteps)->Unit(benchmark::kMillisecond);

}  // namespace
