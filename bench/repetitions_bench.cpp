// Reading and writing the repetition records of a full base: 20000 entries,
// each with a record (1.28 MB), in a temporary program directory. Writing
// syncs the file and the backup index to disk; run with ZV_TEST_TMP=/dev/shm
// to see the figures without the disk's sync.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/base_generator.h"
#include "core/logic/repetitions.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "platform/atomic_file.h"
#include "platform/file_paths.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace zv;

// One generated base, loaded, with a record for every entry and the main
// repetition file written.
void Prepare() {
  static const test::TempDir dir;  // removed at exit
  static const bench::GeneratedBase base = bench::WriteBase(dir.Path());
  static bool done = false;
  bench::UseBase(base);
  if (done) return;
  done = true;
  LoadWordBase();
  TRepetitions& t = RepetitionRecords;
  for (int slot = 1; slot <= WordBase.WordCount; ++slot) {
    const size_t s = static_cast<size_t>(slot);
    TRepetitionRecord& r = t.Repetitions[s];
    r.Id = WordBase.WordId[s];
    r.FirstDate = 45000 + slot % 300;
    r.LastDate = r.FirstDate + slot % 40;
    r.RepeatCount = slot % 12;
    r.Interval = slot % 90;
    r.PrevInterval = slot % 60;
    r.Factor = 1.2 + (slot % 10) / 10.0;
    for (int type = 1; type <= kStatusTypes; ++type)
      r.TypeStatus[static_cast<size_t>(type)] = static_cast<unsigned char>((slot + type) % 5);
    t.MarkedExerciseTypes[s][static_cast<size_t>(1 + slot % 18)] = slot % 3 == 0 ? 1 : 0;
  }
  SaveRepetitions();
}

void SetCounters(benchmark::State& state) {
  state.counters["entries"] = WordBase.WordCount;
  state.counters["records_saved"] = UserSettings.SavedRepetitionCount;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          UserSettings.SavedRepetitionCount * kRepetitionRecordSize);
}

void BM_LoadRepetitions(benchmark::State& state) {
  Prepare();
  for (auto _ : state) benchmark::DoNotOptimize(LoadRepetitions());
  SetCounters(state);
}
BENCHMARK(BM_LoadRepetitions)->Unit(benchmark::kMillisecond);

// The main file and the backup index, each written to a temporary file,
// synced and renamed.
void BM_SaveRepetitions(benchmark::State& state) {
  Prepare();
  for (auto _ : state) benchmark::DoNotOptimize(SaveRepetitions());
  SetCounters(state);
}
BENCHMARK(BM_SaveRepetitions)->Unit(benchmark::kMillisecond);

// The parts of a writing: the main file alone, and the backup index alone.
void BM_WriteMainFileAtomic(benchmark::State& state) {
  Prepare();
  const std::string file = Paths.UserDir + Paths.BaseCode + ".p";
  std::string bytes;
  ReadFileBytes(file, bytes);
  for (auto _ : state) benchmark::DoNotOptimize(WriteFileAtomic(file, bytes));
  SetCounters(state);
}
BENCHMARK(BM_WriteMainFileAtomic)->Unit(benchmark::kMillisecond);

void BM_UpdateBackupIndex(benchmark::State& state) {
  Prepare();
  for (auto _ : state) benchmark::DoNotOptimize(UpdateBackupIndex(Paths.BaseCode + ".p", 20000));
}
BENCHMARK(BM_UpdateBackupIndex)->Unit(benchmark::kMillisecond);

// The records turned into the file's bytes, without any file.
void BM_EncodeRepetitions(benchmark::State& state) {
  Prepare();
  const TRepetitions& t = RepetitionRecords;
  std::string bytes(static_cast<size_t>(WordBase.WordCount) * kRepetitionRecordSize, '\0');
  for (auto _ : state) {
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    for (int slot = 1; slot <= WordBase.WordCount; ++slot) {
      const TRepetitionRecord& r = t.Repetitions[static_cast<size_t>(slot)];
      if (r.Id <= 0) continue;
      EncodeRepetitionRecord(r, out);
      out += kRepetitionRecordSize;
    }
    benchmark::DoNotOptimize(bytes.data());
  }
  SetCounters(state);
}
BENCHMARK(BM_EncodeRepetitions)->Unit(benchmark::kMillisecond);

void BM_ReadRepetitionFileBytes(benchmark::State& state) {
  Prepare();
  const std::string file = Paths.UserDir + Paths.BaseCode + ".p";
  for (auto _ : state) {
    std::string bytes;
    ReadFileBytes(file, bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
  SetCounters(state);
}
BENCHMARK(BM_ReadRepetitionFileBytes)->Unit(benchmark::kMillisecond);

}  // namespace
