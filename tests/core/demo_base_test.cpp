// The demo base that comes with the programs loads whole and cleanly, and the
// files the trainer writes come back as they were read.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/logic/base_parameters.h"
#include "core/logic/groups.h"
#include "core/logic/links.h"
#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/replacement_pairs.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "tests/support/temp_dir.h"

namespace zv {
namespace {

TEST(DemoBaseTest, LoadsWholeAndSavesUnchanged) {
  test::TempDir dir;
  std::filesystem::copy(ZV_SOURCE_DIR "/assets/demo", dir.Path(),
                        std::filesystem::copy_options::recursive);
  Paths = ProgramPathsData{};
  Paths.ProgramDir = dir.Path();
  Paths.BaseCode = "ang";
  Paths.BaseDir = Paths.ProgramDir + "db\\ang\\";
  Paths.UserDir = Paths.ProgramDir + "1\\";
  Paths.CdDrive = "D:\\";
  std::filesystem::create_directory(dir / "1");
  TakeMessages();
  ResetFileReports();

  ASSERT_TRUE(LoadBaseParameters());
  EXPECT_EQ(BaseParams.CourseLanguage, 1);
  EXPECT_EQ(BaseParams.ForeignCharset, 0);  // English in the Western code page
  EXPECT_EQ(Paths.SoundDir, "D:\\nagrania\\ang\\");
  EXPECT_EQ(Groups.GroupCount, 13);
  EXPECT_GT(Replacements.ReplacementCount, 10);

  LoadWordBase();
  LoadUserSettings();
  EXPECT_EQ(WordBase.WordSectionCount, 388);
  EXPECT_EQ(WordBase.WordCount, 388 + 116);
  EXPECT_EQ(Links.LinkCount, 275);
  EXPECT_TRUE(TakeMessages().empty());

  // Every link leads from a word to a sentence of the base.
  for (int k = 1; k <= Links.LinkCount; ++k) {
    const int from = IndexOfId(Links.LinkFrom[k]), to = IndexOfId(Links.LinkTo[k]);
    ASSERT_GE(from, 1) << Links.LinkFrom[k];
    ASSERT_GE(to, 1) << Links.LinkTo[k];
    EXPECT_EQ(WordBase.WordKind[from], 1);
    EXPECT_NE(WordBase.WordKind[to], 1);
  }

  const std::string params = test::TempDir::Read(dir / "db/ang/zavr_s.txt");
  ASSERT_TRUE(SaveBaseParameters());
  EXPECT_EQ(test::TempDir::Read(dir / "db/ang/zavr_s.txt"), params);
  // The groups are written without their second names; the groups read back
  // are the same.
  const TGroups before = Groups;
  ASSERT_TRUE(SaveGroups());
  LoadGroups();
  EXPECT_EQ(Groups.GroupCount, before.GroupCount);
  EXPECT_EQ(Groups.GroupNumber, before.GroupNumber);
  EXPECT_EQ(Groups.GroupName, before.GroupName);
  EXPECT_TRUE(SaveUserSettings());
  EXPECT_TRUE(TakeMessages().empty());
}

}  // namespace
}  // namespace zv
