// Loading the 32 button strips of the program directory, as the holder window
// does at every start, and painting a button frame.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "core/ui/holder_window.h"
#include "core/ui/image_strips.h"
#include "platform/file_paths.h"

namespace {

// Creates the application on the first call and keeps it for the rest of the process. argc and
// argv are static because QGuiApplication refers to them for as long as it lives. A platform
// already chosen in the environment is kept.
void EnsureApplication() {
  static int argc = 1;
  static char name[] = "button_strips_bench";
  static char* argv[] = {name, nullptr};
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static QGuiApplication app(argc, argv);
}

std::string StripPath(const char* name) {
  return std::string(ZV_PROGRAM_DIR) + "/but_s\\" + name + ".bmp";
}

void BM_LoadButtonStrips(benchmark::State& state) {
  EnsureApplication();
  for (auto _ : state) {
    // A new list in each round, so that no strip is left over from the round before.
    zv::TMyImageList list;
    for (const char* name : zv::kButtonStripNames) list.AddStrip(StripPath(name), 2);
    benchmark::DoNotOptimize(list.Count());
  }
}
BENCHMARK(BM_LoadButtonStrips)->Unit(benchmark::kMillisecond);

void BM_DrawFrame(benchmark::State& state) {
  EnsureApplication();
  zv::TMyImageList list;
  list.AddStrip(StripPath("m_slow_cwicz"), 2);
  QImage canvas(220, 50, QImage::Format_ARGB32_Premultiplied);
  // Loading the strip and opening the painter stay outside the loop, so only the drawing is timed.
  QPainter p(&canvas);
  for (auto _ : state) list.DrawFrame(p, 0, 1);
}
BENCHMARK(BM_DrawFrame);

}  // namespace
