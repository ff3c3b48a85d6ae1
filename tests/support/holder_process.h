// Another process that holds something (a lock) while a test runs: it takes
// it, tells the test whether it got it, and keeps it until it is killed or
// for a given time, then ends (or when the test ends).
#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace zv::test {

// Forks a process that runs `take` and holds on for `holdMs` milliseconds
// (until it is killed, when negative). Returns its id once `take` has run,
// or -1 when `take` returned false.
inline pid_t StartHolder(const std::function<bool()>& take, int holdMs = -1) {
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    // It ends with the test, even when the test is killed.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(2);
    ::close(fds[0]);
    const char r = take() ? 'y' : 'n';
    if (::write(fds[1], &r, 1) != 1) ::_exit(2);
    if (holdMs < 0)
      for (;;) ::pause();
    ::usleep(static_cast<useconds_t>(holdMs) * 1000);
    ::_exit(0);
  }
  ::close(fds[1]);
  char r = 0;
  const bool told = ::read(fds[0], &r, 1) == 1;
  ::close(fds[0]);
  if (told && r == 'y') return pid;
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  return -1;
}

// Kills the holder and waits for its end.
inline void KillHolder(pid_t pid) {
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
}

}  // namespace zv::test
