/*
 * Checks the life of a user's results table: built from the exercise lists, saved as fixed-size
 * records, loaded again, updated after an exercise, printed as text lines and chosen at login. The
 * tests pass one TPresentationResults through these functions, and loading decides whether a later
 * save is allowed, so the order of calls matters. A file that was not read in full must stay as it
 * was, and several tests compare its bytes before and after a refused save. Messages and file
 * reports are shared by the process and are cleared around each test, while the login tests also
 * reset the global Paths.
 */
#include "presentations/logic/results_table.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <utility>

#include <string>
#include <vector>

#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/user_list.h"
#include "platform/binary_record.h"
#include "platform/dates.h"
#include "presentations/logic/presentation_data.h"
#include "tests/support/temp_dir.h"

namespace zv {
namespace {

// The fraction is the time of day, so 0.5 is noon and 0.25 is six in the morning. EncodeDate's
// result is dereferenced unchecked, so the date must exist in the calendar.
DayNumber Day(int y, int m, int d, double time = 0.5) { return *EncodeDate(y, m, d) + time; }

// Two groups, a presentation with three modes and one with none, a crossword
// named with capitals and a word search in a group the list does not have.
TPresentationData SampleData() {
  // These lists yield six records: three for dom_a (TFTT), none for psy (FFFF), one for koty (FT),
  // one crossword and one word search. Tests below count on that six and on the crossword being
  // fifth, so a change here moves their indexes. The Polish letters are single bytes written as
  // escapes, not UTF-8.
  TPresentationData data;
  data.CourseLanguage = 1;
  data.StatFileName = "zqw1_50_prez";
  data.GroupList = {{"Dom", "d1"}, {"Zwierz\xEAta", "zw"}};
  data.PresentationList = {{1, 2, "dom_a", "TFTT", "M\xF3j dom"},
                           {2, 1, "psy", "FFFF", "Psy"},
                           {2, 3, "koty", "FT", "Koty"}};
  data.CrosswordList = {{2, 1, 0, 0, "Zwierzeta", "Krzy\xBF\xF3wka o zwierz\xEAtach"}};
  data.WordSearchList = {{7, 4, "Kolory", "Kolory", "barwy"}};
  return data;
}

TExerciseInfo Record(const std::string& key, int kind, int percent = 0, int times = 0,
                     int done = 0, DayNumber date = 0) {
  // Title, group, level and variant keep their defaults. Kind, percent and done are narrowed to a
  // byte, so a value above 255 would wrap.
  TExerciseInfo info;
  info.Key = key;
  info.Kind = static_cast<std::uint8_t>(kind);
  info.Percent = static_cast<std::uint8_t>(percent);
  info.TimesDone = times;
  info.Done = static_cast<std::uint8_t>(done);
  info.Date = date;
  return info;
}

class ResultsTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The file functions tell some problems once only, so that memory is cleared too; otherwise a
    // test expecting exactly one message could get none.
    ResetFileReports();
    TakeMessages();
  }
  void TearDown() override {
    TakeMessages();
    ResetFileReports();
  }
  // The name must equal StatFileName in SampleData, because the login tests reach the same file
  // through that field.
  std::string File() const { return dir_ / "zqw1_50_prez"; }

  test::TempDir dir_;
};

// ---- A fresh table ------------------------------------------------------------------

