#include "core/logic/text_column.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/logic/word_base.h"

namespace zv {
namespace {

class TextColumnTest : public ::testing::Test {
 protected:
  TextColumnTest() {
    a_.Resize(10);
    b_.Resize(10);
  }
  TextStore store_;
  TextColumn a_{store_};
  TextColumn b_{store_};
};

// Texts are set, read, written over in their own room when they fit, and
// copied when they come from the column itself, overlapping or not.
TEST_F(TextColumnTest, SetsAndReadsTexts) {
  EXPECT_EQ(a_.size(), 10u);
  EXPECT_EQ(a_[3], "");
  ASSERT_TRUE(a_.Set(3, "kot"));
  EXPECT_EQ(a_[3], "kot");
  EXPECT_EQ(a_.At(3), "kot");
  EXPECT_EQ(a_.At(-1), "");
  EXPECT_EQ(a_.At(10), "");

  const size_t used = store_.size();
  ASSERT_TRUE(a_.Set(3, "ko"));  // fits: no new bytes
  EXPECT_EQ(a_[3], "ko");
  EXPECT_EQ(store_.size(), used);
  ASSERT_TRUE(a_.Set(3, "koty i psy"));
  EXPECT_EQ(a_[3], "koty i psy");

  ASSERT_TRUE(a_.Set(4, a_[3]));
  ASSERT_TRUE(a_.Set(3, a_[3].substr(5)));  // overlapping, in place
  EXPECT_EQ(a_[3], "i psy");
  EXPECT_EQ(a_[4], "koty i psy");
  ASSERT_TRUE(a_.Set(4, ""));
  EXPECT_EQ(a_[4], "");

  // A text reads as a string where one is wanted.
  const std::string joined = a_[3] + " = " + std::string("x") + a_[3];
  EXPECT_EQ(joined, "i psy = xi psy");
  const std::string& bound = a_[3];
  EXPECT_EQ(bound, "i psy");
}

// Slots pointed at shared bytes of the store (one field read into two
// columns) stay apart once one of them is set.
TEST_F(TextColumnTest, SharedBytesAreCopiedWhenASlotIsSet) {
  char* line = store_.Extend(9);
  ASSERT_NE(line, nullptr);
  std::memcpy(line, "dom = ten", 9);
  const std::string_view field(line, 3);
  a_.Refer(1, field);
  b_.Refer(1, field);
  ASSERT_TRUE(a_.Set(1, "XY"));
  EXPECT_EQ(a_[1], "XY");
  EXPECT_EQ(b_[1], "dom");
  a_.Refer(2, {});
  EXPECT_EQ(a_[2], "");
}

// Emptying: one slot, a range, and everything with the store; the memory
// stays and the next texts take the store from its start.
TEST_F(TextColumnTest, EmptiesSlotsAndStartsAfresh) {
  for (size_t s = 1; s <= 5; ++s) ASSERT_TRUE(a_.Set(s, "tekst " + std::to_string(s)));
  a_.Clear(1);
  a_.Clear(2, 4);
  EXPECT_EQ(a_[1], "");
  EXPECT_EQ(a_[3], "");
  EXPECT_EQ(a_[4], "tekst 4");
  a_.Clear(8, 100);  // past the end: nothing

  a_.Reset();
  store_.Reset();
  for (size_t s = 0; s < 10; ++s) EXPECT_EQ(a_[s], "") << s;
  EXPECT_EQ(store_.size(), 0u);
  ASSERT_TRUE(a_.Set(2, "nowy"));
  EXPECT_EQ(a_[2], "nowy");
  EXPECT_EQ(store_.size(), 4u);
}

// A store never takes more than its limit; what it holds is kept.
TEST_F(TextColumnTest, StoreRefusesBytesPastItsLimit) {
  ASSERT_TRUE(a_.Set(1, "zostaje"));
  const size_t used = store_.size();
  EXPECT_EQ(store_.Extend(TextStore::kLimit), nullptr);
  EXPECT_EQ(store_.size(), used);
  EXPECT_EQ(a_[1], "zostaje");
  EXPECT_NE(store_.Extend(1), nullptr);
}

// A copied base has its own texts.
TEST(WordBaseCopy, HasTextsOfItsOwn) {
  TWordBase base;
  base.WordCount = 2;
  base.WordForeign.Set(1, "house");
  base.WordMeaning.Set(2, "dom");
  base.WordId[1] = 7;
  TWordBase copy = base;
  copy.WordForeign.Set(1, "cat");
  EXPECT_EQ(base.WordForeign[1], "house");
  EXPECT_EQ(copy.WordForeign[1], "cat");
  EXPECT_EQ(copy.WordMeaning[2], "dom");
  EXPECT_EQ(copy.WordId[1], 7);
  base = copy;
  EXPECT_EQ(base.WordForeign[1], "cat");
  base = TWordBase();
  EXPECT_EQ(base.WordForeign[1], "");
  EXPECT_EQ(copy.WordMeaning[2], "dom");
}

}  // namespace
}  // namespace zv
