/*
 * Checks the table of exercise records from its bytes on disk to the text shown for the latest
 * result. Records are encoded as 128-byte blocks without a file header; loading fills the global
 * ExerciseInfoTable, results and merges change it, and saving writes it back. Slots count from 1,
 * and a record with an empty key is a blank: it keeps its place in memory but is left out when the
 * table is saved or when room is needed. The table, paths, clock and pending messages are global,
 * so the fixture sets them up and cleans up after each test.
 */
#include "core/logic/exercise_info.h"

#include <gtest/gtest.h>


#include <cmath>
#include <filesystem>
#include <limits>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/logic/base_parameters.h"
#include "core/logic/exercise_list.h"
#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "platform/dates.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_base.h"

namespace zv {
namespace {

// Takes the value without a check, so the arguments must form a valid date.
DayNumber Day(int year, int month, int day) { return *EncodeDate(year, month, day); }

// Level and group are derived from the key, as the merge tests expect of the code under test:
// "205-1-0001" gives group "05" from characters 1 and 2 and level 1 from character 4. A key with
// no digit at that place, such as "pre_a", gets level 0.
TExerciseInfo Record(const std::string& key, int kind, int timesDone = 0, DayNumber date = 0) {
  TExerciseInfo r;
  r.Key = key;
  r.Title = "Tytu\xB3 " + key;
  r.Kind = static_cast<std::uint8_t>(kind);
  r.Level = key.size() > 4 && key[4] >= '0' && key[4] <= '9' ? static_cast<std::uint8_t>(key[4] - '0') : 0;
  r.Group = key.size() > 2 ? key.substr(1, 2) : "";
  r.TimesDone = timesDone;
  r.Date = date;
  return r;
}

// Gives the exact contents of a table file, since the records simply follow one another.
std::string Bytes(const std::vector<TExerciseInfo>& records) {
  std::string bytes;
  for (const auto& r : records) AppendExerciseInfoRecord(bytes, r);
  return bytes;
}

// A user directory "1/" for the English base "EN" (user exercise file
// "db/EN/cwa_su.txt", table "1/EN"), with the clock at 2024-05-10 12:00.
class ExerciseInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::UseTestBase(dir_, "EN");
    // The table outlives a test, so records of the one before must be dropped.
    ExerciseInfoTable = TExerciseInfoTable{};
    SetClock([] { return kNow; });
  }
  void TearDown() override {
    // Leftover messages would be counted by the next test, several of which expect exactly one,
    // and a file still marked as kept would refuse to be saved.
    SetClock({});
    TakeMessages();
    ResetFileReports();
  }

  // Fills slots 1 up to the number of records and leaves slot 0 and those above the count
  // untouched. The caller must not pass more than kMaxExerciseInfo records.
  static void SetTable(const std::vector<TExerciseInfo>& records) {
    TExerciseInfoTable& t = ExerciseInfoTable;
    t.ExerciseInfoCount = static_cast<int>(records.size());
    for (size_t i = 0; i < records.size(); ++i) t.ExerciseInfo[i + 1] = records[i];
  }
  static const TExerciseInfo& At(int i) { return ExerciseInfoTable.ExerciseInfo[static_cast<size_t>(i)]; }
  static std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 1; i <= ExerciseInfoTable.ExerciseInfoCount; ++i) keys.push_back(At(i).Key);
    return keys;
  }
  // Reads the file and not the table, so it shows the order and the blanks as saved. The limit
  // lies far above the record numbers used here, so nothing is cut off.
  std::vector<std::string> SavedKeys() const {
    const std::string bytes = test::TempDir::Read(dir_ / "1/EN");
    const ExerciseInfoRecords read = ReadExerciseInfoRecords(bytes, 100000);
    std::vector<std::string> keys;
    for (const auto& r : read.records) keys.push_back(r.Key);
    return keys;
  }

  // Day numbers carry the time as a fraction, so noon is half a day.
  static inline const DayNumber kNow = *EncodeDate(2024, 5, 10) + 0.5;
  test::TempDir dir_;
};

