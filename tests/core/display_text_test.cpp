/*
 * Checks helpers that respace, unmark or hide parts of a text, then helpers that look up group
 * names, required answers, recording paths and background pictures. The string helpers run from
 * tables of input and expected output and need no setup. The later tests work on process-wide
 * state (Groups, WordBase, UserSettings, Paths, the scripted random source), so fixtures or the
 * tests themselves fill it first and put back or clear what they changed. The background tests use
 * real files in a temporary directory and reach them through drive-style paths.
 */
#include "core/logic/display_text.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/logic/exercise_list.h"
#include "core/logic/groups.h"
#include "core/logic/program_paths.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "platform/file_paths.h"
#include "platform/random_source.h"
#include "tests/support/temp_dir.h"

namespace zv {
namespace {

struct TextCase {
  std::string in;
  std::string out;
};

TEST(DisplayTextTest, SpaceAroundPunctuation) {
  // Runs of blanks shrink to one, the blank before a mark goes and one follows it: "Ala  ma ,
  // kota.Tak" becomes "Ala ma, kota. Tak". The hyphen counts as such a mark, so "a-b" and "a - b"
  // both end as "a- b".
  const std::vector<TextCase> cases = {
      {"Ala  ma , kota.Tak", "Ala ma, kota. Tak"},
      {"a-b", "a- b"},
      {"a - b", "a- b"},
      {"  Yes ,I  do !  ", "Yes, I do!"},
      {"one;two:three", "one; two: three"},
      {"Is it?Yes", "Is it?Yes"},  // a question mark is left as it is
      {"a   b    c", "a b c"},
      {"end.", "end."},                // no blank after the last mark
      {"Mr. . Smith", "Mr. . Smith"},  // an empty piece keeps the blank joined before it
      {"well,,done", "well, , done"},
      {"", ""},
      {"   ", ""},
      {"\xa3\xf3" "d\xbc ,tak", "\xa3\xf3" "d\xbc, tak"},  // bytes of the code page pass through
  };
  for (const TextCase& c : cases) EXPECT_EQ(SpaceAroundPunctuation(c.in), c.out) << c.in;
}

TEST(DisplayTextTest, StripMarks) {
  // The two mark characters are removed one by one and need not form a pair, as the reversed marks
  // around "odd" show. Removing free-standing marks leaves double blanks, which then collapse to
  // one.
  const std::vector<TextCase> cases = {
      {"We live in a <flat>.", "We live in a flat."},
      {"  <He>  is   <here> .  ", "He is here ."},  // only blanks are respaced
      {"<>", ""},
      {"a < b > c", "a b c"},
      {"no marks at all", "no marks at all"},
      {">odd< order", "odd order"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(StripMarks(c.in), c.out) << c.in;
}

TEST(DisplayTextTest, MarksToItalic) {
  // The opening mark turns into a single "^" and the closing one into an italic end tag. Blanks at
  // the ends of the whole text go, but blanks inside the marks stay.
  const std::vector<TextCase> cases = {
      {"  We live in a <flat>.  ", "We live in a ^flat</i>."},
      {"< a > b", "^ a </i> b"},  // the pieces are not trimmed
      {"   ", ""},
      {"", ""},
      {"plain", "plain"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(MarksToItalic(c.in), c.out) << c.in;
}

TEST(DisplayTextTest, HideMarked) {
  // The gap is written when the closing mark is met, not the opening one. That is why an unclosed
  // mark hides the rest without leaving a gap, and why a lone closing mark still produces one. The
  // gap brings its own blank on both sides, so together with the blanks of the text there are two.
  const std::vector<TextCase> cases = {
      {"I <like> tea and <hate> coffee.", "I  <...>  tea and  <...>  coffee."},
      {"<Gap> first", " <...>  first"},
      {"no marks", "no marks"},
      {"a > b", "a > <...>  b"},  // a ">" while copying is kept and followed by the gap
      {"open <end", "open "},     // an unclosed mark hides the rest
      {"", ""},
  };
  for (const TextCase& c : cases) EXPECT_EQ(HideMarked(c.in), c.out) << c.in;
}

// A word base of two words and two sentences in groups of the group table.
class EntryHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Paths = ProgramPathsData{};
    Paths.BaseDir = "/base/db/EN\\";
    Paths.SoundDir = "D:\\nagrania\\en\\";
    b_.Clear();
    // Slots 1 and 2 are words, 3 and 4 sentences: the first count ends the words, the second ends
    // all entries.
    b_.WordSectionCount = 2;
    b_.WordCount = 4;
    // Slots count from 1, so the empty first element just keeps index and slot equal.
    const char* foreign[] = {"", "House", "Big", "We live in a <Flat> NEAR the Park.",
                             "Caf\xc9  <AU> Lait"};
    for (int k = 1; k <= 4; ++k) b_.WordForeign.Set(k, foreign[k]);
    // The global table is copied before it is replaced, so that TearDown can put it back even
    // after a failed assertion.
    savedGroups_ = Groups;
    Groups = TGroups{};
    Groups.GroupCount = 3;
    Groups.GroupNumber[1] = 5;
    Groups.GroupName[1] = "Ubrania";
    Groups.GroupNumber[2] = 7;
    Groups.GroupName[2] = "Praca";
    // Number 5 is used a second time on purpose, to settle which name a lookup by number returns.
    Groups.GroupNumber[3] = 5;
    Groups.GroupName[3] = "Drugie ubrania";
  }
  void TearDown() override { Groups = savedGroups_; }

  TWordBase b_;
  TGroups savedGroups_;
};

TEST_F(EntryHelpersTest, SentenceSearchTextIsLowerCaseWithoutMarks) {
  b_.WordSearchText.Set(1, "kept");
  BuildSentenceSearchText(b_);
  EXPECT_EQ(b_.WordSearchText[1], "kept");  // words are not touched
  // Slot 2 holds "Big" as foreign text, so an empty search text here shows that building starts
  // after the last word.
  EXPECT_EQ(b_.WordSearchText[2], "");
  EXPECT_EQ(b_.WordSearchText[3], "we live in a flat near the park.");
  // Only A-Z are folded; the code page's own letters stay as they are.
  EXPECT_EQ(b_.WordSearchText[4], "caf\xc9 au lait");
  EXPECT_EQ(b_.WordSearchText[5], "");

  // A base of words only: nothing to do.
  TWordBase words;
  // With both counts equal the range of sentences is empty.
  words.WordSectionCount = words.WordCount = 1;
  words.WordForeign.Set(1, "Word");
  BuildSentenceSearchText(words);
  EXPECT_EQ(words.WordSearchText[1], "");
}

TEST_F(EntryHelpersTest, GroupNamesAndLabels) {
  EXPECT_EQ(GetGroupName(5), "Ubrania");  // the first group with the number
  EXPECT_EQ(GetGroupName(7), "Praca");
  EXPECT_EQ(GetGroupName(42), "");
  EXPECT_EQ(GetGroupName(0), "");

  // WordGroupLabel takes no base argument and reads the global WordBase, so b_ of the fixture
  // cannot serve here.
  WordBase.Clear();
  WordBase.WordCount = 2;
  WordBase.WordGroup[1] = 7;
  WordBase.WordGroup[2] = 42;
  // Group 5 has a name, so the empty label expected for slot 3 can come from the range check alone
  // and not from an unknown group.
  WordBase.WordGroup[3] = 5;  // above WordCount
  EXPECT_EQ(WordGroupLabel(1, kGroupLabelMode), "Praca");
  EXPECT_EQ(WordGroupLabel(2, kGroupLabelMode), "");
  EXPECT_EQ(WordGroupLabel(3, kGroupLabelMode), "");
  EXPECT_EQ(WordGroupLabel(0, kGroupLabelMode), "");
  EXPECT_EQ(WordGroupLabel(1, 31), "");
  WordBase.Clear();
}

TEST(RequiredAnswersTest, FollowsTheSettingAndThePractice) {
  struct Case {
    int index;
    bool newMaterial;
    bool intensityOne;
    int expected;
  };
  // Index 0, 1, 2 asks for 1, 2, 4 answers. Intensity one lowers this to 1, but not while new
  // material is practised: index 2 gives 4 with new material and 1 without.
  const std::vector<Case> cases = {
      {0, true, true, 1},   {1, true, true, 2},   {2, true, true, 4},
      {2, false, true, 1},  {1, false, true, 1},  // due repetitions at intensity one
      {2, false, false, 4}, {1, false, false, 2}, {0, false, false, 1},
      {7, true, false, 1},  // an index outside 0..2 counts as 0
  };
  const TUserSettings saved = UserSettings;
  const bool savedNew = NewMaterialPractice;
  for (const Case& c : cases) {
    UserSettings.RequiredAnswersIndex = c.index;
    UserSettings.RepetitionIntensityOne = c.intensityOne;
    NewMaterialPractice = c.newMaterial;
    // A non-fatal check lets the loop reach the restoring lines below; a fatal one would return
    // early and leave changed settings to later tests.
    EXPECT_EQ(RequiredAnswers(), c.expected)
        << c.index << " new " << c.newMaterial << " intensity one " << c.intensityOne;
  }
  UserSettings = saved;
  NewMaterialPractice = savedNew;
}

TEST_F(EntryHelpersTest, RecordingPathsByOrigin) {
  struct Case {
    int origin;
    std::string field;
    std::string path;
  };
  // Origins 0 and 2 hold a number that is padded to five digits, and the folders take its first
  // two and first three digits: 1234 becomes 01234, in D_01 and dd_012. A six-digit number keeps
  // its length. Origin 1 names a file in the wav folder of the base, and origin 3 a name in wav_3
  // that gets its extension added.
  const std::vector<Case> cases = {
      {0, "1234", "D:\\nagrania\\en\\D_01\\dd_012\\01234.wav"},
      {2, " 98765 ", "D:\\nagrania\\en\\D_98\\dd_987\\98765.wav"},
      {0, "7", "D:\\nagrania\\en\\D_00\\dd_000\\00007.wav"},
      {0, "123456", "D:\\nagrania\\en\\D_12\\dd_123\\123456.wav"},
      {0, "0", ""},
      {0, "-3", ""},
      {0, "", ""},
      {0, "ala.wav", ""},  // no number: no recording
      {1, "ala.wav", "/base/db/EN\\wav\\ala.wav"},
      {1, "  ", ""},
      {3, "s0042", "/base/db/EN\\wav_3\\s0042.wav"},
      {3, "", ""},
  };
  for (const Case& c : cases) {
    b_.WordOrigin[1] = static_cast<unsigned char>(c.origin);
    b_.WordSound.Set(1, c.field);
    EXPECT_EQ(GetWordSoundPath(b_, 1), c.path) << c.origin << " " << c.field;
  }
  // Slot numbers just outside both ends give an empty path.
  EXPECT_EQ(GetWordSoundPath(b_, 0), "");
  EXPECT_EQ(GetWordSoundPath(b_, kMaxEntries + 1), "");
}

// A program directory with its own recordings medium folder.
class BackgroundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* media = std::getenv("ZAVROTEL_MEDIA");
    // The value is copied because a later setenv may invalidate the pointer from getenv. The
    // separate flag tells an unset variable from an empty one, which TearDown needs to restore the
    // right state.
    savedMedia_ = media ? media : "";
    hadMedia_ = media != nullptr;
    ::setenv("ZAVROTEL_MEDIA", (dir_ / "medium").c_str(), 1);
    savedBase_ = PathBase();
    SetPathBase(dir_.Path());
    Paths = ProgramPathsData{};
    Paths.ProgramDir = dir_ / "prog/";
    Paths.CdDrive = "D:\\";
    std::filesystem::create_directories(dir_ / "prog");
  }
  void TearDown() override {
    if (hadMedia_) ::setenv("ZAVROTEL_MEDIA", savedMedia_.c_str(), 1);
    else ::unsetenv("ZAVROTEL_MEDIA");
    SetPathBase(savedBase_);
    Random().Script({});  // draws a failed test left unused
  }
  void Touch(const std::string& name) { dir_.Write(name, "x"); }

  test::TempDir dir_;
  std::string savedMedia_, savedBase_;
  bool hadMedia_ = false;
  TBackgrounds bg_;
};

TEST_F(BackgroundsTest, NoPicturesGiveCountZeroAndStartOne) {
  // Stale values from an earlier load must be overwritten. The start is 1 even though there is no
  // picture 1.
  bg_.BackgroundCount = 5;
  bg_.BackgroundStart = 3;
  LoadBackgrounds(bg_);
  EXPECT_EQ(bg_.BackgroundCount, 0);
  EXPECT_EQ(bg_.BackgroundStart, 1);
}

TEST_F(BackgroundsTest, JpegThenBitmapsThenTheMedium) {
  Touch("prog/Cw_Tla_S/b.JPG");
  Touch("prog/Cw_Tla_S/a.jpg");
  // Sorting ignores case: by byte value "C.bmp" would come before "b.bmp", but the expected list
  // has it after.
  Touch("prog/Cw_Tla_S/C.bmp");
  Touch("prog/Cw_Tla_S/b.bmp");
  Touch("prog/Cw_Tla_S/notes.txt");
  Touch("medium/cw_tla_s/z.BMP");
  Touch("medium/cw_tla_s/m.jpg");  // only bitmaps are taken from the medium
  // A directory whose name ends like a picture must not be listed.
  std::filesystem::create_directories(dir_ / "prog/Cw_Tla_S/dir.bmp");
  bg_.BackgroundUsed[2] = 1;
  Random().Script({2});
  LoadBackgrounds(bg_);
  // The expected paths spell the folder in lower case while the disk has "Cw_Tla_S"; the
  // FileExists check below proves that such paths still resolve, including the one on drive D.
  const std::string prog = Paths.ProgramDir + "cw_tla_s\\";
  const std::vector<std::string> want = {prog + "a.jpg", prog + "b.JPG", prog + "b.bmp",
                                         prog + "C.bmp", "D:\\cw_tla_s\\z.BMP"};
  std::vector<std::string> got;
  for (int k = 1; k <= bg_.BackgroundCount; ++k) {
    got.push_back(bg_.BackgroundFile[k]);
    EXPECT_EQ(bg_.BackgroundUsed[k], 0) << k;
    EXPECT_TRUE(FileExists(bg_.BackgroundFile[k])) << bg_.BackgroundFile[k];
  }
  EXPECT_EQ(got, want);
  EXPECT_EQ(bg_.BackgroundStart, 3);  // draw 2 of 0..4
}

TEST_F(BackgroundsTest, AtMostTwoHundredAndNoMediumWithoutADrive) {
  // Counting from 1000 keeps all names equally long, so their sorted order is their numeric order.
  // With 150 JPEGs, 50 bitmaps fit below the limit of 200, and the last one is q1049.
  for (int k = 0; k < 150; ++k) Touch("prog/cw_tla_s/p" + std::to_string(1000 + k) + ".jpg");
  for (int k = 0; k < 100; ++k) Touch("prog/cw_tla_s/q" + std::to_string(1000 + k) + ".bmp");
  // The highest draw, 199 of 0..199, must give start 200 and not run past the list.
  Random().Script({199});
  LoadBackgrounds(bg_);
  EXPECT_EQ(bg_.BackgroundCount, kMaxBackgrounds);
  EXPECT_EQ(bg_.BackgroundFile[kMaxBackgrounds], Paths.ProgramDir + "cw_tla_s\\q1049.bmp");
  EXPECT_EQ(bg_.BackgroundStart, 200);

  // With no recordings drive the program's own folder is not listed twice.
  std::filesystem::remove_all(dir_ / "prog/cw_tla_s");
  Touch("prog/cw_tla_s/only.bmp");
  Paths.CdDrive.clear();
  char oldDir[4096];
  ASSERT_NE(::getcwd(oldDir, sizeof oldDir), nullptr);
  // With an empty drive the medium's folder name would be relative, and from inside prog it could
  // lead to the program's own pictures again. The old directory is restored before the checks,
  // because it belongs to the whole process.
  ASSERT_EQ(::chdir((dir_ / "prog").c_str()), 0);
  LoadBackgrounds(bg_);
  ASSERT_EQ(::chdir(oldDir), 0);
  EXPECT_EQ(bg_.BackgroundCount, 1);
  EXPECT_EQ(bg_.BackgroundStart, 1);
}

}  // namespace
}  // namespace zv
