/*
 * Checks which exercise types can be marked for one entry, and what those marks lead to. The
 * fixture builds a base of three entries, one of each kind, with settings and records of its own.
 * TypeMarkLines turns these into lines, ApplyTypeMarks writes the ticks back into
 * MarkedExerciseTypes, and the last test follows the marks into the saved file and into a practice
 * table.
 */
#include "lessons/logic/type_marks.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/logic/repetitions.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "lessons/logic/practice_table.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_base.h"

namespace zv {
namespace {

constexpr size_t At(int i) { return static_cast<size_t>(i); }

class TypeMarks : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = std::make_unique<TWordBase>();
    records_ = std::make_unique<TRepetitions>();
    base_->WordCount = 3;
    base_->WordKind[1] = 1;  // a word
    base_->WordKind[2] = 2;  // a sentence
    base_->WordKind[3] = 3;  // a question-and-answer item
    for (int e = 1; e <= 3; ++e) base_->WordId[At(e)] = 70 + e;
    // Everything is switched off first, so the expected lists come only from the types switched on
    // here: 1 to 9 for kind 1, 13 for kind 2 and 17 for kind 3.
    for (auto& row : settings_.ExerciseAvailability) row.fill(false);
    for (int t = 1; t <= 9; ++t) settings_.ExerciseAvailability[1][At(t)] = true;
    settings_.ExerciseAvailability[2][At(13)] = true;
    settings_.ExerciseAvailability[3][At(17)] = true;
  }
  // Reduces the lines to their type numbers, in the order given, so that one comparison covers
  // both content and order.
  std::vector<int> Types(int course, int word) const {
    std::vector<int> types;
    for (const TTypeMarkLine& l : TypeMarkLines(*base_, *records_, settings_, course, word)) types.push_back(l.type);
    return types;
  }

  std::unique_ptr<TWordBase> base_;
  std::unique_ptr<TRepetitions> records_;
  TUserSettings settings_;
};

TEST_F(TypeMarks, TheArticleAndPluralTypesAreListedForGermanOnly) {
  // Types 7 and 8 are switched on for words in SetUp, so it is the course that leaves them out for
  // 1 and 3.
  EXPECT_EQ(Types(1, 1), (std::vector<int>{1, 2, 3, 4, 5, 6, 9}));
  EXPECT_EQ(Types(3, 1), (std::vector<int>{1, 2, 3, 4, 5, 6, 9}));
  EXPECT_EQ(Types(2, 1), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(TypeMarks, TheListFollowsTheKindAndStaysEmptyForQuestionItems) {
  EXPECT_EQ(Types(1, 2), (std::vector<int>{13}));
  // Type 17 is available for kind 3, so the empty list comes from the kind and not from the
  // settings.
  EXPECT_TRUE(Types(1, 3).empty());
  EXPECT_TRUE(Types(1, 0).empty());
  EXPECT_TRUE(Types(1, 4).empty());  // beyond WordCount
}

TEST_F(TypeMarks, LinesNameTheTypeAndShowTheMark) {
  // The second index is the type itself. The mark at 6 therefore shows in the sixth line, index 5.
  records_->MarkedExerciseTypes[1][6] = 1;
  const std::vector<TTypeMarkLine> lines = TypeMarkLines(*base_, *records_, settings_, 1, 1);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], (TTypeMarkLine{1, "1 - Rozpoznawanie ze s\xB3uchu", false}));
  EXPECT_EQ(lines[5], (TTypeMarkLine{6, "6 - Wpisywanie t\xB3umaczenia", true}));
}

// OK sets every listed type to its tick; unlisted types keep their marks.
TEST_F(TypeMarks, ApplyingChangesOnlyTheListedTypes) {
  records_->MarkedExerciseTypes[1][6] = 1;
  records_->MarkedExerciseTypes[1][7] = 1;  // not listed for English
  std::vector<TTypeMarkLine> lines = TypeMarkLines(*base_, *records_, settings_, 1, 1);
  for (TTypeMarkLine& l : lines) l.checked = l.type == 2 || l.type == 9;
  ApplyTypeMarks(*records_, 1, lines);
  const auto& marks = records_->MarkedExerciseTypes[1];
  EXPECT_EQ(marks[2], 1);
  EXPECT_EQ(marks[9], 1);
  EXPECT_EQ(marks[6], 0);
  EXPECT_EQ(marks[7], 1);
  EXPECT_EQ(marks[8], 0);

  // The lines still tick types 2 and 9, so a write for entry 0 would show at [0][2], which is read
  // at the end.
  ApplyTypeMarks(*records_, 0, lines);  // no entry: nothing
  ApplyTypeMarks(*records_, kMaxEntries + 5, lines);
  ApplyTypeMarks(*records_, 1, {{0, "", true}, {21, "", true}});
  EXPECT_EQ(records_->MarkedExerciseTypes[0][2], 0);
}

// A marked type goes to disk as its status plus 100 when the records are
// saved, and a repetition practice in the mode "oznaczone" gives the entry
// that type.
TEST_F(TypeMarks, MarksAreStoredAsStatusPlusHundredAndSteerRepetitions) {
  test::TempDir dir;
  test::UseTestBase(dir, "EN");
  // SaveRepetitionsFile takes no word base, so the count of one entry is set in the global
  // WordBase; it goes back to 0 once the file is read.
  WordBase.WordCount = 1;
  TRepetitionRecord r;
  r.Id = 77;
  r.TypeStatus[4] = 2;
  r.TypeStatus[5] = 1;
  records_->Repetitions[1] = r;
  ApplyTypeMarks(*records_, 1, {{4, "", true}, {3, "", true}, {5, "", false}});

  ASSERT_TRUE(SaveRepetitionsFile(*records_, "EN.p"));
  const std::string bytes = test::TempDir::Read(dir / "1/EN.p");
  ASSERT_EQ(bytes.size(), size_t{kRepetitionRecordSize});
  // The status of type t is the byte at 40 + t - 1, so type 3 is read from offset 42.
  const auto status = [&bytes](int type) { return static_cast<unsigned char>(bytes[At(40 + type - 1)]); };
  EXPECT_EQ(status(3), 100);
  EXPECT_EQ(status(4), 102);
  EXPECT_EQ(status(5), 1);
  WordBase.WordCount = 0;

  settings_.RepetitionExerciseMode[3] = 3;  // "oznaczone"
  settings_.RepetitionExerciseMode[4] = 3;
  settings_.RepetitionExerciseMode[5] = 3;
  std::array<int, kMaxExerciseItems + 1> words{};
  // Items count from 1, so base entry 1 goes to place 1 and place 0 stays unused.
  words[1] = 1;
  const TPracticeSource source{*base_, settings_, *records_, 1, false, 1, false, 1, words};
  TPracticeTable table;
  FillPracticeTable(table, source);
  // Of the types checked here only 4 has both the mode and a mark. Type 5 has the mode but was
  // unticked, and type 2 has neither.
  EXPECT_EQ(table.PracticeCells[1][2].Remaining, 0);
  EXPECT_EQ(table.PracticeCells[1][4].Remaining, 1);
  EXPECT_EQ(table.PracticeCells[1][5].Remaining, 0);
}

}  // namespace
}  // namespace zv
