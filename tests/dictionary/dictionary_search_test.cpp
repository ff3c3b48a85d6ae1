#include "dictionary/logic/dictionary_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/logic/word_base.h"

namespace zv {
namespace {

struct Entry {
  std::string foreign, meaning;
  int id;
};

// Word entries first, then sentence entries (above WordSectionCount).
void Fill(TWordBase& base, const std::vector<Entry>& words, const std::vector<Entry>& sentences = {}) {
  int i = 0;
  for (const auto* list : {&words, &sentences})
    for (const Entry& e : *list) {
      ++i;
      base.WordForeign.Set(static_cast<size_t>(i), e.foreign);
      base.WordMeaning.Set(static_cast<size_t>(i), e.meaning);
      base.WordId[static_cast<size_t>(i)] = e.id;
    }
  base.WordSectionCount = static_cast<int>(words.size());
  base.WordCount = i;
}

class DictionarySearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Fill(base_, {{"house", "dom", 1},
                 {"House music", "muzyka house", 2},
                 {"mouse", "mysz", 3},
                 {"HOUSE", "dom wielki", 4},
                 {"a cat", "kot", 5}},
         {{"The house is big.", "Dom jest du\xBFy.", 90}});
  }
  std::vector<int> Find(const TDictionarySearchOptions& options, const std::string& text) {
    std::vector<int> listed{-7};
    EXPECT_TRUE(search_.Search(base_, options, text, listed));
    return listed;
  }
  TWordBase base_;
  TDictionarySearch search_;
};

TEST_F(DictionarySearchTest, OptionsTable) {
  struct Case {
    bool whole, ignore, foreign, polish;
    const char* text;
    std::vector<int> expected;
  } cases[] = {
      // Defaults: text inside the field, with case; capitals do not find small letters.
      {false, false, true, true, "ouse", {1, 2, 3}},
      {false, false, true, true, "HOUSE", {4}},
      {false, false, true, true, "dom", {1, 4}},
      // Ignoring case finds every spelling, and "house" inside a meaning too.
      {false, true, true, true, "HOUSE", {1, 2, 4}},
      // Whole field: one letter's case keeps a word from being found...
      {true, false, true, true, "House", {}},
      {true, false, true, true, "house", {1}},
      // ...unless case is ignored.
      {true, true, true, true, "House", {1, 4}},
      // Only the chosen kind of field is searched.
      {false, false, false, true, "house", {2}},
      {false, false, true, false, "dom", {}},
      {false, false, false, false, "house", {}},
      // The search text is trimmed before it is used.
      {true, false, true, true, "  mysz\t", {3}},
      // Sentence entries are never searched.
      {false, false, true, true, "big", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Find({c.foreign, c.polish, c.whole, c.ignore}, c.text), c.expected);
  }
}

TEST_F(DictionarySearchTest, EmptyOrBlankTextChangesNothing) {
  std::vector<int> listed{4, 5};
  EXPECT_FALSE(search_.Search(base_, {}, "", listed));
  EXPECT_FALSE(search_.Search(base_, {}, " \t ", listed));
  EXPECT_EQ(listed, (std::vector<int>{4, 5}));
}

TEST(DictionarySearch, OneRowPerIdIsTheLastOfTheWholeTable) {
  TWordBase base;
  Fill(base,
       {{"run", "biec", 7},     // 1: a later word has Id 7
        {"run", "bieg", 7},     // 2: the last of Id 7: listed
        {"set", "zestaw", 8},   // 3: a sentence has Id 8: never listed
        {"sit", "siedzie\xE6", 9},
        {"runner", "biegacz", 10}},
       {{"I run.", "Biegn\xEA.", 8}});
  TDictionarySearch search;
  std::vector<int> listed;
  ASSERT_TRUE(search.Search(base, {}, "r", listed));
  EXPECT_EQ(listed, (std::vector<int>{2, 5}));
  ASSERT_TRUE(search.Search(base, {}, "s", listed));
  EXPECT_EQ(listed, (std::vector<int>{4}));  // "set" is hidden by the sentence
  ASSERT_TRUE(search.Search(base, {true, false, true, false}, "run", listed));
  EXPECT_EQ(listed, (std::vector<int>{2}));  // both "run" match: one row, the later

  const std::vector<unsigned char> flags = LastOfItsIdFlags(base);
  EXPECT_EQ(flags, (std::vector<unsigned char>{0, 0, 1, 0, 1, 1}));
}

TEST(DictionarySearch, PreparesOncePerTableAndCaseOption) {
  TWordBase base;
  Fill(base, {{"Abc", "x", 1}, {"abc", "y", 2}});
  TDictionarySearch search;
  std::vector<int> listed;
  search.Search(base, {}, "a", listed);
  search.Search(base, {}, "b", listed);
  EXPECT_EQ(search.FieldPreparations(), 1);
  EXPECT_EQ(search.IdPreparations(), 1);
  // Another case option folds the fields again; the Id rule stays.
  search.Search(base, {true, true, false, true}, "A", listed);
  EXPECT_EQ(listed, (std::vector<int>{1, 2}));
  EXPECT_EQ(search.FieldPreparations(), 2);
  EXPECT_EQ(search.IdPreparations(), 1);
  // A changed table is noticed by its counts; an edit in place needs Invalidate.
  base.WordForeign.Set(2, "zzz");
  search.Invalidate();
  search.Search(base, {}, "abc", listed);
  EXPECT_TRUE(listed.empty());
  EXPECT_EQ(search.IdPreparations(), 2);
}

TEST(DictionarySearch, FoldsOnlyAsciiLetters) {
  TWordBase base;
  // "Äpfel" (Windows-1252 C4) and Cyrillic "Дом" / "дом" (Windows-1251).
  Fill(base, {{"\xC4pfel", "jab\xB3ka", 1}, {"\xE4pfel", "-", 2}, {"\xC4\xEE\xEC", "dom", 3}});
  TDictionarySearch search;
  std::vector<int> listed;
  search.Search(base, {true, false, false, true}, "\xE4", listed);
  EXPECT_EQ(listed, (std::vector<int>{2}));
  search.Search(base, {true, false, false, true}, "\xE4\xEE\xEC", listed);
  EXPECT_TRUE(listed.empty());
}

TEST(DictionarySearch, ListsAtMostFifteenThousand) {
  TWordBase base;
  const int n = kMaxListedEntries + 5;
  for (int i = 1; i <= n; ++i) {
    base.WordForeign.Set(static_cast<size_t>(i), "w");
    base.WordId[static_cast<size_t>(i)] = i;
  }
  base.WordCount = base.WordSectionCount = n;
  TDictionarySearch search;
  std::vector<int> listed;
  search.Search(base, {}, "w", listed);
  ASSERT_EQ(static_cast<int>(listed.size()), kMaxListedEntries);
  EXPECT_EQ(listed.back(), kMaxListedEntries);
}

TEST(DictionarySearch, CountText) {
  EXPECT_EQ(SearchCountText("dom", 1, 1), "S\xB3owo \"dom\" wyst\xB9pi\xB3o 1 raz.");
  EXPECT_EQ(SearchCountText("Haus", 3, 2), "S\xB3owo \"Haus\" wyst\xB9pi\xB3o 3 razy.");
  EXPECT_EQ(SearchCountText("maison", 0, 3), "S\xB3owo wyst\xB9pi\xB3o 0 razy.");
  EXPECT_EQ(SearchCountText("x", 1, 6), "S\xB3owo wyst\xB9pi\xB3o 1 raz.");
  EXPECT_EQ(SearchCountText("", 12, 1), "");
}

}  // namespace
}  // namespace zv