TEST_F(ResultsTableTest, FreshTableHasARecordPerOfferedExerciseAndMode) {
  TPresentationResults results;
  // A leftover record, to show that building replaces the table rather than adding to it.
  results.ExerciseInfo = {Record("stary", 60)};
  const DayNumber now = Day(2024, 5, 3, 0.25);
  BuildInitialStats(results, SampleData(), now);

  // A group number is a position from 1 in the group list: group 2 gives code zw. Level comes from
  // the entry, so koty has level 3.
  struct Expected {
    const char* key;
    const char* title;
    int kind, level;
    const char* group;
  };
  // T, F, T, T: the kinds follow the flag positions 1, 3 and 4.
  const Expected expected[] = {
      {"pre_dom_a", "M\xF3j dom", 60, 2, "d1"},
      {"pre_dom_a", "M\xF3j dom", 62, 2, "d1"},
      {"pre_dom_a", "M\xF3j dom", 63, 2, "d1"},
      {"pre_koty", "Koty", 61, 3, "zw"},
      // Crosswords and word searches take title, level and group from their
      // entry too; the crossword's key keeps its capitals.
      {"krz_Zwierzeta", "Krzy\xBF\xF3wka o zwierz\xEAtach", 66, 1, "zw"},
      {"pse_Kolory", "Kolory", 80, 4, ""},  // group 7 is not in the list
  };
  // This has to stop the test on a mismatch, since the loop below indexes the table by the
  // expected rows.
  ASSERT_EQ(results.ExerciseInfo.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    const TExerciseInfo& r = results.ExerciseInfo[i];
    EXPECT_EQ(r.Key, expected[i].key);
    EXPECT_EQ(r.Title, expected[i].title);
    EXPECT_EQ(r.Kind, expected[i].kind);
    EXPECT_EQ(r.Level, expected[i].level);
    EXPECT_EQ(r.Group, expected[i].group);
    EXPECT_EQ(r.Variant, 0);
    // The date is the moment of building even though nothing has been done yet; it is TimesDone at
    // 0 that marks an untouched exercise.
    EXPECT_EQ(r.Date, now);
    EXPECT_EQ(r.Percent, 0);
    EXPECT_EQ(r.TimesDone, 0);
    EXPECT_EQ(r.Done, 0);
  }
}

TEST_F(ResultsTableTest, FreshTableIsSavedAsItsRecordsByteForByte) {
  TPresentationResults results;
  const DayNumber now = Day(2024, 5, 3, 0.25);
  BuildInitialStats(results, SampleData(), now);
  ASSERT_TRUE(SaveStatFile(results, File()));
  const std::string bytes = test::TempDir::Read(File());
  ASSERT_EQ(bytes.size(), 6 * kExerciseInfoRecordSize);

  // The crossword's record, the fifth.
  const auto* r = reinterpret_cast<const unsigned char*>(bytes.data()) + 4 * 128;
  // Texts are stored as a length byte followed by the characters. The key field covers bytes 0 to
  // 25, so it holds at most 25 characters, and the title field starts at 26 and holds 65.
  EXPECT_EQ(r[0], 13);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(r + 1), 13), "krz_Zwierzeta");
  EXPECT_EQ(r[14], 0);  // the rest of the key field is zeros
  EXPECT_EQ(r[26], 23);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(r + 27), 23),
            "Krzy\xBF\xF3wka o zwierz\xEAtach");
  EXPECT_EQ(r[92], 66);   // kind
  EXPECT_EQ(r[93], 0);    // variant
  EXPECT_EQ(r[94], 1);    // level
  EXPECT_EQ(r[95], 0);
  // The date is an eight-byte double at 96, and the count a four-byte integer at 108. Moving
  // either would make existing result files unreadable.
  EXPECT_EQ(GetDouble(r + 96), now);
  EXPECT_EQ(r[104], 0);   // percent
  EXPECT_EQ(GetInt32(r + 108), 0);
  EXPECT_EQ(r[112], 0);   // done
  // The group field begins here with its length byte: 2, then zw. It has room for 12 characters,
  // up to byte 125.
  EXPECT_EQ(r[113], 2);
  EXPECT_EQ(r[114], 'z');
  EXPECT_EQ(r[115], 'w');
  // Unused bytes must be zero, both the gaps between fields (105 to 107, 126 and 127) and the tail
  // of the group field (116, 125), so that equal tables give equal files.
  for (size_t i : {105u, 106u, 107u, 116u, 125u, 126u, 127u}) EXPECT_EQ(r[i], 0) << i;

  TPresentationResults loaded;
  ASSERT_TRUE(LoadStatFile(loaded, File()));
  EXPECT_EQ(loaded.ExerciseInfo, results.ExerciseInfo);
}

