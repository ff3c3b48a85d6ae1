/*
 * Writes zavr_s.txt files into a temporary program directory and checks what LoadBaseParameters
 * and SaveBaseParameters make of them. The input goes in as a list of lines, and the results are
 * read from the globals BaseParams and Paths, from the queue of messages and, after a save, from
 * the file itself. Loading also derives values, such as the sound directory and the charset, and
 * brings in the groups and replacement pairs. Since this state is global, the fixture resets it
 * before each test, and tests that load several times take the messages in between where they
 * count them.
 */
#include "core/logic/base_parameters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/logic/groups.h"
#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/replacement_pairs.h"
#include "tests/support/temp_dir.h"

namespace zv {
namespace {

const char* const kRangeMessage = "Proszę sprawdzić ograniczenie kodów nowych słówek!";

std::vector<std::string> SampleLines() {
  return {"Angielski  ", "1",         "1",          "  Poziom 1 ", "0",     "1",
          " S\xB3ownik ",   "ang",       "  nagrania ", " Autor ",    "uwaga", "2",
          "1",           "40000",     "49999",      "1",          "7",     "1"};
}

// Ends every line with CR LF, the last one too, so that the result can also be compared with a
// saved file. No lines give an empty string.
std::string Join(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

bool Contains(const std::vector<std::string>& messages, const std::string& text) {
  for (const std::string& m : messages)
    if (m.find(text) != std::string::npos) return true;
  return false;
}

class BaseParametersTest : public ::testing::Test {
 protected:
  // The paths end in a backslash, as the expected SoundDir values build on them. ResetFileReports
  // and TakeMessages drop what an earlier test left behind, so that counts of messages start at
  // zero.
  void SetUp() override {
    Paths = ProgramPathsData{};
    Paths.ProgramDir = dir_.Path();
    Paths.BaseCode = "ang";
    Paths.BaseDir = Paths.ProgramDir + "db\\ang\\";
    Paths.CdDrive = "D:\\";
    BaseParams = TBaseParameters{};
    ResetFileReports();
    TakeMessages();
  }
  void TearDown() override { TakeMessages(); }

  std::string FilePath() const { return dir_ / "db/ang/zavr_s.txt"; }
  // Replaces the file and loads it at once. BaseParams is not cleared here, so a second load in a
  // test runs over the values of the first.
  bool Load(const std::vector<std::string>& lines) {
    dir_.Write("db/ang/zavr_s.txt", Join(lines));
    return LoadBaseParameters();
  }

  test::TempDir dir_;
};

TEST_F(BaseParametersTest, ReadsEveryLineAndDerivesTheRest) {
  dir_.Write("ss_1", "colour=color\r\n");
  ASSERT_TRUE(Load(SampleLines()));
  const TBaseParameters& p = BaseParams;
  // The title keeps its trailing blanks, while the subtitle, the caption and the author below lose
  // theirs.
  EXPECT_EQ(p.BaseTitle, "Angielski  ");  // untrimmed
  EXPECT_EQ(p.CourseLanguage, 1);
  EXPECT_TRUE(p.PluralExercises);
  EXPECT_EQ(p.BaseSubtitle, "Poziom 1");
  EXPECT_FALSE(p.CaseSensitive);
  EXPECT_TRUE(p.UserCreatedBase);
  EXPECT_EQ(p.DictionaryCaption, "S\xB3ownik");
  // The directory line is trimmed and then given one blank at its end: " nagrania " becomes
  // "nagrania ". SoundDir below is built without that blank.
  EXPECT_EQ(p.RecordingsCdDir, "nagrania ");
  EXPECT_EQ(p.BaseAuthor, "Autor");
  EXPECT_EQ(p.BaseNote, "uwaga");
  EXPECT_EQ(p.TranslationLanguage, 2);
  EXPECT_TRUE(p.SentenceModeEnabled);
  EXPECT_EQ(p.NewIdFirst, 40000);
  EXPECT_EQ(p.NewIdLast, 49999);
  EXPECT_EQ(p.CharsetIndex, 1);
  EXPECT_EQ(p.ForeignCharset, 0);
  EXPECT_EQ(p.KeptLine17, 7);
  EXPECT_TRUE(p.AddCdDriveLetter);
  EXPECT_EQ(p.ForeignFontName, "Arial");
  EXPECT_EQ(p.TranslationCharset, 238);
  EXPECT_EQ(Paths.SoundDir, "D:\\nagrania\\");
  EXPECT_TRUE(TakeMessages().empty());
  // The groups and the pairs of the course language come along.
  EXPECT_EQ(Groups.GroupCount, 1);
  // There is no groups file here, so the group 99 is the one LoadGroups supplies by itself.
  EXPECT_EQ(Groups.GroupNumber[1], 99);
  ASSERT_EQ(Replacements.ReplacementCount, 1);
  EXPECT_EQ(Replacements.ReplacementTo[1], "color");
}

// A failed load must leave the parameters of the base loaded before, which the title set
// beforehand shows.
TEST_F(BaseParametersTest, MissingFileIsToldAndNothingIsRead) {
  BaseParams.BaseTitle = "poprzedni";
  EXPECT_FALSE(LoadBaseParameters());
  EXPECT_EQ(BaseParams.BaseTitle, "poprzedni");
  const auto messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Brak plików systemowych programu (parametry bazy) !");
}

// Zero stands for a language not chosen: the course language becomes 1 and the translation
// language 6. The blanks around the second zero do not make it a bad number.
TEST_F(BaseParametersTest, ZeroLanguagesTakeTheirDefaults) {
  auto lines = SampleLines();
  lines[1] = "0";
  lines[11] = " 0 ";
  ASSERT_TRUE(Load(lines));
  EXPECT_EQ(BaseParams.CourseLanguage, 1);
  EXPECT_EQ(BaseParams.TranslationLanguage, 6);
}

// Index 1 gives 0, index 2 gives 204, and the other values tried give 238. The last case, 204, is
// a charset and not an index, and must not be passed through. The charset of the translations
// stays 238 throughout.
TEST_F(BaseParametersTest, CharsetOfTheForeignTexts) {
  const int cases[][2] = {{0, 238}, {1, 0}, {2, 204}, {3, 238}, {-1, 238}, {204, 238}};
  for (const auto& c : cases) {
    EXPECT_EQ(CharsetOfIndex(c[0]), c[1]) << c[0];
    auto lines = SampleLines();
    lines[15] = std::to_string(c[0]);
    ASSERT_TRUE(Load(lines));
    EXPECT_EQ(BaseParams.ForeignCharset, c[1]) << c[0];
    EXPECT_EQ(BaseParams.TranslationCharset, 238);
  }
}

// Languages 1 to 6 have a letter. Numbers 0, 7 and 8 give an empty string, not an error.
TEST_F(BaseParametersTest, LanguageLetters) {
  const char* letters[] = {"", "a", "n", "f", "h", "w", "r", "", ""};
  for (int lang = 0; lang <= 8; ++lang) EXPECT_EQ(LanguageLetter(lang), letters[lang]) << lang;
}

// The last Id must be at least 11 above the first: 1 to 11 is told, 1 to 12 is not. A reversed
// range is told as well. In the last case, first + 11 would overflow an int, so the comparison
// must not be made that way. The values are kept as read in all cases.
TEST_F(BaseParametersTest, NarrowIdRangeIsToldAndKept) {
  struct Case {
    const char* first;
    const char* last;
    bool told;
  } cases[] = {{"1", "11", true},  {"1", "12", false}, {"50", "40", true},
               {"2147483647", "2147483647", true}};
  for (const Case& c : cases) {
    auto lines = SampleLines();
    lines[13] = c.first;
    lines[14] = c.last;
    ASSERT_TRUE(Load(lines));
    // Taken inside the loop, so that the count below belongs to this case alone.
    const auto messages = TakeMessages();
    EXPECT_EQ(Contains(messages, kRangeMessage), c.told) << c.first << "/" << c.last;
    EXPECT_EQ(messages.size(), c.told ? 1u : 0u);
    EXPECT_EQ(BaseParams.NewIdFirst, std::stoi(c.first));
    EXPECT_EQ(BaseParams.NewIdLast, std::stoi(c.last));
  }
}

// Ends after the recordings directory. The lines that are absent give empty texts, zeros and
// false, apart from the translation language, which falls back to 6. Charset index 0 leads to
// charset 238, and without the drive flag SoundDir has no drive in front. The Id range 0 to 0 is
// too narrow, hence the one message.
TEST_F(BaseParametersTest, FileOfNineLines) {
  auto lines = SampleLines();
  lines.resize(9);
  ASSERT_TRUE(Load(lines));
  const TBaseParameters& p = BaseParams;
  EXPECT_EQ(p.RecordingsCdDir, "nagrania ");
  EXPECT_EQ(p.BaseAuthor, "");
  EXPECT_EQ(p.BaseNote, "");
  EXPECT_EQ(p.TranslationLanguage, 6);
  EXPECT_FALSE(p.SentenceModeEnabled);
  EXPECT_EQ(p.NewIdFirst, 0);
  EXPECT_EQ(p.NewIdLast, 0);
  EXPECT_EQ(p.CharsetIndex, 0);
  EXPECT_EQ(p.ForeignCharset, 238);
  EXPECT_EQ(p.KeptLine17, 0);
  EXPECT_FALSE(p.AddCdDriveLetter);
  EXPECT_EQ(Paths.SoundDir, "nagrania\\");
  const auto messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], kRangeMessage);
}

TEST_F(BaseParametersTest, ShortFileRepeatsItsLastLineUpToTheAuthor) {
  // Five lines: lines 6 to 9 repeat line 5, the author line starts empty.
  ASSERT_TRUE(Load({"T", "2", "0", "sub", "1"}));
  EXPECT_EQ(BaseParams.CourseLanguage, 2);
  EXPECT_TRUE(BaseParams.CaseSensitive);
  EXPECT_TRUE(BaseParams.UserCreatedBase);
  EXPECT_EQ(BaseParams.DictionaryCaption, "1");
  EXPECT_EQ(BaseParams.RecordingsCdDir, "1 ");
  EXPECT_EQ(BaseParams.BaseAuthor, "");
  EXPECT_EQ(BaseParams.TranslationLanguage, 6);
  // An empty file reads as all defaults.
  TakeMessages();
  // The blank is added to an empty directory line too, so RecordingsCdDir is a single blank and
  // not an empty string.
  ASSERT_TRUE(Load({}));
  EXPECT_EQ(BaseParams.BaseTitle, "");
  EXPECT_EQ(BaseParams.CourseLanguage, 1);
  EXPECT_EQ(BaseParams.RecordingsCdDir, " ");
}

// Drive and directory must meet in exactly one backslash. "D:" gains one unless the directory line
// starts with its own, and a directory that already ends in one gets no second. The drive is
// completed even where the flag keeps it out of SoundDir. An empty drive stays empty, and with an
// empty directory as well SoundDir is empty, not a lone backslash.
TEST_F(BaseParametersTest, RecordingsDriveAndSoundDir) {
  struct Case {
    const char* cdDrive;
    const char* dirLine;
    const char* addDrive;
    const char* wantDrive;
    const char* wantSound;
  } cases[] = {
      {"D:", "sounds", "1", "D:\\", "D:\\sounds\\"},
      {"D:\\", "sounds", "1", "D:\\", "D:\\sounds\\"},
      {"D:\\", " sounds\\ ", "1", "D:\\", "D:\\sounds\\"},
      {"D:", "\\sounds", "1", "D:", "D:\\sounds\\"},
      {"D:", "sounds", "0", "D:\\", "sounds\\"},
      {"D:", "\\sounds", "0", "D:", "\\sounds\\"},
      {"D:", "", "1", "D:\\", "D:\\"},
      {"", "sounds", "1", "", "sounds\\"},
      {"", "", "0", "", ""},
  };
  for (const Case& c : cases) {
    // Set anew for each case, because loading may change CdDrive: "D:" comes back as "D:\".
    Paths.CdDrive = c.cdDrive;
    auto lines = SampleLines();
    lines[8] = c.dirLine;
    lines[17] = c.addDrive;
    ASSERT_TRUE(Load(lines));
    EXPECT_EQ(Paths.CdDrive, c.wantDrive) << c.cdDrive << " " << c.dirLine << " " << c.addDrive;
    EXPECT_EQ(Paths.SoundDir, c.wantSound) << c.cdDrive << " " << c.dirLine << " " << c.addDrive;
  }
}

// The texts trimmed on reading are written trimmed, so the file differs from the input once and
// then settles.
TEST_F(BaseParametersTest, WritingAfterReadingGivesTheSameValues) {
  auto lines = SampleLines();
  lines[8] = "nagrania\\ang";
  ASSERT_TRUE(Load(lines));
  const TBaseParameters first = BaseParams;
  ASSERT_TRUE(SaveBaseParameters());

  // Line 9 gains the blank of the reading; the held texts are written as held.
  std::vector<std::string> want = lines;
  want[3] = "Poziom 1";
  want[6] = "S\xB3ownik";
  want[8] = "nagrania\\ang ";
  want[9] = "Autor";
  EXPECT_EQ(test::TempDir::Read(FilePath()), Join(want));

  // Cleared so that the values compared below can only come from the file just written.
  BaseParams = TBaseParameters{};
  ASSERT_TRUE(LoadBaseParameters());
  const TBaseParameters& p = BaseParams;
  EXPECT_EQ(p.BaseTitle, first.BaseTitle);
  EXPECT_EQ(p.CourseLanguage, first.CourseLanguage);
  EXPECT_EQ(p.PluralExercises, first.PluralExercises);
  EXPECT_EQ(p.BaseSubtitle, first.BaseSubtitle);
  EXPECT_EQ(p.CaseSensitive, first.CaseSensitive);
  EXPECT_EQ(p.UserCreatedBase, first.UserCreatedBase);
  EXPECT_EQ(p.DictionaryCaption, first.DictionaryCaption);
  EXPECT_EQ(p.RecordingsCdDir, "nagrania\\ang ");
  EXPECT_EQ(p.BaseAuthor, first.BaseAuthor);
  EXPECT_EQ(p.BaseNote, first.BaseNote);
  EXPECT_EQ(p.TranslationLanguage, first.TranslationLanguage);
  EXPECT_EQ(p.SentenceModeEnabled, first.SentenceModeEnabled);
  EXPECT_EQ(p.NewIdFirst, first.NewIdFirst);
  EXPECT_EQ(p.NewIdLast, first.NewIdLast);
  EXPECT_EQ(p.CharsetIndex, first.CharsetIndex);
  EXPECT_EQ(p.KeptLine17, first.KeptLine17);
  EXPECT_EQ(p.AddCdDriveLetter, first.AddCdDriveLetter);
  // Written once more, the file stays the same.
  ASSERT_TRUE(SaveBaseParameters());
  EXPECT_EQ(test::TempDir::Read(FilePath()), Join(want));
}

// BaseDir still names the directory of "ang" while the file lands in db/nowa, so the save takes
// its place from BaseCode. The text starts with the title, course language 1 and a 0 for the
// plural exercises, and the base code has a line of its own.
TEST_F(BaseParametersTest, SavingANewBaseMakesItsDirectory) {
  Paths.BaseCode = "nowa";
  BaseParams.BaseTitle = "Nowa baza";
  ASSERT_TRUE(SaveBaseParameters());
  const std::string text = test::TempDir::Read(dir_ / "db/nowa/zavr_s.txt");
  EXPECT_EQ(text.substr(0, 15), "Nowa baza\r\n1\r\n0");
  EXPECT_NE(text.find("\r\nnowa\r\n"), std::string::npos);
}

TEST_F(BaseParametersTest, FailedSaveIsToldAndReturnsFalse) {
  dir_.Write("db/ang/zavr_s.txt/blocker", "");  // a directory where the file should be
  EXPECT_FALSE(SaveBaseParameters());
  const auto messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("zavr_s.txt"), std::string::npos);
}

