/*
 * Checks that a name is held by one process at a time and is free again after a release or the
 * holder's death. A child process plays the first copy, and the test then tries for the same name
 * itself.
 */
#include "platform/instance_lock.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/holder_process.h"
#include "tests/support/temp_dir.h"

namespace zv {
namespace {

class InstanceLockTest : public ::testing::Test {
 protected:
  // Set before a holder is started, so that the child inherits it and both use the same private
  // directory.
  void SetUp() override { ::setenv("XDG_RUNTIME_DIR", runtime_.Path().c_str(), 1); }
  void TearDown() override { ::unsetenv("XDG_RUNTIME_DIR"); }

  // Another process that takes the lock and holds it until it is killed.
  static pid_t StartHolder(const std::string& name) {
    const pid_t pid = test::StartHolder([name] {
      static InstanceLock lock;  // kept by the holder to its end
      return lock.Acquire(name) == InstanceLock::Result::Acquired;
    });
    EXPECT_GT(pid, 0);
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
  test::KillHolder(first);
}

TEST_F(InstanceLockTest, KilledCopyDoesNotBlockTheNextStart) {
  const pid_t first = StartHolder("Zavrotel_40_Wiertalno");
  // A killed process runs no destructors, so the lock has to end with the process itself.
  test::KillHolder(first);
  InstanceLock next;
  EXPECT_EQ(next.Acquire("Zavrotel_40_Wiertalno"), InstanceLock::Result::Acquired);
}

TEST_F(InstanceLockTest, ReleaseLetsTheNextCopyIn) {
  InstanceLock a, b;
  ASSERT_EQ(a.Acquire("x"), InstanceLock::Result::Acquired);
  // The object a is still alive here, so it is Release that frees the name, not the destructor.
  a.Release();
  EXPECT_EQ(b.Acquire("x"), InstanceLock::Result::Acquired);
}

}  // namespace
}  // namespace zv
