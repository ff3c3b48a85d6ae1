/*
 * Checks how a file of word Ids becomes an offer of base entries, how the offer shrinks or fills
 * the exercise list, and what closing it does to the file. A typical test writes raw bytes, loads
 * them into a THandedOverList and compares slots, messages and the bytes left on disk.
 * FinishHandedOverList weighs the file's present content against the Ids noted at loading, so
 * loading has to come first. The base, the exercise list and the pending messages are globals,
 * which the fixture resets around each test.
 */
#include "management/logic/handed_over_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/logic/exercise_list.h"
#include "core/logic/links.h"
#include "core/logic/problems.h"
#include "core/logic/word_base.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_base.h"
#include "tests/support/unreadable_file.h"

namespace zv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kHeader = "Zavrotel 5.0\r\nS\xB3\xF3wka ze s\xB3ownika...\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";

std::string IdLines(const std::vector<int>& ids) {
  std::string out;
  for (const int id : ids) out += std::to_string(id) + "\r\n";
  return out;
}

// The base "EN" of user 1 with entries in slots 1..5; the hand-over list is
// "1\ENslow.txt".
class HandedOverListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::UseTestBase(dir_, "EN");
    WordBase.Clear();
    const int ids[] = {101, 102, 103, 104, 105};
    const char* words[] = {"cat", "dog", "fish", "bird", "horse"};
    // Slots count from 1 and the arrays from 0, so Id 103 sits in slot 3. Files hold Ids while
    // Entries holds slots.
    for (size_t s = 1; s <= 5; ++s) {
      WordBase.WordId[s] = ids[s - 1];
      WordBase.WordForeign.Set(s, words[s - 1]);
    }
    WordBase.WordCount = 5;
    WordBase.RebuildIdIndex();
    Links = TLinks{};
    LearnIncludeSentences = false;
    ExerciseCount = 0;
  }
  void TearDown() override {
    WordBase.Clear();
    ExerciseCount = 0;
    // Drains pending messages, since tests that count them would otherwise see those of an earlier
    // test.
    TakeMessages();
    ResetFileReports();
  }
  std::string File() const { return dir_ / "1/ENslow.txt"; }
  void WriteList(const std::string& bytes) const { dir_.Write("1/ENslow.txt", bytes); }
  bool ListExists() const { return std::filesystem::exists(File()); }

  test::TempDir dir_;
};

TEST_F(HandedOverListTest, ListsTheEntriesOfTheBaseInFileOrder) {
  // Repeated Ids, Ids not above 0, a line that is no number and an Id the
  // base lacks (picked in another language's dictionary).
  WriteList(kHeader + "103\r\n101\r\n103\r\n0\r\n-4\r\nkot\r\n999\r\n105\r\nx1\r\n");
  const THandedOverList list = LoadHandedOverList();
  // ReadIds keeps 999 although no slot has it, while Entries drops it. Positions in the two lists
  // therefore don't match: 105 is at index 3 of the first, its slot 5 at index 2 of the second.
  EXPECT_THAT(list.ReadIds, ElementsAre(103, 101, 999, 105));
  EXPECT_THAT(list.Entries, ElementsAre(3, 1, 5));
  EXPECT_THAT(HandedOverTexts(list, WordBase), ElementsAre("fish", "cat", "horse"));
  // The bad lines are told once, naming the file.
  const std::vector<std::string> messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("ENslow.txt"), std::string::npos) << messages[0];
  EXPECT_NE(messages[0].find("16"), std::string::npos) << messages[0];
}

