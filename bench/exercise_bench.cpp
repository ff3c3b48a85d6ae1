// The exercise-info table at its capacity (7000 records, 2000 of them of 1000
// user exercises) loaded, merged with the user exercise file and saved; and
// the resolution of a full exercise list (300 words with their linked
// sentences) in a base of 20000 entries and 20000 links.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/base_generator.h"
#include "core/logic/exercise_info.h"
#include "core/logic/exercise_list.h"
#include "core/logic/links.h"
#include "core/logic/program_paths.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "platform/atomic_file.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace zv;

constexpr int kUserExercises = 1000;

std::string UserCode(int i) {
  return "2" + ZeroPad(2, i % 100) + "-" + std::to_string(1 + i % 4) + "-" + ZeroPad(4, i);
}

// A user directory holding a full table and a user exercise file of the
// generated base.
void WriteTableFiles(const std::string& programDir) {
  std::string table;
  for (int i = 1; i <= kMaxExerciseInfo - 2 * kUserExercises; ++i) {
    TExerciseInfo r;
    // Codes of the base's exercises never begin with "2".
    r.Key = (i % 2 ? "1" : "3") + ZeroPad(2, i % 100) + "-" + std::to_string(1 + i % 4);
    r.Title = "\xA3" "atwe s\xB3\xF3wka i zdania numer " + std::to_string(i);
    r.Kind = static_cast<std::uint8_t>(i % 3 == 0 ? 80 : 1 + i % 18);
    r.Level = static_cast<std::uint8_t>(1 + i % 4);
    r.Date = 45000 + i % 300;
    r.Percent = static_cast<std::uint8_t>(i % 101);
    r.TimesDone = i % 7;
    r.Group = r.Key.substr(1, 2);
    AppendExerciseInfoRecord(table, r);
  }
  std::string exercises;
  for (int i = 1; i <= kUserExercises; ++i) {
    const std::string code = UserCode(i);
    for (int kind : {4, 6}) {
      TExerciseInfo r;
      r.Key = code;
      r.Title = "Moje \xE6wiczenie " + std::to_string(i);
      r.Kind = static_cast<std::uint8_t>(kind);
      r.Level = static_cast<std::uint8_t>(code[4] - '0');
      r.Date = 45100;
      r.TimesDone = 1;
      r.Group = code.substr(1, 2);
      AppendExerciseInfoRecord(table, r);
    }
    exercises += "9=" + code + "=Moje \xE6wiczenie " + std::to_string(i);
    for (int k = 0; k < 20; ++k) exercises += "=" + ZeroPad(5, 10001 + (i * 37 + k) % 9000);
    exercises += "\r\n";
  }
  std::filesystem::create_directories(programDir + "1");
  WriteFileAtomic(programDir + "1/EN", table);
  WriteFileAtomic(programDir + "db/EN/cwa_su.txt", exercises);
}

// One generated base with its table for the whole program.
const bench::GeneratedBase& Base() {
  static const test::TempDir dir;  // removed at exit
  static const bench::GeneratedBase base = [] {
    bench::GeneratedBase g = bench::WriteBase(dir.Path());
    WriteTableFiles(g.programDir);
    return g;
  }();
  bench::UseBase(base);
  return base;
}

void BM_LoadExerciseInfo(benchmark::State& state) {
  Base();
  for (auto _ : state) LoadExerciseInfo();
  state.counters["records"] = ExerciseInfoTable.ExerciseInfoCount;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kMaxExerciseInfo *
                          static_cast<int64_t>(kExerciseInfoRecordSize));
}
BENCHMARK(BM_LoadExerciseInfo)->Unit(benchmark::kMillisecond);

// Writing the 7000 records (the file is synced to disk).
void BM_SaveExerciseInfo(benchmark::State& state) {
  Base();
  LoadExerciseInfo();
  for (auto _ : state) benchmark::DoNotOptimize(SaveExerciseInfo(Paths.BaseCode));
  state.counters["records"] = ExerciseInfoTable.ExerciseInfoCount;
}
BENCHMARK(BM_SaveExerciseInfo)->Unit(benchmark::kMillisecond);

// The merge at login: the user exercise file read and compared, and the table
// saved.
void BM_MergeUserExerciseInfo(benchmark::State& state) {
  Base();
  LoadExerciseInfo();
  for (auto _ : state) benchmark::DoNotOptimize(MergeUserExerciseInfo());
  state.counters["records"] = ExerciseInfoTable.ExerciseInfoCount;
  state.counters["user_exercises"] = kUserExercises;
}
BENCHMARK(BM_MergeUserExerciseInfo)->Unit(benchmark::kMillisecond);

