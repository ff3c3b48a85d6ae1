// Loading and saving a full word base: 20000 entries (words and sentences,
// plain and scrambled, 5000 of them the user's), 20000 links and 5000 user
// comments, generated into a temporary program directory.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cerrno>

#include <memory>
#include <string>

#include "bench/base_generator.h"
#include "core/logic/links.h"
#include "core/logic/word_base.h"
#include "platform/file_paths.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace zv;

// One generated base for the whole program.
const bench::GeneratedBase& Base() {
  // Declared before base, whose initializer writes into this directory.
  static const test::TempDir dir;  // removed at exit
  static const bench::GeneratedBase base = bench::WriteBase(dir.Path());
  // Runs on each call, not just the first, so Base() also selects this base again after a
  // benchmark that used the 16000-entry one.
  bench::UseBase(base);
  return base;
}

// Goes through Base() and so selects the 20000-entry base as a side effect; the benchmarks on the
// smaller base take the size from their own object instead.
size_t EntryFileBytes() { return Base().entryFileBytes; }

template <class T>
size_t ArrayBytes(const std::vector<T>& v) {
  // Capacity rather than size, so that room allocated but not filled counts as memory too.
  return v.capacity() * sizeof(T);
}

struct Memory {
  size_t arrays = 0;  // the fixed 20000-slot arrays of the word base and the links
  size_t texts = 0;   // text storage of the loaded entries
};

Memory CountMemory() {
  const TWordBase& b = WordBase;
  Memory m;
  for (const auto* v : {&b.WordForeign, &b.WordMeaning, &b.WordPlural, &b.WordSynonyms,
                        &b.WordComment, &b.WordSound, &b.WordQaSound, &b.WordHint,
                        &b.WordSecondTranslation, &b.WordSentenceTranslation, &b.WordChoiceOptions,
                        &b.WordSearchText, &b.WordUserComment, &b.CorrectionText,
                        &b.CorrectionHint}) {
    m.arrays += v->SlotBytes();
  }
  m.texts = b.Texts.size();
  // A braced list in a range-for must have one element type, so the columns are grouped into loops
  // by the type of their vectors.
  for (const auto* v : {&b.WordKind, &b.WordQsFlag, &b.WordLevel, &b.WordClass, &b.WordId,
                        &b.WordGroup, &b.WordKindOverride})
    m.arrays += ArrayBytes(*v);
  for (const auto* v : {&b.WordOrigin, &b.WordUsedInGame, &b.CorrectionChanged})
    m.arrays += ArrayBytes(*v);
  m.arrays += ArrayBytes(b.CorrectionFlags);
  m.arrays += ArrayBytes(Links.LinkFrom) + ArrayBytes(Links.LinkTo) + ArrayBytes(Links.LinkFlag);
  return m;
}

// Reads the global WordBase and Links as they stand, so call it after the load being reported and
// outside the timed loop. The file sizes are those of Base(), whatever base was loaded.
void SetCounters(benchmark::State& state) {
  const Memory m = CountMemory();
  state.counters["entries"] = WordBase.WordCount;
  state.counters["links"] = Links.LinkCount;
  state.counters["file_bytes"] = static_cast<double>(Base().TotalBytes());
  state.counters["entry_file_bytes"] = static_cast<double>(EntryFileBytes());
  state.counters["array_bytes"] = static_cast<double>(m.arrays);
  state.counters["text_bytes"] = static_cast<double>(m.texts);
}

// Loading again in the same process: the texts reuse their storage.
void BM_LoadWordBase(benchmark::State& state) {
  // The first call generates the files, which must happen before the timed loop; later calls only
  // select the base.
  Base();
  for (auto _ : state) LoadWordBase();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(Base().TotalBytes()));
  SetCounters(state);
}
BENCHMARK(BM_LoadWordBase)->Unit(benchmark::kMillisecond);

