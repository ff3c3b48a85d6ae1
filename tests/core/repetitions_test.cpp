/*
 * Checks how repetition records travel between 64-byte file records, a table with one slot per
 * entry, the main file EN.p and its copies. Loading clears the table and puts a record into the
 * slot whose entry has the same Id; saving walks the slots in order and writes those that hold a
 * record. A load that fails or finds a loss limits later saves until a copy is restored. Saves
 * note date and count in the index EN.pi, from which the list of copies is built. Table, settings,
 * paths and clock are globals that the fixture sets anew.
 */
#include "core/logic/repetitions.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/progress.h"
#include "core/logic/text_helpers.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "platform/dates.h"
#include "tests/support/temp_dir.h"

namespace zv {
namespace {

using Bytes = std::array<unsigned char, kRepetitionRecordSize>;

// The length is passed because a record contains zero bytes, at which a plain C string would end.
std::string AsText(const Bytes& b) { return std::string(reinterpret_cast<const char*>(b.data()), b.size()); }

// A record of the entry with the given Id, its fields told apart by the seed.
TRepetitionRecord Record(int id, int seed = 1) {
  TRepetitionRecord r;
  r.Id = id;
  r.FirstDate = 45000 + seed;
  r.LastDate = 45100 + seed;
  r.RepeatCount = seed;
  r.Interval = 10 + seed;
  r.PrevInterval = 5 + seed;
  // Small multiples of 1.25 are exact in binary, so a record read back can be compared with ==.
  r.Factor = 1.25 * seed;
  // The statuses stay between 0 and 6, well below 100, where a byte begins to carry a mark. For
  // seed 1, type 18 gets (18 + 1) % 7 = 5.
  for (int type = 1; type <= kStatusTypes; ++type)
    r.TypeStatus[static_cast<size_t>(type)] = static_cast<unsigned char>((type + seed) % 7);
  // Seeds 0 to 3 run through the four pairs of Known and InBin: seed 1 gives 1 and 0, seed 2 gives
  // 0 and 1.
  r.Known = static_cast<unsigned char>(seed % 2);
  r.InBin = static_cast<unsigned char>((seed / 2) % 2);
  return r;
}

std::string FileOf(const std::vector<TRepetitionRecord>& records) {
  std::string bytes;
  for (const TRepetitionRecord& r : records) bytes += AsText(EncodeRepetitionRecord(r));
  return bytes;
}

// The time is a fraction of a day: 10:20:30 is 37230 seconds, about 0.431. The date must be a real
// one, because the result of EncodeDate() is dereferenced without a test.
DayNumber At(int year, int month, int day, int h, int m, double s) {
  return *EncodeDate(year, month, day) + (h * 3600 + m * 60 + s) / 86400.0;
}

// A user directory "1/" and a base "EN" whose entries have the Ids 11, 12,
// 13... in slots 1, 2, 3...
class RepetitionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Paths = ProgramPathsData{};
    Paths.ProgramDir = dir_.Path();
    Paths.BaseCode = "EN";
    Paths.UserDir = dir_.Path() + "1\\";
    std::filesystem::create_directories(dir_ / "1");
    UserSettings = TUserSettings{};
    WordBase.Clear();
    RepetitionRecords = TRepetitions{};
    SetEntries(5);
    ResetFileReports();
    TakeMessages();
    // With the clock fixed, the dates in the index file can be compared as text.
    SetClock([] { return At(2024, 3, 5, 10, 20, 30); });
  }
  void TearDown() override {
    SetClock({});
    // The handlers may hold references to locals of the test, which are gone by now; a later call
    // would use dead memory.
    SetProgressHandlers({}, {});
    SetProgressPositionHandler({});
    TakeMessages();
    ResetFileReports();
    WordBase.Clear();
    RepetitionRecords = TRepetitions{};
    UserSettings = TUserSettings{};
  }

