/*
 * Checks the text and state helpers behind a post-practice summary: which items were practised,
 * how each entry reads on screen, and how the list is built for the clipboard and the printer. The
 * fixture fills a word base, repetition records and a practice table by hand, and the helpers work
 * directly on these. PractisedEntries turns table items into entry numbers, which the clipboard
 * and print tests pass on to the text builders. The bin flag in the repetition record ties
 * SetEntryInBin to the marker in SummaryLine.
 */
#include "lessons/logic/practice_summary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/logic/repetitions.h"
#include "core/logic/word_base.h"
#include "lessons/logic/practice_table.h"

namespace zv {
namespace {

constexpr size_t At(int i) { return static_cast<size_t>(i); }

// Three entries practised in three items; the middle item was never
// attempted (its cells have work left but no attempt), the last was attempted
// only in type 20.
class PracticeSummary : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = std::make_unique<TWordBase>();
    records_ = std::make_unique<TRepetitions>();
    base_->WordCount = 5;
    // Entries are numbered from 1, so index 0 is only a filler that the loop skips.
    const char* foreign[] = {"", "dog", "cat", "bird", "fish", "horse"};
    const char* meaning[] = {"", "pies", "kot", "ptak", "ryba", "ko\xF1"};
    for (int e = 1; e <= 5; ++e) {
      base_->WordForeign.Set(At(e), foreign[e]);
      base_->WordMeaning.Set(At(e), meaning[e]);
      // A repetition record shares its index with the entry, so entry 5 is described by
      // Repetitions[5].
      records_->Repetitions[At(e)].Id = e;
    }
    table_.PracticeItemCount = 3;
    // Items point to entries out of numeric order (5, 2, 1), so a result sorted by entry number
    // would fail the order check.
    table_.PracticeItemWord[1] = 5;
    table_.PracticeItemWord[2] = 2;
    table_.PracticeItemWord[3] = 1;
    table_.PracticeCells[1][4].Attempts = 2;
    table_.PracticeCells[2][4].Remaining = 1;
    table_.PracticeCells[3][20].Attempts = 1;
  }
  std::unique_ptr<TWordBase> base_;
  std::unique_ptr<TRepetitions> records_;
  TPracticeTable table_;
};

TEST_F(PracticeSummary, OnlyAttemptedItemsAreListedInPracticeOrder) {
  EXPECT_TRUE(ItemPractised(table_, 1));
  EXPECT_FALSE(ItemPractised(table_, 2));
  EXPECT_TRUE(ItemPractised(table_, 3));
  EXPECT_FALSE(ItemPractised(table_, 4));  // beyond the table
  EXPECT_EQ(PractisedEntries(table_), (std::vector<int>{5, 1}));

  // Work left alone does not count as practice: Remaining is 2 but no cell has an attempt, so the
  // list is empty.
  TPracticeTable untouched;
  untouched.PracticeItemCount = 2;
  untouched.PracticeItemWord[1] = 1;
  untouched.PracticeCells[1][3].Remaining = 2;
  EXPECT_TRUE(PractisedEntries(untouched).empty());  // the window closes at once
}

TEST_F(PracticeSummary, LinesByCourseLanguageAndBin) {
  records_->Repetitions[1].InBin = 1;
  struct Case {
    int course, entry;
    std::string line;
  };
  // Courses 1 and 2 show both words and end in a space, while 3 and 6 show the foreign word alone.
  // Entry 1 is in the bin, yet under course 6 it carries no "(kosz)".
  const Case cases[] = {
      {1, 5, "horse - ko\xF1 "},
      {2, 1, "dog - pies (kosz) "},
      {3, 5, "horse"},
      {6, 1, "dog"},
  };
  for (const Case& c : cases) EXPECT_EQ(SummaryLine(*base_, *records_, c.course, c.entry), c.line) << c.course;
  // Entry 9 lies past WordCount 5 and gives an empty line.
  EXPECT_EQ(SummaryLine(*base_, *records_, 1, 9), "");
}

TEST_F(PracticeSummary, BinAndRestoreFlipTheRecordAndTheLine) {
  EXPECT_FALSE(EntryInBin(*records_, 5));
  SetEntryInBin(*records_, 5, true);
  EXPECT_TRUE(EntryInBin(*records_, 5));
  EXPECT_EQ(SummaryLine(*base_, *records_, 1, 5), "horse - ko\xF1 (kosz) ");
  SetEntryInBin(*records_, 5, false);
  EXPECT_EQ(int(records_->Repetitions[5].InBin), 0);
  // Entry numbers outside 1..kMaxEntries are ignored on writing and read as not in the bin.
  SetEntryInBin(*records_, 0, true);  // nothing
  SetEntryInBin(*records_, kMaxEntries + 1, true);
  EXPECT_FALSE(EntryInBin(*records_, kMaxEntries + 1));
}

TEST_F(PracticeSummary, StateText) {
  records_->Repetitions[5].RepeatCount = 3;
  records_->Repetitions[5].Interval = 12;
  EXPECT_EQ(SummaryStateText(*records_, 5), "Powt\xF3rka nr: 3, interwa\xB3: 12");
  // An invalid entry number still yields the full text, with both numbers as 0.
  EXPECT_EQ(SummaryStateText(*records_, -1), "Powt\xF3rka nr: 0, interwa\xB3: 0");
}

TEST_F(PracticeSummary, ClipboardTextEndsEveryLineWithCrLf) {
  EXPECT_EQ(PracticeClipboardText(*base_, PractisedEntries(table_)),
            std::string(kPracticeClipboardNotice) + "\r\nhorse = ko\xF1\r\ndog = pies\r\n");
  // With no entries the notice line remains, with its own line end.
  EXPECT_EQ(PracticeClipboardText(*base_, {}), std::string(kPracticeClipboardNotice) + "\r\n");
}

// A full practice of 300 long entries is far beyond the 5000 characters the
// list once had room for; nothing is cut.
TEST_F(PracticeSummary, ClipboardTextIsNeverCutShort) {
  auto big = std::make_unique<TWordBase>();
  big->WordCount = 300;
  std::vector<int> entries;
  for (int e = 1; e <= 300; ++e) {
    big->WordForeign.Set(At(e), "word number " + std::to_string(e) + " with a long tail");
    big->WordMeaning.Set(At(e), "s\xB3owo " + std::to_string(e));
    entries.push_back(e);
  }
  const std::string text = PracticeClipboardText(*big, entries);
  // Even the shortest line, for entry 1, takes 30 + 3 + 7 + 2 = 42 characters, so 300 lines exceed
  // 12600.
  EXPECT_GT(text.size(), 10000u);
  EXPECT_NE(text.find("word number 300 with a long tail = s\xB3owo 300\r\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

// Unlike the clipboard text, the printed list is a vector of lines without line ends, and blank
// lines are empty strings.
TEST_F(PracticeSummary, PrintedListHasItsHeadAndIndentedLines) {
  EXPECT_EQ(PrintedWordList(*base_, PractisedEntries(table_)),
            (std::vector<std::string>{"", "", "   Zavrotel 5.0 - Wiertalno", "", "   horse = ko\xF1", "   dog = pies"}));
}

TEST(PracticeSummaryOffer, ClipboardAndPrinterForEnglishAndGermanOnly) {
  EXPECT_TRUE(WordListOffered(1));
  EXPECT_TRUE(WordListOffered(2));
  EXPECT_FALSE(WordListOffered(3));
  EXPECT_FALSE(WordListOffered(6));
}

}  // namespace
}  // namespace zv