TEST(ExerciseInfoRecordTest, EncodesEveryFieldAtItsOffset) {
  TExerciseInfo r;
  r.Key = "205-1-0003";
  r.Title = "Moje";
  r.Kind = 82;
  r.Variant = 1;
  r.Level = 1;
  r.Date = 45000.5;
  r.Percent = 87;
  r.TimesDone = 258;
  r.Done = 1;
  r.Group = "05";

  // The offsets follow from the field sizes: a length byte and 25 characters of key fill 0 to 25,
  // a length byte and 65 characters of title fill 26 to 91. The date starts at 96, the count at
  // 108 and the group at 113. Bytes between fields and after a short text must be zero.
  std::vector<unsigned char> expected(128, 0);
  auto put = [&expected](size_t at, std::string_view s) {
    for (size_t i = 0; i < s.size(); ++i) expected[at + i] = static_cast<unsigned char>(s[i]);
  };
  // The length byte 10 stands in a literal of its own, because the digit 2 after it would be read
  // as part of the hex escape.
  put(0, "\x0A" "205-1-0003");
  put(26, "\x04" "Moje");
  expected[92] = 82;
  expected[93] = 1;
  expected[94] = 1;
  // The length is given because the zero bytes would otherwise end the text at once. Numbers are
  // stored with the lowest byte first.
  put(96, std::string_view("\x00\x00\x00\x00\x10\xF9\xE5\x40", 8));  // 45000.5
  expected[104] = 87;
  // 258 is 0x0102, so its two lowest bytes differ and a wrong byte order would show.
  put(108, std::string_view("\x02\x01\x00\x00", 4));  // 258
  expected[112] = 1;
  put(113, "\x02" "05");

  unsigned char out[128];
  // A pattern other than zero reveals bytes that the encoder leaves unwritten, which would
  // otherwise put random memory into the file.
  std::fill(out, out + 128, static_cast<unsigned char>(0xAA));
  EncodeExerciseInfo(r, out);
  EXPECT_EQ(std::vector<unsigned char>(out, out + 128), expected);
  EXPECT_EQ(DecodeExerciseInfo(expected.data()), r);
}

TEST(ExerciseInfoRecordTest, TextsAreKeptToTheirFields) {
  TExerciseInfo r;
  r.Key = std::string(30, 'k');
  r.Title = std::string(70, 't');
  r.Group = std::string(20, 'g');
  unsigned char out[128];
  EncodeExerciseInfo(r, out);
  // Thirty characters are cut to 25, and the length byte holds the cut length, not the original
  // one.
  EXPECT_EQ(out[0], 25);
  EXPECT_EQ(out[26], 65);
  EXPECT_EQ(out[113], 12);

  // Damaged length bytes are taken as the whole field, not beyond it.
  out[0] = 200;
  out[26] = 255;
  out[113] = 99;
  const TExerciseInfo d = DecodeExerciseInfo(out);
  EXPECT_EQ(d.Key, std::string(25, 'k'));
  EXPECT_EQ(d.Title, std::string(65, 't'));
  EXPECT_EQ(d.Group, std::string(12, 'g'));
}

TEST(ExerciseInfoRecordTest, ADateThatIsNoDayNumberIsReadAsZero) {
  // Not a number, far too large and far too small. A date that is not a number compares false with
  // anything, which would upset the search for the latest result.
  for (double bad : {std::nan(""), 1e300, -1e7}) {
    TExerciseInfo r;
    r.Date = bad;
    unsigned char out[128];
    EncodeExerciseInfo(r, out);
    EXPECT_EQ(DecodeExerciseInfo(out).Date, 0) << bad;
  }
}

TEST(ExerciseInfoRecordTest, ReadingRecordsStopsAtTheLimitAndIgnoresAPart) {
  // Three whole records and 50 stray bytes, read with a limit of two. The whole records are
  // counted beyond the limit, so a caller can tell that the file holds more than it received.
  const std::string bytes = Bytes({Record("pre_a", 60), Record("pre_b", 61), Record("krz_c", 66)}) +
                            std::string(50, '\x01');
  const ExerciseInfoRecords read = ReadExerciseInfoRecords(bytes, 2);
  EXPECT_EQ(read.wholeRecords, 3u);
  EXPECT_TRUE(read.partialRecord);
  ASSERT_EQ(read.records.size(), 2u);
  EXPECT_EQ(read.records[1].Key, "pre_b");
  EXPECT_EQ(read.records[1].Kind, 61);
}

