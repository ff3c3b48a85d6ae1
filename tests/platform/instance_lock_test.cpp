#include "platform/instance_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "tests/support/temp_dir.h"

namespace zv {
namespace {

class InstanceLockTest : public ::testing::Test {
 protected:
  void SetUp() override { ::setenv("XDG_RUNTIME_DIR", runtime_.Path().c_str(), 1); }
  void TearDown() override { ::unsetenv("XDG_RUNTIME_DIR"); }

  // Starts a process that takes the lock, tells us, and waits to be killed.
  pid_t StartHolder(const std::string& name) {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    pid_t pid = ::fork();
    if (pid == 0) {
      ::close(fds[0]);
      InstanceLock lock;
      char r = lock.Acquire(name) == InstanceLock::Result::Acquired ? 'y' : 'n';
      if (::write(fds[1], &r, 1) != 1) ::_exit(2);
      for (;;) ::pause();
    }
    ::close(fds[1]);
    char r = 0;
    EXPECT_EQ(::read(fds[0], &r, 1), 1);
    ::close(fds[0]);
    EXPECT_EQ(r, 'y');
    return pid;
  }

  test::TempDir runtime_;
};

TEST_F(InstanceLockTest, SecondCopyIsRefusedWhileTheFirstRuns) {
  const pid_t first = StartHolder("Zavrotel_40_Wiertalno");
  InstanceLock second;
  EXPECT_EQ(second.Acquire("Zavrotel_40_Wiertalno"), InstanceLock::Result::AlreadyRunning);
  // Another name is another program.
  InstanceLock other;
  EXPECT_EQ(other.Acquire("ApplicationTestMap"), InstanceLock::Result::Acquired);
  ::kill(first, SIGTERM);
  ::waitpid(first, nullptr, 0);
}

TEST_F(InstanceLockTest, KilledCopyDoesNotBlockTheNextStart) {
  const pid_t first = StartHolder("Zavrotel_40_Wiertalno");
  ::kill(first, SIGKILL);
  ::waitpid(first, nullptr, 0);
  InstanceLock next;
  EXPECT_EQ(next.Acquire("Zavrotel_40_Wiertalno"), InstanceLock::Result::Acquired);
}

TEST_F(InstanceLockTest, ReleaseLetsTheNextCopyIn) {
  InstanceLock a, b;
  ASSERT_EQ(a.Acquire("x"), InstanceLock::Result::Acquired);
  a.Release();
  EXPECT_EQ(b.Acquire("x"), InstanceLock::Result::Acquired);
}

}  // namespace
}  // namespace zv