  static void SetEntries(int count) {
    WordBase.WordCount = count;
    for (int slot = 1; slot <= count; ++slot) WordBase.WordId[static_cast<size_t>(slot)] = 10 + slot;
    // Loading finds the slot of an Id through this index, so a change to WordId has to be followed
    // by a rebuild.
    WordBase.RebuildIdIndex();
  }
  // Built from dir_ and not from Paths.UserDir, so it still finds the file when a test points the
  // program elsewhere.
  std::string UserFile(const std::string& name) const { return dir_ / ("1/" + name); }
  void WriteUserFile(const std::string& name, const std::string& bytes) const {
    dir_.Write("1/" + name, bytes);
  }
  std::string ReadUserFile(const std::string& name) const { return test::TempDir::Read(UserFile(name)); }
  static const TRepetitionRecord& Slot(int slot) {
    return RepetitionRecords.Repetitions[static_cast<size_t>(slot)];
  }
  static unsigned char Mark(int slot, int type) {
    return RepetitionRecords.MarkedExerciseTypes[static_cast<size_t>(slot)][static_cast<size_t>(type)];
  }

  test::TempDir dir_;
};

// --- The record layout ---

TEST(RepetitionRecordTest, SixtyFourBytesFieldByField) {
  // 40001 is 0x9C41 and is stored low byte first; -2 becomes FE FF FF FF. FirstDate starts at
  // offset 4 with no padding before it, a packed layout that a C++ struct does not promise, so the
  // fields have their own fixed places in the file.
  TRepetitionRecord r;
  r.Id = 40001;
  r.FirstDate = 45000.0;
  r.LastDate = 45010.5;
  r.RepeatCount = 3;
  r.Interval = 7;
  r.PrevInterval = -2;
  r.Factor = 1.5;
  r.TypeStatus[1] = 1;
  r.TypeStatus[4] = 2;
  r.TypeStatus[18] = 99;
  r.Known = 1;
  r.InBin = 0;
  const Bytes expected = {
      0x41, 0x9C, 0x00, 0x00,                          // 0 Id
      0x00, 0x00, 0x00, 0x00, 0x00, 0xF9, 0xE5, 0x40,  // 4 FirstDate
      0x00, 0x00, 0x00, 0x00, 0x50, 0xFA, 0xE5, 0x40,  // 12 LastDate
      0x03, 0x00, 0x00, 0x00,                          // 20 RepeatCount
      0x07, 0x00, 0x00, 0x00,                          // 24 Interval
      0xFE, 0xFF, 0xFF, 0xFF,                          // 28 PrevInterval
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F,  // 32 Factor
      0x01, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,  // 40 types 1..9
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x63,  // 49 types 10..18
      0x01,                                            // 58 Known
      0x00,                                            // 59 InBin
      0x00, 0x00, 0x00, 0x00,                          // 60 unused
  };
  EXPECT_EQ(EncodeRepetitionRecord(r), expected);
  TRepetitionRecord back;
  back.TypeStatus[0] = 9;  // not stored: comes back as 0
  DecodeRepetitionRecord(expected.data(), back);
  EXPECT_EQ(back, r);
}

TEST(RepetitionRecordTest, UnusedBytesAreWrittenAsZero) {
  Bytes bytes;
  // Junk in the buffer shows whether the last four bytes are really written or just left as they
  // were.
  bytes.fill(0xAA);
  EncodeRepetitionRecord(Record(5), bytes.data());
  for (size_t i = 60; i < 64; ++i) EXPECT_EQ(bytes[i], 0) << i;
}

// --- Reading ---

TEST_F(RepetitionsTest, StatusBytesAtOrAbove100MarkTheType) {
  // A byte in the file is the status, plus 100 when the type is marked: 102 gives status 2 and a
  // mark, while 99 is a status alone. Loading splits the two and saving joins them again, so the
  // file comes back byte for byte.
  struct Case {
    unsigned char onDisk;
    unsigned char status;
    bool marked;
  };
  for (const Case c : {Case{0, 0, false}, Case{99, 99, false}, Case{100, 0, true},
                       Case{102, 2, true}, Case{255, 155, true}}) {
    SCOPED_TRACE(static_cast<int>(c.onDisk));
    TRepetitionRecord r = Record(14);
    r.TypeStatus[4] = c.onDisk;
    r.TypeStatus[5] = 3;
    const std::string file = FileOf({r});
    WriteUserFile("EN.p", file);
    ASSERT_TRUE(LoadRepetitions());
    EXPECT_EQ(Slot(4).TypeStatus[4], c.status);
    EXPECT_EQ(Mark(4, 4), c.marked ? 1 : 0);
    EXPECT_EQ(Mark(4, 5), 0);
    ASSERT_TRUE(SaveRepetitions());
    EXPECT_EQ(ReadUserFile("EN.p"), file);
  }
}