TEST_F(ExerciseInfoTest, LoadReplacesTheTableAndReportsAPartialRecord) {
  dir_.Write("1/EN.cwinfok", "the last good copy");
  // The tail is one byte short of a full record, the longest part that still must not be taken as
  // one.
  dir_.Write("1/EN", Bytes({Record("105-2", 80), Record("205-1-0001", 4, 2)}) + std::string(127, 'x'));
  // The table starts longer than the file, so loading must lower the count and not just overwrite
  // the first slots.
  SetTable({Record("old", 4), Record("old2", 4), Record("old3", 4)});
  LoadExerciseInfo();
  EXPECT_EQ(Keys(), (std::vector<std::string>{"105-2", "205-1-0001"}));
  EXPECT_EQ(At(2).TimesDone, 2);
  // An incomplete tail does not block saving: two whole records were read, and nothing usable
  // would be lost.
  EXPECT_FALSE(FileKeptAsItIs(ExerciseInfoFile()));
  const auto messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("rekordu 3"), std::string::npos) << messages[0];
  EXPECT_NE(messages[0].find("niepełny rekord"), std::string::npos) << messages[0];
  // Saved again, the part is gone and the records are as they were.
  ASSERT_TRUE(SaveExerciseInfo("EN"));
  EXPECT_EQ(test::TempDir::Read(dir_ / "1/EN"),
            Bytes({Record("105-2", 80), Record("205-1-0001", 4, 2)}));
  // The copy of the damaged file is left for the user, without a further word.
  EXPECT_FALSE(SaveExerciseInfo("EN.cwinfok"));
  EXPECT_EQ(test::TempDir::Read(dir_ / "1/EN.cwinfok"), "the last good copy");
  EXPECT_TRUE(TakeMessages().empty());

  // No file: an empty table, no message.
  Paths.BaseCode = "DE";
  // The file name follows the base code, and there is no table for DE, so the two records loaded
  // before must go.
  LoadExerciseInfo();
  EXPECT_EQ(ExerciseInfoTable.ExerciseInfoCount, 0);
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(ExerciseInfoTest, SavingPutsTheUserExercisesLastAndLeavesBlanksOut) {
  // The blank has a count of 3, which shows that the empty key decides and not whether the
  // exercise was done.
  TExerciseInfo blank = Record("", 4, 3);
  SetTable({Record("105-2", 80), Record("205-1-0001", 82), blank, Record("307-1", 81),
            Record("201-2-0002", 4, 1)});
  ASSERT_TRUE(SaveExerciseInfo("EN"));
  // Keys that begin with 2 belong to the user and go to the end. Within both parts the order stays
  // as it was: 205 is still before 201, so nothing is sorted.
  EXPECT_EQ(SavedKeys(), (std::vector<std::string>{"105-2", "307-1", "205-1-0001", "201-2-0002"}));
  // The copy at the end of a run is the same table under another name.
  ASSERT_TRUE(SaveExerciseInfo("EN.cwinfok"));
  EXPECT_EQ(test::TempDir::Read(dir_ / "1/EN.cwinfok"), test::TempDir::Read(dir_ / "1/EN"));
}

