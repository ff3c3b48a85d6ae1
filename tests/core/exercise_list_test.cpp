/*
 * Checks how exercise lists are loaded from text files, saved to the user file and resolved to
 * word base slots, using files in a temporary directory. The state under test is global: loaders
 * fill ExerciseIds from place 1 and set ExerciseCount, and ResolveExercise then looks those ids up
 * and puts slot numbers into ExerciseWords, adding linked sentences when settings ask for them.
 * The fixture resets these globals before every test, and its helpers write the files, the word
 * base and the links that a test needs. Problems are gathered as messages that TakeMessages hands
 * over, so a test drains them both to check their text and to show that none arose.
 */
#include "core/logic/exercise_list.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/logic/base_parameters.h"
#include "core/logic/links.h"
#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/text_helpers.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "tests/support/temp_dir.h"
#include "tests/support/unreadable_file.h"
#include "tests/support/test_base.h"

namespace zv {
namespace {

// A program directory with the English base "EN" (letter "a"), an empty word
// base and no links.
class ExerciseListTest : public ::testing::Test {
 protected:
  // The globals outlive a single test, so whatever a test may change has to be put back here.
  // LessonType starts at 7, a value the loaders do not leave behind, so the tests that expect 0
  // prove that loading has set it.
  void SetUp() override {
    test::UseTestBase(dir_, "EN");
    UserSettings = TUserSettings{};
    WordBase.Clear();
    WordBase.RebuildIdIndex();
    Links.LinkCount = 0;
    ExerciseCount = 0;
    ExerciseIds.fill(0);
    ExerciseWords.fill(0);
    NewMaterialPractice = false;
    ExerciseResolved = false;
    LearnIncludeSentences = false;
    LessonType = 7;
  }
  // Messages and per-file reports left by one test would otherwise show up in the next one, where
  // several tests expect an empty or an exact message list.
  void TearDown() override {
    TakeMessages();
    ResetFileReports();
  }

  // Every line gets CR LF, the last one too, so the result can be compared byte for byte with a
  // file that the saving code wrote.
  static std::string Lines(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
  }
  // The directory matches the base name "EN" given to UseTestBase in SetUp; the two must change
  // together.
  std::string WriteBaseFile(const std::string& name, const std::string& bytes) {
    return dir_.Write("db/EN/" + name, bytes);
  }
  std::string ReadBaseFile(const std::string& name) const {
    return test::TempDir::Read(dir_ / ("db/EN/" + name));
  }

  // Place 0 of the array is unused, hence the + 1. Only the first ExerciseCount places are
  // returned, so ids left beyond the count stay unseen here.
  static std::vector<int> Ids() {
    return std::vector<int>(ExerciseIds.begin() + 1, ExerciseIds.begin() + 1 + ExerciseCount);
  }
  static std::vector<int> Words() {
    return std::vector<int>(ExerciseWords.begin() + 1, ExerciseWords.begin() + 1 + ExerciseCount);
  }
  // Places beyond the new count keep their old ids, and ExerciseWords is not touched; only
  // ResolveExercise fills it.
  static void SetList(const std::vector<int>& ids) {
    ExerciseCount = static_cast<int>(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) ExerciseIds[i + 1] = ids[i];
  }
  // Entry slots 1..n holding the Ids (0 for a deleted entry).
  static void SetBase(const std::vector<int>& ids) {
    WordBase.Clear();
    for (size_t i = 0; i < ids.size(); ++i) WordBase.WordId[i + 1] = ids[i];
    WordBase.WordCount = static_cast<int>(ids.size());
    // The index comes last because it has to reflect the ids and the count set just above.
    WordBase.RebuildIdIndex();
  }
  // Each pair is (word id, sentence id), stored from place 1 in the given order. Several tests
  // depend on that order.
  static void SetLinks(const std::vector<std::pair<int, int>>& links) {
    Links.LinkCount = static_cast<int>(links.size());
    for (size_t i = 0; i < links.size(); ++i) {
      Links.LinkFrom[i + 1] = links[i].first;
      Links.LinkTo[i + 1] = links[i].second;
    }
  }

