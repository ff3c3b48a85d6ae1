// From launch to the first window: Lernavo on a copy of the demo program
// directory up to its start-up dialog, against the smallest Qt Widgets program
// up to its one label, run in turn so that both meet the same machine. Both
// use the offscreen platform and end as soon as their window is up.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

extern char** environ;

namespace {

// Runs the program with the extra environment; its time from launch to exit
// in milliseconds, or a negative number when it failed or took too long.
double TimedRun(const std::string& program, const std::vector<std::string>& extraEnv) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry(*e);
    const std::string name = entry.substr(0, entry.find('='));
    const bool replaced = std::any_of(extraEnv.begin(), extraEnv.end(), [&](const std::string& x) {
      return x.compare(0, name.size() + 1, name + "=") == 0;
    });
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string arg0 = program;
  char* argv[] = {arg0.data(), nullptr};

  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  pid_t pid = 0;
  if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -1;
  int status = 0;
  for (;;) {
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (Clock::now() - start > std::chrono::seconds(20)) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return -1;
    }
    ::usleep(200);
  }
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

// The sound server the tests' "pactl" talks to, so that the programs find it
// with a runtime folder of their own; empty when none answers.
std::string PulseServer() {
  if (const char* set = std::getenv("PULSE_SERVER")) return set;
  std::string server;
  if (FILE* p = ::popen("pactl info 2>/dev/null", "r")) {
    char line[512];
    const std::string key = "Server String: ";
    while (std::fgets(line, sizeof line, p))
      if (std::string(line).rfind(key, 0) == 0) server = std::string(line + key.size());
    ::pclose(p);
  }
  while (!server.empty() && (server.back() == '\n' || server.back() == '\r')) server.pop_back();
  return server;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_LaunchToFirstWindow(benchmark::State& state) {
  const zv::test::TempDir dir;
  const zv::test::TempDir runtime;
  std::filesystem::copy(ZV_DEMO_DIR, dir.Path(), std::filesystem::copy_options::recursive);
  std::filesystem::permissions(runtime.Path(), std::filesystem::perms::owner_all);
  // A runtime folder of their own keeps the runs clear of the instance lock of
  // any other Lernavo on the machine.
  std::vector<std::string> env = {
      "QT_QPA_PLATFORM=offscreen", "ZAVROTEL_DIR=" + dir.Path(),
      "ZAVROTEL_QUIT_AT_STARTUP_DIALOG=1", "XDG_RUNTIME_DIR=" + runtime.Path()};
  const std::string pulse = PulseServer();
  if (!pulse.empty()) env.push_back("PULSE_SERVER=" + pulse);
  state.counters["sound_server"] = pulse.empty() ? 0 : 1;
  const std::string lernavo = std::string(ZV_PROGRAM_DIR) + "/lernavo";
  const int runs = static_cast<int>(state.range(0));

  // One run of each first, not counted: the libraries get into the page cache.
  TimedRun(ZV_BARE_QT_LABEL, env);
  TimedRun(lernavo, env);
  std::vector<double> bare, trainer;
  for (auto _ : state) {
    for (int i = 0; i < runs; ++i) {
      const double b = TimedRun(ZV_BARE_QT_LABEL, env);
      const double l = TimedRun(lernavo, env);
      if (b < 0 || l < 0) {
        state.SkipWithError("a program failed or did not reach its window");
        return;
      }
      bare.push_back(b);
      trainer.push_back(l);
    }
    state.SetIterationTime(Median(trainer) / 1000);
  }
  const double bareBest = *std::min_element(bare.begin(), bare.end());
  const double lernavoBest = *std::min_element(trainer.begin(), trainer.end());
  state.counters["bare_best_ms"] = bareBest;
  state.counters["bare_median_ms"] = Median(bare);
  state.counters["lernavo_best_ms"] = lernavoBest;
  state.counters["lernavo_median_ms"] = Median(trainer);
  state.counters["ratio_best"] = lernavoBest / bareBest;
  state.counters["ratio_median"] = Median(trainer) / Median(bare);
}
BENCHMARK(BM_LaunchToFirstWindow)->Arg(15)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