TEST_F(RepetitionsTest, MarksAreWrittenIntoTheStatusBytes) {
  RepetitionRecords.Repetitions[2] = Record(12);
  RepetitionRecords.Repetitions[2].TypeStatus[1] = 4;
  RepetitionRecords.MarkedExerciseTypes[2][1] = 1;
  RepetitionRecords.MarkedExerciseTypes[2][18] = 1;
  RepetitionRecords.MarkedExerciseTypes[2][19] = 1;  // not kept in the file
  ASSERT_TRUE(SaveRepetitions());
  const std::string file = ReadUserFile("EN.p");
  ASSERT_EQ(file.size(), 64u);
  // Type 1 is byte 40 and type 18 is byte 57, so the marks give 4 + 100 = 104 here and 5 + 100 =
  // 105 below.
  EXPECT_EQ(static_cast<unsigned char>(file[40]), 104);
  EXPECT_EQ(static_cast<unsigned char>(file[57]), Record(12).TypeStatus[18] + 100);
  // Memory keeps the status without the mark.
  EXPECT_EQ(Slot(2).TypeStatus[1], 4);

  // A marked status above 155 would wrap past 255 and read back unmarked.
  RepetitionRecords.Repetitions[2].TypeStatus[1] = 200;
  // 200 + 100 = 300 would be kept as 44 in one byte. The sum is held at 255 instead, which loads
  // as status 155 with its mark.
  ASSERT_TRUE(SaveRepetitions());
  EXPECT_EQ(static_cast<unsigned char>(ReadUserFile("EN.p")[40]), 255);
}

TEST_F(RepetitionsTest, LaterDuplicateWinsAndUnknownIdsAreDropped) {
  WordBase.WordId[2] = 0;  // a deleted entry must not take a record of Id 0
  WordBase.RebuildIdIndex();
  WriteUserFile("EN.p", FileOf({Record(13, 1), Record(999, 2), Record(0, 3), Record(13, 4),
                                Record(11, 5)}));
  ASSERT_TRUE(LoadRepetitions());
  EXPECT_EQ(Slot(3), Record(13, 4));
  EXPECT_EQ(Slot(1), Record(11, 5));
  EXPECT_EQ(Slot(2), TRepetitionRecord{});
  // RepetitionCount changes its meaning: after a load it is the highest filled slot, after a save
  // the number of entries. SavedRepetitionCount counts records: 5 read, including the two whose
  // Ids have no entry, and later 2 written.
  EXPECT_EQ(RepetitionRecords.RepetitionCount, 3);  // the highest slot filled
  EXPECT_EQ(UserSettings.SavedRepetitionCount, 5);  // every record read counts
  EXPECT_TRUE(TakeMessages().empty());

  ASSERT_TRUE(SaveRepetitions());
  EXPECT_EQ(ReadUserFile("EN.p"), FileOf({Record(11, 5), Record(13, 4)}));  // slot order
  EXPECT_EQ(RepetitionRecords.RepetitionCount, 5);  // WordCount
  EXPECT_EQ(UserSettings.SavedRepetitionCount, 2);
}

TEST_F(RepetitionsTest, ProgressWhileReadingAndWriting) {
  SetEntries(1200);
  std::vector<TRepetitionRecord> records;
  for (int slot = 1; slot <= 1200; ++slot) records.push_back(Record(10 + slot, slot % 5));
  WriteUserFile("EN.p", FileOf(records));
  std::vector<std::string> captions;
  std::vector<int> positions;
  int hidden = 0;
  SetProgressHandlers([&](std::string_view c) { captions.emplace_back(c); }, [&] { ++hidden; });
  SetProgressPositionHandler([&](int p) { positions.push_back(p); });

  ASSERT_TRUE(LoadRepetitions());
  // Captions are compared with one byte per letter: in Windows-1250 \xF3 is ó, and \xEA further
  // down is ę.
  EXPECT_EQ(captions, std::vector<std::string>{"Czytam powt\xF3rki..."});
  EXPECT_EQ(positions, (std::vector<int>{15, 5, 10}));
  EXPECT_EQ(hidden, 0);  // left open for the start-up sequence

  captions.clear();
  positions.clear();
  ASSERT_TRUE(SaveRepetitions());
  EXPECT_EQ(captions, std::vector<std::string>{"Zapisuj\xEA powt\xF3rki..."});
  // 42 and 83 are 500 and 1000 out of 1200 in rounded percent, and the last report is 100.
  EXPECT_EQ(positions, (std::vector<int>{1, 42, 83, 100}));
  // Saving hides the window itself, while loading the main file leaves that to its caller.
  EXPECT_EQ(hidden, 1);

  positions.clear();
  hidden = 0;
  WriteUserFile("EN.pk", FileOf(records));
  ASSERT_TRUE(LoadRepetitionsFromCopy("EN.pk"));
  EXPECT_EQ(positions, (std::vector<int>{15, 5, 10}));
  EXPECT_EQ(hidden, 1);  // a copy closes the window itself
}

