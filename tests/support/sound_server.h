// A PulseAudio server of a test's own, on a socket in a folder of the test's:
// a null speaker and a microphone that hears a tone, the defaults. It can be stopped (as a
// hung server or a stuck device is), killed and started again without
// touching the server that the other tests share. A process uses it when
// PULSE_SERVER names Address() before its first sound.
#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace zv::test {

class SoundServer {
 public:
  // dir: an existing folder for the socket, the log and the server's files.
  explicit SoundServer(std::string dir) : dir_(std::move(dir)) {}
  // Kills the server; one still running when the test's process ends dies
  // with it.
  ~SoundServer() { Kill(); }
  SoundServer(const SoundServer&) = delete;
  SoundServer& operator=(const SoundServer&) = delete;

  std::string Address() const { return "unix:" + dir_ + "/native"; }
  pid_t Pid() const { return pid_; }

  // Starts the server and waits until it answers and its microphone hands
  // over sound, which a new server's does only a second or two after its
  // start; false when that does not happen within waitMs.
  bool Start(int waitMs = 10000) {
    Kill();
    ::unlink((dir_ + "/native").c_str());
    const std::string socket = "--load=module-native-protocol-unix socket=" + dir_ + "/native auth-anonymous=1";
    const std::string log = "--log-target=file:" + dir_ + "/server.log";
    pid_ = ::fork();
    if (pid_ < 0) return false;
    if (pid_ == 0) {
      // Its own home and runtime folders: nothing of the shared server's.
      ::setenv("HOME", dir_.c_str(), 1);
      ::setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
      ::setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
      ::unsetenv("PULSE_SERVER");
      // It ends with the test's process, however that ends.
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      std::vector<const char*> argv = {"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                                       "--use-pid-file=no", "--realtime=no", "--high-priority=no",
                                       log.c_str(), socket.c_str(),
                                       "--load=module-null-sink sink_name=zv_test_speaker",
                                       // The microphone hears a tone; the loopback keeps the speaker
                                       // and the microphone at a short latency, as tools/start-audio does.
                                       "--load=module-null-sink sink_name=zv_test_tone",
                                       "--load=module-sine sink=zv_test_tone frequency=440",
                                       "--load=module-remap-source source_name=zv_test_microphone "
                                       "master=zv_test_tone.monitor channels=1 channel_map=mono",
                                       "--load=module-loopback source=zv_test_microphone sink=zv_test_speaker "
                                       "latency_msec=30 source_dont_move=true sink_dont_move=true",
                                       nullptr};
      ::execvp("pulseaudio", const_cast<char* const*>(argv.data()));
      ::_exit(127);
    }
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::milliseconds(waitMs);
    while (Clock::now() < until) {
      if (Answers()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        return MicrophoneDelivers(int(std::max<long long>(left.count(), 1)));
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    return false;
  }

  // True when a recording of the server's default input gets sound within
  // waitMs.
  bool MicrophoneDelivers(int waitMs) const {
    const int wanted = 640;
    const std::string command = "timeout " + std::to_string(waitMs / 1000.0) + " parec -s '" + Address() +
                                "' --raw --format=s16le --rate=8000 --channels=1 --latency-msec=20 2>/dev/null | head -c " +
                                std::to_string(wanted) + " | wc -c";
    FILE* parec = ::popen(command.c_str(), "r");
    if (!parec) return false;
    int got = 0;
    if (std::fscanf(parec, "%d", &got) != 1) got = 0;
    ::pclose(parec);
    return got >= wanted;
  }

  // True when the server answers a client.
  bool Answers() const {
    const std::string command = "timeout 3 pactl -s '" + Address() + "' info >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
  }

  // Stops the server as a hung one: it takes connections and answers nothing.
  void Pause() {
    if (pid_ > 0) ::kill(pid_, SIGSTOP);
  }
  void Resume() {
    if (pid_ > 0) ::kill(pid_, SIGCONT);
  }

  // Kills the server (stopped or not) and waits for its end.
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  std::string dir_;
  pid_t pid_ = -1;
};

// The streams that a process has open on the sound server (the one of the
// environment, or the one at the address given): kind "source-outputs" for
// its recordings, "sink-inputs" for its playbacks, as pactl lists them. -1
// when pactl does not answer.
inline int StreamsOfProcess(const std::string& kind, long pid, const std::string& address = {}) {
  const std::string command =
      "timeout 3 pactl " + (address.empty() ? std::string() : "-s '" + address + "' ") + "list " + kind + " 2>/dev/null";
  FILE* pactl = ::popen(command.c_str(), "r");
  if (!pactl) return -1;
  std::string listed;
  char buffer[4096];
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pactl)) > 0;) listed.append(buffer, got);
  if (::pclose(pactl) != 0) return -1;
  const std::string mark = "application.process.id = \"" + std::to_string(pid) + "\"";
  int count = 0;
  for (size_t at = listed.find(mark); at != std::string::npos; at = listed.find(mark, at + mark.size())) ++count;
  return count;
}

}  // namespace zv::test
