#include "platform/file_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>

#include "tests/support/holder_process.h"
#include "tests/support/temp_dir.h"
#include "tests/support/unreadable_file.h"

namespace zv {
namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

class FileLockTest : public ::testing::Test {
 protected:
  // Another process that holds the lock for `holdMs` (until killed, when
  // negative).
  pid_t StartHolder(int holdMs) {
    return test::StartHolder(
        [this] {
          static FileLock lock;  // kept by the holder to its end
          return lock.Acquire(path_, milliseconds(0)) == FileLock::Result::Acquired;
        },
        holdMs);
  }

  test::TempDir dir_;
  std::string path_ = dir_ / "usr.t.lock";
};

TEST_F(FileLockTest, AnotherProcessWaitsOrIsToldBusy) {
  const pid_t holder = StartHolder(-1);
  ASSERT_GT(holder, 0);
  FileLock lock;
  const auto start = Clock::now();
  EXPECT_EQ(lock.Acquire(path_, milliseconds(150)), FileLock::Result::Busy);
  EXPECT_GE(Clock::now() - start, milliseconds(150));
  EXPECT_FALSE(lock.Held());

  // Killed while holding it: the kernel lets go, and the next one gets it at
  // once.
  test::KillHolder(holder);
  EXPECT_EQ(lock.Acquire(path_, milliseconds(0)), FileLock::Result::Acquired);
  EXPECT_TRUE(lock.Held());
  lock.Release();
  EXPECT_FALSE(lock.Held());
}

TEST_F(FileLockTest, HolderThatEndsWithinTheWaitLetsTheWaiterIn) {
  const pid_t holder = StartHolder(200);
  ASSERT_GT(holder, 0);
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
