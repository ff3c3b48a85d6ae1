/*
 * Checks the import of repetition records, own dictionary entries and the user list from an
 * earlier edition's directory. Records are built byte by byte, converted singly, as a buffer or
 * through a file, and land in the slot whose base entry has the same Id. The results show in the
 * global RepetitionRecords and WordBase, in the messages and in the files written to the user and
 * base directories. The fixture therefore fills the base and its Id index before a test runs and
 * clears the globals afterwards.
 */
#include "management/logic/import_earlier.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/progress.h"
#include "core/logic/repetitions.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "platform/binary_record.h"
#include "platform/file_paths.h"
#include "tests/support/temp_dir.h"

namespace zv {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A record of the earlier edition: 60 bytes, its fields told apart by the seed.
std::string OldRecord(int id, int interval, int seed = 1) {
  std::string bytes(kOldRepetitionRecordSize, '\0');
  auto* at = reinterpret_cast<unsigned char*>(bytes.data());
  PutInt32(at + 0, id);
  // The offsets are fixed and packed: a double starts at 4, right after the 4-byte Id, so the
  // fields are put in one by one instead of through a struct.
  PutDouble(at + 4, 45000.0 + seed);
  PutDouble(at + 12, 45100.5 + seed);
  PutInt32(at + 20, 3 + seed);
  PutInt32(at + 24, interval);
  PutInt32(at + 28, 7 + seed);
  PutDouble(at + 32, 1.5 + seed);
  // Types count from 1, so type 1 is at byte 40 and type 15 at byte 54.
  for (int type = 1; type <= 15; ++type) at[40 + type - 1] = static_cast<unsigned char>(type + seed);
  // Bytes 55 and 56 are the two flags that the conversion moves to 58 and 59.
  at[55] = 1;
  at[56] = 0;
  at[57] = 0xEE;  // unused bytes of the earlier edition are not taken
  at[58] = 0xEE;
  at[59] = 0xEE;
  return bytes;
}

TEST(ImportEarlierRecord, BytesOfTheConversion) {
  // Seed 2 makes the factor 1.5 + 2 = 3.5 and the status of type 1 equal to 1 + 2 = 3, the values
  // expected below.
  std::string old = OldRecord(40012, 9, 2);
  auto* o = reinterpret_cast<unsigned char*>(old.data());
  // One old byte carries both status and mark, with 100 added for a marked type: 103 gives status
  // 3 and a mark, 199 gives 99 and a mark. The new form keeps the marks in an array of their own.
  o[40 + 2] = 103;  // type 3 marked, status 3
  o[40 + 3] = 3;    // type 4 not marked
  o[40 + 14] = 199;
  o[56] = 1;

  TRepetitionRecord r;
  // The old record ends at type 15, so it has nothing to say about these three, and the conversion
  // must not touch them.
  r.TypeStatus[16] = 6;
  r.TypeStatus[17] = 7;
  r.TypeStatus[18] = 8;
  std::array<unsigned char, kExerciseTypes + 1> marks{};
  marks[4] = 1;   // cleared by the import
  marks[16] = 1;  // types past 15 kept
  marks[20] = 1;
  ConvertOldRecord(o, r, marks);

  const auto bytes = EncodeRepetitionRecord(r);
  // Bytes 0..39 as they were.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()), 40), old.substr(0, 40));
  EXPECT_EQ(r.Id, 40012);
  EXPECT_EQ(r.Interval, 9);
  EXPECT_DOUBLE_EQ(r.Factor, 3.5);
  EXPECT_EQ(r.TypeStatus[1], 3);
  EXPECT_EQ(r.TypeStatus[3], 3);
  EXPECT_EQ(marks[3], 1);
  EXPECT_EQ(r.TypeStatus[4], 3);
  EXPECT_EQ(marks[4], 0);
  EXPECT_EQ(r.TypeStatus[15], 99);
  EXPECT_EQ(marks[15], 1);
  EXPECT_EQ(r.TypeStatus[16], 6);
  EXPECT_EQ(r.TypeStatus[18], 8);
  EXPECT_EQ(marks[16], 1);
  EXPECT_EQ(marks[20], 1);
  // Known and in-bin at 58 and 59 of our record; nothing after them.
  EXPECT_EQ(bytes[55], 6);
  EXPECT_EQ(bytes[58], 1);
  EXPECT_EQ(bytes[59], 1);
  // The OR is 0 only if all four bytes are, so none of the 0xEE filler has come across.
  EXPECT_EQ(bytes[60] | bytes[61] | bytes[62] | bytes[63], 0);
}

// A user directory "1/" and a base "EN" whose entries have the Ids 11..15 in
// slots 1..5; the earlier edition in "old/" with its user 3.
class ImportEarlierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Paths = ProgramPathsData{};
    Paths.ProgramDir = dir_.Path();
    Paths.BaseCode = "EN";
    Paths.BaseDir = dir_.Path() + "db\\EN\\";
    // These paths end in a backslash while the tests write files with forward slashes; both forms
    // have to reach the same directory.
    Paths.UserDir = dir_.Path() + "1\\";
    std::filesystem::create_directories(dir_ / "1");
    std::filesystem::create_directories(dir_ / "db/EN");
    UserSettings = TUserSettings{};
    WordBase.Clear();
    WordBase.WordCount = 5;
    for (int slot = 1; slot <= 5; ++slot) {
      // Slot n holds Id 10 + n, so a record with Id 13 belongs in slot 3.
      WordBase.WordId[static_cast<size_t>(slot)] = 10 + slot;
      WordBase.WordForeign.Set(static_cast<size_t>(slot), "w" + std::to_string(slot));
    }
    WordBase.RebuildIdIndex();
    RepetitionRecords = TRepetitions{};
    ResetFileReports();
    // Leaves no message from the setup, as the tests compare the exact list or count.
    TakeMessages();
  }
  void TearDown() override {
    SetProgressPositionHandler({});
    TakeMessages();
    ResetFileReports();
    WordBase.Clear();
    RepetitionRecords = TRepetitions{};
    UserSettings = TUserSettings{};
  }
  std::string OldUserDir() const { return PreviousUserDirOf(PreviousInstallDirOf(dir_ / "old"), 3); }
  static const TRepetitionRecord& Slot(int slot) { return RepetitionRecords.Repetitions[static_cast<size_t>(slot)]; }
  static int ActiveSlots() {
    int n = 0;
    // A slot is in use when its Id is above 0; other fields may keep old values in a free slot.
    for (const TRepetitionRecord& r : RepetitionRecords.Repetitions) n += r.Id > 0 ? 1 : 0;
    return n;
  }

  test::TempDir dir_;
};