TEST_F(ExerciseInfoTest, AFileOfMoreThan7000RecordsIsToldOnceAndNeverRewritten) {
  std::vector<TExerciseInfo> records;
  // Three records more than the table takes. Saving the 7000 that were loaded would destroy the
  // other three, so the file is marked and saving is refused.
  for (int i = 1; i <= 7003; ++i) records.push_back(Record("1" + std::to_string(i), 80));
  const std::string bytes = Bytes(records);
  dir_.Write("1/EN", bytes);
  LoadExerciseInfo();
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Błąd! Za małe max_cw_info!!!!"});
  EXPECT_EQ(ExerciseInfoTable.ExerciseInfoCount, 7000);
  EXPECT_EQ(At(7000).Key, "17000");
  EXPECT_TRUE(FileKeptAsItIs(ExerciseInfoFile()));

  EXPECT_FALSE(SaveExerciseInfo("EN"));
  EXPECT_EQ(TakeMessages().size(), 1u);
  EXPECT_EQ(test::TempDir::Read(dir_ / "1/EN"), bytes);

  // Exactly 7000 records fit.
  records.resize(7000);
  dir_.Write("1/EN", Bytes(records));
  // Loading a file that fits takes the mark off again.
  LoadExerciseInfo();
  EXPECT_FALSE(FileKeptAsItIs(ExerciseInfoFile()));
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(ExerciseInfoTest, ResultsTurnTheSavedExerciseIntoResultRecords) {
  // Kind 82 with no results is what a merge enters for a user exercise; the first result turns
  // this very record into a result record and adds none.
  SetTable({Record("205-1-0001", 82)});
  const DayNumber d1 = Day(2024, 5, 1), d2 = Day(2024, 5, 2), d3 = Day(2024, 5, 3);

  ASSERT_TRUE(RecordExerciseResult(ExerciseInfoTable, 70, "205-1-0001", 4, 0, 1, d1));
  ASSERT_EQ(ExerciseInfoTable.ExerciseInfoCount, 1);
  EXPECT_EQ(At(1).Kind, 4);
  EXPECT_EQ(At(1).TimesDone, 1);
  EXPECT_EQ(At(1).Percent, 70);
  EXPECT_EQ(At(1).Done, 1);
  EXPECT_EQ(At(1).Date, d1);

  // Another kind of lesson gets its own record. The exercise is already last in the table, so
  // nothing has to move first.
  ASSERT_TRUE(RecordExerciseResult(ExerciseInfoTable, 50, "205-1-0001", 6, 0, 0, d2));
  ASSERT_EQ(ExerciseInfoTable.ExerciseInfoCount, 2);
  TExerciseInfo second = Record("205-1-0001", 6, 1, d2);
  second.Percent = 50;
  EXPECT_EQ(At(2), second);  // key, title, level and group of the exercise
  EXPECT_EQ(At(1).Kind, 4);

  // Same key, kind and variant: the record is updated in place. The count goes up, while percent
  // and date are replaced by the new ones, not averaged.
  ASSERT_TRUE(RecordExerciseResult(ExerciseInfoTable, 90, "205-1-0001", 4, 0, 1, d3));
  ASSERT_EQ(ExerciseInfoTable.ExerciseInfoCount, 2);
  EXPECT_EQ(At(1).TimesDone, 2);
  EXPECT_EQ(At(1).Percent, 90);
  EXPECT_EQ(At(1).Date, d3);
  EXPECT_EQ(At(2).TimesDone, 1);

  // A count read from a file at the top of its range stays there.
  ExerciseInfoTable.ExerciseInfo[1].TimesDone = std::numeric_limits<std::int32_t>::max();
  // Adding one to the largest 32-bit value would overflow, so the count has to stay there while
  // the other fields still change.
  ASSERT_TRUE(RecordExerciseResult(ExerciseInfoTable, 60, "205-1-0001", 4, 0, 1, d3));
  EXPECT_EQ(At(1).TimesDone, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(At(1).Percent, 60);
}

TEST_F(ExerciseInfoTest, AnExerciseMovesToTheEndWhenAnotherIsLast) {
  TExerciseInfo first = Record("105-2", 80);
  first.Variant = 3;
  SetTable({first, Record("307-1", 81)});
  // The exercise is not last, so its record is appended at the end and slot 1 becomes a blank.
  // Leaving the blank keeps the positions of the other records.
  ASSERT_TRUE(RecordExerciseResult(ExerciseInfoTable, 60, "105-2", 12, 0, 1, kNow));
  ASSERT_EQ(ExerciseInfoTable.ExerciseInfoCount, 3);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"", "307-1", "105-2"}));
  // The old slot is reset as a whole, not just its key.
  EXPECT_EQ(At(1).Group, "");
  EXPECT_EQ(At(1).Variant, 0);
  EXPECT_EQ(At(3).Kind, 12);
  EXPECT_EQ(At(3).Title, "Tytu\xB3 105-2");

  // A result of a done exercise that is not last: the first record moves and
  // the result gets a record of its own after it.
  ASSERT_TRUE(RecordExerciseResult(ExerciseInfoTable, 20, "307-1", 4, 0, 1, kNow));
  // Before this call the keys are blank, blank, 105-2, 307-1. The done record of kind 12 moves
  // behind 307-1 and leaves a third blank, then kind 13 is added after it, which makes six.
  ASSERT_TRUE(RecordExerciseResult(ExerciseInfoTable, 30, "105-2", 13, 0, 1, kNow));
  EXPECT_EQ(Keys(), (std::vector<std::string>{"", "", "", "307-1", "105-2", "105-2"}));
  EXPECT_EQ(At(5).Kind, 12);
  EXPECT_EQ(At(6).Kind, 13);
  EXPECT_EQ(At(6).TimesDone, 1);
}