TEST_F(ResultsTableTest, FreshTableCutsLongTextsAndStopsAtAThousandRecords) {
  TPresentationData data;
  data.GroupList = {{"G", "kod_grupy_dluzszy_niz_12"}};
  const std::string longName(40, 'n');
  // Each value here is too big for its field. The key is 4 + 40 = 44 characters and is cut to 25,
  // the title goes from 80 to 65, and level 0x102 (258) keeps only its low byte, 2.
  data.PresentationList.push_back({1, 0x102, longName, "TTTT", std::string(80, 't')});
  // With the entry above this asks for 301 * 4 = 1204 records, and building must stop at 1000.
  for (int i = 0; i < 300; ++i)
    data.PresentationList.push_back({1, 1, "p" + std::to_string(i), "TTTT", "P"});
  TPresentationResults results;
  BuildInitialStats(results, data, Day(2024, 1, 1));
  ASSERT_EQ(results.ExerciseInfo.size(), 1000u);
  const TExerciseInfo& first = results.ExerciseInfo.front();
  EXPECT_EQ(first.Key, ("pre_" + longName).substr(0, 25));
  EXPECT_EQ(first.Title.size(), 65u);
  EXPECT_EQ(first.Group, "kod_grupy_dl");
  EXPECT_EQ(first.Level, 2);  // the low byte
  // What is kept in memory is what the file gives back.
  ASSERT_TRUE(SaveStatFile(results, File()));
  TPresentationResults loaded;
  LoadStatFile(loaded, File());
  EXPECT_EQ(loaded.ExerciseInfo, results.ExerciseInfo);
}

// ---- Loading and saving --------------------------------------------------------------

TEST_F(ResultsTableTest, MissingFileGivesAnEmptyTable) {
  TPresentationResults results;
  results.ExerciseInfo = {Record("x", 60)};
  // A missing file counts as a successful load: the old record is dropped and nothing is told, as
  // is normal for a user without results.
  EXPECT_TRUE(LoadStatFile(results, File()));
  EXPECT_TRUE(results.ExerciseInfo.empty());
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(ResultsTableTest, PartialRecordAtTheEndIsLeftOutAndTheFileKept) {
  std::string bytes;
  AppendExerciseInfoRecord(bytes, Record("pre_a", 60, 50, 1, 1, Day(2024, 1, 2)));
  AppendExerciseInfoRecord(bytes, Record("pre_b", 62, 20, 2, 0, Day(2024, 1, 3)));
  // The file is now two whole records and 100 stray bytes, so the third record cannot be decoded
  // and is the one named in the message.
  bytes += std::string(100, '\x07');
  dir_.Write("zqw1_50_prez", bytes);
  TPresentationResults results;
  EXPECT_TRUE(LoadStatFile(results, File()));
  ASSERT_EQ(results.ExerciseInfo.size(), 2u);
  EXPECT_EQ(results.ExerciseInfo[1].Key, "pre_b");
  EXPECT_EQ(results.ExerciseInfo[1].TimesDone, 2);
  std::vector<std::string> messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Nie można odczytać rekordu 3 pliku " + File() +
                            " (niepełny rekord na końcu pliku). Rekord został pominięty.");

  // The table is not all of the file: a save is refused and told once.
  EXPECT_TRUE(UpdateStatRecord(results, 90, "pre_a", 60, 0, 1, Day(2024, 2, 2)));
  EXPECT_FALSE(SaveStatFile(results, File()));
  // The second refusal still returns false but adds no message, as the count of one below shows.
  EXPECT_FALSE(SaveStatFile(results, File()));
  EXPECT_EQ(test::TempDir::Read(File()), bytes);
  messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("niepełnym rekordem"), std::string::npos);

  // Once the file is whole again (read afresh), it is saved as usual.
  bytes.resize(2 * kExerciseInfoRecordSize);
  dir_.Write("zqw1_50_prez", bytes);
  // Loading again is what lifts the refusal; the table remembers the outcome of its last load, not
  // the present state of the file.
  EXPECT_TRUE(LoadStatFile(results, File()));
  EXPECT_TRUE(SaveStatFile(results, File()));
}