TEST_F(ImportEarlierTest, ThreeRecordsTwoWithAnInterval) {
  // A record of the user from before, in a slot the file does not fill.
  RepetitionRecords.Repetitions[5].Id = 15;
  RepetitionRecords.Repetitions[5].Interval = 40;
  RepetitionRecords.Repetitions[5].Factor = 2.5;
  // All three records are stored, in slots 1, 3 and 4, but 13 has interval 0 and is left out of
  // the 2 in the message.
  dir_.Write("old/3/p.b", OldRecord(11, 4) + OldRecord(13, 0) + OldRecord(14, 12));
  EXPECT_EQ(ImportRepetitions40(OldUserDir()), ImportOutcome::Imported);
  EXPECT_THAT(TakeMessages(), ElementsAre("Zaimportowano powtórki: 2 jednostek."));
  EXPECT_EQ(ActiveSlots(), 3);
  EXPECT_EQ(Slot(1).Id, 11);
  EXPECT_EQ(Slot(3).Id, 13);
  EXPECT_EQ(Slot(4).Interval, 12);
  EXPECT_EQ(Slot(5).Id, 0);
  EXPECT_EQ(Slot(5).Interval, 0);
  EXPECT_DOUBLE_EQ(Slot(5).Factor, 2.5);  // only the fields that say "in use" are cleared
  EXPECT_FALSE(FileExists(MissingIdsFileName()));
  // The records are written at once.
  EXPECT_EQ(test::TempDir::Read(dir_ / "1/EN.p").size(), 3u * kRepetitionRecordSize);
}

