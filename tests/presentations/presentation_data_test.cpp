/*
 * Checks how the presentation data is read from text files in a temporary directory and then
 * looked up. The path starts with the profile: the second character of its first line sets the
 * language, which in turn decides the results file name and which group file is opened. The list
 * loaders then fill one data object from lines cut at "=", and the lookups search that object by
 * key, name or position. Messages about bad input collect outside that object, so tests take them
 * out to prove that a load was silent or complained. The last tests check display texts byte by
 * byte in Windows-1250.
 */
#include "presentations/logic/presentation_data.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "tests/support/temp_dir.h"

namespace zv {
namespace {

// Ends every line with CR LF, the last one too, so an empty string in the list becomes a blank
// line in the file rather than vanishing.
std::string Lines(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

// Messages and file reports live outside the fixture object, so they are cleared both before and
// after a test; otherwise a check that no message came could trip over one left by an earlier
// test.
class PresentationDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFileReports();
    TakeMessages();
    data_ = TPresentationData{};
  }
  void TearDown() override {
    TakeMessages();
    ResetFileReports();
  }
  // A program directory with the profile files of a language.
  void Profile(const std::string& firstLine) {
    // The loader needs this file to be there, but its contents play no part in the result; the
    // second line of the profile file likewise is filler that must not affect the language.
    dir_.Write(kPresentationIniFile, "[prez]\r\n");
    dir_.Write(kPresentationProfileFile, firstLine + "\r\nreszta\r\n");
  }
  // Sets language 1, which the list tests need because the group file's name depends on it. A
  // failing ASSERT_EQ leaves this helper but not the test that called it, which is how GoogleTest
  // treats fatal checks in subroutines.
  void English() {
    Profile("ph");
    ASSERT_EQ(ReadPresentationProfile(data_, dir_.Path()), PresentationProfileResult::Read);
  }

