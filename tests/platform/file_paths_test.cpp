/*
 * Runs the file helpers on a small tree in a temporary directory, with paths written in the
 * Windows manner: backslashes, drive letters, any letter case. Resolving turns such a path into
 * the spelling found on disk, and the other helpers accept the same loose paths. The later tests
 * cover reading whole files into a string or a FileBuffer, and how buffers hand on their memory.
 */
#include "platform/file_paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "tests/support/temp_dir.h"

namespace zv {
namespace {

class FilePathsTest : public ::testing::Test {
 protected:
  // The tree is written anew for each test and made the base for drive paths. ZAVROTEL_MEDIA is
  // cleared because a value from the surrounding environment would replace media/ below the base.
  void SetUp() override {
    dir_.Write("Lang_s/0/Gfx_s/info.bmp", "bmp");
    dir_.Write("but_s/OK2.bmp", "ok");
    dir_.Write("htm_s/index.html", "<html>");
    dir_.Write("media/nagrania/D_01/00001.wav", "RIFF");
    SetPathBase(dir_.Path());
    ::unsetenv("ZAVROTEL_MEDIA");
  }
  test::TempDir dir_;
};

TEST_F(FilePathsTest, FindsEachPartWhateverItsLetterCase) {
  const std::string base = dir_.Path();
  struct Case {
    std::string written;
    std::string expected;
  } cases[] = {
      {base + "Lang_s\\0\\Gfx_s\\info.bmp", base + "Lang_s/0/Gfx_s/info.bmp"},
      {base + "lang_s\\0\\gfx_s\\INFO.BMP", base + "Lang_s/0/Gfx_s/info.bmp"},
      {base + "LANG_S/0/GFX_S/Info.bmp", base + "Lang_s/0/Gfx_s/info.bmp"},
      {base + "but_s\\ok2.bmp", base + "but_s/OK2.bmp"},
      {base + "Htm_s\\index.html", base + "htm_s/index.html"},
      // Parts that do not exist yet keep their spelling after the last match.
      {base + "HTM_S\\New\\page.html", base + "htm_s/New/page.html"},
      {base + "db\\", base + "db/"},
      {base + "Lang_s\\", base + "Lang_s/"},
  };
  for (const Case& c : cases) EXPECT_EQ(ResolvePath(c.written), c.expected) << c.written;
}

TEST_F(FilePathsTest, ExactSpellingWinsOverAnotherCase) {
  // Needs a file system that tells case apart, or both writes would land in one directory.
  // Capitals sort before small letters by byte value, so Gfx finds GFX.
  dir_.Write("gfx/a.bmp", "lower");
  dir_.Write("GFX/a.bmp", "upper");
  EXPECT_EQ(ResolvePath(dir_.Path() + "GFX\\a.bmp"), dir_.Path() + "GFX/a.bmp");
  EXPECT_EQ(ResolvePath(dir_.Path() + "gfx\\a.bmp"), dir_.Path() + "gfx/a.bmp");
  // Neither spelled exactly: the first in sorted order.
  EXPECT_EQ(ResolvePath(dir_.Path() + "Gfx\\a.bmp"), dir_.Path() + "GFX/a.bmp");
}

TEST_F(FilePathsTest, RelativePathsResolveInTheCurrentDirectory) {
  char old[4096];
  ASSERT_NE(::getcwd(old, sizeof old), nullptr);
  ASSERT_EQ(::chdir(dir_.Path().c_str()), 0);
  EXPECT_EQ(ResolvePath("BUT_S\\ok2.bmp"), "but_s/OK2.bmp");
  EXPECT_TRUE(FileExists("but_s\\Ok2.BMP"));
  EXPECT_TRUE(DirectoryExists("LANG_S\\0"));
  EXPECT_FALSE(FileExists("but_s\\none.bmp"));
  // The current directory belongs to the whole process, so later tests would otherwise start in
  // this test's temporary directory.
  ASSERT_EQ(::chdir(old), 0);
}

TEST_F(FilePathsTest, DrivePathsLieOnTheRecordingsMedium) {
  // The drive letter is dropped and the rest is looked up in media/ below the base; e: leads to
  // the same place as D:.
  EXPECT_EQ(ResolvePath("D:\\Nagrania\\d_01\\00001.WAV"), dir_.Path() + "media/nagrania/D_01/00001.wav");
  EXPECT_TRUE(FileExists("e:\\nagrania\\D_01\\00001.wav"));

  test::TempDir media;
  media.Write("cw_tla_s/t.bmp", "x");
  ::setenv("ZAVROTEL_MEDIA", media.Path().c_str(), 1);
  EXPECT_EQ(ResolvePath("D:\\CW_TLA_S\\T.bmp"), media.Path() + "cw_tla_s/t.bmp");
  ::unsetenv("ZAVROTEL_MEDIA");
}

TEST_F(FilePathsTest, ListsFilesSortedAndMatchedWithoutCase) {
  dir_.Write("cw_tla_s/b.JPG", "1");
  dir_.Write("cw_tla_s/A.jpg", "2");
  dir_.Write("cw_tla_s/c.bmp", "3");
  dir_.Write("cw_tla_s/sub.jpg/x", "dir, not a file");
  // sub.jpg matches the pattern but is a directory, so two names remain, given without their
  // directory.
  const auto jpgs = ListFiles(dir_.Path() + "CW_TLA_S\\", "*.jpg");
  ASSERT_EQ(jpgs.size(), 2u);
  EXPECT_EQ(jpgs[0], "A.jpg");
  EXPECT_EQ(jpgs[1], "b.JPG");
  EXPECT_TRUE(ListFiles(dir_.Path() + "missing\\", "*.jpg").empty());
}

TEST_F(FilePathsTest, MakesAndRemoves) {
  EXPECT_TRUE(MakeDirectories(dir_.Path() + "DB\\ang\\wav"));
  EXPECT_TRUE(DirectoryExists(dir_.Path() + "db\\ANG\\WAV\\"));
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes(dir_.Path() + "Htm_s\\INDEX.html", bytes));
  EXPECT_EQ(bytes, "<html>");
  EXPECT_FALSE(ReadFileBytes(dir_.Path() + "nothing.txt", bytes));
  EXPECT_TRUE(RemoveFile(dir_.Path() + "HTM_S\\index.HTML"));
  EXPECT_FALSE(FileExists(dir_.Path() + "htm_s\\index.html"));
}

// The two readers give the same bytes; the reused buffer holds only the file
// last read, and a file larger than its size says (as the files of /proc) is
// read whole.
TEST_F(FilePathsTest, WholeFilesIntoAStringAndIntoAReusedBuffer) {
  std::string big;
  for (int i = 0; i < 30000; ++i) big += static_cast<char>('a' + i % 26);
  FileBuffer buffer;
  // The long file comes first so that bytes left over from it would show in the shorter ones. The
  // explicit length 4 keeps the leading zero byte, which would otherwise end the string at once.
  for (const std::string& bytes : {big, std::string(), std::string("x"), std::string("\0\r\n=", 4), big}) {
    const std::string path = dir_.Write("file.txt", bytes);
    std::string text = "old";
    EXPECT_EQ(ReadWholeFile(path, text), ReadStatus::Read);
    EXPECT_EQ(text, bytes);
    ASSERT_EQ(ReadWholeFile(path, buffer), ReadStatus::Read);
    EXPECT_EQ(buffer.View(), bytes);
  }
  std::string status;
  ASSERT_EQ(ReadWholeFile("/proc/self/status", buffer), ReadStatus::Read);
  ASSERT_EQ(ReadWholeFile("/proc/self/status", status), ReadStatus::Read);
  EXPECT_NE(buffer.View().find("VmRSS"), std::string_view::npos);
  EXPECT_NE(status.find("VmRSS"), std::string::npos);

  std::string error;
  // A missing file is told apart from a name that exists but cannot be read as a file, here a
  // directory. The buffer is emptied, so the earlier status text cannot pass for new content.
  EXPECT_EQ(ReadWholeFile(dir_.Path() + "nothing.txt", buffer), ReadStatus::Missing);
  EXPECT_EQ(buffer.Size(), 0u);
  EXPECT_EQ(ReadWholeFile(dir_.Path() + "htm_s", buffer, &error), ReadStatus::Failed);
  EXPECT_FALSE(error.empty());
  buffer.Release();
  EXPECT_EQ(buffer.View(), "");
}

// A buffer let go leaves its memory to the next one, and a buffer growing
// while it reads keeps what it read: the memory never moves.
TEST_F(FilePathsTest, BuffersReuseTheMemoryOfTheLastOneLetGo) {
  const std::string path = dir_.Write("big.txt", std::string(300000, 'b'));
  const char* first = nullptr;
  {
    FileBuffer buffer;
    ASSERT_EQ(ReadWholeFile(path, buffer), ReadStatus::Read);
    first = buffer.View().data();
    // Growing adds room only: the view still ends after 300000 bytes.
    char* grown = buffer.Grow(3000000);
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(grown, first);
    EXPECT_EQ(buffer.View(), std::string(300000, 'b'));
  }
  // Made after the block above has destroyed the first buffer, whose memory is free only then. The
  // old pointer is compared, not read through.
  FileBuffer next;
  ASSERT_EQ(ReadWholeFile(dir_.Write("small.txt", "abc"), next), ReadStatus::Read);
  EXPECT_EQ(next.View().data(), first);
  EXPECT_EQ(next.View(), "abc");
}

}  // namespace
}  // namespace zv