  test::TempDir dir_;
};

TEST_F(ExerciseListTest, TypeNamesAreWindows1250AndOnlyForNamedTypes) {
  // The names are bytes, not UTF-8: \xB3 is the Polish l with stroke. A hex escape swallows every
  // hex digit after it, so a name with a letter from a to f right behind an escape would need a
  // split literal.
  EXPECT_EQ(ExerciseTypeName(1), "Rozpoznawanie ze s\xB3uchu");
  EXPECT_EQ(ExerciseTypeName(4), "Wyb\xF3r t\xB3umaczenia");
  EXPECT_EQ(ExerciseTypeName(9), "\xC6wiczenie wymowy");
  EXPECT_EQ(ExerciseTypeName(13), "T\xB3umaczenie (->pl)");
  EXPECT_EQ(ExerciseTypeName(18), "Samoocena (zdania)");
  EXPECT_EQ(ExerciseTypeName(80), "S\xB3\xF3wka - \xE6wiczenia");
  EXPECT_EQ(ExerciseTypeName(81), "Zdania - \xE6wiczenia");
  EXPECT_EQ(ExerciseTypeName(82), "\xC6wiczenie u\xBFytkownika");
  EXPECT_EQ(ExerciseTypeName(3), ExerciseTypeName(15));
  // Holds the numbers just outside the named ones, such as 0, 19, 79 and 83, so that a range
  // shifted by one is noticed.
  for (int unnamed : {0, -1, 19, 20, 50, 79, 83, 255}) EXPECT_EQ(ExerciseTypeName(unnamed), "") << unnamed;
}

TEST_F(ExerciseListTest, FileNamesFollowTheCourseLanguage) {
  EXPECT_EQ(BuiltInExerciseFile(), Paths.BaseDir + "cwa_s.txt");
  EXPECT_EQ(UserExerciseFile(), Paths.BaseDir + "cwa_su.txt");
  BaseParams.CourseLanguage = 2;
  EXPECT_EQ(UserExerciseFile(), Paths.BaseDir + "cwn_su.txt");
  BaseParams.CourseLanguage = 7;  // no letter
  // Without a language letter the two names differ in kind: the built-in file has no name at all,
  // while the user file keeps a name that merely lacks the letter.
  EXPECT_EQ(BuiltInExerciseFile(), "");
  EXPECT_EQ(UserExerciseFile(), Paths.BaseDir + "cw_su.txt");
  EXPECT_EQ(HandoverWordListFile(), Paths.UserDir + "ENslow.txt");
}

TEST_F(ExerciseListTest, LoadExerciseFindsTheCodeAndReadsTheItems) {
  // Blanks stand around the code 105-2 in the file and in the call below, so the match needs both
  // sides trimmed.
  WriteBaseFile("cwa_s.txt", Lines({"7=101-1=Pierwsze=00001",
                                    "7= 105-2 =Zwierz\xEAta=00012=00034",
                                    "8=AB3-1=Sentences=00056;00078 00090",
                                    "7=106-1=Bez pozycji"}));
  LoadExercise("  105-2 ");
  EXPECT_EQ(Ids(), (std::vector<int>{12, 34}));
  EXPECT_EQ(LessonType, 0);

  // Codes compare without regard to case; any character separates the items.
  LoadExercise("ab3-1");
  EXPECT_EQ(Ids(), (std::vector<int>{56, 78, 90}));

  for (const char* code : {"106-1", "999-9", ""}) {
    // A leftover count makes the check meaningful: a code without items, an unknown code and an
    // empty code must each clear the former list, not just leave it alone.
    ExerciseCount = 5;
    LoadExercise(code);
    EXPECT_EQ(ExerciseCount, 0) << code;
  }
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(ExerciseListTest, LoadExerciseTakesAtMost300Items) {
  std::string line = "7=100-1=Du\xBFo";
  // Writes 301 items, one more than fits, so id 301 has to be dropped while id 300 still gets the
  // last place.
  for (int id = 1; id <= 301; ++id) line += "=" + ZeroPad(5, id);
  WriteBaseFile("cwa_s.txt", Lines({line}));
  LoadExercise("100-1");
  ASSERT_EQ(ExerciseCount, 300);
  EXPECT_EQ(ExerciseIds[1], 1);
  EXPECT_EQ(ExerciseIds[300], 300);
}

TEST_F(ExerciseListTest, ACodeBeginningWith2IsLookedUpInTheUserFile) {
  // Both files hold the same code with different ids, so the id that is loaded tells which file
  // was read.
  WriteBaseFile("cwa_s.txt", Lines({"7=205-1-0001=Wbudowane=00001"}));
  WriteBaseFile("cwa_su.txt", Lines({"9=205-1-0001=U\xBFytkownika=00002"}));
  LoadExercise("205-1-0001");
  EXPECT_EQ(Ids(), std::vector<int>{2});
  // The leading "2" is looked for before trimming.
  LoadExercise(" 205-1-0001");
  EXPECT_EQ(Ids(), std::vector<int>{1});
}

TEST_F(ExerciseListTest, LoadExerciseWithoutFilesGivesAnEmptyList) {
  ExerciseCount = 3;
  LoadExercise("105-2");
  EXPECT_EQ(ExerciseCount, 0);
  ExerciseCount = 3;
  LoadExercise("205-1-0001");
  EXPECT_EQ(ExerciseCount, 0);
  // A language without a letter has no built-in exercises.
  BaseParams.CourseLanguage = 7;
  // This is the name that dropping the letter would give. The file exists and holds the code, so
  // an empty list shows that it was not read.
  WriteBaseFile("cw_s.txt", Lines({"7=105-2=T=00001"}));
  LoadExercise("105-2");
  EXPECT_EQ(ExerciseCount, 0);
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(ExerciseListTest, AnItemThatIsNoNumberSkipsTheExerciseAndIsReported) {
  // In 105-2 the item 0x034 spoils the whole exercise: the valid 12 before it and 56 after it are
  // not kept either.
  WriteBaseFile(
      "cwa_s.txt", Lines({"7=101-1=A=00001", "7=105-2=B=00012=0x034=00056", "7=106-1=C=00007= "}));
  LoadExercise("105-2");
  EXPECT_EQ(ExerciseCount, 0);
  EXPECT_EQ(SkippedLines(Paths.BaseDir + "cwa_s.txt"), 1);
  const auto messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("linii 2"), std::string::npos);
  // Blanks after the last item are no item.
  LoadExercise("106-1");
  EXPECT_EQ(Ids(), std::vector<int>{7});
}

TEST_F(ExerciseListTest, SavingAnEmptyListIsRefusedWithAMessage) {
  // The last argument selects the action: 1 appends the current list as a new exercise, 2 deletes
  // the exercise with the given code.
  EXPECT_FALSE(SaveUserExercise("Nowe", "205-1", 1));
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Brak słówek do zapisu ćwiczenia!"});
  EXPECT_FALSE(std::filesystem::exists(dir_ / "db/EN/cwa_su.txt"));
}

TEST_F(ExerciseListTest, TheFirstUserExerciseGetsSerial0001) {
  // The caller passes the code without a serial, and saving adds it. Ids are padded to five
  // digits, so 12 becomes 00012 while 60001 stays as it is.
  SetList({12, 34, 60001});
  ASSERT_TRUE(SaveUserExercise("Moje s\xB3\xF3wka", "205-1", 1));
  EXPECT_EQ(ReadBaseFile("cwa_su.txt"), "9=205-1-0001=Moje s\xB3\xF3wka=00012=00034=60001\r\n");
  // What was written is read back.
  ExerciseCount = 0;
  LoadExercise("205-1-0001");
  EXPECT_EQ(Ids(), (std::vector<int>{12, 34, 60001}));
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(ExerciseListTest, ANewUserExerciseTakesTheSerialAfterTheHighest) {
  // The highest serial, 11, is in the middle line and under another code, 317-2. The next one is
  // therefore 12 only if serials are compared across all codes and lines, not taken from the last
  // line or from the lines of 209-3.
  const std::string before = Lines({"9=205-1-0003=A=00001", "9=317-2-0011=B=00002",
                                    "9=201-1-0007=C=00003"});
  WriteBaseFile("cwa_su.txt", before);
  SetList({5});
  ASSERT_TRUE(SaveUserExercise("Nowe", "209-3", 1));
  EXPECT_EQ(ReadBaseFile("cwa_su.txt"), before + "9=209-3-0012=Nowe=00005\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "db/EN/cw_tmp.txt"));
}

// Past 9999 the serial grows a digit, and every new exercise still gets a
// serial of its own: deleting one never takes another with it.
TEST_F(ExerciseListTest, SerialsStayUniquePast9999) {
  WriteBaseFile("cwa_su.txt", Lines({"9=205-1-9998=A=00001"}));
  SetList({5});
  // The serials run 9999, 10000, 10001. The third save reaches 10001 only if the five digits of
  // 10000 are read back in full.
  for (const char* title : {"B", "C", "D"}) ASSERT_TRUE(SaveUserExercise(title, "205-1", 1));
  EXPECT_EQ(ReadBaseFile("cwa_su.txt"),
            Lines({"9=205-1-9998=A=00001", "9=205-1-9999=B=00005", "9=205-1-10000=C=00005",
                   "9=205-1-10001=D=00005"}));
  ASSERT_TRUE(SaveUserExercise("", "205-1-10000", 2));
  EXPECT_EQ(ReadBaseFile("cwa_su.txt"),
            Lines({"9=205-1-9998=A=00001", "9=205-1-9999=B=00005", "9=205-1-10001=D=00005"}));
}

TEST_F(ExerciseListTest, DeletingRemovesTheExerciseWithTheCodeOnly) {
  // The line to delete has blanks around its code and the call has one in front, so the comparison
  // must ignore them on both sides.
  WriteBaseFile("cwa_su.txt", Lines({"9=205-1-0001=A=00001", "9= 205-1-0002 =B=00002",
                                     "9=205-1-0003=C=00003"}));
  ExerciseCount = 0;  // the list does not matter for deleting
  ASSERT_TRUE(SaveUserExercise("", " 205-1-0002", 2));
  EXPECT_EQ(ReadBaseFile("cwa_su.txt"), Lines({"9=205-1-0001=A=00001", "9=205-1-0003=C=00003"}));
  // A code that is in no line leaves the file as it was.
  ASSERT_TRUE(SaveUserExercise("", "205-1-0009", 2));
  EXPECT_EQ(ReadBaseFile("cwa_su.txt"), Lines({"9=205-1-0001=A=00001", "9=205-1-0003=C=00003"}));
  // Deleting without a user file creates none.
  BaseParams.CourseLanguage = 2;
  EXPECT_TRUE(SaveUserExercise("", "205-1-0001", 2));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "db/EN/cwn_su.txt"));
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(ExerciseListTest, ATitleWithTheSeparatorStillGivesAReadableLine) {
  SetList({12, 34});
  // The sign = separates the fields of a line. Left in the title, it would make "b" the first
  // item, which is no number, and the exercise would be skipped on loading. It is therefore stored
  // as #.
  ASSERT_TRUE(SaveUserExercise("a=b", "205-1", 1));
  EXPECT_EQ(ReadBaseFile("cwa_su.txt"), "9=205-1-0001=a#b=00012=00034\r\n");
  LoadExercise("205-1-0001");
  EXPECT_EQ(Ids(), (std::vector<int>{12, 34}));
}

TEST_F(ExerciseListTest, LinesWithoutASerialAreKeptAndDoNotCount) {
  // Only the first line carries a serial, 2, so the new one is 3. The empty line and the free text
  // must come through unchanged and in their place.
  const std::string before = Lines({"9=205-1-0002=A=00001", "", "r\xF3\xBFne"});
  WriteBaseFile("cwa_su.txt", before);
  SetList({7});
  ASSERT_TRUE(SaveUserExercise("N", "205-1", 1));
  EXPECT_EQ(ReadBaseFile("cwa_su.txt"), before + "9=205-1-0003=N=00007\r\n");
}

TEST_F(ExerciseListTest, AFailedReplaceIsToldWithItsReasonAndLeavesNoFile) {
  const std::string native = dir_ / "db/EN/cwa_su.txt";
  SetList({7});
  // A directory in the place of the user file can be neither read nor replaced.
  std::filesystem::create_directories(native);
  EXPECT_FALSE(SaveUserExercise("N", "205-1", 1));
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Nie zapisano pliku " + native +
                                                     ": nie dało się odczytać pliku ćwiczeń (w "
                                                     "miejscu pliku jest katalog)."});
  EXPECT_TRUE(std::filesystem::is_directory(native));
  // The directory has to go before a regular file can be written under the same name.
  std::filesystem::remove(native);

  // A base directory that takes no new file: the old file stays as it was.
  WriteBaseFile("cwa_su.txt", "9=205-1-0001=A=00001\r\n");
  // The chmod below takes away write permission on the directory, so no entry can be created or
  // renamed in it, while the old file can still be read. Such permissions do not bind a process
  // with root rights. Write permission is restored right after the save, before an ASSERT can end
  // the test early, so the directory can be emptied again.
  test::ObeyFilePermissions();
  ::chmod((dir_ / "db/EN").c_str(), 0555);
  EXPECT_FALSE(SaveUserExercise("N", "205-1", 1));
  ::chmod((dir_ / "db/EN").c_str(), 0755);
  const auto messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  // Finding the text at position 0 means that the message starts with it; the reason follows in
  // the brackets.
  EXPECT_EQ(messages[0].rfind("Nie zmieniłem nazwy pliku: " + native + " (", 0), 0u) << messages[0];
  EXPECT_NE(messages[0].find("brak uprawnień"), std::string::npos) << messages[0];
  EXPECT_EQ(ReadBaseFile("cwa_su.txt"), "9=205-1-0001=A=00001\r\n");
  // The one entry is the old exercise file, so the failed save has left no temporary file beside
  // it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_ / "db/EN"),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(ExerciseListTest, IdListFileSkipsTheHeaderZerosAndRepeats) {
  // The header is ten lines long. Its lines are valid numbers here, so 12 would appear in the list
  // if the header were read as ids.
  std::vector<std::string> lines(10, "12");  // the header, whatever it holds
  lines.insert(lines.end(), {"5", "5", "0"});
  const std::string file = dir_.Write("1/ENslow.txt", Lines(lines));
  LoadIdListFile(file);
  EXPECT_EQ(Ids(), std::vector<int>{5});
  EXPECT_EQ(LessonType, 0);

  dir_.Write("list.txt", Lines({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", " 7 ", "-3",
                                "x12", "", "8", "7"}));
  LoadIdListFile(dir_ / "list.txt");
  EXPECT_EQ(Ids(), (std::vector<int>{7, 8}));
  const auto messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("linii 13"), std::string::npos);