  // GoogleTest builds a new fixture object for each test, so files written by one test are not
  // seen by another through this directory. Its Path() ends in "/".
  test::TempDir dir_;
  TPresentationData data_;
};

// ---- Profile -------------------------------------------------------------------

TEST_F(PresentationDataTest, ProfileLetterGivesLanguageAndResultsFile) {
  struct Case {
    const char* firstLine;
    PresentationProfileResult result;
    int language;
    const char* statFile;
    const char* letter;
  };
  // The second character decides: h gives 1, k gives 2, f gives 3. The first is not required to be
  // "p": "  XK" becomes "xk" and still gives 2. A line of one character or none has no second
  // character, so it names no language.
  const Case cases[] = {
      {"ph", PresentationProfileResult::Read, 1, "zqw1_50_prez", "a"},
      {"pk", PresentationProfileResult::Read, 2, "zxw1_50_prez", "n"},
      {"pf", PresentationProfileResult::Read, 3, "zyw1_50_prez", "f"},
      // Trimmed and in small letters before the second character is taken.
      {"  XK", PresentationProfileResult::Read, 2, "zxw1_50_prez", "n"},
      {"\tPF  ", PresentationProfileResult::Read, 3, "zyw1_50_prez", "f"},
      // No language the program has: the program cannot run.
      {"pr", PresentationProfileResult::UnknownLanguage, 0, "", ""},
      {"p", PresentationProfileResult::UnknownLanguage, 0, "", ""},
      {"", PresentationProfileResult::UnknownLanguage, 0, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firstLine);
    Profile(c.firstLine);
    // Stale values on purpose: a failed read has to put the language back to 0 and empty the file
    // name, not leave what an earlier read set.
    data_.CourseLanguage = 9;
    data_.StatFileName = "old";
    EXPECT_EQ(ReadPresentationProfile(data_, dir_.Path()), c.result);
    EXPECT_EQ(data_.CourseLanguage, c.language);
    EXPECT_EQ(data_.StatFileName, c.statFile);
    EXPECT_EQ(LanguageLetter(data_), c.letter);
  }
}

TEST_F(PresentationDataTest, MissingProfileFilesEndTheProgram) {
  // No "zq_prez.ini": whatever the language file says.
  dir_.Write(kPresentationProfileFile, "ph\r\n");
  // The ini file is looked for first, so a valid "ph" in the language file does not help, and the
  // result tells this case apart from an unknown language.
  EXPECT_EQ(ReadPresentationProfile(data_, dir_.Path()), PresentationProfileResult::NoIniFile);
  EXPECT_EQ(data_.CourseLanguage, 0);

  // The ini file's contents are free, even empty; a missing or empty
  // "p_prez.txt" names no language.
  test::TempDir other;
  other.Write(kPresentationIniFile, "");
  EXPECT_EQ(ReadPresentationProfile(data_, other.Path()),
            PresentationProfileResult::UnknownLanguage);
  other.Write(kPresentationProfileFile, "");
  EXPECT_EQ(ReadPresentationProfile(data_, other.Path()),
            PresentationProfileResult::UnknownLanguage);
  EXPECT_TRUE(data_.StatFileName.empty());
}

TEST_F(PresentationDataTest, InitPathsMakesTheDirectoryCurrentAndReadsTheProfile) {
  Profile("pk");
  // InitPresentationPaths changes the process's current directory and the globals Presentations
  // and Paths, so the old directory and data are kept here and put back at the end for the tests
  // that run later.
  const std::filesystem::path cwd = std::filesystem::current_path();
  TPresentationData saved = Presentations;
  // Passing the path without its final slash shows that the stored program directory gets one
  // added: ProgramDir must equal dir_.Path(), which has it.
  const std::string dir = dir_.Path().substr(0, dir_.Path().size() - 1);  // without "/"
  const PresentationStartOutcome outcome = InitPresentationPaths(dir);
  EXPECT_TRUE(outcome.directoryMade);
  EXPECT_EQ(outcome.profile, PresentationProfileResult::Read);
  EXPECT_EQ(Paths.ProgramDir, dir_.Path());
  EXPECT_EQ(PresentationDataDir(), dir_.Path());
  EXPECT_EQ(Presentations.CourseLanguage, 2);

  // A directory that does not exist cannot be made current, and the profile read then reports the
  // absent ini file; the call returns both facts instead of throwing.
  const PresentationStartOutcome missing = InitPresentationPaths(dir_ / "nie_ma");
  EXPECT_FALSE(missing.directoryMade);
  EXPECT_EQ(missing.profile, PresentationProfileResult::NoIniFile);
  Presentations = saved;
  Paths = ProgramPathsData{};
  std::filesystem::current_path(cwd);
}

TEST(PresentationNames, StatFileNameIsEmptyForOtherLanguages) {
  // 0 and 4 are the values just outside the known languages 1 to 3.
  EXPECT_EQ(StatFileName(0), "");
  EXPECT_EQ(StatFileName(4), "");
}

// ---- Group list ------------------------------------------------------------------

TEST_F(PresentationDataTest, GroupListTakesFieldsFourAndFiveUntrimmedAndEveryLine) {
  English();
  // Fields count from 1 between the "=" signs: here "1", " 1 ", "Dom", "Dom i mieszkanie", " d1 ".
  // The name is field 4 and the code field 5, whose blanks are kept.
  dir_.Write("gra_prez.txt", Lines({"1= 1 =Dom=Dom i mieszkanie= d1 =",
                                    "",  // still a group: the numbers are line positions
                                    "3=1=Jedzenie=Jedzenie=j2=",
                                    "4=1=Bez kodu=Nazwa"}));
  LoadGroupList(data_, dir_.Path());
  ASSERT_EQ(data_.GroupList.size(), 4u);
  EXPECT_EQ(data_.GroupList[0].GroupName, "Dom i mieszkanie");
  EXPECT_EQ(data_.GroupList[0].GroupCode, " d1 ");
  EXPECT_EQ(data_.GroupList[1].GroupName, "");
  EXPECT_EQ(data_.GroupList[2].GroupCode, "j2");
  // A field without its closing "=" reads as empty.
  EXPECT_EQ(data_.GroupList[3].GroupName, "");
  EXPECT_EQ(data_.GroupList[3].GroupCode, "");
  // Group numbers count from 1, so 3 means GroupList[2]. With four groups, 0 and 5 are out of
  // range and give an empty code instead of reading past the list.
  EXPECT_EQ(GroupCodeOf(data_, 3), "j2");
  EXPECT_EQ(GroupCodeOf(data_, 0), "");
  EXPECT_EQ(GroupCodeOf(data_, 5), "");
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(PresentationDataTest, GroupFileFollowsTheLanguageAndHoldsThirty) {
  Profile("pf");
  ReadPresentationProfile(data_, dir_.Path());
  std::vector<std::string> lines;
  for (int i = 1; i <= 35; ++i) lines.push_back("x=x=x=G" + std::to_string(i) + "=c=");
  dir_.Write("grf_prez.txt", Lines(lines));
  // A decoy for language 1. With "pf" the letter is "f" and "grf_prez.txt" must be read; taking
  // this file instead would give one group, not thirty.
  dir_.Write("gra_prez.txt", Lines({"x=x=x=angielska=a="}));
  LoadGroupList(data_, dir_.Path());
  ASSERT_EQ(data_.GroupList.size(), 30u);
  EXPECT_EQ(data_.GroupList.back().GroupName, "G30");
}

// ---- Presentation words -----------------------------------------------------------

TEST_F(PresentationDataTest, PresentationWordsAreCutAtBlanksAndSeparators) {
  English();
  // Blanks separate the first three parts, and the six characters of the second are the key. What
  // follows is cut at "=": text, translation, three fields not checked here, then the wave name,
  // so "h_house" is the sixth piece.
  dir_.Write(kPresentationWordsFile,
             Lines({"01 012345 21 the house =dom=houses=syn=kom=h_house=x=",
                    " 2 100007 11 a cat =kot=cats=s=k=cat01=",
                    "03 100008 11 lonely",   // no "=": the rest is the text
                    "",                      // blank: no word
                    "04 012345 21 the home =dom 2=p=s=k=h_home="}));
  LoadPresentationWords(data_, dir_.Path());
  ASSERT_EQ(data_.PresentationWords.size(), 4u);
  const TPresentationWord& house = data_.PresentationWords[0];
  EXPECT_EQ(house.Key, "012345");
  EXPECT_EQ(house.Text, "the house");
  EXPECT_EQ(house.Translation, "dom");
  EXPECT_EQ(house.Wave, "h_house");
  // A one-digit group after trimming still gives the six key characters.
  EXPECT_EQ(data_.PresentationWords[1].Key, "100007");
  EXPECT_EQ(data_.PresentationWords[1].Wave, "cat01");
  EXPECT_EQ(data_.PresentationWords[2].Text, "lonely");
  EXPECT_EQ(data_.PresentationWords[2].Translation, "");

  // The last word of a key wins.
  const TPresentationWord* found = FindPresentationWord(data_, "012345");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Text, "the home");
  // The key asked for is trimmed before the search, so blanks around it do not matter.
  EXPECT_EQ(FindPresentationWord(data_, " 100007 ")->Translation, "kot");
  EXPECT_EQ(FindPresentationWord(data_, "999999"), nullptr);
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(PresentationDataTest, WordIndexFollowsWordsFilledByHand) {
  data_.PresentationWords = {{"000001", "w1", "one", "jeden"}, {"000001", "w2", "uno", "jeden"}};
  // The lookup goes through WordIndex, not the vector, so words put in by hand stay unfound until
  // the index is built. Code that changes PresentationWords directly must call
  // IndexPresentationWords afterwards.
  EXPECT_EQ(FindPresentationWord(data_, "000001"), nullptr);
  IndexPresentationWords(data_);
  ASSERT_NE(FindPresentationWord(data_, "000001"), nullptr);
  // Both words share one key; indexing runs so that the later one, "w2", replaces the earlier.
  EXPECT_EQ(FindPresentationWord(data_, "000001")->Wave, "w2");
}

// ---- Presentations, crosswords, word searches -------------------------------------

TEST_F(PresentationDataTest, PresentationListKeepsTheRestOfTheLineAsTitle) {
  English();
  // Only the first four "=" signs separate fields; the title is the trimmed remainder, so the "="
  // inside "Mój dom = i ogród" survives. The name is also put in small letters, "DOM_A" becoming
  // "dom_a".
  dir_.Write(kPresentationListFile, Lines({" 1 = 2 = DOM_A = TFTT = Mój dom = i ogród ",
                                           "2=1=kuchnia=T=Kuchnia",
                                           "1=3=dom_a=FFFF=Drugi dom"}));
  LoadPresentationList(data_, dir_.Path());
  ASSERT_EQ(data_.PresentationList.size(), 3u);
  const TPresentationEntry& p = data_.PresentationList[0];
  EXPECT_EQ(p.Group, 1);
  EXPECT_EQ(p.Level, 2);
  EXPECT_EQ(p.Name, "dom_a");
  EXPECT_EQ(p.Modes, "TFTT");
  EXPECT_EQ(p.Title, "Mój dom = i ogród");
  // Both entries of a name are listed; lookups take the last.
  ASSERT_NE(FindPresentation(data_, "dom_a"), nullptr);
  EXPECT_EQ(FindPresentation(data_, "dom_a")->Title, "Drugi dom");
  // Names are stored in small letters but the name asked for is compared as given, so a caller
  // must pass it in small letters already.
  EXPECT_EQ(FindPresentation(data_, "DOM_A"), nullptr);
}

TEST(PresentationModes, OnlyACapitalTSwitchesAModeOn) {
  // Positions count from 1: in "TFTT" mode 2 is the "F". Positions 0 and 5, outside the string,
  // read as off.
  EXPECT_TRUE(ModeFlagOn("TFTT", 1));
  EXPECT_FALSE(ModeFlagOn("TFTT", 2));
  EXPECT_TRUE(ModeFlagOn("TFTT", 4));
  EXPECT_FALSE(ModeFlagOn("tT", 1));
  EXPECT_TRUE(ModeFlagOn("tT", 2));
  EXPECT_FALSE(ModeFlagOn("tT", 3));  // missing position
  EXPECT_FALSE(ModeFlagOn("TTTT", 0));
  EXPECT_FALSE(ModeFlagOn("TTTT", 5));
}

TEST_F(PresentationDataTest, CrosswordAndWordSearchListsKeepLetterCase) {
  English();
  // The crossword title stops at the next "=", so "cokolwiek" is dropped. Unlike a group name, it
  // may also run to the end of the line with no closing "=", as in the second entry.
  dir_.Write(kCrosswordListFile, Lines({"1=2=10=12= Zwierzeta = Zwierzęta domowe =cokolwiek=",
                                        "2=1=5=5=Owoce=Owoce bez końca"}));
  // Here the fifth field, the topic, takes the rest of the line, including any further "=", while
  // the title before it ends at its own separator.
  dir_.Write(kWordSearchListFile, Lines({"3=1= Kolory = Kolory = kolory i barwy = ciąg",
                                         "3=2=Liczby=Liczby=liczby"}));
  LoadCrosswordList(data_, dir_.Path());
  LoadWordSearchList(data_, dir_.Path());
  ASSERT_EQ(data_.CrosswordList.size(), 2u);
  const TCrosswordEntry& c = data_.CrosswordList[0];
  EXPECT_EQ(c.Group, 1);
  EXPECT_EQ(c.Level, 2);
  EXPECT_EQ(c.Value3, 10);
  EXPECT_EQ(c.Value4, 12);
  EXPECT_EQ(c.Name, "Zwierzeta");
  EXPECT_EQ(c.Title, "Zwierzęta domowe");
  EXPECT_EQ(data_.CrosswordList[1].Title, "Owoce bez końca");

  ASSERT_EQ(data_.WordSearchList.size(), 2u);
  const TWordSearchEntry& w = data_.WordSearchList[0];
  EXPECT_EQ(w.Group, 3);
  EXPECT_EQ(w.Name, "Kolory");
  EXPECT_EQ(w.Title, "Kolory");
  EXPECT_EQ(w.Topic, "kolory i barwy = ciąg");
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(PresentationDataTest, BadLinesAreSkippedAndToldOncePerFile) {
  English();
  dir_.Write(kPresentationListFile, Lines({"x=1=zly=TTTT=Zła grupa",
                                           "1=1=dobry=TTTT=Dobry",
                                           "1=1=za_malo",
                                           "1=y=zly2=TTTT=Zły poziom",
                                           "   ",
                                           "2=2=drugi=TFFF=Drugi"}));
  // In the first entry the third value is "a" instead of a number. In the word-search file below,
  // "1=1=Tylko=trzy" has four fields where five are needed.
  dir_.Write(kCrosswordListFile, Lines({"1=1=a=5=Zla=Zła liczba=", "1=1=5=5=Dobra=Dobra="}));
  dir_.Write(kWordSearchListFile, Lines({"1=1=Tylko=trzy", "1=1=Dobre=Dobre=temat"}));
  LoadPresentationList(data_, dir_.Path());
  LoadCrosswordList(data_, dir_.Path());
  LoadWordSearchList(data_, dir_.Path());

  ASSERT_EQ(data_.PresentationList.size(), 2u);
  EXPECT_EQ(data_.PresentationList[0].Name, "dobry");
  EXPECT_EQ(data_.PresentationList[1].Name, "drugi");
  ASSERT_EQ(data_.CrosswordList.size(), 1u);
  EXPECT_EQ(data_.CrosswordList[0].Name, "Dobra");
  ASSERT_EQ(data_.WordSearchList.size(), 1u);
  EXPECT_EQ(data_.WordSearchList[0].Name, "Dobre");

  // Each file is named once, at its first bad line; the others are counted.
  const std::vector<std::string> messages = TakeMessages();
  // Six lists lines are not expected here but one message per file, in the order the files were
  // loaded.
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_NE(messages[0].find("linii 1 "), std::string::npos);
  EXPECT_NE(messages[0].find(kPresentationListFile), std::string::npos);
  EXPECT_EQ(SkippedLines(dir_ / kPresentationListFile), 3);
  EXPECT_NE(messages[1].find(kCrosswordListFile), std::string::npos);
  EXPECT_NE(messages[2].find(kWordSearchListFile), std::string::npos);
}

TEST_F(PresentationDataTest, MissingListsAreEmptyWithoutAMessage) {
  English();
  // Old contents put in first, so that empty lists afterwards prove the loader clears them when a
  // file is absent instead of keeping the previous data.
  data_.GroupList = {{"stara", "s"}};
  data_.PresentationList.resize(3);
  data_.PresentationWords.resize(2);
  LoadPresentationLists(data_, dir_.Path());
  EXPECT_TRUE(data_.GroupList.empty());
  EXPECT_TRUE(data_.PresentationWords.empty());
  EXPECT_TRUE(data_.PresentationList.empty());
  EXPECT_TRUE(data_.CrosswordList.empty());
  EXPECT_TRUE(data_.WordSearchList.empty());
  EXPECT_TRUE(data_.WordIndex.empty());
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(PresentationDataTest, UnreadableListIsEmptyAndTold) {
  English();
  // A directory where the file should be cannot be read as a file.
  dir_.Write(std::string(kCrosswordListFile) + "/x", "");
  LoadCrosswordList(data_, dir_.Path());
  EXPECT_TRUE(data_.CrosswordList.empty());
  const std::vector<std::string> messages = TakeMessages();
  // Unlike an absent file, one that exists but cannot be read produces a message.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(kCrosswordListFile), std::string::npos);
}

TEST_F(PresentationDataTest, ListsStopAtTheirCapacity) {
  English();
  std::vector<std::string> presentations, crosswords, searches;
  // 120 entries exceed each limit: 100 presentations and 50 each of crosswords and word searches.
  // The first ones are kept, so the last presentation is "p100".
  for (int i = 1; i <= 120; ++i) {
    presentations.push_back("1=1=p" + std::to_string(i) + "=T=P");
    crosswords.push_back("1=1=0=0=k" + std::to_string(i) + "=K=");
    searches.push_back("1=1=s" + std::to_string(i) + "=S=t");
  }
  // Its group is no number, so reading it would leave a message; the check for no messages at the
  // end shows that loading stops at the limit.
  presentations.push_back("zly=1=p=T=P");  // past the capacity: not even read
  dir_.Write(kPresentationListFile, Lines(presentations));
  dir_.Write(kCrosswordListFile, Lines(crosswords));
  dir_.Write(kWordSearchListFile, Lines(searches));
  LoadPresentationLists(data_, dir_.Path());
  EXPECT_EQ(data_.PresentationList.size(), 100u);
  EXPECT_EQ(data_.PresentationList.back().Name, "p100");
  EXPECT_EQ(data_.CrosswordList.size(), 50u);
  EXPECT_EQ(data_.WordSearchList.size(), 50u);
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(PresentationDataTest, PresentationWordsStopAtTenThousand) {
  English();
  std::string bytes;
  for (int i = 0; i < 10005; ++i) {
    char line[64];
    // "1%05d" keeps the keys at six digits: i = 0 gives "100000" and i = 10004 gives "110004". The
    // longest line is 28 characters, well inside the buffer.
    std::snprintf(line, sizeof line, "01 1%05d 11 w%d =s%d=", i, i, i);
    bytes += std::string(line) + "\r\n";
  }
  dir_.Write(kPresentationWordsFile, bytes);
  LoadPresentationWords(data_, dir_.Path());
  ASSERT_EQ(data_.PresentationWords.size(), 10000u);
  // i = 9999 makes the 10000th word, the last one kept; "110000" comes from the line after it and
  // must be absent from the index as well as the list.
  EXPECT_NE(FindPresentationWord(data_, "109999"), nullptr);
  EXPECT_EQ(FindPresentationWord(data_, "110000"), nullptr);
}

// ---- Word-search heading and kind names ---------------------------------------------

TEST(WordSearchHeading, TakesTheTopicOfTheLastEntryOfTheName) {
  TPresentationData data;
  // The comparison is exact in letter case: "Kolory" matches the first and third entries and takes
  // the third's topic, "kolory" matches the second, and "KOLORY" matches none, giving an empty
  // heading without the fixed words.
  data.WordSearchList = {{1, 1, "Kolory", "K", "barwy"},
                         {1, 1, "kolory", "k", "male"},
                         {1, 1, "Kolory", "K", "kolory podstawowe"}};
  EXPECT_EQ(WordSearchTopicHeading(data, "Kolory"),
            "Zaznacz s\xB3owa z grupy tematycznej: kolory podstawowe");
  EXPECT_EQ(WordSearchTopicHeading(data, "kolory"), "Zaznacz s\xB3owa z grupy tematycznej: male");
  EXPECT_EQ(WordSearchTopicHeading(data, "KOLORY"), "");
  EXPECT_EQ(WordSearchTopicHeading(data, "Liczby"), "");
}

TEST(PrezExerciseTypeNames, FullTableInWindows1250) {
  struct Case {
    int kind;
    int language;
    const char* name;
  };
  // Some literals are split after an escape because a hex escape swallows every hex digit that
  // follows: in "uk\xB3" "adanka" the "a" and "d" would otherwise join the number. "\xC6wiczenie"
  // needs no split, as "w" is no hex digit. Kinds 13 and 14 also vary with the language, using the
  // letters a, n and f.
  const Case cases[] = {
      {1, 1, "Rozpoznawanie ze s\xB3uchu"},
      {4, 1, "Wyb\xF3r t\xB3umaczenia"},
      {6, 1, "Wpisywanie tlumaczenia"},  // spelled without the Polish letter
      {9, 1, "\xC6wiczenie wymowy"},
      {13, 1, "Zdania - t\xB3umaczenie (a->p)"},
      {13, 2, "Zdania - t\xB3umaczenie (n->p)"},
      {13, 3, "Zdania - t\xB3umaczenie (f->p)"},
      {14, 1, "Zdania - t\xB3umaczenie (p->a)"},
      {14, 2, "Zdania - t\xB3umaczenie (p->n)"},
      {14, 3, "Zdania - t\xB3umaczenie (p->f)"},
      {15, 1, "Zdania - uk\xB3" "adanka"},
      {34, 1, "Prawda czy fa\xB3sz"},
      {41, 1, "Prawda czy fa\xB3sz?"},
      {46, 1, "Ustalanie kolejno\x9C" "ci"},
      {50, 1, "Uk\xB3" "adanka"},
      {51, 1, "Dyktando"},
      {60, 1, "Prezentacja"},
      {61, 1, "Prezentacja - rozpoznawanie"},
      {62, 1, "Prezentacja - dopasowywanie"},
      {63, 1, "Prezentacja - wpisywanie"},
      {66, 1, "Krzy\xBF\xF3wka"},
      {72, 1, "Dialog - t\xB3umaczenie"},
      {74, 1, "Dialog - dopasowywanie"},
      {80, 1, "Znajd\x9F s\xB3owa"},
      // Any other kind: its number right after "CW numer".
      {0, 1, "CW numer0"},
      {16, 1, "CW numer16"},
      {33, 1, "CW numer33"},
      {255, 1, "CW numer255"},
      {-3, 1, "CW numer-3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(PrezExerciseTypeName(c.kind, c.language), c.name);
  }
  // Every kind the table names has a name of its own.
  for (int kind : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 30, 31, 32, 34, 40, 41, 42,
                   43, 44, 45, 46, 50, 51, 60, 61, 62, 63, 66, 70, 71, 72, 73, 74, 80})
    EXPECT_EQ(PrezExerciseTypeName(kind, 1).rfind("CW numer", 0), std::string::npos) << kind;
}

}  // namespace
}  // namespace zv
