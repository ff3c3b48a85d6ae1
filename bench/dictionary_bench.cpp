// Loading a dictionary of 15000 entries: the word file and the sentence file
// of the English course, filled to the capacity.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/word_base.h"
#include "dictionary/logic/dictionary_data.h"
#include "platform/file_paths.h"

namespace {

// Writes both input files on construction and removes their directory on destruction, so the files
// last as long as the object.
struct DictionaryDir {
  std::string path;
  DictionaryDir() {
    // The trailing slash matters, since file names are appended to the path directly.
    path = (std::filesystem::temp_directory_path() / "zv_dictionary_bench/").string();
    std::filesystem::create_directories(path);
    std::string words, sentences;
    // Ids run from 10001 to 22000 here and from 60001 to 63000 for the sentences, so none repeats.
    for (int i = 1; i <= 12000; ++i)
      words += "01 0" + std::to_string(10000 + i) + " 21 word" + std::to_string(i) +
               " = znaczenie " + std::to_string(i) + " =plural= synonym= comment = " +
               std::to_string(i) + " = 1 = " + std::to_string(1 + i % 2) + " = n =\r\n";
    for (int i = 1; i <= 3000; ++i)
      sentences += "02 0" + std::to_string(60000 + i) + " 21 A sentence number " +
                   std::to_string(i) + ". = Zdanie numer " + std::to_string(i) +
                   ". = = = = = " + std::to_string(20000 + i) + " = =\r\n";
    // Each temporary stream closes at the end of its statement, so the data is written out before
    // any load; binary mode keeps the \r\n as given.
    std::ofstream(path + "sba_s.txt", std::ios::binary) << words;
    std::ofstream(path + "zda.txt", std::ios::binary) << sentences;
  }
  ~DictionaryDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

void BM_LoadDictionaryBases(benchmark::State& state) {
  // Static, because the library may call this function several times while choosing the iteration
  // count.
  static DictionaryDir dir;
  zv::Paths.ProgramDir = dir.path;
  zv::SetPathBase(dir.path);
  zv::Dictionary.CourseLanguage = 1;
  for (auto _ : state) {
    zv::LoadDictionaryBases();
    benchmark::DoNotOptimize(zv::WordBase.WordCount);
  }
  // 12000 words plus 3000 sentences must equal the capacity.
  if (zv::WordBase.WordCount != zv::kDictionaryCapacity) state.SkipWithError("not all entries read");
  zv::TakeMessages();
}
BENCHMARK(BM_LoadDictionaryBases)->Unit(benchmark::kMillisecond);

}  // namespace
