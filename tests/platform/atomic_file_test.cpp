#include "platform/atomic_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>

#include "platform/file_paths.h"
#include "platform/system_error.h"
#include "tests/support/temp_dir.h"

namespace zv {
namespace {

size_t EntriesIn(const std::string& dir) {
  size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
  return n;
}

TEST(AtomicFileTest, ReplacesTheFileWholeAndLeavesNothingBehind) {
  test::TempDir dir;
  const std::string path = dir.Write("usr.t", "old contents");
  AtomicFileWriter w(dir.Path() + "USR.T");  // the existing file, spelled otherwise
  w.WriteLine("1=Ala");
  w.WriteLine("2=Ola");
  ASSERT_TRUE(w.Commit());
  EXPECT_EQ(test::TempDir::Read(path), "1=Ala\r\n2=Ola\r\n");
  EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

TEST(AtomicFileTest, FailureKeepsTheOldFileAndSaysWhy) {
  test::TempDir dir;
  const std::string path = dir.Write("a.txt", "keep me");
  // The target is a directory: the rename fails after the data was written.
  // The reason is the system's alone: the callers name the file themselves.
  std::filesystem::create_directory(dir / "sub");
  std::string error;
  EXPECT_FALSE(WriteFileAtomic(dir / "sub", "data", &error));
  EXPECT_EQ(error, SystemErrorText(EISDIR));
  // The directory does not exist.
  EXPECT_FALSE(WriteFileAtomic(dir / "none/a.txt", "data", &error));
  EXPECT_EQ(error, SystemErrorText(ENOENT));
  EXPECT_EQ(test::TempDir::Read(path), "keep me");
  EXPECT_EQ(EntriesIn(dir.Path()), 2u);  // a.txt and sub, no temporary file
}

TEST(AtomicFileTest, WritesEmptyAndBinaryContents) {
  test::TempDir dir;
  const std::string bytes("\x00\x01\xff\r\n", 5);
  ASSERT_TRUE(WriteFileAtomic(dir / "b.p", bytes));
  EXPECT_EQ(test::TempDir::Read(dir / "b.p"), bytes);
  ASSERT_TRUE(WriteFileAtomic(dir / "b.p", ""));
  EXPECT_EQ(test::TempDir::Read(dir / "b.p"), "");
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

TEST(AtomicFileTest, AnUnchangedFileIsNotWrittenAgain) {
  test::TempDir dir;
  const std::string path = dir.Write("t.bin", "same");
  const auto before = std::filesystem::last_write_time(path);
  ASSERT_TRUE(WriteFileAtomicIfChanged(path, "same"));
  EXPECT_EQ(std::filesystem::last_write_time(path), before);
  ASSERT_TRUE(WriteFileAtomicIfChanged(path, "other"));
  EXPECT_EQ(test::TempDir::Read(path), "other");
  ASSERT_TRUE(WriteFileAtomicIfChanged(dir / "new.bin", ""));  // a new file is made
  EXPECT_TRUE(std::filesystem::exists(dir / "new.bin"));
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

std::set<std::string> Names(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.insert(e.path().filename());
  return names;
}

// Writes a file too large for a size limit of 4 KB: the system kills the
// writer with SIGXFSZ halfway through the data.
[[noreturn]] void WriteUntilKilled(const std::string& path) {
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = 4096;
  ::setrlimit(RLIMIT_FSIZE, &limit);
  const rlimit noCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);
  WriteFileAtomic(path, std::string(1 << 16, 'x'));
  std::_Exit(0);
}

// Kills a writer of the file between the making of its temporary file and
// the rename, and returns the name of the temporary file it left behind.
std::string KillWriterOf(const test::TempDir& dir, const std::string& name) {
  const std::set<std::string> before = Names(dir.Path());
  EXPECT_EXIT(WriteUntilKilled(dir / name), testing::KilledBySignal(SIGXFSZ), "");
  std::string left;
  for (const std::string& n : Names(dir.Path()))
    if (!before.count(n)) left = n;
  return left;
}

TEST(AtomicFileLeftoverTest, TheNextWriteOfTheFileRemovesAKilledWritersLeftoverOnly) {
  test::TempDir dir;
  dir.Write("tlo.jpg", "old");
  dir.Write("tlo.jpg.bak", "other target");  // its name begins with the target's
  dir.Write("notatki.txt", "unrelated");
  const std::string left = KillWriterOf(dir, "tlo.jpg");
  const std::string otherLeft = KillWriterOf(dir, "tlo.jpg.bak");
  ASSERT_FALSE(left.empty());
  ASSERT_FALSE(otherLeft.empty());
  EXPECT_EQ(test::TempDir::Read(dir / "tlo.jpg"), "old");

  // The programs' look-ups never take a leftover for one of their files.
  EXPECT_EQ(ListFiles(dir.Path(), "*.jpg"), std::vector<std::string>{"tlo.jpg"});
  EXPECT_EQ(ListFiles(dir.Path(), "TLO*"),
            (std::vector<std::string>{"tlo.jpg", "tlo.jpg.bak"}));
  EXPECT_EQ(ResolvePath(dir / "TLO.JPG"), dir / "tlo.jpg");

  ASSERT_TRUE(WriteFileAtomic(dir / "tlo.jpg", "new"));
  EXPECT_EQ(test::TempDir::Read(dir / "tlo.jpg"), "new");
  EXPECT_EQ(Names(dir.Path()),
            (std::set<std::string>{"tlo.jpg", "tlo.jpg.bak", "notatki.txt", otherLeft}));
  EXPECT_EQ(test::TempDir::Read(dir / "tlo.jpg.bak"), "other target");
  EXPECT_EQ(test::TempDir::Read(dir / "notatki.txt"), "unrelated");
}

TEST(AtomicFileLeftoverTest, ATemporaryFileWhoseWriterLivesIsLeftAlone) {
  test::TempDir dir;
  dir.Write("usr.t", "old");
  const std::string left = KillWriterOf(dir, "usr.t");
  ASSERT_FALSE(left.empty());
  // Another process writing the same file holds the lock on its temporary file.
  const int fd = ::open((dir / left).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  ASSERT_TRUE(WriteFileAtomic(dir / "usr.t", "1=Ala\r\n"));
  EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"usr.t", left}));
  // Once that writer is gone, its file is a leftover.
  ::close(fd);
  ASSERT_TRUE(WriteFileAtomic(dir / "usr.t", "1=Ola\r\n"));
  EXPECT_EQ(Names(dir.Path()), std::set<std::string>{"usr.t"});
  EXPECT_EQ(test::TempDir::Read(dir / "usr.t"), "1=Ola\r\n");
}

}  // namespace
}  // namespace zv