TEST_F(RepetitionsTest, MessagesAboutTheCountRead) {
  const std::string three = FileOf({Record(11), Record(12), Record(13)});
  WriteUserFile("EN.p", three);
  WriteUserFile("EN.p5", three);

  // The main file holding as many records as saved: silence.
  UserSettings.SavedRepetitionCount = 3;
  ASSERT_TRUE(LoadRepetitions());
  EXPECT_TRUE(TakeMessages().empty());

  // Fewer than saved: told, and the saved count stays.
  UserSettings.SavedRepetitionCount = 7;
  ASSERT_TRUE(LoadRepetitions());
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{
                                "Wczytano informacje o 3 powtórkach. Uszkodzone pliki można "
                                "odtworzyć funkcją Ustawienia/Wczytaj powtórki z kopii."});
  // Because the 7 is kept, the next load compares 3 with 7 again and still warns.
  EXPECT_EQ(UserSettings.SavedRepetitionCount, 7);
  EXPECT_EQ(Slot(3), Record(13));  // the records read are used

  // A copy always tells its count and sets the saved count.
  ASSERT_TRUE(LoadRepetitionsFromCopy("EN.p5"));
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Wczytano informacje o 3 powtórkach."});
  EXPECT_EQ(UserSettings.SavedRepetitionCount, 3);

  // No main file: nothing to say unless records were saved before.
  std::filesystem::remove(UserFile("EN.p"));
  // With nothing saved before, a missing main file is normal: the load succeeds with an empty
  // table. With 3 saved before it counts as a loss, as the test of damaged main files shows.
  UserSettings.SavedRepetitionCount = 0;
  ASSERT_TRUE(LoadRepetitions());
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_EQ(RepetitionRecords.RepetitionCount, 0);
  EXPECT_EQ(Slot(3).Id, 0);
}

TEST_F(RepetitionsTest, PartialRecordAtTheEndIsLeftOutAndReported) {
  const std::string two = FileOf({Record(11), Record(12)});
  // Two records and 10 bytes make 138 bytes, which is two whole records of 64 and a rest.
  WriteUserFile("EN.p", two + FileOf({Record(13)}).substr(0, 10));
  ASSERT_TRUE(LoadRepetitions());
  EXPECT_EQ(Slot(2), Record(12));
  EXPECT_EQ(Slot(3).Id, 0);
  EXPECT_EQ(UserSettings.SavedRepetitionCount, 2);
  const std::vector<std::string> messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("EN.p"), std::string::npos);
  EXPECT_NE(messages[0].find(" 3 "), std::string::npos);  // the third record
  // The piece is not carried into the next writing.
  ASSERT_TRUE(SaveRepetitions());
  EXPECT_EQ(ReadUserFile("EN.p"), two);
}

TEST_F(RepetitionsTest, ReadingClearsEverySlotWhole) {
  RepetitionRecords.Repetitions[4] = Record(14, 3);
  RepetitionRecords.MarkedExerciseTypes[4].fill(1);
  // Slot 20000 lies far beyond the five entries, so clearing just the slots in use would leave
  // this record behind.
  RepetitionRecords.Repetitions[20000] = Record(99999, 2);
  WriteUserFile("EN.p", FileOf({Record(11)}));
  ASSERT_TRUE(LoadRepetitions());
  EXPECT_EQ(Slot(4), TRepetitionRecord{});
  for (int type = 0; type <= kExerciseTypes; ++type) EXPECT_EQ(Mark(4, type), 0) << type;
  EXPECT_EQ(Slot(20000), TRepetitionRecord{});
  EXPECT_EQ(Slot(1), Record(11));
}

