#include "platform/file_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "tests/support/temp_dir.h"
#include "tests/support/unreadable_file.h"

namespace zv {
namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

class FileLockTest : public ::testing::Test {
 protected:
  // Starts a process that takes the lock, tells us, holds it for `holdMs`
  // (or until it is killed, for a negative time) and ends.
  pid_t StartHolder(int holdMs) {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(fds[0]);
      FileLock lock;
      const char r = lock.Acquire(path_, milliseconds(0)) == FileLock::Result::Acquired ? 'y' : 'n';
      if (::write(fds[1], &r, 1) != 1) ::_exit(2);
      if (holdMs < 0)
        for (;;) ::pause();
      ::usleep(static_cast<useconds_t>(holdMs) * 1000);
      ::_exit(0);
    }
    ::close(fds[1]);
    char r = 0;
    EXPECT_EQ(::read(fds[0], &r, 1), 1);
    ::close(fds[0]);
    EXPECT_EQ(r, 'y');
    return pid;
  }

  test::TempDir dir_;
  std::string path_ = dir_ / "usr.t.lock";
};

TEST_F(FileLockTest, AnotherProcessWaitsOrIsToldBusy) {
  const pid_t holder = StartHolder(-1);
  FileLock lock;
  const auto start = Clock::now();
  EXPECT_EQ(lock.Acquire(path_, milliseconds(150)), FileLock::Result::Busy);
  EXPECT_GE(Clock::now() - start, milliseconds(150));
  EXPECT_FALSE(lock.Held());

  // Killed while holding it: the kernel lets go, and the next one gets it at
  // once.
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  EXPECT_EQ(lock.Acquire(path_, milliseconds(0)), FileLock::Result::Acquired);
  EXPECT_TRUE(lock.Held());
  lock.Release();
  EXPECT_FALSE(lock.Held());
}

TEST_F(FileLockTest, HolderThatEndsWithinTheWaitLetsTheWaiterIn) {
  const pid_t holder = StartHolder(200);
  FileLock lock;
  const auto start = Clock::now();
  EXPECT_EQ(lock.Acquire(path_, milliseconds(5000)), FileLock::Result::Acquired);
  EXPECT_GE(Clock::now() - start, milliseconds(100));
  ::waitpid(holder, nullptr, 0);
}

TEST_F(FileLockTest, LockFileThatCannotBeWrittenOrMade) {
  // Made by another account and readable only: locked all the same.
  dir_.Write("usr.t.lock", "");
  test::ObeyFilePermissions();
  ::chmod(path_.c_str(), 0444);
  FileLock lock;
  EXPECT_EQ(lock.Acquire(path_, milliseconds(0)), FileLock::Result::Acquired);
  lock.Release();

  // A directory that is not there: no lock, and the reason.
  EXPECT_EQ(lock.Acquire(dir_ / "brak/usr.t.lock", milliseconds(0)), FileLock::Result::Failed);
  EXPECT_EQ(lock.err(), ENOENT);
}

}  // namespace
}  // namespace zv