TEST_F(ExerciseInfoTest, ResultsWithoutAnExerciseRecordNothing) {
  // The second record is a blank with the same kind as the result below, so an empty key would
  // match it if it were not refused first.
  SetTable({Record("105-2", 80), Record("", 4, 1)});
  for (const char* key : {"", "999-9"}) {
    EXPECT_FALSE(RecordExerciseResult(ExerciseInfoTable, 50, key, 4, 0, 1, kNow)) << key;
    EXPECT_EQ(ExerciseInfoTable.ExerciseInfoCount, 2);
    EXPECT_EQ(At(2).TimesDone, 1);
    EXPECT_EQ(At(1).Kind, 80);
  }
}

TEST_F(ExerciseInfoTest, ThePercentIsKeptToAByteAndTheKeyToLowerCase) {
  // The percent is stored in one byte: values below 0 become 0 and values above 255 become 255, so
  // 300 does not wrap round to 44.
  const std::pair<int, int> cases[] = {{-5, 0}, {0, 0}, {100, 100}, {300, 255}};
  for (const auto& [percent, stored] : cases) {
    SetTable({Record("pre_abc", 80)});
    // The short form works on the global table. The key is lowered before the search, as the table
    // holds it in small letters.
    ASSERT_TRUE(RecordExerciseResult(percent, "PRE_Abc", 4, 0, 1)) << percent;
    EXPECT_EQ(At(1).Percent, stored) << percent;
    EXPECT_EQ(At(1).Date, kNow);  // the global form takes the clock
  }
}

TEST_F(ExerciseInfoTest, TheLastOfSeveralMatchingRecordsIsUpdated) {
  // Two equal records make it visible from which end the search runs.
  SetTable({Record("105-2", 4, 1), Record("105-2", 4, 1)});
  ASSERT_TRUE(RecordExerciseResult(ExerciseInfoTable, 40, "105-2", 4, 0, 1, kNow));
  EXPECT_EQ(At(1).TimesDone, 1);
  EXPECT_EQ(At(2).TimesDone, 2);
  // Another variant is another kind of lesson.
  ASSERT_TRUE(RecordExerciseResult(ExerciseInfoTable, 40, "105-2", 4, 1, 1, kNow));
  EXPECT_EQ(ExerciseInfoTable.ExerciseInfoCount, 3);
  EXPECT_EQ(At(3).Variant, 1);
}

TEST_F(ExerciseInfoTest, AFullTableDropsItsBlanksOrRefusesTheResult) {
  std::vector<TExerciseInfo> records;
  for (int i = 1; i <= kMaxExerciseInfo; ++i) records.push_back(Record("1" + std::to_string(i), 4, 1));
  // Index 10 is slot 11, whose key was "111".
  records[10].Key.clear();  // a blank record
  records.back() = Record("105-2", 4, 1);
  SetTable(records);
  // The new record needs a slot in a full table. Dropping the blank moves the later records down
  // by one, so 105-2 goes to the slot before the last and its new result takes the last one.
  ASSERT_TRUE(RecordExerciseResult(ExerciseInfoTable, 40, "105-2", 6, 0, 1, kNow));
  EXPECT_EQ(ExerciseInfoTable.ExerciseInfoCount, kMaxExerciseInfo);
  EXPECT_EQ(At(11).Key, "112");  // the blank is gone, the order kept
  EXPECT_EQ(At(kMaxExerciseInfo).Kind, 6);
  EXPECT_EQ(At(kMaxExerciseInfo - 1).Key, "105-2");
  EXPECT_TRUE(TakeMessages().empty());

  // A copy to prove that a refused result changes nothing, not even the order.
  const TExerciseInfoTable before = ExerciseInfoTable;
  EXPECT_FALSE(RecordExerciseResult(ExerciseInfoTable, 40, "105-2", 12, 0, 1, kNow));
  const auto messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("nie został zapisany"), std::string::npos);
  EXPECT_EQ(ExerciseInfoTable.ExerciseInfoCount, kMaxExerciseInfo);
  EXPECT_EQ(ExerciseInfoTable.ExerciseInfo, before.ExerciseInfo);
  // Updating a record needs no room.
  EXPECT_TRUE(RecordExerciseResult(ExerciseInfoTable, 40, "105-2", 6, 0, 1, kNow));
}