TEST_F(ImportEarlierTest, MissingIdsGoToTheirFile) {
  // Only 12 is in the base. 888 and 777 count as missing, while the record with Id 0 is neither
  // imported nor reported, hence 1 and 2 in the message.
  dir_.Write("old/3/p.b", OldRecord(888, 5) + OldRecord(12, 5) + OldRecord(777, 5) + OldRecord(0, 5));
  EXPECT_EQ(ImportRepetitions40(OldUserDir()), ImportOutcome::Imported);
  const std::vector<std::string> messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Zaimportowano powtórki: 1 jednostek. Indeksy (kody) nieodnalezionych jednostek (2) "
                         "znajdują się w pliku, w katalogu: " + DisplayPath(Paths.UserDir));
  EXPECT_EQ(MissingIdsFileName(), Paths.UserDir + "import_powtorek_40_kody_brakujacych_EN.txt");
  // The Ids follow in file order on one line. The text is written in a single-byte encoding, with
  // \xF3 for the accented letter.
  EXPECT_EQ(test::TempDir::Read(dir_ / "1/import_powtorek_40_kody_brakujacych_EN.txt"),
            "Kody jednostek nie odnalezionych w bazie (podczas importu powt\xF3rek)\r\n - 888 - 777\r\n");
  EXPECT_EQ(ActiveSlots(), 1);
  EXPECT_EQ(Slot(2).Id, 12);
}

TEST_F(ImportEarlierTest, NoFileLeavesTheRecords) {
  RepetitionRecords.Repetitions[2].Id = 12;
  RepetitionRecords.Repetitions[2].Interval = 8;
  EXPECT_EQ(ImportRepetitions40(OldUserDir()), ImportOutcome::NoFile);
  const std::vector<std::string> messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Brak pliku z powtórkami [" + DisplayPath(OldUserDir() + "p.b") + "].");
  // Old records may be cleared only once the file has been read; otherwise a wrong directory would
  // cost the user the present ones.
  EXPECT_EQ(Slot(2).Id, 12);
  EXPECT_EQ(Slot(2).Interval, 8);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "1/EN.p"));
}

TEST_F(ImportEarlierTest, UnreadableFileLeavesTheRecords) {
  // The path exists but cannot be read as a file, which must give Unreadable and not NoFile.
  std::filesystem::create_directories(dir_ / "old/3/p.b");  // a directory in the file's place
  RepetitionRecords.Repetitions[2].Id = 12;
  EXPECT_EQ(ImportRepetitions40(OldUserDir()), ImportOutcome::Unreadable);
  EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("Powtórki pozostały bez zmian.")));
  EXPECT_EQ(Slot(2).Id, 12);
}

TEST_F(ImportEarlierTest, APieceOfARecordAtTheEndIsLeftOut) {
  const std::string last = OldRecord(15, 6);
  // 60 + 30 bytes make one whole record and half of another. The half still contains its Id, 15,
  // yet slot 5 must stay empty.
  dir_.Write("old/3/p.b", OldRecord(11, 4) + last.substr(0, 30));
  EXPECT_EQ(ImportRepetitions40(OldUserDir()), ImportOutcome::Imported);
  const std::vector<std::string> messages = TakeMessages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_THAT(messages[0], HasSubstr("niepełny rekord"));
  EXPECT_EQ(messages[1], "Zaimportowano powtórki: 1 jednostek.");
  EXPECT_EQ(ActiveSlots(), 1);
  EXPECT_EQ(Slot(5).Id, 0);
}