TEST_F(BaseParametersTest, LineThatIsNoNumberIsToldOnceAndReadAsZero) {
  auto lines = SampleLines();
  lines[13] = "4OOOO";  // letters O in place of zeros
  lines[16] = "x";
  ASSERT_TRUE(Load(lines));
  EXPECT_EQ(BaseParams.NewIdFirst, 0);
  EXPECT_EQ(BaseParams.KeptLine17, 0);
  // The rest of the file is read.
  EXPECT_EQ(BaseParams.NewIdLast, 49999);
  EXPECT_EQ(BaseParams.CharsetIndex, 1);
  EXPECT_TRUE(BaseParams.AddCdDriveLetter);
  const std::string file = Paths.BaseDir + "zavr_s.txt";
  EXPECT_EQ(SkippedLines(file), 2);
  const auto messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("14"), std::string::npos);
  EXPECT_NE(messages[0].find("zavr_s.txt"), std::string::npos);
  // A bad language line also falls back to its default.
  lines = SampleLines();
  lines[1] = "angielski";
  // Forgets the report made above, so that the second load starts with a clean record for the same
  // file.
  ResetFileReports();
  ASSERT_TRUE(Load(lines));
  // The text reads as zero, and zero then becomes the default language, as for a line that holds
  // "0".
  EXPECT_EQ(BaseParams.CourseLanguage, 1);
}

}  // namespace
}  // namespace zv