// The first load of a run: every text is allocated.
void BM_LoadWordBaseFirst(benchmark::State& state) {
  Base();
  for (auto _ : state) {
    state.PauseTiming();
    // Replaced while the clock is stopped, so that neither freeing the previous base nor setting
    // up the empty one counts as loading. Links is left as it was.
    WordBase = TWordBase();
    state.ResumeTiming();
    LoadWordBase();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(Base().TotalBytes()));
  SetCounters(state);
}
BENCHMARK(BM_LoadWordBaseFirst)->Unit(benchmark::kMillisecond);

// The five entry files alone (no links, comments or Id index).
void BM_LoadEntryFiles(benchmark::State& state) {
  Base();
  const std::string dir = Paths.BaseDir;
  for (auto _ : state) {
    // The five files go into one base, so each pass has to start from an empty one. The flag marks
    // the two files with scrambled entries.
    WordBase.Clear();
    LoadEntryFile(dir + "b_sba_50.txt", false);
    LoadEntryFile(dir + "b_sb_50s.txt", true);
    LoadEntryFile(dir + "sbusr.txt", false);
    LoadEntryFile(dir + "b_zda_50.txt", false);
    LoadEntryFile(dir + "b_sb_50z.txt", true);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(EntryFileBytes()));
  state.counters["entries"] = WordBase.WordCount;
}
BENCHMARK(BM_LoadEntryFiles)->Unit(benchmark::kMillisecond);

void BM_ReadFileBytes(benchmark::State& state) {
  Base();
  const std::string dir = Paths.BaseDir;
  for (auto _ : state)
    for (const char* f : {"b_sba_50.txt", "b_sb_50s.txt", "sbusr.txt", "b_zda_50.txt", "b_sb_50z.txt"}) {
      // A new string for each file, so the time includes allocating its buffer, as it does in
      // BM_ReadWholeFile.
      std::string bytes;
      ReadFileBytes(dir + f, bytes);
      benchmark::DoNotOptimize(bytes.data());
    }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(EntryFileBytes()));
}
BENCHMARK(BM_ReadFileBytes)->Unit(benchmark::kMillisecond);

// Heap taken by a base loaded for the first time (malloc's own count), beside
// the size of its files.
void BM_LoadedBaseHeap(benchmark::State& state) {
  Base();
  size_t heap = 0, arrays = 0;
  for (auto _ : state) {
    state.PauseTiming();
    WordBase = TWordBase();
    Links = TLinks();
    // Taken after both globals are replaced: what an empty base and empty links already hold
    // belongs to the baseline and stays out of the difference. That is why total_bytes adds the
    // arrays separately.
    const size_t empty = mallinfo2().uordblks;
    state.ResumeTiming();
    LoadWordBase();
    state.PauseTiming();
    // Overwritten on each pass, so the counters show the last of the three loads, not an average.
    heap = mallinfo2().uordblks - empty;
    arrays = CountMemory().arrays;
    state.ResumeTiming();
  }
  SetCounters(state);
  state.counters["heap_added_by_load"] = static_cast<double>(heap);
  state.counters["total_bytes"] = static_cast<double>(heap + arrays);
}
BENCHMARK(BM_LoadedBaseHeap)->Unit(benchmark::kMillisecond)->Iterations(3);

// Writing the 5000 user entries (the file is synced to disk).
void BM_SaveUserEntries(benchmark::State& state) {
  Base();
  LoadWordBase();
  // The base is loaded once, before the loop, so each pass saves the same entries.
  for (auto _ : state) benchmark::DoNotOptimize(SaveUserEntries());
  int written = 0;
  // Slots count from 1, so WordCount itself is the last one. Origin 1 is the test that
  // BM_WriteUserEntryLines uses to pick the user's entries.
  for (int slot = 1; slot <= WordBase.WordCount; ++slot)
    written += WordBase.WordOrigin[static_cast<size_t>(slot)] == 1 ? 1 : 0;
  state.counters["user_entries"] = written;
}
BENCHMARK(BM_SaveUserEntries)->Unit(benchmark::kMillisecond);