TEST_F(ImportEarlierTest, ProgressStaysWithinItsRange) {
  // 12000 records, more than the bar's old scale of 10000.
  std::string bytes;
  // The Ids run 11 to 15 over and over, so 12000 records fall into five slots: imported counts
  // records, RepetitionCount the slots.
  for (int i = 0; i < 12000; ++i) bytes += OldRecord(11 + i % 5, 1);
  std::vector<int> positions;
  TRepetitions table;
  const TOldRepetitionsResult result =
      ConvertOldRepetitions(bytes, table, [&](int position) { positions.push_back(position); });
  EXPECT_EQ(result.records, 12000);
  EXPECT_EQ(result.imported, 12000);
  // 24 calls for 12000 records fit one report per 500. The first is 500 * 100 / 12000 = 4.17, cut
  // to 4, and the last is 100.
  ASSERT_EQ(positions.size(), 24u);
  EXPECT_EQ(positions.front(), 4);
  EXPECT_EQ(positions.back(), 100);
  for (const int p : positions) {
    EXPECT_GE(p, 0);
    EXPECT_LE(p, 100);
  }
  EXPECT_EQ(table.RepetitionCount, 5);
}

TEST_F(ImportEarlierTest, OwnEntriesWithoutIdsAlreadyThere) {
  dir_.Write("old/sbusr.txt",
             "01 140001 11 quokka = kuoka =\r\n"
             "01 100012 11 taken = zaj\xEAte =\r\n"  // Id 12 is in the base
             "02 140002 21 wombat = wombat =\r\n"
             "02 140002 21 twice = dwa razy =\r\n"
             "bad line here\r\n");
  const std::string oldDir = PreviousInstallDirOf(dir_ / "old");
  const TOldEntriesResult first = ImportOldEntriesAndSave(oldDir);
  EXPECT_TRUE(first.found);
  EXPECT_FALSE(first.whole);  // the bad line
  EXPECT_EQ(first.added, 2);
  // Skipped are "taken", whose Id the base has, and "twice", whose Id came in with "wombat" a line
  // earlier. The bad line is not counted here and shows only in whole.
  EXPECT_EQ(first.skipped, 2);
  EXPECT_EQ(WordBase.WordCount, 7);
  // The file's 140001 becomes Id 40001, just as 100012 becomes 12. New entries go after the last
  // slot, here 6 and 7.
  EXPECT_EQ(IndexOfId(40001), 6);
  EXPECT_EQ(WordBase.WordForeign[7], "wombat");
  EXPECT_EQ(WordBase.WordForeign[2], "w2");
  const std::string saved = test::TempDir::Read(dir_ / "db/EN/sbusr.txt");
  EXPECT_THAT(saved, HasSubstr("quokka"));
  EXPECT_THAT(saved, HasSubstr("wombat"));
  EXPECT_EQ(saved.find("twice"), std::string::npos);
  TakeMessages();

  // Again: nothing more.
  const TOldEntriesResult second = ImportOldEntriesAndSave(oldDir);
  EXPECT_EQ(second.added, 0);
  // The two entries added by the first run now count as present, so all four well-formed lines are
  // skipped.
  EXPECT_EQ(second.skipped, 4);
  EXPECT_EQ(WordBase.WordCount, 7);
}

TEST_F(ImportEarlierTest, TheEarlierEditionsDirectoryAndUsers) {
  EXPECT_EQ(PreviousInstallDirOf("/home/a/zq40"), "/home/a/zq40/");
  // Blanks around the path are trimmed and a slash already there is not doubled.
  EXPECT_EQ(PreviousInstallDirOf(" /home/a/zq40/ "), "/home/a/zq40/");
  EXPECT_EQ(PreviousUserDirOf("/home/a/zq40/", 12), "/home/a/zq40/12\\");
  dir_.Write("old/usr.t", "3=Ala\r\n5=Ola\r\n");
  const TUserList users = ReadPreviousUsers(PreviousInstallDirOf(dir_ / "old"));
  ASSERT_EQ(users.UserCount, 2);
  EXPECT_EQ(users.UserNames[1], "Ola");
  // The lists count from 0 and the index is not the user's number: the second line, "5=", is at
  // index 1.
  EXPECT_EQ(users.UserNumbers[1], 5);
  // A directory that does not exist gives an empty list.
  EXPECT_EQ(ReadPreviousUsers(dir_ / "none/").UserCount, 0);
}

}  // namespace
}  // namespace zv