  // Only the header, or no file at all: an empty list.
  dir_.Write("short.txt", Lines({"1", "2", "3"}));
  LoadIdListFile(dir_ / "short.txt");
  EXPECT_EQ(ExerciseCount, 0);
  ExerciseCount = 4;
  LoadIdListFile(dir_ / "missing.txt");
  EXPECT_EQ(ExerciseCount, 0);
}

TEST_F(ExerciseListTest, IdListFileTakesAtMost300Ids) {
  std::vector<std::string> lines(10, "");
  for (int id = 1; id <= 305; ++id) lines.push_back(std::to_string(id));
  LoadIdListFile(dir_.Write("list.txt", Lines(lines)));
  ASSERT_EQ(ExerciseCount, 300);
  EXPECT_EQ(ExerciseIds[300], 300);
}

TEST_F(ExerciseListTest, ResolvingDropsUnknownIdsByFillingGapsFromTheEnd) {
  // The Ids 105, 107 and 109 are in the slots 5, 7 and 9.
  SetBase({101, 102, 103, 104, 105, 106, 107, 108, 109});
  SetList({105, 999, 107, 998, 109});
  ResolveExercise();
  EXPECT_EQ(ExerciseCount, 3);
  EXPECT_EQ(Words(), (std::vector<int>{5, 9, 7}));
  // The Ids keep their order.
  EXPECT_EQ(std::vector<int>(ExerciseIds.begin() + 1, ExerciseIds.begin() + 6),
            (std::vector<int>{105, 999, 107, 998, 109}));
  EXPECT_TRUE(NewMaterialPractice);
  EXPECT_TRUE(ExerciseResolved);
}

TEST_F(ExerciseListTest, ResolvingKeepsResolvedListsAndEmptiesUnresolvedOnes) {
  // A repeated id resolves to its first slot, so 11 gives 2 and not 5. In the last case below, 99,
  // 11, 99, 13, 99, slot 4 of id 13 moves into the first gap, which gives 4, 2.
  SetBase({0, 11, 12, 13, 11});  // slot 1 is a deleted entry; Id 11 twice
  struct Case {
    std::vector<int> ids;
    std::vector<int> words;
  };
  const Case cases[] = {
      {{}, {}},
      {{99}, {}},
      {{0, 99, 98}, {}},  // Id 0 is no entry, not the deleted one
      {{13, 11, 12}, {4, 2, 3}},
      {{99, 99, 12}, {3}},
      {{12, 99}, {3}},
      {{99, 12, 99}, {3}},
      {{99, 11, 99, 13, 99}, {4, 2}},
  };
  for (const Case& c : cases) {
    SetList(c.ids);
    ResolveExercise();
    EXPECT_EQ(Words(), c.words) << ::testing::PrintToString(c.ids);
  }
}

TEST_F(ExerciseListTest, LinkedSentencesFollowTheListAndTheLinkFileOrder) {
  SetBase({10, 20, 30, 31, 32, 33, 34});
  // The first link of the file counts like the others; 32 is already listed.
  SetLinks({{20, 34}, {10, 33}, {10, 32}, {99, 30}, {20, 31}, {10, 31}});
  SetList({10, 20, 32});
  LearnIncludeSentences = true;
  ResolveExercise();
  EXPECT_EQ(std::vector<int>(ExerciseIds.begin() + 1, ExerciseIds.begin() + 6),
            (std::vector<int>{10, 20, 32, 33, 31}));
  EXPECT_EQ(ExerciseIds[6], 34);
  EXPECT_EQ(Words(), (std::vector<int>{1, 2, 5, 6, 4, 7}));
}

TEST_F(ExerciseListTest, LinkedSentencesDependOnTheLearnMode) {
  SetBase({10, 30});
  SetLinks({{10, 30}});
  struct Case {
    bool includeSentences;
    bool proposeSentences;
    int learnMode;
    bool added;
  };
  // LearnIncludeSentences counts in modes 0 and 1, ProposeSentenceExercises in mode 2; the flag
  // that does not belong to the mode has no effect.
  const Case cases[] = {
      {true, false, 0, true},   {true, false, 1, true},   {true, false, 2, false},
      {false, true, 2, true},   {false, true, 0, false},  {false, true, 1, false},
      {true, true, 2, true},    {false, false, 0, false}, {false, false, 2, false},
  };
  for (const Case& c : cases) {
    LearnIncludeSentences = c.includeSentences;
    UserSettings.ProposeSentenceExercises = c.proposeSentences;
    UserSettings.LearnMode = c.learnMode;
    // Resolving may append sentence 30 to the list, so each case must start again from the single
    // word.
    SetList({10});
    ResolveExercise();
    EXPECT_EQ(ExerciseCount, c.added ? 2 : 1)
        << c.includeSentences << c.proposeSentences << c.learnMode;
  }
}

TEST_F(ExerciseListTest, UserEntriesFrom60000OnHaveNoLinkedSentences) {
  // The ids sit on both sides of the limit. Words 60000 and 60001 still resolve to slots 2 and 3,
  // but only 59999 brings its sentence, 42 in slot 6.
  SetBase({59999, 60000, 60001, 40, 41, 42});
  SetLinks({{60000, 40}, {60001, 41}, {59999, 42}});
  LearnIncludeSentences = true;
  SetList({60000, 60001, 59999});
  ResolveExercise();
  EXPECT_EQ(Words(), (std::vector<int>{2, 3, 1, 6}));
}

TEST_F(ExerciseListTest, AFullListTakesFurtherSentencesInItsLastPlace) {
  std::vector<int> base, list;
  for (int id = 1; id <= 299; ++id) base.push_back(id);
  base.insert(base.end(), {1001, 1002, 1003});
  SetBase(base);
  // With 299 words just one place is free. Sentence 1001 takes place 300, then 1002 and 1003
  // overwrite it in turn, so the last one remains, in slot 299 + 3 = 302.
  SetLinks({{1, 1001}, {2, 1002}, {3, 1003}});
  for (int id = 1; id <= 299; ++id) list.push_back(id);
  SetList(list);
  LearnIncludeSentences = true;
  ResolveExercise();
  ASSERT_EQ(ExerciseCount, 300);
  EXPECT_EQ(ExerciseIds[299], 299);
  EXPECT_EQ(ExerciseIds[300], 1003);
  EXPECT_EQ(ExerciseWords[300], 302);
}

TEST_F(ExerciseListTest, AtMost300LinkedIdsAreCollected) {
  // One word with 302 sentences: the 301st and 302nd take the 300th place in
  // turn, and the list, full after 299 of them, takes that one last.
  std::vector<int> base{1};
  std::vector<std::pair<int, int>> links;
  for (int s = 1; s <= 302; ++s) {
    base.push_back(1000 + s);
    links.emplace_back(1, 1000 + s);
  }
  SetBase(base);
  SetLinks(links);
  SetList({1});
  LearnIncludeSentences = true;
  ResolveExercise();
  // The word takes place 1, so sentence 1000 + s lands in place s + 1: 1298 is in place 299.
  // Sentence 1299 fills place 300 and is then replaced by the last collected id, 1302.
  ASSERT_EQ(ExerciseCount, 300);
  EXPECT_EQ(ExerciseIds[2], 1001);
  EXPECT_EQ(ExerciseIds[299], 1298);
  EXPECT_EQ(ExerciseIds[300], 1302);
}

}  // namespace
}  // namespace zv
