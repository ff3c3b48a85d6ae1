#include "platform/file_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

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

// Only a plain file is a lock file: whatever else holds its name fails at
// once, with the reason, and is left as it was.
TEST_F(FileLockTest, NameThatHoldsNoPlainFile) {
  test::ObeyFilePermissions();
  const std::string target = dir_.Write("usr.t", "1=Anna\r\n");
  struct Case {
    const char* name;
    std::function<std::shared_ptr<void>()> make;  // what to undo afterwards
    int err;
  } cases[] = {
      {"a directory", [&] { std::filesystem::create_directory(path_); return nullptr; }, EISDIR},
      {"a symbolic link to a file",
       [&] { std::filesystem::create_symlink(target, path_); return nullptr; }, ELOOP},
      {"a symbolic link to nothing",
       [&] { std::filesystem::create_symlink(dir_ / "nowhere", path_); return nullptr; }, ELOOP},
      {"a named pipe", [&] { ::mkfifo(path_.c_str(), 0644); return nullptr; }, EINVAL},
      // Opened for reading only, a pipe would wait for a writer for ever.
      {"a named pipe that may only be read", [&] { ::mkfifo(path_.c_str(), 0444); return nullptr; }, EINVAL},
      {"another account's file (mode 0600)",
       [&] {
         dir_.Write("usr.t.lock", "");
         return std::make_shared<test::OtherAccountsFile>(path_);
       },
       EACCES},
      {"none, in a directory that cannot be written",
       [&] { return std::make_shared<test::ReadOnlyDirectory>(dir_.Path()); }, EACCES},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(path_);
    auto undo = c.make();
    ::alarm(10);  // a test that hangs fails
    FileLock lock;
    const auto start = Clock::now();
    EXPECT_EQ(lock.Acquire(path_, milliseconds(2000)), FileLock::Result::Failed) << c.name;
    ::alarm(0);
    EXPECT_LT(Clock::now() - start, milliseconds(500)) << c.name;
    EXPECT_EQ(lock.err(), c.err) << c.name;
    EXPECT_FALSE(lock.Held()) << c.name;
    EXPECT_EQ(test::TempDir::Read(target), "1=Anna\r\n") << c.name;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "nowhere")) << c.name;
  }
  std::filesystem::remove_all(path_);
}

}  // namespace
}  // namespace zv