TEST_F(ResultsTableTest, FileOfMoreThanAThousandRecordsIsNeverRewritten) {
  std::string bytes;
  // The keys run from k0 to k1002. The table holds 1000 records, so k999 is the last one kept and
  // three are left out. Saving would cut those three from the file, which is why it is refused.
  for (int i = 0; i < 1003; ++i) AppendExerciseInfoRecord(bytes, Record("k" + std::to_string(i), 80));
  dir_.Write("zqw1_50_prez", bytes);
  TPresentationResults results;
  EXPECT_TRUE(LoadStatFile(results, File()));
  ASSERT_EQ(results.ExerciseInfo.size(), 1000u);
  EXPECT_EQ(results.ExerciseInfo.back().Key, "k999");
  // The update in memory succeeds, so the learner's result counts for this run although it cannot
  // be saved.
  EXPECT_TRUE(UpdateStatRecord(results, 80, "k5", 80, 0, 1, Day(2024, 2, 2)));
  EXPECT_FALSE(SaveStatFile(results, File()));
  EXPECT_EQ(test::TempDir::Read(File()), bytes);
  const std::vector<std::string> messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);  // told at the first refused save
  EXPECT_NE(messages[0].find("1000"), std::string::npos);
}

TEST_F(ResultsTableTest, UnreadableFileIsToldAndNotReplaced) {
  dir_.Write("zqw1_50_prez/x", "");  // a directory where the file should be
  TPresentationResults results;
  results.ExerciseInfo = {Record("x", 60)};
  EXPECT_FALSE(LoadStatFile(results, File()));
  EXPECT_TRUE(results.ExerciseInfo.empty());
  EXPECT_EQ(TakeMessages().size(), 1u);
  // A fresh table in memory does not make the path writable: the save must still fail and leave
  // the directory in place.
  BuildInitialStats(results, SampleData(), Day(2024, 1, 1));
  EXPECT_FALSE(SaveStatFile(results, File()));
  EXPECT_TRUE(std::filesystem::is_directory(File()));
}

TEST_F(ResultsTableTest, FailedSaveIsToldAndReturnsFalse) {
  // A user directory that is a file: nothing can be written below it.
  dir_.Write("plik", "nie katalog");
  TPresentationResults results;
  results.ExerciseInfo = {Record("pre_a", 60)};
  // The parent of the target is an ordinary file, so the write fails. The table itself was never
  // loaded, which shows that this refusal comes from the file system and not from an incomplete
  // load.
  EXPECT_FALSE(SaveStatFile(results, dir_ / "plik/zqw1_50_prez"));
  EXPECT_EQ(test::TempDir::Read(dir_ / "plik"), "nie katalog");
  const std::vector<std::string> messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Nie zapisano pliku"), std::string::npos);
}

// ---- Recording a result ---------------------------------------------------------------