TEST_F(RepetitionsTest, ClearingAllClearsEveryRecordWhole) {
  WriteUserFile("EN.p", FileOf({Record(11), Record(12)}));
  ASSERT_TRUE(LoadRepetitions());
  RepetitionRecords.MarkedExerciseTypes[2][20] = 1;
  ClearAllRepetitions();
  for (int slot : {1, 2}) {
    EXPECT_EQ(Slot(slot), TRepetitionRecord{});
    for (int type = 0; type <= kExerciseTypes; ++type) EXPECT_EQ(Mark(slot, type), 0);
  }
  ASSERT_TRUE(SaveRepetitions());
  EXPECT_EQ(ReadUserFile("EN.p"), "");
}

TEST_F(RepetitionsTest, LastSlotOfAFullBaseIsReadAndWritten) {
  // Slots run from 1 up to and including kMaxEntries, so a loop or an array that is one too short
  // would fail here.
  SetEntries(kMaxEntries);
  WordBase.WordId[kMaxEntries] = 77777;
  WordBase.RebuildIdIndex();
  const std::string file = FileOf({Record(11, 2), Record(77777, 3)});
  WriteUserFile("EN.p", file);
  ASSERT_TRUE(LoadRepetitions());
  EXPECT_EQ(Slot(kMaxEntries), Record(77777, 3));
  EXPECT_EQ(RepetitionRecords.RepetitionCount, kMaxEntries);
  ASSERT_TRUE(SaveRepetitions());
  EXPECT_EQ(ReadUserFile("EN.p"), file);
}

TEST_F(RepetitionsTest, UnreadableMainFileIsNeverWrittenOver) {
  // A main file that is there but cannot be read: here a directory in its
  // place, which no user (root included) can read as records.
  const std::string file = FileOf({Record(11), Record(12)});
  WriteUserFile("EN.pk", file);
  std::filesystem::create_directories(UserFile("EN.p"));
  // After a failed load the table does not hold the user's records, and saving it would wipe them
  // out. Both the main file and the copies are therefore refused until a copy has been loaded.
  EXPECT_FALSE(LoadRepetitions());
  EXPECT_EQ(TakeMessages().size(), 1u);
  EXPECT_FALSE(SaveRepetitions());
  EXPECT_FALSE(SaveRepetitionsFile("EN.pk"));
  EXPECT_EQ(ReadUserFile("EN.pk"), file);
  // Restoring a copy puts real records in memory: writing is allowed again.
  std::filesystem::remove(UserFile("EN.p"));
  ASSERT_TRUE(LoadRepetitionsFromCopy("EN.pk"));
  EXPECT_TRUE(SaveRepetitions());
  EXPECT_EQ(ReadUserFile("EN.p"), file);
}

