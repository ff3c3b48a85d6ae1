// Resolving program paths: the exact spelling (one stat per part) and another
// letter case (a directory listing per part), in a recordings folder of 2000
// files as a numbered recordings tree holds.
#include <benchmark/benchmark.h>

#include "platform/file_paths.h"
#include "tests/support/temp_dir.h"

namespace {

struct Tree {
  zv::test::TempDir dir;
  Tree() {
    for (int i = 0; i < 2000; ++i) dir.Write("media/D_01/dd_012/0" + std::to_string(1000 + i) + ".wav", "");
    zv::SetPathBase(dir.Path());
  }
};

Tree& SharedTree() {
  static Tree tree;
  return tree;
}

void BM_ResolveExactCase(benchmark::State& state) {
  const std::string path = SharedTree().dir.Path() + "media\\D_01\\dd_012\\01500.wav";
  for (auto _ : state) benchmark::DoNotOptimize(zv::ResolvePath(path));
}
BENCHMARK(BM_ResolveExactCase);

void BM_ResolveOtherCase(benchmark::State& state) {
  const std::string path = SharedTree().dir.Path() + "MEDIA\\d_01\\DD_012\\01500.WAV";
  for (auto _ : state) benchmark::DoNotOptimize(zv::ResolvePath(path));
}
BENCHMARK(BM_ResolveOtherCase);

void BM_ResolveDrivePath(benchmark::State& state) {
  SharedTree();
  for (auto _ : state) benchmark::DoNotOptimize(zv::ResolvePath("D:\\D_01\\dd_012\\01999.wav"));
}
BENCHMARK(BM_ResolveDrivePath);

}  // namespace