TEST_F(ResultsTableTest, UpdateFindsTheKeyWithoutLetterCaseAndKeepsItsCapitals) {
  TPresentationResults results;
  BuildInitialStats(results, SampleData(), Day(2024, 1, 1));
  const DayNumber now = Day(2024, 5, 3, 0.75);
  EXPECT_TRUE(UpdateStatRecord(results, 40, "KRZ_zwierzeta", 66, 0, 0, now));
  // The reference is used across both updates, which holds only while UpdateStatRecord changes
  // records in place and does not grow the vector.
  const TExerciseInfo& r = results.ExerciseInfo[4];
  EXPECT_EQ(r.Key, "krz_Zwierzeta");
  EXPECT_EQ(r.Percent, 40);
  EXPECT_EQ(r.TimesDone, 1);
  EXPECT_EQ(r.Done, 0);
  EXPECT_EQ(r.Date, now);
  EXPECT_TRUE(UpdateStatRecord(results, 90, "krz_Zwierzeta", 66, 0, 1, now + 1));
  // The new result replaces the old percent, while TimesDone counts up by one with each update.
  EXPECT_EQ(r.Percent, 90);
  EXPECT_EQ(r.TimesDone, 2);
  EXPECT_EQ(r.Done, 1);
}

TEST_F(ResultsTableTest, UpdateStoresPercentWithinZeroToHundred) {
  TPresentationResults results;
  results.ExerciseInfo = {Record("pre_a", 60)};
  // The limits must be applied before the value is narrowed to a byte: 300 would otherwise be
  // stored as 44, and -5 as 251.
  for (const auto& [given, stored] : std::vector<std::pair<int, int>>{
           {-5, 0}, {0, 0}, {37, 37}, {100, 100}, {101, 100}, {300, 100}}) {
    ASSERT_TRUE(UpdateStatRecord(results, given, "pre_a", 60, 0, 1, Day(2024, 1, 1)));
    EXPECT_EQ(results.ExerciseInfo[0].Percent, stored) << given;
  }
}

TEST_F(ResultsTableTest, UpdateTakesTheLastMatchingRecordOnly) {
  TPresentationResults results;
  results.ExerciseInfo = {Record("pre_a", 60), Record("pre_a", 62), Record("pre_a", 60),
                          Record("pre_a", 60)};
  // The last record now differs in variant alone, so the match for variant 0 is index 2. Index 0
  // matches as well but comes earlier and must stay untouched.
  results.ExerciseInfo[3].Variant = 1;
  const std::vector<TExerciseInfo> before = results.ExerciseInfo;
  EXPECT_TRUE(UpdateStatRecord(results, 70, "pre_a", 60, 0, 1, Day(2024, 1, 1)));
  EXPECT_EQ(results.ExerciseInfo[0], before[0]);
  EXPECT_EQ(results.ExerciseInfo[2].TimesDone, 1);
  EXPECT_EQ(results.ExerciseInfo[3], before[3]);

  // No record of this key, kind and variant: nothing changes.
  const std::vector<TExerciseInfo> now = results.ExerciseInfo;
  // Each of these calls misses by one field: the kind, then the key, then the variant.
  EXPECT_FALSE(UpdateStatRecord(results, 70, "pre_a", 61, 0, 1, Day(2024, 1, 1)));
  EXPECT_FALSE(UpdateStatRecord(results, 70, "pre_b", 60, 0, 1, Day(2024, 1, 1)));
  EXPECT_FALSE(UpdateStatRecord(results, 70, "pre_a", 60, 2, 1, Day(2024, 1, 1)));
  EXPECT_EQ(results.ExerciseInfo, now);
}

// ---- Result texts -----------------------------------------------------------------------