// A damaged main file (fewer records than the settings say were saved, or a
// piece of a record at its end): its records are used and the main file is
// written as usual, but the copies the user may restore from are not written
// over until a copy has been restored.
TEST_F(RepetitionsTest, ADamagedMainFileNeverReplacesACopy) {
  struct Case {
    const char* name;
    std::string main;
    // In the second case the counts agree, 2 read and 2 saved, so just the 20 odd bytes give the
    // damage away.
    int savedBefore;
  } cases[] = {
      {"fewer records than saved", FileOf({Record(11), Record(12)}), 3},
      {"a piece of a record at the end", FileOf({Record(11), Record(12)}) + std::string(20, 'x'), 2},
      {"main file gone", "", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string copy = FileOf({Record(11), Record(12), Record(13)});
    WriteUserFile("EN.p10", copy);
    // An empty string stands for no file at all, so the one left by the case before has to go.
    if (c.main.empty()) std::filesystem::remove(UserFile("EN.p"));
    else WriteUserFile("EN.p", c.main);
    UserSettings.SavedRepetitionCount = c.savedBefore;
    UserSettings.StartCounter = 12;
    ASSERT_TRUE(LoadRepetitions());
    EXPECT_EQ(TakeMessages().size(), 1u);  // how to restore, or the damaged record
    EXPECT_EQ(Slot(1).Id, c.main.empty() ? 0 : 11);

    // The end of the run: no copy, and no further message.
    RepetitionRecords.Repetitions[4] = Record(14);
    EXPECT_FALSE(SaveRepetitionsBackup());
    EXPECT_EQ(ReadUserFile("EN.p10"), copy);
    EXPECT_TRUE(TakeMessages().empty());
    // A practice still saves the records it has.
    EXPECT_TRUE(SaveRepetitions());

    // Once a copy is restored the copies are written again.
    ASSERT_TRUE(LoadRepetitionsFromCopy("EN.p10"));
    TakeMessages();
    RepetitionRecords.Repetitions[4] = Record(14);
    EXPECT_TRUE(SaveRepetitionsBackup());
    // Three records come from the copy and one was put into slot 4 after the restore; that fourth
    // record proves the file was really written.
    EXPECT_EQ(ReadUserFile("EN.p10"), FileOf({Record(11), Record(12), Record(13), Record(14)}));
  }
}

// --- Restoring a copy ---

TEST_F(RepetitionsTest, RefusedRestoresChangeNothing) {
  const std::string main = FileOf({Record(11), Record(12)});
  WriteUserFile("EN.p", main);
  WriteUserFile("EN.p5", "");
  WriteUserFile("EN.p10", FileOf({Record(11)}).substr(0, 63));
  WriteUserFile("EN.pk", FileOf({Record(500), Record(501)}));  // no entry of the base
  WriteUserFile("DE.pk", FileOf({Record(11)}));
  // This lies in the parent of the user directory, so ../x names a real file with a good record
  // and is refused for its name.
  dir_.Write("x", FileOf({Record(11)}));
  WriteUserFile("EN.txt", FileOf({Record(11)}));
  ASSERT_TRUE(LoadRepetitions());
  UserSettings.SavedRepetitionCount = 2;
  // A full copy of the table to compare with. A restore has to judge the file before it touches
  // memory, so that EN.pk, for example, with its two unknown Ids, changes neither a record nor a
  // mark.
  const TRepetitions before = RepetitionRecords;

  for (const char* name : {"EN.p5", "EN.p10", "EN.pk", "DE.pk", "../x", "EN.txt", "EN.pp",
                           "EN.p5/", "", "EN"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(LoadRepetitionsFromCopy(name));
    EXPECT_EQ(TakeMessages().size(), 1u);
    EXPECT_EQ(RepetitionRecords.Repetitions, before.Repetitions);
    EXPECT_EQ(RepetitionRecords.MarkedExerciseTypes, before.MarkedExerciseTypes);
    EXPECT_EQ(RepetitionRecords.RepetitionCount, before.RepetitionCount);
    EXPECT_EQ(UserSettings.SavedRepetitionCount, 2);
  }
}

TEST_F(RepetitionsTest, CopyThatVanishedLeavesTheMainFileAsItWas) {
  const std::string main = FileOf({Record(11), Record(12), Record(13)});
  WriteUserFile("EN.p", main);
  WriteUserFile("EN.pk", FileOf({Record(11, 9)}));
  ASSERT_TRUE(UpdateBackupIndex("EN.pk", 1));
  ASSERT_TRUE(LoadRepetitions());
  // The list comes from the index: EN.p exists too but has no line there, so one copy is listed.
  ASSERT_EQ(ListRepetitionCopies().size(), 1u);

  std::filesystem::remove(UserFile("EN.pk"));
  // What the settings window does on "yes": restore, then save when restored.
  if (LoadRepetitionsFromCopy("EN.pk")) SaveRepetitions();
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{
                                "Nie znaleziono kopii powtórek EN.pk. Powtórki pozostały bez zmian."});
  EXPECT_EQ(ReadUserFile("EN.p"), main);
  EXPECT_EQ(Slot(3), Record(13));
}

TEST_F(RepetitionsTest, RestoredCopyBecomesTheMainFile) {
  WriteUserFile("EN.p", FileOf({Record(11), Record(12), Record(13)}));
  TRepetitionRecord marked = Record(12, 7);
  marked.TypeStatus[2] = 103;
  // 999 belongs to no entry: it counts among the two records read but is missing from the main
  // file saved afterwards.
  const std::string copy = FileOf({marked, Record(999)});
  WriteUserFile("EN.p10", copy);
  ASSERT_TRUE(LoadRepetitions());
  ASSERT_TRUE(LoadRepetitionsFromCopy("EN.p10"));
  // A restore replaces the table and does not merge: Id 11 was in the main file but is not in the
  // copy.
  EXPECT_EQ(Slot(1).Id, 0);
  EXPECT_EQ(Slot(2).TypeStatus[2], 3);
  EXPECT_EQ(Mark(2, 2), 1);
  EXPECT_EQ(RepetitionRecords.RepetitionCount, 2);
  EXPECT_EQ(UserSettings.SavedRepetitionCount, 2);
  ASSERT_TRUE(SaveRepetitions());
  EXPECT_EQ(ReadUserFile("EN.p"), FileOf({marked}));
}

// --- Copies and the backup index ---

TEST_F(RepetitionsTest, CopyChosenByTheStartCounter) {
  struct Case {
    int counter;
    const char* name;
  };
  // Starts 10 and 57 choose EN.p10, 5 chooses EN.p5 and the others here EN.pk, so one damaged run
  // does not overwrite the three copies at once.
  for (const Case c : {Case{1, "EN.pk"}, Case{4, "EN.pk"}, Case{5, "EN.p5"}, Case{6, "EN.pk"},
                       Case{9, "EN.pk"}, Case{10, "EN.p10"}, Case{57, "EN.p10"}}) {
    SCOPED_TRACE(c.counter);
    EXPECT_EQ(BackupCopyName(c.counter), c.name);
  }

  RepetitionRecords.Repetitions[1] = Record(11);
  UserSettings.StartCounter = 5;
  ASSERT_TRUE(SaveRepetitionsBackup());
  EXPECT_EQ(ReadUserFile("EN.p5"), FileOf({Record(11)}));
  EXPECT_FALSE(std::filesystem::exists(UserFile("EN.p")));
  EXPECT_EQ(ReadUserFile("EN.pi"), "EN.p5=2024-03-05 10:20:30=1= \r\n");
}

TEST_F(RepetitionsTest, BackupIsNotReplacedByAnEmptyCopy) {
  const std::string old = FileOf({Record(11)});
  WriteUserFile("EN.pk", old);
  UserSettings.StartCounter = 3;
  // Having nothing in memory to save counts as success, and the old copy keeps its record.
  ASSERT_TRUE(SaveRepetitionsBackup());
  EXPECT_EQ(ReadUserFile("EN.pk"), old);
}

TEST_F(RepetitionsTest, IndexLineIsUpdatedInPlace) {
  RepetitionRecords.Repetitions[1] = Record(11);
  ASSERT_TRUE(SaveRepetitions());
  ASSERT_TRUE(SaveRepetitionsFile("EN.pk"));
  // The 59.7 seconds are cut to 59; rounding up would carry the time into the next year.
  SetClock([] { return At(2024, 12, 31, 23, 59, 59.7); });
  RepetitionRecords.Repetitions[2] = Record(12);
  ASSERT_TRUE(SaveRepetitions());
  // The line of EN.p keeps its place and gets the new date and count, while the line of EN.pk
  // stays as it was.
  EXPECT_EQ(ReadUserFile("EN.pi"),
            "EN.p=2024-12-31 23:59:59=2= \r\n"
            "EN.pk=2024-03-05 10:20:30=1= \r\n");
}

TEST_F(RepetitionsTest, IndexReadingKeepsTenLinesAndBadCounts) {
  // The last line of a name is the one set; a line with a bad count is
  // written back as it stood; lines past the tenth are dropped.
  WriteUserFile("EN.pi",
                "EN.p=2020-01-01 01:00:00=4= \r\n"
                "  EN.pk = 2020-01-02 02:00:00 = x1 = \r\n"
                "\r\n"
                "EN.p=2020-01-03 03:00:00=6= \r\n"
                "a=1=1= \r\nb=1=1= \r\nc=1=1= \r\nd=1=1= \r\ne=1=1= \r\n"
                "f=1=1= \r\n"  // the tenth line
                "g=1=1= \r\n");
  // The blank line counts towards the ten lines read but is not written back, so nine remain. The
  // first EN.p line keeps its 4, and the EN.pk line loses just its outer blanks.
  ASSERT_TRUE(UpdateBackupIndex("EN.p", 9));
  EXPECT_EQ(ReadUserFile("EN.pi"),
            "EN.p=2020-01-01 01:00:00=4= \r\n"
            "EN.pk = 2020-01-02 02:00:00 = x1 =\r\n"
            "EN.p=2024-03-05 10:20:30=9= \r\n"
            "a=1=1= \r\nb=1=1= \r\nc=1=1= \r\nd=1=1= \r\ne=1=1= \r\n"
            "f=1=1= \r\n");

  // A new name with the index full: a line naming none of the base's files
  // makes room.
  ASSERT_TRUE(UpdateBackupIndex("EN.p5", 2));
  // EN.p5 took the tenth place. For EN.p10 the first line foreign to the base, a, is dropped,
  // which moves b up to position 3.
  ASSERT_TRUE(UpdateBackupIndex("EN.p10", 3));
  const std::vector<std::string> lines = SplitLines(ReadUserFile("EN.pi"));
  EXPECT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[2], "EN.p=2024-03-05 10:20:30=9= ");
  EXPECT_EQ(lines[3], "b=1=1= ");
  EXPECT_EQ(lines[8], "EN.p5=2024-03-05 10:20:30=2= ");
  EXPECT_EQ(lines[9], "EN.p10=2024-03-05 10:20:30=3= ");

  // Full of the base's own names: the oldest line goes.
  std::string full;
  // The dates are equal, so the oldest line is simply the first one: the line with count 0 goes
  // and the one with 1 leads.
  for (int i = 0; i < 10; ++i) full += "EN.pk=2020-01-01 00:00:00=" + std::to_string(i) + "= \r\n";
  WriteUserFile("EN.pi", full);
  ASSERT_TRUE(UpdateBackupIndex("EN.p5", 1));
  const std::vector<std::string> kept = SplitLines(ReadUserFile("EN.pi"));
  ASSERT_EQ(kept.size(), 10u);
  EXPECT_EQ(kept[0], "EN.pk=2020-01-01 00:00:00=1= ");
  EXPECT_EQ(kept[9], "EN.p5=2024-03-05 10:20:30=1= ");
}