TEST_F(HandedOverListTest, HeaderLinesAreSkippedWhateverTheyHold) {
  WriteList("101\r\n102\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n104\r\n102");
  const THandedOverList list = LoadHandedOverList();
  EXPECT_THAT(list.Entries, ElementsAre(2));
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(HandedOverListTest, DeletingFromTheOffer) {
  WriteList(kHeader + IdLines({101, 102, 103}));
  THandedOverList list = LoadHandedOverList();
  // No selection, or a position past the list: nothing changes.
  EXPECT_EQ(RemoveHandedOverEntry(list, -1), -1);
  EXPECT_EQ(RemoveHandedOverEntry(list, 3), -1);
  EXPECT_THAT(list.Entries, ElementsAre(1, 2, 3));
  // The next entry moves up into the place and is selected.
  EXPECT_EQ(RemoveHandedOverEntry(list, 1), 1);
  EXPECT_THAT(list.Entries, ElementsAre(1, 3));
  // The last one leaves nothing at its place.
  EXPECT_EQ(RemoveHandedOverEntry(list, 1), -1);
  // Here -1 follows a removal that did happen, so the result alone does not tell a refused
  // position from an emptied place.
  EXPECT_EQ(RemoveHandedOverEntry(list, 0), -1);
  EXPECT_THAT(list.Entries, IsEmpty());
  EXPECT_FALSE(FillExerciseListFromHandedOver(list));
  // Only the offer shrank: the file is as it was.
  EXPECT_EQ(test::TempDir::Read(File()), kHeader + IdLines({101, 102, 103}));
}

TEST_F(HandedOverListTest, LearningFillsTheExerciseListWithTheRest) {
  WriteList(kHeader + IdLines({104, 102, 105}));
  THandedOverList list = LoadHandedOverList();
  // Entries goes from 4, 2, 5 to 4, 5. The exercise arrays are filled from index 1, with Ids and
  // slots side by side.
  RemoveHandedOverEntry(list, 1);
  ASSERT_TRUE(FillExerciseListFromHandedOver(list));
  ASSERT_EQ(ExerciseCount, 2);
  EXPECT_EQ(ExerciseIds[1], 104);
  EXPECT_EQ(ExerciseIds[2], 105);
  EXPECT_EQ(ExerciseWords[1], 4);
  EXPECT_EQ(ExerciseWords[2], 5);
  EXPECT_TRUE(NewMaterialPractice);
}

TEST_F(HandedOverListTest, KeptTheFileStaysByteForByte) {
  const std::string bytes = kHeader + "101\r\nkot\r\n102";
  WriteList(bytes);
  THandedOverList list = LoadHandedOverList();
  RemoveHandedOverEntry(list, 0);
  EXPECT_EQ(FinishHandedOverList(list, true), HandoverFileOutcome::Kept);
  EXPECT_EQ(test::TempDir::Read(File()), bytes);
}

TEST_F(HandedOverListTest, NotKeptTheFileIsDeleted) {
  WriteList(kHeader + IdLines({101, 999, 102}) + "kot\r\n");
  THandedOverList list = LoadHandedOverList();
  // The removed 101 still counts as read, and so does 999, which was never offered. "kot" is no
  // Id, so nothing is left to save and the file goes.
  RemoveHandedOverEntry(list, 0);
  EXPECT_EQ(FinishHandedOverList(list, false), HandoverFileOutcome::Deleted);
  EXPECT_FALSE(ListExists());
  // Already gone: nothing to do.
  EXPECT_EQ(FinishHandedOverList(list, false), HandoverFileOutcome::Missing);
}

TEST_F(HandedOverListTest, WordsAddedWhileTheWindowWasOpenStayForTheNextStart) {
  WriteList(kHeader + IdLines({101, 102}));
  const THandedOverList list = LoadHandedOverList();
  // The dictionary appends two words, one of them offered already.
  WriteList(kHeader + IdLines({101, 102, 104, 101}));
  // Of 101, 102, 104 and 101, only 104 was not read at loading. The repeated 101 is dropped
  // because the comparison goes by Id, not by the number of lines.
  EXPECT_EQ(FinishHandedOverList(list, false), HandoverFileOutcome::Rewritten);
  EXPECT_EQ(test::TempDir::Read(File()), kHeader + IdLines({104}));
  const THandedOverList next = LoadHandedOverList();
  EXPECT_THAT(next.Entries, ElementsAre(4));
}

TEST_F(HandedOverListTest, IdsBeyondTheOfferStayForTheNextStart) {
  std::vector<int> ids;
  for (int id = 1; id <= 305; ++id) ids.push_back(id);
  WriteList(kHeader + IdLines(ids));
  const THandedOverList list = LoadHandedOverList();
  // The limit of 300 applies to Ids read, not to entries found: only 101 to 105 are in the base
  // here.
  ASSERT_EQ(list.ReadIds.size(), 300u);
  EXPECT_EQ(FinishHandedOverList(list, false), HandoverFileOutcome::Rewritten);
  EXPECT_EQ(test::TempDir::Read(File()), kHeader + IdLines({301, 302, 303, 304, 305}));
}

TEST_F(HandedOverListTest, AFileThatCannotBeReadIsLeftAlone) {
  WriteList(kHeader + IdLines({101}));
  {
    const test::UnreadableFile unreadable(File());
    const THandedOverList list = LoadHandedOverList();
    EXPECT_THAT(list.Entries, IsEmpty());
    EXPECT_EQ(FinishHandedOverList(list, false), HandoverFileOutcome::LeftAsItIs);
  }
  // Read after the inner block, once the UnreadableFile guard has gone out of scope.
  EXPECT_EQ(test::TempDir::Read(File()), kHeader + IdLines({101}));
  EXPECT_FALSE(TakeMessages().empty());
}

TEST_F(HandedOverListTest, RewrittenBytes) {
  // The file's own header, padded to ten lines; each Id once, no number skipped.
  EXPECT_THAT(HandoverIdsLeft(kHeader + "5\r\n7\r\nx\r\n5\r\n0\r\n8", {7}), ElementsAre(5, 8));
  EXPECT_THAT(HandoverIdsLeft("a\r\nb", {}), IsEmpty());
  // The two header lines gain eight empty ones, and the bare LF becomes CRLF.
  EXPECT_EQ(HandoverListBytes("Zavrotel 5.0\nT", {12, 3}),
            "Zavrotel 5.0\r\nT\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n12\r\n3\r\n");
}

}  // namespace
}  // namespace zv
