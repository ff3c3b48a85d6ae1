#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <filesystem>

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
  std::filesystem::create_directory(dir / "sub");
  std::string error;
  EXPECT_FALSE(WriteFileAtomic(dir / "sub", "data", &error));
  EXPECT_FALSE(error.empty());
  // The directory does not exist.
  EXPECT_FALSE(WriteFileAtomic(dir / "none/a.txt", "data", &error));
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