// The lines of the 5000 user entries without the file.
void BM_WriteUserEntryLines(benchmark::State& state) {
  Base();
  LoadWordBase();
  std::string out;
  for (auto _ : state) {
    // Emptied at the start of a pass, not at the end, so that after the loop out still holds
    // exactly one pass; its size times the iterations is the total written. The buffer is reused,
    // so later passes hardly pay for growth.
    out.clear();
    for (int slot = 1; slot <= WordBase.WordCount; ++slot)
      if (WordBase.WordOrigin[static_cast<size_t>(slot)] == 1) {
        AppendEntryLine(out, WordBase, slot);
        out += "\r\n";
      }
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(out.size()));
}
BENCHMARK(BM_WriteUserEntryLines)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The entry lines alone, from bytes already in memory.
void BM_ParseEntryBytes(benchmark::State& state) {
  Base();
  const std::string dir = Paths.BaseDir;
  std::vector<std::pair<std::string, bool>> files;
  // Only the first pair is spelled out; it fixes the element type for the bare braces that follow.
  for (auto [name, scrambled] : {std::pair{"b_sba_50.txt", false}, {"b_sb_50s.txt", true},
                                 {"sbusr.txt", false}, {"b_zda_50.txt", false},
                                 {"b_sb_50z.txt", true}}) {
    std::string bytes;
    ReadFileBytes(dir + name, bytes);
    // All five files are read before the timing starts, which leaves only the parsing to measure.
    // The scrambled flag travels with the bytes, as the loop no longer sees the file names.
    files.emplace_back(std::move(bytes), scrambled);
  }
  for (auto _ : state) {
    WordBase.Clear();
    for (const auto& [bytes, scrambled] : files)
      AppendEntryBytes(WordBase, bytes, "bench", scrambled, EntryLineFormat::Current);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(EntryFileBytes()));
  state.counters["entries"] = WordBase.WordCount;
}
BENCHMARK(BM_ParseEntryBytes)->Unit(benchmark::kMillisecond);

}  // namespace

#include "core/logic/user_comments.h"

namespace {

// The parts of LoadWordBase after the entries, for the record.
void BM_LoadLinks(benchmark::State& state) {
  Base();
  // Puts the entries in memory first, untimed, as they are when LoadWordBase gets to its links.
  LoadWordBase();
  for (auto _ : state) LoadLinks();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(Base().linkFileBytes));
}
BENCHMARK(BM_LoadLinks)->Unit(benchmark::kMillisecond);

void BM_LoadUserComments(benchmark::State& state) {
  Base();
  LoadWordBase();
  for (auto _ : state) LoadUserComments();
  // Only the comment file's size, since the entry files are not read in the loop.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(Base().commentFileBytes));
}
BENCHMARK(BM_LoadUserComments)->Unit(benchmark::kMillisecond);

void BM_RebuildIdIndex(benchmark::State& state) {
  Base();
  LoadWordBase();
  // Works on the entries already loaded and reads no file, hence no byte rate.
  for (auto _ : state) WordBase.RebuildIdIndex();
}
BENCHMARK(BM_RebuildIdIndex)->Unit(benchmark::kMillisecond);

}  // namespace

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reading a whole file with one read into a buffer of the file's size, for
// comparison with ReadFileBytes (which reads through a stream, byte by byte).
bool ReadWholeFile(const std::string& programPath, std::string& bytes) {
  const int fd = ::open(ResolvePath(programPath).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  // If this fails, bytes is left untouched and the result is false, but the descriptor is still
  // closed.
  bool ok = ::fstat(fd, &st) == 0;
  if (ok) {
    // The size is fixed here: anything appended to the file later is not read. An empty file skips
    // the loop and returns true with no bytes.
    bytes.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (ok && done < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
      // One read may deliver less than asked for, so done advances and the loop asks for the rest.
      // At an early end the string is cut to what came: 100 bytes expected, 60 read, then 0, gives
      // 60 bytes and true. An interrupted read is tried again; another error ends the loop with
      // false, and bytes keeps its full length.
      if (n > 0) done += static_cast<size_t>(n);
      else if (n == 0) bytes.resize(done);
      else ok = errno == EINTR;
    }
  }
  ::close(fd);
  return ok;
}

void BM_ReadWholeFile(benchmark::State& state) {
  Base();
  const std::string dir = Paths.BaseDir;
  for (auto _ : state)
    for (const char* f : {"b_sba_50.txt", "b_sb_50s.txt", "sbusr.txt", "b_zda_50.txt", "b_sb_50z.txt"}) {
      std::string bytes;
      ReadWholeFile(dir + f, bytes);
      benchmark::DoNotOptimize(bytes.data());
    }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(EntryFileBytes()));
}
BENCHMARK(BM_ReadWholeFile)->Unit(benchmark::kMillisecond);

}  // namespace