// The same without the saving.
void BM_MergeInMemory(benchmark::State& state) {
  Base();
  LoadExerciseInfo();
  const std::string file = UserExerciseFile();
  for (auto _ : state)
    benchmark::DoNotOptimize(MergeUserExerciseInfo(ExerciseInfoTable, file, 45200));
}
BENCHMARK(BM_MergeInMemory)->Unit(benchmark::kMillisecond);

// A lesson result recorded in the full table (the record is found from the
// end, as after a lesson on a user exercise).
void BM_RecordExerciseResult(benchmark::State& state) {
  Base();
  LoadExerciseInfo();
  const std::string key = UserCode(1);
  for (auto _ : state)
    benchmark::DoNotOptimize(RecordExerciseResult(ExerciseInfoTable, 80, key, 4, 0, 1, 45200));
}
BENCHMARK(BM_RecordExerciseResult)->Unit(benchmark::kMicrosecond);

// 300 built-in words, each with about two linked sentences, resolved in the
// 20000-entry base: the list fills up with sentences to 300.
void BM_ResolveExercise(benchmark::State& state) {
  const bench::GeneratedBase& g = Base();
  LoadWordBase();
  LearnIncludeSentences = true;
  UserSettings.LearnMode = 0;
  int resolved = 0;
  for (auto _ : state) {
    ExerciseCount = kMaxExerciseItems;
    for (int i = 1; i <= kMaxExerciseItems; ++i) ExerciseIds[static_cast<size_t>(i)] = 10000 + 7 * i;
    ResolveExercise();
    resolved = ExerciseCount;
  }
  state.counters["entries"] = WordBase.WordCount;
  state.counters["links"] = Links.LinkCount;
  state.counters["resolved"] = resolved;
  benchmark::DoNotOptimize(g.firstSentenceId);
}
BENCHMARK(BM_ResolveExercise)->Unit(benchmark::kMicrosecond);

// A list of 100 words that takes in all their sentences.
void BM_ResolveExerciseWithSentences(benchmark::State& state) {
  Base();
  LoadWordBase();
  LearnIncludeSentences = true;
  UserSettings.LearnMode = 0;
  int resolved = 0;
  for (auto _ : state) {
    ExerciseCount = 100;
    for (int i = 1; i <= 100; ++i) ExerciseIds[static_cast<size_t>(i)] = 10000 + 13 * i;
    ResolveExercise();
    resolved = ExerciseCount;
  }
  state.counters["resolved"] = resolved;
}
BENCHMARK(BM_ResolveExerciseWithSentences)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The 7000 records turned into the bytes of the file, without the file.
void BM_EncodeExerciseInfo(benchmark::State& state) {
  Base();
  LoadExerciseInfo();
  std::string bytes;
  for (auto _ : state) {
    bytes.clear();
    for (int i = 1; i <= ExerciseInfoTable.ExerciseInfoCount; ++i)
      AppendExerciseInfoRecord(bytes, ExerciseInfoTable.ExerciseInfo[static_cast<size_t>(i)]);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_EncodeExerciseInfo)->Unit(benchmark::kMillisecond);

// Writing the same bytes through the atomic writer, for comparison: the time
// of the disk.
void BM_WriteFileAtomic(benchmark::State& state) {
  Base();
  const std::string bytes(static_cast<size_t>(kMaxExerciseInfo) * kExerciseInfoRecordSize, 'x');
  const std::string file = Paths.UserDir + "atomic.bin";
  for (auto _ : state) benchmark::DoNotOptimize(WriteFileAtomic(file, bytes));
}
BENCHMARK(BM_WriteFileAtomic)->Unit(benchmark::kMillisecond);

// The same write beside a thousand other files: each write first looks through its
// directory for temporary files that killed writers left behind.
void BM_WriteFileAtomicBesideFiles(benchmark::State& state) {
  static const test::TempDir dir;  // removed at exit
  static const bool filled = [&state] {
    for (int i = 0; i < state.range(0); ++i) dir.Write(ZeroPad(5, i) + ".wav", "");
    return true;
  }();
  benchmark::DoNotOptimize(filled);
  const std::string bytes(static_cast<size_t>(kMaxExerciseInfo) * kExerciseInfoRecordSize, 'x');
  for (auto _ : state) benchmark::DoNotOptimize(WriteFileAtomic(dir / "atomic.bin", bytes));
}
BENCHMARK(BM_WriteFileAtomicBesideFiles)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