TEST_F(ResultsTableTest, ResultLinesNameTheKindAndTheLastResult) {
  TPresentationResults results;
  // The table mixes finished, unfinished and untouched records, and two crossword keys that differ
  // only in their capital letter.
  results.ExerciseInfo = {
      Record("krz_Zwierzeta", 66),                                    // never done
      Record("pre_dom", 60, 100, 3, 1, Day(2024, 5, 1)),
      Record("pre_dom", 62, 40, 2, 0, Day(2024, 5, 3, 0.9)),
      Record("pre_dom", 63),
      Record("dia_rozmowa", 70, 55, 1, 2, Day(2024, 4, 30)),
      Record("dia_rozmowa", 72, 10, 1, 1, Day(2024, 4, 29)),
      Record("krz_zwierzeta", 66, 80, 1, 1, Day(2024, 5, 4)),
  };
  // The time of day does not show: 0.9 of a day still prints as 2024-05-03. The closing
  // exclamation mark stands on done records whose Done is not 1, here 0, and 2 for the first
  // dialog below.
  EXPECT_EQ(FormatExerciseResults(results, "pre_dom", 62, 1),
            "Prezentacja - dopasowywanie, 2024-05-03, 40%, (2) , !\r");
  EXPECT_EQ(FormatExerciseResults(results, "PRE_DOM", 60, 1), "Prezentacja, 2024-05-01, 100%, (3) \r");
  // A record with TimesDone 0 gives the kind's name alone, without date, percent or mark.
  EXPECT_EQ(FormatExerciseResults(results, "pre_dom", 63, 1), "Prezentacja - wpisywanie\r");
  // Keys compare without letter case: both crossword records, in table order.
  EXPECT_EQ(FormatExerciseResults(results, "krz_zwierzeta", 66, 1),
            "Krzy\xBF\xF3wka\rKrzy\xBF\xF3wka, 2024-05-04, 80%, (1) \r");
  // Dialog (and text and sentence) keys take every kind.
  EXPECT_EQ(FormatExerciseResults(results, "dia_rozmowa", 0, 1),
            "Dialog, 2024-04-30, 55%, (1) , !\rDialog - t\xB3umaczenie, 2024-04-29, 10%, (1) \r");
  // No matching record gives an empty text, not a line saying so.
  EXPECT_EQ(FormatExerciseResults(results, "pre_kot", 60, 1), "");
}

TEST_F(ResultsTableTest, ResultLinesOfSentenceKindsNameTheCourseLanguage) {
  TPresentationResults results;
  results.ExerciseInfo = {Record("zda_1", 13), Record("tek_1", 14, 5, 1, 1, Day(2024, 1, 1))};
  // Kind 99 matches neither record, yet the lines appear, because for these key prefixes the kind
  // is not compared. The last argument picks the language letter, 2 giving n and 3 giving f, while
  // the record's own kind sets the direction.
  EXPECT_EQ(FormatExerciseResults(results, "zda_1", 99, 2), "Zdania - t\xB3umaczenie (n->p)\r");
  EXPECT_EQ(FormatExerciseResults(results, "tek_1", 99, 3),
            "Zdania - t\xB3umaczenie (p->f), 2024-01-01, 5%, (1) \r");
}

// ---- Login ---------------------------------------------------------------------------------

class PresentationLoginTest : public ResultsTableTest {
 protected:
  void SetUp() override {
    ResultsTableTest::SetUp();
    // Paths is global, so it starts from defaults here and goes back to them in TearDown. With
    // ProgramDir set to the temporary directory, user directories are made there and nowhere else.
    Paths = ProgramPathsData{};
    Paths.ProgramDir = dir_.Path();
  }
  void TearDown() override {
    Paths = ProgramPathsData{};
    ResultsTableTest::TearDown();
  }
};