#include <cstring>

namespace {

// A base of 16000 entries without links or comments, for the entry files alone.
const bench::GeneratedBase& Base16k() {
  // Unlike Base(), this function does not select its base; the caller must pass the result to
  // UseBase before using Paths or loading.
  static const test::TempDir dir;
  static const bench::GeneratedBase base = [] {
    bench::BaseShape shape;
    // The five entry counts add up to 16000: 8000 + 1500 + 2500 + 3000 + 1000.
    shape.plainWords = 8000;
    shape.scrambledWords = 1500;
    shape.userEntries = 2500;
    shape.plainSentences = 3000;
    shape.scrambledSentences = 1000;
    shape.links = 0;
    shape.comments = 0;
    return bench::WriteBase(dir.Path(), shape);
  }();
  return base;
}

// The floor of a load: the same files read and their lines split at "=".
void BM_ReadAndSplit16k(benchmark::State& state) {
  const bench::GeneratedBase& base = Base16k();
  bench::UseBase(base);
  const std::string dir = Paths.BaseDir;
  size_t fields = 0;
  for (auto _ : state) {
    // Reset on each pass, so the counter gives the fields of one pass over the files.
    fields = 0;
    for (const char* f : {"b_sba_50.txt", "b_sb_50s.txt", "sbusr.txt", "b_zda_50.txt", "b_sb_50z.txt"}) {
      std::string bytes;
      ReadWholeFile(dir + f, bytes);
      // The cursor's lines are views into bytes, which must stay alive and unchanged until the
      // last line is split.
      LineCursor lines(bytes);
      std::string_view line;
      while (lines.Next(line)) {
        const char* p = line.data();
        const char* end = p + line.size();
        // Counts only text that ends in "=": "a = b = c" gives two fields, and the rest after the
        // last "=" is dropped. When "=" ends the line, the remaining length is 0 and the search
        // stops. Scrambled lines are split as they are, without being decoded.
        while (const void* eq = std::memchr(p, '=', static_cast<size_t>(end - p))) {
          const char* at = static_cast<const char*>(eq);
          std::string_view field(p, static_cast<size_t>(at - p));
          benchmark::DoNotOptimize(field);
          ++fields;
          p = at + 1;
        }
      }
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(base.entryFileBytes));
  state.counters["fields"] = static_cast<double>(fields);
}
BENCHMARK(BM_ReadAndSplit16k)->Unit(benchmark::kMillisecond);

// LoadWordBase of the same base, again and again in one process.
void BM_LoadWordBase16k(benchmark::State& state) {
  const bench::GeneratedBase& base = Base16k();
  bench::UseBase(base);
  // An untimed load first, so that the timed ones replace a base of the same size and reuse its
  // storage.
  LoadWordBase();
  for (auto _ : state) LoadWordBase();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(base.entryFileBytes));
  state.counters["entries"] = WordBase.WordCount;
  // Selects the large base again for whatever runs next; WordBase itself still holds the 16000
  // entries.
  bench::UseBase(Base());
}
BENCHMARK(BM_LoadWordBase16k)->Unit(benchmark::kMillisecond);

}  // namespace