TEST_F(RepetitionsTest, CopiesOfferedToTheSettingsWindow) {
  WriteUserFile("EN.pi",
                "EN.p=2024-01-01 08:00:00=3= \r\n"
                "../x=2024-01-01 08:00:00=3= \r\n"
                "DE.pk=2024-01-01 08:00:00=3= \r\n"
                "EN.pk = 2024-01-02 09:00:00 = 5 = \r\n"
                "EN.p5=2024-01-03 10:00:00=zz= \r\n");
  WriteUserFile("EN.p", FileOf({Record(11)}));
  WriteUserFile("EN.p5", FileOf({Record(11)}));
  const std::vector<TRepetitionCopy> copies = ListRepetitionCopies();
  // Five lines give three copies, because ../x and DE.pk do not name files of this base in the
  // user directory.
  ASSERT_EQ(copies.size(), 3u);
  EXPECT_EQ(copies[0].FileName, "EN.p");
  // The count is taken from the index; the file itself holds one record.
  EXPECT_EQ(copies[0].Count, 3);
  EXPECT_TRUE(copies[0].Exists);
  EXPECT_EQ(copies[1].FileName, "EN.pk");
  EXPECT_EQ(copies[1].Date, "2024-01-02 09:00:00");
  EXPECT_EQ(copies[1].Count, 5);
  EXPECT_FALSE(copies[1].Exists);
  EXPECT_EQ(copies[2].FileName, "EN.p5");
  EXPECT_EQ(copies[2].CountText, "zz");
  // A count that is not a number becomes -1, while its text is kept beside it.
  EXPECT_EQ(copies[2].Count, -1);

  std::filesystem::remove(UserFile("EN.pi"));
  // Without an index no copy is offered, although two of the files are still there.
  EXPECT_TRUE(ListRepetitionCopies().empty());
}

TEST_F(RepetitionsTest, FailedWritingKeepsTheFileAndTheCount) {
  WriteUserFile("EN.p", FileOf({Record(11)}));
  ASSERT_TRUE(LoadRepetitions());
  RepetitionRecords.Repetitions[2] = Record(12);
  Paths.UserDir = dir_.Path() + "missing\\";
  EXPECT_FALSE(SaveRepetitions());
  EXPECT_EQ(TakeMessages().size(), 1u);
  // Had the count gone up to 2, the next load would find one record and report a loss.
  EXPECT_EQ(UserSettings.SavedRepetitionCount, 1);
  EXPECT_EQ(ReadUserFile("EN.p"), FileOf({Record(11)}));
}

}  // namespace
}  // namespace zv