TEST_F(PresentationLoginTest, NewUserGetsADirectoryAndAFreshSavedTable) {
  TPresentationResults results;
  const DayNumber now = Day(2024, 5, 3);
  // The name is trimmed before it is kept, and the number 7 names the directory, so two users with
  // the same name would not share results.
  const LoginOutcome outcome = LogInUser(results, SampleData(), "  Anna ", 7, now);
  EXPECT_TRUE(outcome.loggedIn);
  EXPECT_TRUE(outcome.freshTable);
  EXPECT_TRUE(outcome.tableSaved);
  EXPECT_EQ(Paths.UserName, "Anna");
  EXPECT_EQ(Paths.UserDir, dir_.Path() + "7\\");
  // The result file's path is built from Paths.UserDir, so it means something only after a login.
  // It carries a backslash, while the test reads the same file with a forward slash.
  EXPECT_EQ(PresentationResultFile(SampleData()), dir_.Path() + "7\\zqw1_50_prez");
  EXPECT_EQ(results.ExerciseInfo.size(), 6u);
  EXPECT_EQ(test::TempDir::Read(dir_ / "7/zqw1_50_prez").size(), 6 * kExerciseInfoRecordSize);
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(PresentationLoginTest, ReturningUserKeepsTheTableOfTheFile) {
  std::string bytes;
  // The file holds one record although the lists offer six, which shows that login does not merge
  // new exercises into an existing table.
  AppendExerciseInfoRecord(bytes, Record("pre_dom_a", 60, 75, 4, 1, Day(2024, 1, 1)));
  dir_.Write("3/zqw1_50_prez", bytes);
  TPresentationResults results;
  const LoginOutcome outcome = LogInUser(results, SampleData(), "Piotr", 3, Day(2024, 5, 3));
  EXPECT_TRUE(outcome.loggedIn);
  EXPECT_FALSE(outcome.freshTable);
  ASSERT_EQ(results.ExerciseInfo.size(), 1u);  // a list entry added later gets no record
  EXPECT_EQ(results.ExerciseInfo[0].TimesDone, 4);
  // A returning user's login leaves the file byte for byte as it was.
  EXPECT_EQ(test::TempDir::Read(dir_ / "3/zqw1_50_prez"), bytes);
}

TEST_F(PresentationLoginTest, EmptyResultsFileIsBuiltAfresh) {
  dir_.Write("3/zqw1_50_prez", "");
  TPresentationResults results;
  const LoginOutcome outcome = LogInUser(results, SampleData(), "Piotr", 3, Day(2024, 5, 3));
  // An empty file loads without any records, and that is treated like a new user: the table is
  // built and saved over it.
  EXPECT_TRUE(outcome.freshTable);
  EXPECT_EQ(test::TempDir::Read(dir_ / "3/zqw1_50_prez").size(), 6 * kExerciseInfoRecordSize);
}

TEST_F(PresentationLoginTest, UserDirectoryThatCannotBeMadeIsToldAndNothingLoaded) {
  // An ordinary file named 4 occupies the place where the user's directory has to be made.
  dir_.Write("4", "a file in the way");
  Paths.UserName = "poprzedni";
  TPresentationResults results;
  const LoginOutcome outcome = LogInUser(results, SampleData(), "Ola", 4, Day(2024, 5, 3));
  EXPECT_FALSE(outcome.loggedIn);
  EXPECT_TRUE(results.ExerciseInfo.empty());
  // The earlier user name survives, so a failed login must not change Paths before the directory
  // is known to exist.
  EXPECT_EQ(Paths.UserName, "poprzedni");
  const std::vector<std::string> messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Nie można utworzyć katalogu użytkownika"), std::string::npos);
}

TEST_F(PresentationLoginTest, UnreadableResultsFileIsNotReplacedByAFreshTable) {
  // Writing x below it turns the result file's own name into a directory, so the file can be
  // neither read nor replaced.
  dir_.Write("5/zqw1_50_prez/x", "");
  TPresentationResults results;
  const LoginOutcome outcome = LogInUser(results, SampleData(), "Ewa", 5, Day(2024, 5, 3));
  EXPECT_TRUE(outcome.loggedIn);
  EXPECT_TRUE(outcome.freshTable);
  // Login succeeds even though the save does not, and a caller has to look at tableSaved to learn
  // that results will not be kept.
  EXPECT_FALSE(outcome.tableSaved);
  EXPECT_EQ(results.ExerciseInfo.size(), 6u);  // the exercises can still be done
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "5/zqw1_50_prez"));
  EXPECT_FALSE(TakeMessages().empty());
}

}  // namespace
}  // namespace zv