TEST_F(ExerciseInfoTest, LastResultTextShowsTheLatestResult) {
  TExerciseInfo may3 = Record("205-1-0001", 4, 1, Day(2024, 5, 3) + 0.25);
  may3.Percent = 80;
  may3.Done = 1;
  TExerciseInfo may1 = Record("205-1-0001", 6, 2, Day(2024, 5, 1));
  TExerciseInfo may2 = Record("205-1-0001", 9, 1, Day(2024, 5, 2));
  // This record has the latest date of all but a count of 0, so it must not be chosen.
  TExerciseInfo notDone = Record("205-1-0001", 82, 0, Day(2024, 5, 9));  // no result
  SetTable({may3, may1, may2, notDone, Record("105-2", 80)});
  // The quarter day in the date is not shown; the text has the day alone.
  EXPECT_EQ(LastResultText("205-1-0001"), "Ostatnio: 2024-05-03 Wyb\xF3r t\xB3umaczenia 80 % ");
  EXPECT_EQ(LastResultText("205-1-0001", 82), LastResultText("205-1-0001"));
  EXPECT_EQ(LastResultText("105-2"), "");
  EXPECT_EQ(LastResultText("999-9"), "");
  EXPECT_EQ(LastResultText(""), "");

  // On equal dates the later record wins; a done flag other than 1 adds "!".
  TExerciseInfo later = Record("205-1-0001", 9, 1, may3.Date);
  later.Percent = 45;
  // The flag is compared with 1 exactly, so 2 is treated as not done.
  later.Done = 2;
  SetTable({may3, later});
  EXPECT_EQ(LastResultText("205-1-0001"), "Ostatnio: 2024-05-03 \xC6wiczenie wymowy 45 %! ");
}

