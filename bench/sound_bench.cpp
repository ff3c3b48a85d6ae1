// How long a sound takes to start: the time from PlaySound until the player
// hands the first samples to the sound server. The moment is taken where every
// PulseAudio client hands them over, at pa_stream_write: this program defines
// that function itself (it exports its symbols), notes the time, and passes
// the call on to the library's own.
//
// Also how late a waited sound returns after its length, and what opening and
// starting a 128 MB wave costs the calling thread in time and the process in
// memory.
//
// Needs a PulseAudio server (tools/start-audio); without one it says so and
// measures nothing.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/ui/playback.h"
#include "platform/qt/media_player.h"
#include "tests/support/wave_maker.h"

namespace {

using Clock = std::chrono::steady_clock;

// Set while a measured sound starts: the first write afterwards is noted.
std::atomic<bool> armed{false};
std::atomic<std::int64_t> firstWriteNs{0};

std::int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "sound_bench";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
}

std::string DemoFile(const char* name) { return std::string(ZV_PROGRAM_DIR) + "/" + name; }

// How long a sound's first samples are waited for.
constexpr int kGiveUpMs = 2000;

// Plays the file and returns the seconds until its first samples reached the
// server; negative when none came in time.
double TimeToFirstSample(zv::MediaPlayer& player, const std::string& file) {
  firstWriteNs = 0;
  armed = true;
  const std::int64_t start = NowNs();
  zv::PlaySound(player, file, false);
  QElapsedTimer limit;
  limit.start();
  while (firstWriteNs == 0 && limit.elapsed() < kGiveUpMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    if (firstWriteNs == 0) QThread::usleep(50);
  }
  armed = false;
  return firstWriteNs == 0 ? -1.0 : double(firstWriteNs - start) / 1e9;
}

// Lets the events of a playback settle without measuring them.
void Settle(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// A click on an entry while nothing plays: klik.wav (1.8 KB) and a spoken
// sentence of the demo.
void BM_FirstSampleAfterSilence(benchmark::State& state, const char* name) {
  EnsureApplication();
  if (!zv::MediaPlayer::HasOutputDevice()) {
    state.SkipWithError("no audio output device (tools/start-audio)");
    return;
  }
  zv::MediaPlayer player;
  player.Prepare();
  const std::string file = DemoFile(name);
  TimeToFirstSample(player, file);  // the first sound sets up the backend
  Settle(300);
  std::vector<double> times;
  int missed = 0;
  for (auto _ : state) {
    double seconds = TimeToFirstSample(player, file);
    // A sound whose samples never came counts with the time waited for them.
    if (seconds < 0) {
      ++missed;
      seconds = kGiveUpMs / 1000.0;
    }
    times.push_back(seconds);
    state.SetIterationTime(seconds);
    state.PauseTiming();
    player.Close();
    Settle(30);
    state.ResumeTiming();
  }
  std::sort(times.begin(), times.end());
  state.counters["median_ms"] = times.empty() ? 0 : times[times.size() / 2] * 1000;
  state.counters["missed"] = missed;
}
BENCHMARK_CAPTURE(BM_FirstSampleAfterSilence, klik, "klik.wav")
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK_CAPTURE(BM_FirstSampleAfterSilence, sentence, "sent.wav")
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

std::string TempFile(const char* name) {
  const char* dir = std::getenv("TMPDIR");
  return std::string(dir && *dir ? dir : "/tmp") + "/zv_sound_bench_" + name;
}

// A waited sound of 680 ms: how long after its length the wait returns.
void BM_WaitedSoundEnd(benchmark::State& state) {
  EnsureApplication();
  if (!zv::MediaPlayer::HasOutputDevice()) {
    state.SkipWithError("no audio output device (tools/start-audio)");
    return;
  }
  const int ms = 680;
  const std::string file = TempFile("tone680.wav");
  std::ofstream(file, std::ios::binary) << zv::test::ToneWave(ms);
  zv::MediaPlayer player;
  player.Prepare();
  Settle(300);
  std::vector<double> late;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    zv::PlaySound(player, file, true);
    const double seconds = (clock.nsecsElapsed() / 1e6 - ms) / 1000;
    late.push_back(seconds);
    state.SetIterationTime(std::max(seconds, 0.0));
    state.PauseTiming();
    Settle(20);
    state.ResumeTiming();
  }
  std::sort(late.begin(), late.end());
  state.counters["median_late_ms"] = late[late.size() / 2] * 1000;
  state.counters["max_late_ms"] = late.back() * 1000;
  std::filesystem::remove(file);
}
BENCHMARK(BM_WaitedSoundEnd)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// A 128 MB wave (12 minutes of 16-bit stereo at 44.1 kHz, silent and sparse):
// the time PlaySound takes on the calling thread, and how far the process's
// peak memory grows while it starts playing.
void BM_LongWave(benchmark::State& state) {
  EnsureApplication();
  const std::uint32_t bytes = std::uint32_t(128) << 20;
  const std::string file = TempFile("long.wav");
  std::ofstream(file, std::ios::binary) << zv::test::WaveHeader(44100, 2, 16, bytes);
  std::filesystem::resize_file(file, 44 + std::uintmax_t(bytes));
  zv::MediaPlayer player;
  player.Prepare();
  Settle(300);
  const long long before = zv::test::PeakMemoryMb();
  double longest = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    zv::PlaySound(player, file, false);
    const double seconds = clock.nsecsElapsed() / 1e9;
    longest = std::max(longest, seconds);
    state.SetIterationTime(seconds);
    state.PauseTiming();
    Settle(300);
    player.Close();
    Settle(20);
    state.ResumeTiming();
  }
  state.counters["max_call_ms"] = longest * 1000;
  state.counters["peak_memory_growth_mb"] = double(zv::test::PeakMemoryMb() - before);
  std::filesystem::remove(file);
}
BENCHMARK(BM_LongWave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

// Every PulseAudio client hands its samples over here.
extern "C" int pa_stream_write(void* stream, const void* data, size_t bytes, void (*freeData)(void*),
                               std::int64_t offset, int seek) {
  using Write = int (*)(void*, const void*, size_t, void (*)(void*), std::int64_t, int);
  // The library is loaded by then, though not necessarily where RTLD_NEXT
  // looks (the sound module is loaded with its own scope).
  static const auto real = [] {
    void* library = dlopen("libpulse.so.0", RTLD_LAZY | RTLD_NOLOAD);
    return reinterpret_cast<Write>(library ? dlsym(library, "pa_stream_write") : nullptr);
  }();
  if (bytes > 0 && armed.exchange(false)) firstWriteNs = NowNs();
  return real ? real(stream, data, bytes, freeData, offset, seek) : -1;
}
