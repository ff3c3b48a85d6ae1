// The whole opening of a base for a user, as the start-up dialog runs it: the
// exercise-info table (7000 results), the user's exercises, the word base of
// 20000 entries with 20000 links and 5000 comments, the sentence search texts,
// the settings, the bonus slots and 20000 repetition records.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>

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

#include <algorithm>
#include <vector>

namespace {

// The resident memory of this process in kB.
long ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// A fresh process opens the base of the program directory twice and prints
// the two times (ms) and its resident memory (kB) at the start and after the
// first opening. Prepared: the tables are sized first, untimed, as Lernavo
// does while its start-up dialog waits for the user.
int FirstOpenChild(const std::string& programDir, bool prepared) {
  const long startKb = ResidentKb();
  bench::GeneratedBase g;
  g.programDir = programDir;
  bench::UseBase(g);
  UserSettings.SavedRepetitionCount = 0;
  if (prepared) PrepareBaseTables();
  using Clock = std::chrono::steady_clock;
  const auto t0 = Clock::now();
  OpenBaseForUser(g.baseCode, "Bench", 1);
  const auto t1 = Clock::now();
  const long openKb = ResidentKb();
  bench::UseBase(g);
  OpenBaseForUser(g.baseCode, "Bench", 1);
  const auto t2 = Clock::now();
  std::printf("%f %f %ld %ld %d\n", std::chrono::duration<double, std::milli>(t1 - t0).count(),
              std::chrono::duration<double, std::milli>(t2 - t1).count(), startKb, openKb,
              WordBase.WordCount);
  return 0;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The first opening in a fresh process (a child per sample) against the
// repeated one in the same child, and the memory the open base takes.
void BM_FirstOpenInFreshProcess(benchmark::State& state) {
  const bool prepared = state.range(0) == 1;
  const bench::GeneratedBase& base = Base();
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  double files = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(base.programDir))
    if (e.is_regular_file()) files += static_cast<double>(e.file_size());
  std::vector<double> first, repeated, startKb, openKb;
  int entries = 0;
  for (auto _ : state) {
    const std::string command = "'" + self + "' --first-open '" + base.programDir + "' " +
                                (prepared ? "prepared" : "cold");
    FILE* child = ::popen(command.c_str(), "r");
    double a = -1, b = -1;
    long s = -1, o = -1;
    const int got = child ? std::fscanf(child, "%lf %lf %ld %ld %d", &a, &b, &s, &o, &entries) : 0;
    if (child) ::pclose(child);
    if (got != 5) {
      state.SkipWithError("the child process gave no figures");
      return;
    }
    state.SetIterationTime(a / 1000);
    first.push_back(a);
    repeated.push_back(b);
    startKb.push_back(static_cast<double>(s));
    openKb.push_back(static_cast<double>(o));
  }
  state.counters["first_ms"] = Median(first);
  state.counters["repeated_ms"] = Median(repeated);
  state.counters["ratio"] = Median(first) / Median(repeated);
  state.counters["entries"] = entries;
  state.counters["rss_start_kB"] = Median(startKb);
  state.counters["rss_open_kB"] = Median(openKb);
  state.counters["rss_added_kB"] = Median(openKb) - Median(startKb);
  state.counters["files_kB"] = files / 1024;
}
// 0: cold; 1: the tables sized beforehand (PrepareBaseTables), untimed.
BENCHMARK(BM_FirstOpenInFreshProcess)->Arg(0)->Arg(1)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--first-open") == 0)
    return FirstOpenChild(argv[2], std::strcmp(argv[3], "prepared") == 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