TEST_F(ExerciseInfoTest, MergeAddsNewUserExercisesAndBlanksDeletedOnes) {
  TExerciseInfo kept = Record("205-1-0001", 4, 3);
  // 205-1-0001 is still in the user file and keeps both its records. 207-2-0002 is not, and both
  // of its records are blanked. 105-2 is no user exercise, so its absence from that file means
  // nothing.
  SetTable({Record("105-2", 80), kept, Record("207-2-0002", 82), Record("205-1-0001", 6, 1),
            Record("207-2-0002", 9, 2)});
  dir_.Write("db/EN/cwa_su.txt", "9= 205-1-0001 =Stare=00001\r\n"
                                 "9=209-3-0003=  Nowe \xE6wiczenie  =00002=00003\r\n"
                                 "9=209-3-0003=Powt\xF3rzone=00004\r\n");
  ASSERT_TRUE(MergeUserExerciseInfo());
  EXPECT_EQ(Keys(), (std::vector<std::string>{"105-2", "205-1-0001", "", "205-1-0001", "",
                                              "209-3-0003"}));
  // The file gives this exercise another title, but a known record is left as it is, with its
  // results.
  EXPECT_EQ(At(2), kept);
  TExerciseInfo added;
  added.Key = "209-3-0003";
  // The title is trimmed and comes from the first line with this code; the second adds nothing.
  // Level 3 and group "09" are taken from the code.
  added.Title = "Nowe \xE6wiczenie";
  added.Kind = 82;
  added.Level = 3;
  added.Date = kNow;
  added.Group = "09";
  EXPECT_EQ(At(6), added);
  // The merge saves the table itself: four records are in the file, while the table in memory
  // still has six with its two blanks.
  EXPECT_EQ(SavedKeys(), (std::vector<std::string>{"105-2", "205-1-0001", "205-1-0001", "209-3-0003"}));

  // Merging again changes nothing.
  ASSERT_TRUE(MergeUserExerciseInfo());
  EXPECT_EQ(ExerciseInfoTable.ExerciseInfoCount, 6);
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(ExerciseInfoTest, DeletingAnExerciseAndMergingRemovesAllItsRecords) {
  ExerciseCount = 1;
  ExerciseIds[1] = 12;
  // Saving completes the code with a running number, so "205-1" becomes 205-1-0001 and the next
  // one ends in 0002.
  ASSERT_TRUE(SaveUserExercise("A", "205-1", 1));
  ASSERT_TRUE(SaveUserExercise("B", "207-2", 1));
  ASSERT_TRUE(MergeUserExerciseInfo());
  ASSERT_TRUE(RecordExerciseResult(70, "205-1-0001", 4, 0, 1));
  ASSERT_TRUE(RecordExerciseResult(70, "205-1-0001", 6, 0, 1));
  ASSERT_TRUE(SaveExerciseInfo("EN"));
  // The first result moved 205-1-0001 behind 207-2-0002, and the second added another record after
  // it.
  EXPECT_EQ(SavedKeys(), (std::vector<std::string>{"207-2-0002", "205-1-0001", "205-1-0001"}));

  // An empty title with mode 2 takes the exercise out of the user file; the table learns of it at
  // the next merge.
  ASSERT_TRUE(SaveUserExercise("", "205-1-0001", 2));
  ASSERT_TRUE(MergeUserExerciseInfo());
  EXPECT_EQ(SavedKeys(), std::vector<std::string>{"207-2-0002"});

  // Without the user file no user exercise is left.
  std::remove((dir_ / "db/EN/cwa_su.txt").c_str());
  // Loads the table again, so the merge starts from the record saved above and has to remove it.
  LoadExerciseInfo();
  ASSERT_TRUE(MergeUserExerciseInfo());
  EXPECT_TRUE(SavedKeys().empty());
}

TEST_F(ExerciseInfoTest, MergeSkipsLinesWithoutAUsableCode) {
  SetTable({Record("105-2", 80)});
  dir_.Write("db/EN/cwa_su.txt", "9==Bez kodu=00001\r\n"
                                 "\r\n"
                                 "9=20x-a-0001=Bez poziomu=00001\r\n"
                                 "9=105-2=Nie u\xBFytkownika=00001\r\n"
                                 "9=201\r\n"
                                 "9=201-2-0005=Dobre=00001\r\n");
  ASSERT_TRUE(MergeUserExerciseInfo());
  EXPECT_EQ(Keys(), (std::vector<std::string>{"105-2", "201-2-0005"}));
  EXPECT_EQ(At(2).Level, 2);
  EXPECT_EQ(TakeMessages().size(), 1u);  // the file is named once
  // Four lines are counted: no code, a level that is no digit, a code not beginning with 2, and a
  // code that is too short. The empty line is passed over without being counted.
  EXPECT_EQ(SkippedLines(Paths.BaseDir + "cwa_su.txt"), 4);
}

TEST_F(ExerciseInfoTest, ALongCodeIsCutToTheKeyAndFoundAgain) {
  // Six characters and 25 more make 31, but a key holds 25. The second merge must compare the cut
  // code; the full one would not match, and the record would be taken for a deleted exercise.
  const std::string code = "201-2-" + std::string(25, 'a');
  dir_.Write("db/EN/cwa_su.txt", "9=" + code + "=" + std::string(80, 't') + "=00001\r\n");
  ASSERT_TRUE(MergeUserExerciseInfo());
  ASSERT_TRUE(MergeUserExerciseInfo());
  ASSERT_EQ(Keys(), std::vector<std::string>{code.substr(0, 25)});
  EXPECT_EQ(At(1).Title, std::string(65, 't'));
}

TEST_F(ExerciseInfoTest, MergeIntoAFullTableTellsOnce) {
  std::vector<TExerciseInfo> records;
  for (int i = 1; i <= kMaxExerciseInfo; ++i) records.push_back(Record("1" + std::to_string(i), 80));
  SetTable(records);
  dir_.Write("db/EN/cwa_su.txt", "9=201-2-0001=A=00001\r\n9=201-2-0002=B=00001\r\n");
  // Two exercises find no room, yet one message is enough and the merge still succeeds, because
  // the records already there are all saved.
  ASSERT_TRUE(MergeUserExerciseInfo());
  EXPECT_EQ(ExerciseInfoTable.ExerciseInfoCount, kMaxExerciseInfo);
  EXPECT_EQ(TakeMessages().size(), 1u);
}

TEST_F(ExerciseInfoTest, MergeOfAnIncompleteTableIsNotSaved) {
  std::vector<TExerciseInfo> records;
  for (int i = 1; i <= kMaxExerciseInfo + 1; ++i) records.push_back(Record("1" + std::to_string(i), 80));
  const std::string bytes = Bytes(records);
  dir_.Write("1/EN", bytes);
  LoadExerciseInfo();
  // Loading has already reported the file that is too long.
  TakeMessages();
  // The table lacks the last record of the file, so the save inside the merge is refused and its
  // failure is passed on.
  EXPECT_FALSE(MergeUserExerciseInfo());
  EXPECT_EQ(test::TempDir::Read(dir_ / "1/EN"), bytes);
}

// The base's own exercises enter the table as records of kind 80 (kind "7")
// or 81; exercises the table knows already, and lines without a usable code,
// add nothing.
TEST_F(ExerciseInfoTest, BuiltInExercisesGetARecordEachOnce) {
  // The known record has another kind, so the key alone decides that 102-1 is not added again.
  SetTable({Record("102-1", 3, 2)});  // done twice already
  dir_.Write("db/EN/cwa_s.txt", "7=101-1=Dom =00001=00002\r\n"
                                "8=301-2=Dom - zdania=10001\r\n"
                                "7=102-1=Jedzenie=00003\r\n"
                                "7=1x=Kr\xF3tki kod=00001\r\n"
                                "7=201-1-0001=Kod u\xBFytkownika=00001\r\n"
                                "\r\n"
                                "7=1AB-x=Bez poziomu=00004\r\n");
  // Dom, Dom - zdania and 1AB-x are added. The code "1x" is too short and 201-1-0001 is a user's
  // code, which makes the two skipped lines.
  EXPECT_EQ(AddBuiltInExerciseInfo(ExerciseInfoTable, BuiltInExerciseFile(), kNow), 3);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"102-1", "101-1", "301-2", "1ab-x"}));
  EXPECT_EQ(At(1).TimesDone, 2);
  EXPECT_EQ(At(2).Kind, 80);
  EXPECT_EQ(At(2).Title, "Dom");
  EXPECT_EQ(At(2).Level, 1);
  EXPECT_EQ(At(2).Group, "01");
  EXPECT_EQ(At(2).Date, kNow);
  EXPECT_EQ(At(3).Kind, 81);
  EXPECT_EQ(At(3).Level, 2);
  // A level that is no digit becomes 0 here, whereas the same fault in the user file makes a line
  // unusable.
  EXPECT_EQ(At(4).Level, 0);
  EXPECT_EQ(At(4).Group, "ab");
  EXPECT_EQ(SkippedLines(Paths.BaseDir + "cwa_s.txt"), 2);
  TakeMessages();

  // A second run finds all codes in the table, so it can be repeated without making duplicates.
  EXPECT_EQ(AddBuiltInExerciseInfo(ExerciseInfoTable, BuiltInExerciseFile(), kNow), 0);
  EXPECT_EQ(ExerciseInfoTable.ExerciseInfoCount, 4);
  // No file, or a language without built-in exercises: nothing.
  EXPECT_EQ(AddBuiltInExerciseInfo(ExerciseInfoTable, Paths.BaseDir + "none.txt", kNow), 0);
  EXPECT_EQ(AddBuiltInExerciseInfo(ExerciseInfoTable, "", kNow), 0);
}

TEST_F(ExerciseInfoTest, BuiltInExercisesIntoAFullTableTellOnce) {
  std::vector<TExerciseInfo> records;
  for (int i = 1; i < kMaxExerciseInfo; ++i) records.push_back(Record("1" + std::to_string(i), 80));
  // Dropping this blank frees one slot: 501-1 takes it, and the other two share a single message.
  records.push_back(TExerciseInfo{});  // a blank record makes room for one
  SetTable(records);
  dir_.Write("db/EN/cwa_s.txt", "7=501-1=A=00001\r\n7=502-1=B=00001\r\n7=503-1=C=00001\r\n");
  EXPECT_EQ(AddBuiltInExerciseInfo(ExerciseInfoTable, BuiltInExerciseFile(), kNow), 1);
  EXPECT_EQ(ExerciseInfoTable.ExerciseInfoCount, kMaxExerciseInfo);
  EXPECT_EQ(At(kMaxExerciseInfo).Key, "501-1");
  EXPECT_EQ(TakeMessages().size(), 1u);
}

}  // namespace
}  // namespace zv
