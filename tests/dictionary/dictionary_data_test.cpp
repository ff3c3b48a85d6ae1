/*
 * Checks how the dictionary starts and how it loads its data. InitDictionaryPaths reads the
 * installation file, the profile and the base parameters, and from them sets the globals
 * Dictionary and Paths. LoadDictionaryBases then fills a table passed to it, words first and
 * sentences behind them, from files chosen by the language in Dictionary. One fixture works with
 * configuration files only; the other sets the language by hand and goes straight to loading. Both
 * clear the shared messages and file reports after each test.
 */
#include "dictionary/logic/dictionary_data.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/logic/base_parameters.h"
#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/word_base.h"
#include "platform/file_paths.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_base.h"

namespace zv {
namespace {

// Every line ends in CR LF, the last one included, so Lines({}) is an empty file.
std::string Lines(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

// Base parameters with the given recordings directory and line 18.
std::string BaseParameters(const std::string& recordingsDir, bool addDrive) {
  return Lines({"Baza", "1", "0", "Podtytul bazy", "0", "0", "Slownik bazy", "eng_34", recordingsDir,
                "autor", "uwagi", "6", "0", "40000", "50000", "0", "0", addDrive ? "1" : "0"});
}

class DictionaryDataTest : public ::testing::Test {
 protected:
  // The environment variable is removed so that a value set in the shell cannot influence where
  // recordings are looked for.
  void SetUp() override {
    ::unsetenv("ZAVROTEL_MEDIA");
    Paths = ProgramPathsData{};
    BaseParams = TBaseParameters{};
    Dictionary = TDictionaryData{};
    ResetFileReports();
    TakeMessages();
    // The blanks around "CD=D:" are deliberate test input: they must be gone when the drive ends
    // up in SoundDir as "D:\".
    dir_.Write("zw50.ini", Lines({"[zw50]", "  CD=D:  ", "uwaga"}));
  }
  void TearDown() override {
    TakeMessages();
    ResetFileReports();
  }
  void Profile(const std::string& language) {
    dir_.Write(kDictionaryProfileFile,
               Lines({"Tytul", language, "1", " Podtytul ", "x", "0", "x", " Okno slownika "}));
  }
  // Start reads the files again on each call but does not reset Dictionary, so tests assign a
  // fresh TDictionaryData when they need one.
  DictionaryStartOutcome Start() { return InitDictionaryPaths(dir_.Path()); }

  test::TempDir dir_;
};

TEST_F(DictionaryDataTest, LanguageChoosesBaseAndWhatMayBeAdded) {
  struct Case {
    const char* language;
    std::vector<std::string> baseFiles;  // in db/<code>/
    int courseLanguage;
    const char* baseCode;
    bool canAdd1, canAdd2;
  };
  // English offers base 1 only with both zavr_s.txt and b_sba_50.txt present. German offers base 2
  // once its entry file is there too, while language 6 offers it with zavr_s.txt alone. Languages
  // 3 and 7 have no trainer base, hence the empty code.
  const std::vector<Case> cases = {
      // 0 reads as English; base 2 of English is never offered.
      {"0", {"zavr_s.txt", "b_sba_50.txt", "b_sb_50ss.txt"}, 1, "eng_34", true, false},
      {"1", {"zavr_s.txt"}, 1, "eng_34", false, false},
      // Without the base parameters nothing is offered.
      {"1", {"b_sba_50.txt"}, 1, "eng_34", false, false},
      {"2", {"zavr_s.txt", "b_sba_50.txt", "b_sbn_50.txt"}, 2, "niem_1234", false, true},
      {"2", {"zavr_s.txt"}, 2, "niem_1234", false, false},
      {"6", {"zavr_s.txt"}, 6, "ros5", false, true},
      {"3", {}, 3, "", false, false},
      {"7", {}, 7, "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("language ") + c.language);
    // Each case gets its own directory, because a base file left by an earlier row could switch on
    // an offer that the row expects to be off.
    test::TempDir dir;
    dir.Write("zw50.ini", Lines({"", "CD=D:"}));
    dir.Write(kDictionaryProfileFile, Lines({"T", c.language}));
    // Language "0" is turned into 1 here so that the files land in the English directory, where
    // InitDictionaryPaths will look for them.
    const std::string code = TrainerBaseCode(std::atoi(c.language) == 0 ? 1 : std::atoi(c.language));
    for (const auto& f : c.baseFiles)
      dir.Write("db/" + code + "/" + f, f == "zavr_s.txt" ? BaseParameters("nagrania", true) : "");
    Dictionary = TDictionaryData{};
    const DictionaryStartOutcome out = InitDictionaryPaths(dir.Path());
    EXPECT_TRUE(out.installFileFound && out.profileFound);
    EXPECT_EQ(Dictionary.CourseLanguage, c.courseLanguage);
    EXPECT_EQ(Paths.BaseCode, c.baseCode);
    EXPECT_EQ(Dictionary.CanAddBase1, c.canAdd1);
    EXPECT_EQ(Dictionary.CanAddBase2, c.canAdd2);
    EXPECT_TRUE(Dictionary.DictionaryMode);
    EXPECT_EQ(Paths.UserDir, "");
  }
  // Language 7 uses sba.txt, not the sba_s.txt that the loading tests write for language 1.
  EXPECT_EQ(DictionaryFilesOf(7).words, "sba.txt");
  EXPECT_EQ(DictionaryFilesOf(7).sentences, "zda.txt");
  EXPECT_EQ(DictionaryFilesOf(6).words, "sbr.txt");
}

TEST_F(DictionaryDataTest, RecordingsRootLiesOnTheRecordingsMedium) {
  // No base: the drive of the installation file, never a folder "CD=D:".
  Profile("3");
  Start();
  // Language 3 has no base and so no recordings directory; the drive letter alone forms the root.
  EXPECT_EQ(Paths.SoundDir, "D:\\");
  // ResolvePath must map the drive to the media root, which is how a path with a drive letter
  // leads to a real file.
  EXPECT_EQ(ResolvePath(Paths.SoundDir + "12.wav"), MediaRoot() + "12.wav");

  struct Case {
    const char* dir;
    bool addDrive;
    const char* soundDir;
  };
  // Blanks and outer backslashes are stripped from the directory and one closing backslash is
  // added. With the switch on, "\nagrania\" becomes "D:\nagrania\"; with it off, "x\nagr\" keeps
  // its inner backslash and gets no drive.
  for (const Case& c : std::vector<Case>{{"nagrania", true, "D:\\nagrania\\"},
                                         {"\\nagrania\\", true, "D:\\nagrania\\"},
                                         {" nagrania ", false, "nagrania\\"},
                                         {"x\\nagr\\", false, "x\\nagr\\"}}) {
    SCOPED_TRACE(c.dir);
    Profile("1");
    dir_.Write("db/eng_34/zavr_s.txt", BaseParameters(c.dir, c.addDrive));
    Dictionary = TDictionaryData{};
    Start();
    EXPECT_EQ(Paths.SoundDir, c.soundDir);
    EXPECT_EQ(Dictionary.AddCdDriveLetter, c.addDrive);
    // The caption and subtitle of the base parameters win over those in the profile, "Okno
    // slownika" and "Podtytul".
    EXPECT_EQ(Dictionary.DictionaryCaption, "Slownik bazy");
    EXPECT_EQ(Dictionary.DictionarySubtitle, "Podtytul bazy");
    EXPECT_EQ(Dictionary.CourseLanguage, 1);
  }
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(DictionaryDataTest, MissingAndShortConfigurationFiles) {
  // A profile of two lines: the later lines repeat line 2.
  dir_.Write(kDictionaryProfileFile, Lines({"Tytul", "1"}));
  EXPECT_TRUE(Start().profileFound);
  EXPECT_EQ(Dictionary.DictionaryCaption, "1");
  EXPECT_TRUE(Dictionary.ProfileFlag3);

  // No profile: language 0, the files of the other languages.
  std::filesystem::remove(dir_ / kDictionaryProfileFile);
  Dictionary = TDictionaryData{};
  EXPECT_FALSE(Start().profileFound);
  // A missing profile leaves the language at 0, whereas a profile that says "0" is read as
  // English, language 1.
  EXPECT_EQ(Dictionary.CourseLanguage, 0);
  EXPECT_EQ(Paths.BaseCode, "");
  EXPECT_FALSE(Dictionary.CanAddBase1 || Dictionary.CanAddBase2);

  // A language that is no number is told and read as English.
  Profile("angielski");
  Dictionary = TDictionaryData{};
  Start();
  EXPECT_EQ(Dictionary.CourseLanguage, 1);
  EXPECT_EQ(TakeMessages().size(), 1u);

  // No installation file: the program is to end at once.
  std::filesystem::remove(dir_ / "zw50.ini");
  EXPECT_FALSE(Start().installFileFound);
}

TEST(DictionaryDataCodePage, PerCourseLanguage) {
  // The position in the array is the language number. Languages 3 to 5 use the Western code page
  // 1252 and language 6 the Cyrillic 1251. The others use 1250, which holds the German umlauts as
  // well as the Polish letters.
  const int expected[] = {1250, 1250, 1250, 1252, 1252, 1252, 1251, 1250};
  for (int language = 0; language <= 7; ++language)
    EXPECT_EQ(ForeignCodePage(language), expected[language]) << language;
}

// Loading the word and sentence files.
class DictionaryDataLoadTest : public ::testing::Test {
 protected:
  // The language is set directly, without InitDictionaryPaths, and decides that words come from
  // sba_s.txt and sentences from zda.txt.
  void SetUp() override {
    test::UseTestBase(dir_, "eng_34");
    test::UseAsProgramDir(dir_);
    Dictionary = TDictionaryData{};
    Dictionary.CourseLanguage = 1;
    base_.Clear();
  }
  void TearDown() override {
    TakeMessages();
    ResetFileReports();
  }
  // Both entry files are written on every call, so passing "" empties what an earlier call left.
  // The comments file is written only when a text is given; one from an earlier call in the same
  // test stays in place.
  void Load(const std::string& words, const std::string& sentences,
            const std::string& comments = {}) {
    dir_.Write("sba_s.txt", words);
    dir_.Write("zda.txt", sentences);
    if (!comments.empty()) dir_.Write(kDictionaryCommentsFile, comments);
    LoadDictionaryBases(base_, Dictionary);
  }
  std::string Foreign(int slot) const { return base_.WordForeign[static_cast<size_t>(slot)]; }
  std::string Sound(int slot) const { return base_.WordSound[static_cast<size_t>(slot)]; }

  test::TempDir dir_;
  // This table is separate from the global WordBase, so a test can show that loading the
  // dictionary leaves the global one alone.
  TWordBase base_;
};

// A word line has its recording in field 6 and its trainer base in field 8; a sentence line has
// its recording in field 7 and no trainer base. The numbers in the other fields are there to show
// that they are not mistaken for these.
TEST_F(DictionaryDataLoadTest, WordAndSentenceLinesAreCutTheirOwnWay) {
  Load(Lines({
           "01 000001 21 house = dom =houses= home= note = 123 = 1 = 1 = n =",
           "01 000002 21 cat= kot = = = = 124 = = 2 =",
           "01 000000 21 lost = zgubione = = = = 0 = = 1 =",
           "short",
           "01 000003 21 dog = pies = = = = 0 = = 3 =",
       }),
       Lines({
           "02 000000 21 Hello there. = Cześć. = Cześć tam. = = = x = 125 = y =",
           "02 000010 21 Bye.= Pa. = = = = = 0 = =",
       }));
  ASSERT_EQ(base_.WordCount, 5);
  // Only the three words read count here; the line with Id 0 and the short line take no slot.
  EXPECT_EQ(base_.WordSectionCount, 3);
  // A word touching the "=" loses its last letter; a sentence keeps it.
  EXPECT_EQ(Foreign(1), "house");
  // The character before the first "=" of a word line is cut off as if it were the usual blank, so
  // "cat=" gives "ca".
  EXPECT_EQ(Foreign(2), "ca");
  EXPECT_EQ(Foreign(3), "dog");  // the word with Id 0 was dropped
  EXPECT_EQ(Foreign(4), "Hello there.");
  EXPECT_EQ(Foreign(5), "Bye.");
  EXPECT_EQ(base_.WordId[4], 0);  // a sentence with Id 0 is kept
  EXPECT_EQ(base_.WordMeaning[1], "dom");
  EXPECT_EQ(base_.WordPlural[1], "houses");
  EXPECT_EQ(base_.WordSentenceTranslation[4], "Cześć tam.");
  EXPECT_EQ(base_.WordPlural[4], "");
  EXPECT_EQ(base_.WordKind[1], 1);
  EXPECT_EQ(base_.WordKind[4], 2);
  EXPECT_EQ(Sound(1), "123");
  EXPECT_EQ(Sound(3), "");     // recording 0
  EXPECT_EQ(Sound(4), "125");  // a sentence's recording is field 7
  EXPECT_EQ(Sound(5), "");
  EXPECT_EQ(Dictionary.WordBase[1], 1);
  EXPECT_EQ(Dictionary.WordBase[2], 2);
  EXPECT_EQ(Dictionary.WordBase[3], 3);
  EXPECT_EQ(Dictionary.WordBase[4], 0);
  // The Id 3 exists in base_, but the free function IndexOfId searches the global table.
  EXPECT_EQ(IndexOfId(3), -1);  // the global table was not touched
  EXPECT_EQ(base_.Ids.IndexOfId(10), 5);
  EXPECT_TRUE(TakeMessages().empty());
}

// The origin digit decides how a recording is read. With origins 0 and 2 it must be a number other
// than 0, or the entry has none. With origin 1 a word keeps its text even if that is "0", while a
// sentence drops a value that reads as 0, such as "00".
TEST_F(DictionaryDataLoadTest, Recordings) {
  struct Case {
    const char* line;
    bool sentence;
    const char* sound;
  };
  const std::vector<Case> cases = {
      {"01 000001 21 a = b = = = = 12 = = 1 =", false, "12"},
      {"01 000001 21 a = b = = = = abc = = 1 =", false, ""},      // no number: none
      {"01 000001 21 a = b = = = = 0 = = 1 =", false, ""},
      {"01 200001 21 a = b = = = = 0 = = 1 =", false, ""},        // numbered origin 2
      {"01 100001 21 a = b = = = = my.wav = = 1 =", false, "my.wav"},
      {"01 100001 21 a = b = = = = 0 = = 1 =", false, "0"},
      {"01 000001 21 a = b = = = = = 0 = =", true, ""},
      {"01 000001 21 a = b = = = = = zz = =", true, ""},
      {"01 100001 21 a = b = = = = = my.wav = =", true, "my.wav"},
      {"01 100001 21 a = b = = = = = 00 = =", true, ""},           // reads as 0
      {"01 100001 21 a = b = = = = = 7 = =", true, "7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The line goes into one file and the other is written empty, so the only entry is always in
    // slot 1.
    Load(c.sentence ? "" : Lines({c.line}), c.sentence ? Lines({c.line}) : "");
    ASSERT_EQ(base_.WordCount, 1);
    EXPECT_EQ(Sound(1), c.sound);
  }
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(DictionaryDataLoadTest, BadNumberSkipsTheLineAndTheFileTellsHowManyOnce) {
  Load(Lines({
           "x1 000001 21 a = b = = = = 1 = = 1 =",
           "01 000002 21 b = b = = = = 1 = = 1 =",
           "01 0000x3 21 c = b = = = = 1 = = 1 =",
           "01 000004 x1 d = b = = = = 1 = = 1 =",
       }),
       Lines({"01 000005 2x e = f = = = = = 1 = ="}));
  EXPECT_EQ(base_.WordCount, 1);
  EXPECT_EQ(base_.WordId[1], 2);
  const auto messages = TakeMessages();
  ASSERT_EQ(messages.size(), 2u);
  // The / operator binds tighter than +, so the full path is built before the texts around it are
  // joined.
  EXPECT_EQ(messages[0], "Nie można odczytać 3 linii pliku " + dir_ / "sba_s.txt" +
                             " (pierwsza z nich to linia 1: numer grupy nie jest liczbą). Linie te "
                             "zostały pominięte.");
  // A single bad line is told as every loader tells it.
  EXPECT_EQ(messages[1], "Nie można odczytać linii 1 pliku " + dir_ / "zda.txt" +
                             " (klasa nie jest cyfrą). Linia została pominięta.");
}

// The words leave two slots free, so the sentences 50001 and 50002 fit and the other three are
// counted as left out.
TEST_F(DictionaryDataLoadTest, CapacityHoldsWordsAndSentencesTogether) {
  std::string words, sentences;
  for (int i = 1; i <= kDictionaryCapacity - 2; ++i)
    words += "01 0" + std::to_string(10000 + i) + " 21 w = m = = = = 0 = = 1 =\r\n";
  for (int i = 1; i <= 5; ++i)
    sentences += "01 0" + std::to_string(50000 + i) + " 21 s = m = = = = = 0 = =\r\n";
  Load(words, sentences);
  EXPECT_EQ(base_.WordCount, kDictionaryCapacity);
  EXPECT_EQ(base_.WordSectionCount, kDictionaryCapacity - 2);
  EXPECT_EQ(base_.WordId[kDictionaryCapacity], 50002);
  const auto messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("15000"), std::string::npos);
  EXPECT_NE(messages[0].find(": 3."), std::string::npos);

  // Loading again starts from an empty table.
  Load(Lines({"01 000007 21 w = m = = = = 0 = = 1 ="}), "");
  EXPECT_EQ(base_.WordCount, 1);
  EXPECT_EQ(base_.WordForeign[2], "");
  EXPECT_TRUE(TakeMessages().empty());
}

// With two entries only the first three comment lines are read. The second line for Id 1 replaces
// the first, only the first "=" separates, and the unknown Id 99 is ignored silently. "x = bad"
// comes too late to cause a message.
TEST_F(DictionaryDataLoadTest, UserComments) {
  Load(Lines({"01 000001 21 a = b = = = = 0 = = 1 =", "01 000002 21 c = d = = = = 0 = = 1 ="}), "",
       Lines({"1 = first", "1 = second = with sign", "99 = nobody", "= none", "x = bad", "2 = c"}));
  EXPECT_EQ(base_.WordUserComment[1], "second = with sign");
  // At most WordCount + 1 lines are read: the comment for Id 2 is too late.
  EXPECT_EQ(base_.WordUserComment[2], "");
  EXPECT_EQ(TakeMessages().size(), 0u);

  Load(Lines({"01 000001 21 a = b = = = = 0 = = 1 =", "01 000002 21 c = d = = = = 0 = = 1 ="}), "",
       Lines({"x = bad", "2 = two"}));
  // Here the bad line is within the limit: it is reported, and reading goes on to the comment for
  // Id 2.
  EXPECT_EQ(base_.WordUserComment[2], "two");
  EXPECT_EQ(TakeMessages().size(), 1u);
}

// An entry can be handed over only if it names a trainer base and the flag for that same base is
// on. Slot 3 names none, and slot 4 is a sentence, whose 1 in field 8 is not read as a base.
TEST_F(DictionaryDataLoadTest, WhatMayBeHandedOver) {
  Load(Lines({"01 000001 21 a = b = = = = 0 = = 1 =", "01 000002 21 c = d = = = = 0 = = 2 =",
              "01 000003 21 e = f = = = = 0 = = =",}),
       Lines({"01 000004 21 s = t = = = = = 0 = 1 ="}));
  Dictionary.CanAddBase1 = true;
  EXPECT_TRUE(CanAddToLearning(Dictionary, 1));
  EXPECT_FALSE(CanAddToLearning(Dictionary, 2));
  EXPECT_FALSE(CanAddToLearning(Dictionary, 3));
  EXPECT_FALSE(CanAddToLearning(Dictionary, 4));  // sentences have no trainer base
  Dictionary.CanAddBase1 = false;
  Dictionary.CanAddBase2 = true;
  EXPECT_FALSE(CanAddToLearning(Dictionary, 1));
  EXPECT_TRUE(CanAddToLearning(Dictionary, 2));
}

TEST_F(DictionaryDataLoadTest, SearchOptionsLiveInTheProgramDirectory) {
  LoadSearchOptions(Dictionary);  // no file: the defaults
  EXPECT_TRUE(Dictionary.SearchInForeign && Dictionary.SearchInPolish);
  EXPECT_FALSE(Dictionary.SearchWholeField || Dictionary.SearchIgnoreCase);

  dir_.Write(kSearchOptionsFile, "");  // empty: every line repeats the empty first
  LoadSearchOptions(Dictionary);
  EXPECT_FALSE(Dictionary.SearchInForeign || Dictionary.SearchInPolish);

  // The lines stand for foreign text, Polish text, whole field and ignoring case, in that order.
  // "x" counts as off, and the missing fourth line takes the "1" of the third.
  dir_.Write(kSearchOptionsFile, Lines({"0", "x", "1"}));  // the last line repeats
  LoadSearchOptions(Dictionary);
  EXPECT_FALSE(Dictionary.SearchInForeign || Dictionary.SearchInPolish);
  EXPECT_TRUE(Dictionary.SearchWholeField && Dictionary.SearchIgnoreCase);

  // A chosen user does not move the file.
  Paths.UserDir = dir_.Path() + "1\\";
  Dictionary.SearchInForeign = true;
  Dictionary.SearchWholeField = false;
  ASSERT_TRUE(SaveSearchOptions(Dictionary));
  // Two options were changed after the last load. Foreign text is now on and whole field off,
  // Polish is still off and ignoring case still on, hence 1, 0, 0, 1.
  EXPECT_EQ(test::TempDir::Read(dir_ / kSearchOptionsFile), "1\r\n0\r\n0\r\n1\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "1/ustaw_s.txt"));
  // A fresh object is loaded so that the values must come from the file and not from what was
  // saved in memory.
  TDictionaryData again;
  LoadSearchOptions(again);
  EXPECT_TRUE(again.SearchInForeign && again.SearchIgnoreCase);
  EXPECT_FALSE(again.SearchInPolish || again.SearchWholeField);
}

}  // namespace
}  // namespace zv
