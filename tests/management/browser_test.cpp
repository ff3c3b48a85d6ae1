/*
 * Checks the logic behind the word browser: searching, filtering, the grid, the entry description,
 * the selection and its clipboard text, the commands on an entry, and opening and closing. The
 * functions share one TBrowserState. ShowAllWords, SearchWords or ApplyFilter fills its
 * ResultList, and later calls name entries by their row in that list, so a listing has to come
 * first. Rows count from 0, while slots of the base and of the record table count from 1.
 * BrowserTest gives each test its own base, records and groups; the learning tests use the global
 * WordBase, because LearnSelection takes only the state.
 */
#include "management/logic/browser.h"

#include "lessons/logic/practice_summary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/logic/exercise_list.h"
#include "core/logic/groups.h"
#include "core/logic/links.h"
#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/repetitions.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "platform/dates.h"
#include "platform/file_paths.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_base.h"

namespace zv {
namespace {

// A small base of its own with records and groups; entries get Ids from 1001
// up in slot order unless given.
class BrowserTest : public ::testing::Test {
 protected:
  TWordBase base_;
  TRepetitions records_;
  TGroups groups_;
  // Carries everything from one call to the next: the listing, the selection, the prepared search
  // fields and the flags for what has changed.
  TBrowserState state_;

  // The count is raised first, so the first entry lands in slot 1 and slot 0 stays unused. An id
  // of 0 makes a deleted entry. The Id index is not rebuilt here; a test that looks entries up by
  // Id has to call RebuildIdIndex itself.
  int Add(const std::string& foreign, const std::string& meaning, int kind = 1, int id = -1) {
    const int slot = ++base_.WordCount;
    const size_t s = static_cast<size_t>(slot);
    base_.WordForeign.Set(s, foreign);
    base_.WordMeaning.Set(s, meaning);
    base_.WordKind[s] = kind;
    // Sentences get class 5, which DescribeWord names "Zdanie"; other kinds start as class 1,
    // "Rzeczownik".
    base_.WordClass[s] = kind == 2 ? 5 : 1;
    base_.WordLevel[s] = 1;
    base_.WordId[s] = id < 0 ? 1000 + slot : id;
    return slot;
  }
  void AddMany(int n) {
    // The texts count from 0 and the slots from 1, so in an empty base "w0" is slot 1.
    for (int i = 0; i < n; ++i) Add("w" + std::to_string(i), "s" + std::to_string(i));
  }
  // The record sits at the index of its entry's slot and takes over the entry's Id, so the entry
  // has to be added first. The reference returned lets a test set further fields, or put the Id
  // back to 0 to make the record count as not learned.
  TRepetitionRecord& Record(int slot, int repeatCount, int interval = 3, bool inBin = false) {
    TRepetitionRecord& r = records_.Repetitions[static_cast<size_t>(slot)];
    r.Id = base_.WordId[static_cast<size_t>(slot)];
    r.RepeatCount = repeatCount;
    r.Interval = interval;
    r.InBin = inBin ? 1 : 0;
    return r;
  }
  // Table positions start at 1 and are independent of the group numbers, which may come in any
  // order and may repeat.
  void SetGroups(const std::vector<std::pair<int, std::string>>& groups) {
    groups_.GroupCount = static_cast<int>(groups.size());
    for (size_t i = 0; i < groups.size(); ++i) {
      groups_.GroupNumber[i + 1] = groups[i].first;
      groups_.GroupName[i + 1] = groups[i].second;
    }
  }
  std::vector<int> Listed() const {
    // Only the first ResultCount items belong to the listing. The values are slots of the base,
    // not rows.
    return std::vector<int>(state_.ResultList.begin(), state_.ResultList.begin() + state_.ResultCount);
  }
  std::vector<int> Selected() const {
    return std::vector<int>(state_.SelectionList.begin(),
                            state_.SelectionList.begin() + state_.SelectionCount);
  }
};

// -------------------------------------------------------------------- search

class BrowserSearchTest : public BrowserTest {
 protected:
  void SetUp() override {
    Add("House", "dom");                        // 1
    Add("the house", "Dom rodzinny");           // 2
    Add("dog", "pies");                         // 3
    Add("CAF\xC9", "kawiarnia");                // 4: a Windows-1252 capital
    // The literal is split before the d because d is a hex digit and would be read as part of the
    // \xF3 escape. The same split is used below wherever a letter from a to f follows an escape.
    Add("city", "\xA3\xF3" "d\x9F");            // 5: a Polish capital
    Add("", "", 1, 0);                          // 6: deleted
    Add("Tea", "herbata");                      // 7
  }
};

TEST_F(BrowserSearchTest, OptionsFieldsAndLetterCaseTable) {
  struct Case {
    const char* text;
    bool inForeign, inPolish, wholeField, ignoreCase;
    std::vector<int> listed;
  };
  // As an example, "house" as a substring without letter case hits "House" and "the house". As a
  // whole field it leaves only entry 1, and with letter case kept entry 1 drops out too, because
  // of its capital. Among the Polish cases, a typed D still matches the d of entry 5, but a small
  // \xB3 does not match the capital \xA3.
  const Case cases[] = {
      // substring and whole field, with and without letter case
      {"house", true, true, false, true, {1, 2}},
      {"house", true, true, false, false, {2}},
      {"house", true, true, true, true, {1}},
      {"house", true, true, true, false, {}},
      {"House", true, true, true, false, {1}},
      {"HOUSE", true, true, true, true, {1}},
      // the meaning differing only in letter case
      {"DOM", false, true, true, true, {1}},
      {"DOM", false, true, true, false, {}},
      {"DOM", false, true, false, true, {1, 2}},
      {"DOM", false, true, false, false, {}},
      {"Dom", false, true, false, false, {2}},
      // each field alone
      {"dog", false, true, false, true, {}},
      {"dom", true, false, false, true, {}},
      {"dog", true, false, false, true, {3}},
      {"dog", false, false, false, true, {}},
      // only A-Z are folded
      {"caf\xE9", true, true, false, true, {}},
      {"caf\xC9", true, true, false, true, {4}},
      {"CAF\xC9", true, true, true, false, {4}},
      {"\xB3\xF3" "d\x9F", true, true, false, true, {}},
      {"\xA3\xF3" "D\x9F", true, true, true, true, {5}},
      // several hits in one entry list it once; a hit in the last field
      {"o", true, true, false, true, {1, 2, 3}},
      {"a", true, true, false, false, {4, 7}},
      {"tea", true, true, true, true, {7}},
      {"nowhere", true, true, false, true, {}},
      // a whole field is matched as it stands, blanks included
      {"the", true, true, true, true, {}},
      {"e h", true, true, false, true, {2}},
  };
  for (const Case& c : cases) {
    const TSearchOptions options{c.inForeign, c.inPolish, c.wholeField, c.ignoreCase};
    // The result tells whether a search was run, not whether it found anything: cases with an
    // empty list return true as well. The state is reused from case to case, so each search has to
    // replace the whole earlier listing.
    ASSERT_TRUE(SearchWords(state_, base_, options, c.text));
    EXPECT_EQ(Listed(), c.listed) << c.text << " foreign " << c.inForeign << " polish "
                                  << c.inPolish << " whole " << c.wholeField << " ignore "
                                  << c.ignoreCase;
    EXPECT_EQ(state_.ListingMode, TListingMode::Search);
  }
}

TEST_F(BrowserSearchTest, ABlankTextIsACancelAndKeepsTheListing) {
  ShowAllWords(state_, base_);
  EXPECT_FALSE(SearchWords(state_, base_, TSearchOptions{}, "  "));
  EXPECT_FALSE(SearchWords(state_, base_, TSearchOptions{}, ""));
  // All seven slots are still listed, the deleted slot 6 among them, since ShowAllWords does not
  // leave deleted entries out.
  EXPECT_EQ(state_.ResultCount, 7);
  EXPECT_EQ(state_.ListingMode, TListingMode::All);
  EXPECT_EQ(state_.SearchText, "");
}

TEST_F(BrowserSearchTest, ThePreparedFieldsAreReusedWhileOnlyTheTextChanges) {
  TSearchOptions options;
  for (const char* text : {"h", "ho", "hou", "hous", "house"})
    SearchWords(state_, base_, options, text);
  // Preparations counts how often the fields were made ready for searching. Typing on, asking for
  // whole fields or dropping a field leaves it at 1; only the change of letter case handling below
  // needs a new preparation and brings it to 2.
  EXPECT_EQ(state_.Search.Preparations(), 1);
  options.WholeField = true;
  options.InPolish = false;
  SearchWords(state_, base_, options, "house");
  EXPECT_EQ(state_.Search.Preparations(), 1);
  options.IgnoreCase = false;
  SearchWords(state_, base_, options, "House");
  EXPECT_EQ(state_.Search.Preparations(), 2);
  EXPECT_EQ(Listed(), std::vector<int>{1});
}

TEST_F(BrowserSearchTest, ChangedEntriesAreSearchedOnceTheSearchIsInvalidated) {
  const TSearchOptions options;
  SearchWords(state_, base_, options, "dog");
  // The text changes while WordCount stays the same, so nothing tells the prepared fields that
  // they are out of date. Invalidate has to be called after such a change.
  base_.WordForeign.Set(3, "cat");
  state_.Search.Invalidate();
  SearchWords(state_, base_, options, "dog");
  EXPECT_EQ(state_.ResultCount, 0);
  // A new entry changes WordCount, which is seen without invalidating.
  Add("hotdog", "hot dog");
  SearchWords(state_, base_, options, "dog");
  EXPECT_EQ(Listed(), std::vector<int>{8});
}

TEST_F(BrowserSearchTest, ADeletedEntryIsNoLongerFoundByItsText) {
  ShowAllWords(state_, base_);
  SearchWords(state_, base_, TSearchOptions{}, "dog");
  // Only entries of origin 1 count as the user's own and can be deleted. Row 0 in the next call is
  // a row of the search result, so it means slot 3 and not slot 1.
  base_.WordOrigin[3] = 1;
  ASSERT_TRUE(DeleteUserEntry(state_, base_, 0, 1));
  EXPECT_EQ(Listed(), std::vector<int>{3});  // stays listed until the next listing
  // The test does not invalidate the search itself: after DeleteUserEntry the next search must
  // already work on the emptied fields.
  SearchWords(state_, base_, TSearchOptions{}, "dog");
  EXPECT_EQ(state_.ResultCount, 0);
}

TEST(BrowserCountLine, ByModeCountAndLanguage) {
  struct Case {
    const char* text;
    int count;
    int language;
    const char* line;
  };
  // An empty text gives the plain count, with "jednostek" even for 1. For a searched text,
  // languages 1 and 2 quote the word, while 3 and 7 leave it out. "raz" goes with a count of 1
  // only; 0, 2 and 12 take "razy".
  const Case cases[] = {
      {"", 0, 1, "0 jednostek"},
      {"", 1, 3, "1 jednostek"},
      {"dom", 1, 1, "Szukaj - s\xB3owo \"dom\" wyst\xB9pi\xB3o 1 raz."},
      {"dom", 0, 2, "Szukaj - s\xB3owo \"dom\" wyst\xB9pi\xB3o 0 razy."},
      {"dom", 12, 1, "Szukaj - s\xB3owo \"dom\" wyst\xB9pi\xB3o 12 razy."},
      {"maison", 1, 3, "Szukaj - s\xB3owo wyst\xB9pi\xB3o 1 raz."},
      {"casa", 2, 7, "Szukaj - s\xB3owo wyst\xB9pi\xB3o 2 razy."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CountLineText(c.text, c.count, c.language), c.line) << c.text << c.count;
}

TEST_F(BrowserSearchTest, TheCountLineNamesTheSearchUntilAnotherListing) {
  SearchWords(state_, base_, TSearchOptions{}, "zzz");
  EXPECT_EQ(CountLineText(state_, 1), "Szukaj - s\xB3owo \"zzz\" wyst\xB9pi\xB3o 0 razy.");
  ShowAllWords(state_, base_);
  EXPECT_EQ(CountLineText(state_, 1), "7 jednostek");
  SearchWords(state_, base_, TSearchOptions{}, "zzz");
  // A filter without conditions lists all seven entries again, and the line must go back to the
  // plain count although a search came just before.
  ApplyFilter(state_, base_, records_, TBrowserFilter{});
  EXPECT_EQ(CountLineText(state_, 1), "7 jednostek");
}

// -------------------------------------------------------------------- filter

TEST_F(BrowserTest, FilterTable) {
  SetGroups({{0, "Bez grupy"}, {5, "Dom"}, {7, "Praca"}});
  // Has to run before any filter with a group, because TBrowserFilter holds the position of an
  // item and not a group number. Here item 1 stands for group 5 and item 2 for group 7; group 0
  // gets no item.
  BuildGroupFilter(state_, groups_);
  struct Entry {
    int level, wordClass, kind, group, origin;
  };
  const Entry entries[] = {
      {1, 1, 1, 5, 0},  // 1: no record
      {2, 2, 1, 7, 1},  // 2: own, record in the bin
      {3, 5, 2, 5, 0},  // 3: record repeated 6 times
      {4, 6, 3, 0, 0},  // 4: record repeated 11 times, interval 11
      {1, 3, 1, 7, 0},  // 5: record with Id 0 but counts (not learned)
      {2, 4, 1, 5, 1},  // 6: own, record repeated 5 times, interval 10
  };
  for (const Entry& e : entries) {
    const size_t s = static_cast<size_t>(Add("f", "m", e.kind));
    base_.WordLevel[s] = e.level;
    base_.WordClass[s] = e.wordClass;
    base_.WordGroup[s] = e.group;
    base_.WordOrigin[s] = static_cast<unsigned char>(e.origin);
  }
  Record(2, 1, 1, true);
  Record(3, 6);
  Record(4, 11, 11);
  // The counts are high and the record is in the bin, but an Id of 0 outweighs both: entry 5 is
  // listed as not being learned and fails the bin, repetition and interval conditions.
  Record(5, 20, 20, true).Id = 0;
  // Sits exactly on two limits. Five repetitions are not more than 5 and an interval of 10 is not
  // above 10, so entry 6 stays out of both lists, while entry 3 with 6 repetitions and entry 4
  // with an interval of 11 get in.
  Record(6, 5, 10);

  struct Case {
    const char* what;
    TBrowserFilter filter;
    std::vector<int> listed;
  };
  // A 0 leaves its condition out. For learned, 1 means being learned and 2 not; other picks one of
  // five extra conditions, from own entries (1) to an interval above 10 (5).
  auto f = [](int group, int level, int wordClass, int kind, int learned, int other) {
    return TBrowserFilter{group, level, wordClass, kind, learned, other};
  };
  // Conditions add up. (1, 2, 4, 1, 1, 1) asks for group 5, level 2, class 4, a word, being
  // learned and own, which only entry 6 meets. The last case wants group 7, not learned and own:
  // entry 2 fails because it is being learned, entry 5 because it is not the user's.
  const Case cases[] = {
      {"none", f(0, 0, 0, 0, 0, 0), {1, 2, 3, 4, 5, 6}},
      {"level 2", f(0, 2, 0, 0, 0, 0), {2, 6}},
      {"level 4", f(0, 4, 0, 0, 0, 0), {4}},
      {"class 6", f(0, 0, 6, 0, 0, 0), {4}},
      {"class 5", f(0, 0, 5, 0, 0, 0), {3}},
      {"kind word", f(0, 0, 0, 1, 0, 0), {1, 2, 5, 6}},
      {"kind QA", f(0, 0, 0, 3, 0, 0), {4}},
      {"group item 1 is group 5", f(1, 0, 0, 0, 0, 0), {1, 3, 6}},
      {"group item 2 is group 7", f(2, 0, 0, 0, 0, 0), {2, 5}},
      {"learning", f(0, 0, 0, 0, 1, 0), {2, 3, 4, 6}},
      {"not learning", f(0, 0, 0, 0, 2, 0), {1, 5}},
      {"own", f(0, 0, 0, 0, 0, 1), {2, 6}},
      {"in the bin (Id needed)", f(0, 0, 0, 0, 0, 2), {2}},
      {"repeated more than 5", f(0, 0, 0, 0, 0, 3), {3, 4}},
      {"repeated more than 10", f(0, 0, 0, 0, 0, 4), {4}},
      {"interval above 10", f(0, 0, 0, 0, 0, 5), {4}},
      {"all conditions together", f(1, 2, 4, 1, 1, 1), {6}},
      {"conditions that exclude each other", f(2, 0, 0, 0, 2, 1), {}},
  };
  for (const Case& c : cases) {
    // The filter is applied to the whole base each time and not to the listing before it, so the
    // cases do not depend on their order.
    ApplyFilter(state_, base_, records_, c.filter);
    EXPECT_EQ(Listed(), c.listed) << c.what;
    EXPECT_EQ(state_.ListingMode, TListingMode::Filter);
  }
}

TEST_F(BrowserTest, TheGroupFilterOffersGroups1To99InTableOrderAtMost100Items) {
  SetGroups({{12, "Dwana\xB6" "cie"}, {0, "Zero"}, {3, "Trzy"}, {120, "Za du\xBF" "o"}});
  const std::vector<std::string> items = BuildGroupFilter(state_, groups_);
  EXPECT_EQ(items, (std::vector<std::string>{"Wszystkie", "Dwana\xB6" "cie", "Trzy"}));
  EXPECT_EQ(state_.BrowserGroupItemCount, 3);
  // Item 0 is "Wszystkie", so groups start at item 1. Groups 0 and 120 are passed over, which
  // makes the third group of the table item 2.
  EXPECT_EQ(state_.BrowserGroupOfItem[1], 12);
  EXPECT_EQ(state_.BrowserGroupOfItem[2], 3);

  std::vector<std::pair<int, std::string>> many;
  // The numbers stay within 1 to 99, so each group qualifies and only the limit cuts the list.
  // "Wszystkie" and 99 groups make 100 items, and the last one comes from k = 98, which is group
  // 99.
  for (int k = 0; k < kMaxGroups; ++k) many.push_back({1 + k % 99, "g" + std::to_string(k)});
  SetGroups(many);
  EXPECT_EQ(BuildGroupFilter(state_, groups_).size(), 100u);
  EXPECT_EQ(state_.BrowserGroupItemCount, 100);
  EXPECT_EQ(state_.BrowserGroupOfItem[99], 99);
}

// ----------------------------------------------------------- listing and grid

TEST_F(BrowserTest, AllEntriesAreListedDeletedOnesIncluded) {
  Add("a", "1");
  Add("", "", 1, 0);
  Add("c", "3");
  ShowAllWords(state_, base_);
  EXPECT_EQ(Listed(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(GridRowCount(state_), 3);
  // Row 2 is slot 3. The foreign cell starts with a run of blanks and the meaning cell does not; a
  // row past the listing gives an empty string without the blanks.
  EXPECT_EQ(GridForeignCell(state_, base_, 2), "          c");
  EXPECT_EQ(GridMeaningCell(state_, base_, 2), "3");
  EXPECT_EQ(GridForeignCell(state_, base_, 3), "");
}

TEST_F(BrowserTest, AnEmptyListingIsOneEmptyRowWithoutIconsOrEntry) {
  ShowAllWords(state_, base_);
  // The grid keeps one row even when nothing is listed, so row 0 can be asked for without an entry
  // behind it. EntryOfRow answers 0, which is no valid slot, and the other row functions have to
  // cope with that.
  EXPECT_EQ(GridRowCount(state_), 1);
  EXPECT_EQ(GridForeignCell(state_, base_, 0), "");
  EXPECT_EQ(GridMeaningCell(state_, base_, 0), "");
  EXPECT_EQ(EntryOfRow(state_, 0), 0);
  const TRowIcons icons = RowIcons(state_, base_, 0);
  EXPECT_FALSE(icons.Recording);
  EXPECT_EQ(icons.KindIcon, 0);
  EXPECT_FALSE(IsUserEntryRow(state_, base_, 0));
  EXPECT_EQ(CountLineText(state_, 1), "0 jednostek");
}

TEST_F(BrowserTest, RowIconsByOriginRecordingAndKind) {
  struct Case {
    int origin;
    const char* sound;
    int kind;
    bool recording;
    int kindIcon;
    bool user;
  };
  // The recording icon depends only on a sound name being set. The kind icon equals the kind for 1
  // to 3 and is 0 for other values. Of the origins, 1 alone marks a user's entry; 0, 2 and 3 do
  // not.
  const Case cases[] = {
      {1, "", 1, false, 1, true},   {1, "u1.wav", 2, true, 2, true},
      {0, "", 3, true, 3, false},   {3, "x", 4, true, 0, false},
      {2, "00012", 0, true, 0, false},
  };
  for (const Case& c : cases) {
    const int slot = Add("f", "m", c.kind);
    base_.WordOrigin[static_cast<size_t>(slot)] = static_cast<unsigned char>(c.origin);
    base_.WordSound.Set(static_cast<size_t>(slot), c.sound);
  }
  ShowAllWords(state_, base_);
  for (int row = 0; row < 5; ++row) {
    // The entries were added in the order of the table, so row r shows slot r + 1 and belongs to
    // cases[r].
    const Case& c = cases[row];
    const TRowIcons icons = RowIcons(state_, base_, row);
    EXPECT_EQ(icons.Recording, c.recording) << row;
    EXPECT_EQ(icons.KindIcon, c.kindIcon) << row;
    EXPECT_EQ(IsUserEntryRow(state_, base_, row), c.user) << row;
  }
}

TEST(BrowserGrid, ColumnsAndImportByCourseLanguage) {
  // Both layouts take up the same width: two columns of 221 or one of 442. The import is offered
  // for the same languages as the second column.
  for (int language : {1, 2}) {
    EXPECT_EQ(GridColumnsFor(language).Count, 2);
    EXPECT_EQ(GridColumnsFor(language).Width, 221);
    EXPECT_TRUE(OffersQaImport(language));
  }
  for (int language : {3, 6, 7}) {
    EXPECT_EQ(GridColumnsFor(language).Count, 1);
    EXPECT_EQ(GridColumnsFor(language).Width, 442);
    EXPECT_FALSE(OffersQaImport(language));
  }
}

// --------------------------------------------------------------- description

TEST_F(BrowserTest, DescribeWordOfALearnedWordInTheBin) {
  // Two groups carry the number 5; the description has to take the first one in the table, "Dom".
  SetGroups({{4, "Kuchnia"}, {5, "Dom"}, {5, "Drugi dom"}});
  const int e = Add("house", "dom", 1, 1234);
  base_.WordGroup[1] = 5;
  base_.WordLevel[1] = 2;
  base_.WordUserComment.Set(1, "m\xF3j komentarz");
  TRepetitionRecord& r = Record(e, 4, 12, true);
  // The fraction is the time of day. With 0.7 of a day, rounding instead of cutting it off would
  // show 2024-03-06.
  r.FirstDate = *EncodeDate(2024, 3, 5) + 0.7;
  // The lines are parted by \n\r, in that order, and the user's comment ends the text without
  // another break.
  EXPECT_EQ(DescribeWord(base_, groups_, records_, e),
            "dom\n\r"
            "Rzeczownik, typ: S\xB3\xF3wka, poziom: 2\n\r"
            "Id: 1234, grupa: Dom\n\r"
            "Powt\xF3rki: 4, interwa\xB3: 12, pierwsza nauka: 2024-03-05 [Kosz]\n\r"
            "m\xF3j komentarz");
}

TEST_F(BrowserTest, DescribeWordOfASentenceWithoutRecordOrComment) {
  const int e = Add("I have <been> there.", "by\xE6", 2, 50001);
  // For a sentence the first line shows this translation instead of the meaning, which is only the
  // word left out in the gap.
  base_.WordSentenceTranslation.Set(1, "By\xB3" "em tam.");
  base_.WordLevel[1] = 3;
  base_.WordGroup[1] = 8;  // no such group
  Record(e, 0).InBin = 1;  // a record never repeated shows no line
  // An unknown group leaves the name empty instead of dropping the line. With no line for the
  // record and no comment, the text ends in the break after the Id line.
  EXPECT_EQ(DescribeWord(base_, groups_, records_, e),
            "By\xB3" "em tam.\n\r"
            "Zdanie, typ: Zdania, poziom: 3\n\r"
            "Id: 50001, grupa: \n\r");
}

TEST_F(BrowserTest, DescribeWordNamesClassesAndKindsAndNothingOutsideTheBase) {
  struct Case {
    int wordClass, kind;
    const char* line2;
  };
  // When neither class nor kind has a name, as with 0 and 0 or 7 and 4, the "typ" part goes too
  // and only the level is left.
  const Case cases[] = {
      {2, 3, "Przymiotnik, typ: tryb QA, poziom: 1"},
      {3, 1, "Czasownik, typ: S\xB3\xF3wka, poziom: 1"},
      {4, 2, "R\xF3\xBFne, typ: Zdania, poziom: 1"},
      {6, 1, "Przyimek, typ: S\xB3\xF3wka, poziom: 1"},
      {0, 0, ", poziom: 1"},
      {7, 4, ", poziom: 1"},
  };
  for (const Case& c : cases) {
    const int e = Add("f", "m", c.kind);
    base_.WordClass[static_cast<size_t>(e)] = c.wordClass;
    const std::string text = DescribeWord(base_, groups_, records_, e);
    // The first line is "m" and its two break characters, so the second line starts at position 3
    // and runs to the next break.
    EXPECT_EQ(text.substr(3, text.find("\n\r", 3) - 3), c.line2);
  }
  // Valid slots run from 1 to WordCount; the values just outside on either side must give an empty
  // text.
  EXPECT_EQ(DescribeWord(base_, groups_, records_, 0), "");
  EXPECT_EQ(DescribeWord(base_, groups_, records_, base_.WordCount + 1), "");
}

TEST_F(BrowserTest, DescribeRowsShowsTheButtonsOfTheRecord) {
  Add("a", "1");                          // no record
  Add("b", "2");                          // learning
  Add("The sun is up.", "Wsta\xB3o", 2);  // a sentence in the bin
  Record(2, 1);
  Record(3, 2, 1, true);
  ShowAllWords(state_, base_);
  // Puts the three flags in the order Reset, ToBin, Restore, so that each check compares all of
  // them at once.
  const auto buttons = [this](int row, int rows) {
    const TRecordButtons b = RecordButtons(state_, records_, row, rows);
    return std::vector<bool>{b.Reset, b.ToBin, b.Restore};
  };
  const std::vector<bool> none{false, false, false};

  TRowDescription d = DescribeRows(state_, base_, groups_, records_, 0, 1);
  EXPECT_TRUE(d.ShowComment);
  EXPECT_EQ(d.Entry, 1);
  EXPECT_EQ(buttons(0, 1), none);
  EXPECT_EQ(d.Example, "");

  // Reset is offered for any record in learning, in the bin or out of it. ToBin and Restore
  // exclude each other: entry 2 can go to the bin, entry 3 can only come back.
  EXPECT_EQ(buttons(1, 1), (std::vector<bool>{true, true, false}));

  d = DescribeRows(state_, base_, groups_, records_, 2, 1);
  EXPECT_EQ(buttons(2, 1), (std::vector<bool>{true, false, true}));
  // A sentence gives its foreign text as the example, where the word in row 0 gave none.
  EXPECT_EQ(d.Example, "The sun is up.");
  // No sentence translation is set for this entry, so the first line falls back on the meaning:
  // six characters and the two of the break.
  EXPECT_EQ(d.Text.substr(0, 8), "Wsta\xB3o\n\r");

  // Several rows: only the comment button, no description and no commands.
  d = DescribeRows(state_, base_, groups_, records_, 1, 2);
  EXPECT_TRUE(d.ShowComment);
  EXPECT_EQ(d.Entry, 0);
  EXPECT_EQ(d.Text, "");
  EXPECT_EQ(buttons(1, 2), none);

  // No row, or a row listing nothing: nothing.
  d = DescribeRows(state_, base_, groups_, records_, 3, 1);
  EXPECT_FALSE(d.ShowComment);
  EXPECT_EQ(buttons(3, 1), none);
  d = DescribeRows(state_, base_, groups_, records_, 0, 0);
  EXPECT_FALSE(d.ShowComment);
}

// ------------------------------------------------------------------ selection

TEST_F(BrowserTest, AddingRowsStopsAt300WithOneLimitReport) {
  AddMany(310);
  ShowAllWords(state_, base_);
  // Ten rows more than the selection can hold. The first 300 are kept, and the limit is reported
  // once for the whole call, not for each of the ten rows.
  TAddOutcome outcome = AddRowsToSelection(state_, base_, 0, 310);
  EXPECT_EQ(outcome.Added, 300);
  EXPECT_TRUE(outcome.LimitHit);
  EXPECT_EQ(state_.SelectionCount, 300);
  EXPECT_EQ(state_.SelectionList[299], 300);
  EXPECT_STREQ(kSelectionLimitMessage,
               "\xC6wiczenie mo\xBF" "e zawiera\xE6 maksymalnie 300 s\xB3\xF3wek!");

  // Rows already selected are skipped without a report.
  outcome = AddRowsToSelection(state_, base_, 10, 20);
  EXPECT_EQ(outcome.Added, 0);
  EXPECT_FALSE(outcome.LimitHit);
  EXPECT_EQ(state_.SelectionCount, 300);
}

TEST_F(BrowserTest, AddingTheSameRowsTwiceChangesNothing) {
  AddMany(6);
  ShowAllWords(state_, base_);
  AddRowsToSelection(state_, base_, 3, 2);
  AddRowsToSelection(state_, base_, 1, 2);
  // The selection keeps the order of adding and not the order of the base: rows 3 and 4 came first
  // as slots 4 and 5, then rows 1 and 2 as slots 2 and 3.
  EXPECT_EQ(Selected(), (std::vector<int>{4, 5, 2, 3}));
  const TAddOutcome again = AddRowsToSelection(state_, base_, 1, 4);
  EXPECT_EQ(again.Added, 0);
  EXPECT_EQ(Selected(), (std::vector<int>{4, 5, 2, 3}));
}

TEST_F(BrowserTest, DeletedEntriesAndRowsOutsideTheListingAreNeverSelected) {
  Add("a", "1");
  Add("", "", 1, 0);
  Add("c", "3");
  ShowAllWords(state_, base_);
  // Five rows are asked for in a listing of three. Slot 2 has the Id 0 and rows 3 and 4 do not
  // exist, so two entries are added.
  EXPECT_EQ(AddRowsToSelection(state_, base_, 0, 5).Added, 2);
  EXPECT_EQ(Selected(), (std::vector<int>{1, 3}));
  ClearSelection(state_);
  EXPECT_EQ(AddRowsToSelection(state_, base_, 3, 1).Added, 0);  // past the listing
  // Listing an empty base leaves the single empty row, which can still be asked for; it must not
  // bring a slot 0 into the selection.
  ShowAllWords(state_, TWordBase{});
  EXPECT_EQ(AddRowsToSelection(state_, base_, 0, 1).Added, 0);  // the empty row
  EXPECT_EQ(state_.SelectionCount, 0);
}

TEST_F(BrowserTest, RemovingLinesMovesTheLaterOnesUp) {
  AddMany(4);
  ShowAllWords(state_, base_);
  AddRowsToSelection(state_, base_, 0, 4);
  EXPECT_EQ(RemoveSelectionLine(state_, 1), 1);
  EXPECT_EQ(Selected(), (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(RemoveSelectionLine(state_, 2), -1);  // the last line: none left there
  EXPECT_EQ(Selected(), (std::vector<int>{1, 3}));
  EXPECT_EQ(RemoveSelectionLine(state_, 2), -1);  // no such line
  EXPECT_EQ(RemoveSelectionLine(state_, -1), -1);
  EXPECT_EQ(Selected(), (std::vector<int>{1, 3}));
}

TEST_F(BrowserTest, TheSelectionViewAndItsButtons) {
  Add("house", "dom");
  Add("cat", "kot");
  ShowAllWords(state_, base_);
  AddRowsToSelection(state_, base_, 0, 2);
  TSelectionView view = SelectionView(state_, base_, 1);
  EXPECT_EQ(view.Lines, (std::vector<std::string>{"house", "cat"}));
  EXPECT_EQ(view.CountText, "2");
  EXPECT_TRUE(view.ShowList);
  EXPECT_TRUE(view.ShowClipboard);
  // The selection is the same as above; only the course language differs, and language 3 gets no
  // clipboard button.
  EXPECT_FALSE(SelectionView(state_, base_, 3).ShowClipboard);

  RemoveSelectionLine(state_, 0);
  RemoveSelectionLine(state_, 0);
  view = SelectionView(state_, base_, 1);
  EXPECT_TRUE(view.Lines.empty());
  EXPECT_EQ(view.CountText, "0");
  EXPECT_FALSE(view.ShowList);
  EXPECT_FALSE(view.ShowClipboard);
}

// ------------------------------------------------------------------ clipboard

TEST_F(BrowserTest, TheClipboardListIsTheNoticeThenOneLinePerEntry) {
  Add("house", "dom");
  Add("caf\xE9", "kawiarnia");
  Add("dog", "pies");
  ShowAllWords(state_, base_);
  // Row 1 goes in before row 0 to show that the text follows the selection and not the base.
  AddRowsToSelection(state_, base_, 1, 1);
  AddRowsToSelection(state_, base_, 0, 1);
  EXPECT_EQ(SelectionClipboardText(state_, base_),
            std::string(kPracticeClipboardNotice) + "\r\ncaf\xE9 = kawiarnia\r\nhouse = dom\r\n");
  ClearSelection(state_);
  // An empty selection still gives the notice and its line break, not an empty text.
  EXPECT_EQ(SelectionClipboardText(state_, base_), std::string(kPracticeClipboardNotice) + "\r\n");
}

TEST_F(BrowserTest, ALongClipboardListIsNeverCut) {
  for (int i = 0; i < 300; ++i)
    Add("a rather long foreign phrase number " + std::to_string(i),
        "do\xB6\xE6 d\xB3ugie polskie znaczenie numer " + std::to_string(i));
  ShowAllWords(state_, base_);
  // Fills the selection to its limit. With about 80 bytes a line the text passes 20000 bytes, and
  // comparing its end with the full last line shows that nothing was cut.
  AddRowsToSelection(state_, base_, 0, 300);
  const std::string text = SelectionClipboardText(state_, base_);
  EXPECT_GT(text.size(), 20000u);
  const std::string last = "a rather long foreign phrase number 299 = do\xB6\xE6 d\xB3ugie polskie znaczenie numer 299\r\n";
  EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

// ------------------------------------------------------------ entry commands

TEST_F(BrowserTest, BinRestoreAndResetActOnlyOnOneListedRowWithARecord) {
  struct Case {
    const char* what;
    int rowCount;
    int repeatCount;
    bool inBin;
    int command;  // 0 bin, 1 restore, 2 reset
    bool acts;
  };
  const Case cases[] = {
      {"bin", 1, 3, false, 0, true},
      {"bin twice", 1, 3, true, 0, false},
      {"bin of several rows", 2, 3, false, 0, false},
      {"bin of no rows", 0, 3, false, 0, false},
      {"bin without repetitions", 1, 0, false, 0, false},
      {"restore", 1, 3, true, 1, true},
      {"restore out of the bin", 1, 3, false, 1, false},
      {"restore of several rows", 3, 3, true, 1, false},
      {"reset", 1, 3, true, 2, true},
      {"reset of several rows", 2, 3, false, 2, false},
      {"reset without repetitions", 1, 0, false, 2, false},
  };
  for (const Case& c : cases) {
    // A command changes the record and the flag in the state, so each case starts from fresh
    // objects. The reference to the record has to be taken after this, once the entries exist.
    base_ = TWordBase{};
    records_ = TRepetitions{};
    state_ = TBrowserState{};
    Add("a", "1");
    Add("b", "2");
    Add("c", "3");
    ShowAllWords(state_, base_);
    TRepetitionRecord& r = Record(1, c.repeatCount, 9, c.inBin);
    // These fields get values of their own so that comparing whole records shows whether a command
    // touched more than it should.
    r.FirstDate = 45000.5;
    r.LastDate = 45100.25;
    r.Factor = 2.5;
    r.PrevInterval = 4;
    r.TypeStatus[3] = 2;
    const TRepetitionRecord before = r;
    TRepetitionRecord expected = before;

    bool acted = false;
    switch (c.command) {
      case 0:
        acted = MoveToBin(state_, records_, 0, c.rowCount);
        expected.InBin = 1;
        break;
      case 1:
        acted = RestoreFromBin(state_, records_, 0, c.rowCount);
        expected.InBin = 0;
        break;
      default:
        acted = ResetRepetition(state_, records_, 0, c.rowCount);
        // A reset clears only these four fields. FirstDate, Factor, PrevInterval and TypeStatus
        // stay, and so does InBin: the case starts in the bin and keeps its 1, yet Restore is not
        // offered afterwards, because the record no longer counts as learned.
        expected.Id = 0;
        expected.LastDate = 0;
        expected.RepeatCount = 0;
        expected.Interval = 0;
        break;
    }
    EXPECT_EQ(acted, c.acts) << c.what;
    // The flag may rise only when something was changed, since CloseBrowser goes by it when it
    // names the records for saving.
    EXPECT_EQ(state_.RepetitionsModified, c.acts) << c.what;
    EXPECT_EQ(records_.Repetitions[1], c.acts ? expected : before) << c.what;
    EXPECT_EQ(records_.Repetitions[2], TRepetitionRecord{}) << c.what;
    // The buttons follow the record: a reset entry offers neither the bin
    // nor a second reset.
    if (c.acts) {
      const TRecordButtons after = RecordButtons(state_, records_, 0, 1);
      EXPECT_EQ(after.Reset, c.command != 2) << c.what;
      EXPECT_EQ(after.ToBin, c.command == 1) << c.what;
      EXPECT_EQ(after.Restore, c.command == 0) << c.what;
    }
  }
}

TEST_F(BrowserTest, DeletingAUserEntryEmptiesItAndTakesItOutOfTheSelection) {
  Add("house", "dom", 1, 60001);
  Add("cat", "kot", 1, 60002);
  Add("dog", "pies", 1, 60003);
  base_.WordOrigin[1] = 1;
  base_.WordOrigin[2] = 1;
  // Add does not keep the Id index up to date. With 60002 in the index now, the -1 checked below
  // is the work of the deletion.
  base_.RebuildIdIndex();
  ShowAllWords(state_, base_);
  AddRowsToSelection(state_, base_, 0, 3);

  EXPECT_FALSE(DeleteUserEntry(state_, base_, 2, 1));  // not the user's
  EXPECT_FALSE(DeleteUserEntry(state_, base_, 0, 2));  // several rows
  // A refused deletion must not leave the base marked as changed.
  EXPECT_FALSE(state_.BaseModified);

  ASSERT_TRUE(DeleteUserEntry(state_, base_, 1, 1));
  EXPECT_TRUE(state_.BaseModified);
  EXPECT_EQ(base_.WordId[2], 0);
  EXPECT_EQ(base_.WordForeign[2], "");
  EXPECT_EQ(base_.WordMeaning[2], "");
  EXPECT_EQ(base_.Ids.IndexOfId(60002), -1);
  // Slot 2 is emptied but not closed up, so entry 3 keeps its number in the listing and in the
  // selection.
  EXPECT_EQ(Listed(), (std::vector<int>{1, 2, 3}));  // listed with empty texts
  EXPECT_EQ(GridForeignCell(state_, base_, 1), "          ");
  EXPECT_EQ(Selected(), (std::vector<int>{1, 3}));
  // The row is still listed, but its entry now has the Id 0 and cannot be selected again.
  EXPECT_EQ(AddRowsToSelection(state_, base_, 1, 1).Added, 0);
  EXPECT_EQ(Selected(), (std::vector<int>{1, 3}));
}

// ------------------------------------------------------------------- learning

TEST_F(BrowserTest, TheExerciseListTakesTheSelectionWithoutDeletedEntries) {
  Add("a", "1", 1, 501);
  Add("b", "2", 1, 502);
  Add("c", "3", 1, 503);
  ShowAllWords(state_, base_);
  AddRowsToSelection(state_, base_, 0, 3);
  base_.WordId[2] = 0;  // deleted elsewhere after it was selected
  // A leftover count shows whether filling starts the list anew or adds to what was there.
  ExerciseCount = 99;
  FillExerciseFromSelection(state_, base_);
  ASSERT_EQ(ExerciseCount, 2);
  // The exercise list counts from 1, and the skipped entry leaves no gap: 503 moves up to place 2.
  EXPECT_EQ(ExerciseIds[1], 501);
  EXPECT_EQ(ExerciseWords[1], 1);
  EXPECT_EQ(ExerciseIds[2], 503);
  EXPECT_EQ(ExerciseWords[2], 3);

  // Filling the exercise left the selection as it was, so slot 2 is still in it until this call
  // takes it out. The result is the number of entries dropped.
  EXPECT_EQ(DropDeletedFromSelection(state_, base_), 1);
  EXPECT_EQ(Selected(), (std::vector<int>{1, 3}));
}

// Learning works on the program's word base.
class BrowserLearnTest : public ::testing::Test {
 protected:
  // The exercise list, the settings and the links are global, so each test puts them back to a
  // known start. With LearnIncludeSentences off and no links, the exercises expected below hold
  // only selected entries.
  void SetUp() override {
    UserSettings = TUserSettings{};
    LearnIncludeSentences = false;
    Links.LinkCount = 0;
    WordBase.Clear();
    ExerciseCount = 0;
    ExerciseResolved = false;
  }
  void TearDown() override {
    // The base is emptied before the index is rebuilt, so that no Id from these tests can still be
    // found afterwards.
    WordBase.Clear();
    WordBase.RebuildIdIndex();
  }
  static void Fill(int n) {
    for (int i = 1; i <= n; ++i) {
      WordBase.WordId[static_cast<size_t>(i)] = 700 + i;
      WordBase.WordForeign.Set(static_cast<size_t>(i), "w" + std::to_string(i));
    }
    WordBase.WordCount = n;
    // Comes last because the index has to see the new count and Ids. Entry i has the Id 700 + i.
    WordBase.RebuildIdIndex();
  }
  TBrowserState state_;
};

TEST_F(BrowserLearnTest, ABaseOfFewerThan10EntriesIsRefused) {
  Fill(9);
  ShowAllWords(state_, WordBase);
  AddRowsToSelection(state_, WordBase, 0, 9);
  // All nine entries are selected, one short of the limit. What counts is the size of the base and
  // not of the selection: the next test learns from four selected entries in a base of 12. A
  // refusal leaves the exercise empty and unresolved.
  EXPECT_FALSE(LearnSelection(state_));
  EXPECT_EQ(ExerciseCount, 0);
  EXPECT_FALSE(ExerciseResolved);
  EXPECT_STREQ(kLearnRefusedMessage,
               "Uruchomienie nauki nie jest mo\xBFliwe (wprowadzono mniej ni\xBF 10 jednostek)!");
}

TEST_F(BrowserLearnTest, TheSelectionIsResolvedWithoutItsDeletedEntries) {
  Fill(12);
  ShowAllWords(state_, WordBase);
  AddRowsToSelection(state_, WordBase, 8, 3);  // entries 9, 10, 11
  AddRowsToSelection(state_, WordBase, 0, 1);  // entry 1
  WordBase.WordId[10] = 0;
  WordBase.RebuildIdIndex();
  ASSERT_TRUE(LearnSelection(state_));
  EXPECT_TRUE(ExerciseResolved);
  // Four entries were selected and slot 10 has gone since. The others keep the order of selection,
  // so entry 1 comes last.
  ASSERT_EQ(ExerciseCount, 3);
  EXPECT_EQ(ExerciseWords[1], 9);
  EXPECT_EQ(ExerciseWords[2], 11);
  EXPECT_EQ(ExerciseWords[3], 1);
}

// --------------------------------------------------------- opening and closing

TEST_F(BrowserTest, OpeningStartsAfreshAndClosingNamesWhatToSave) {
  SetGroups({{2, "Zwierz\xEAta"}});
  AddMany(3);
  // Leaves the state as an earlier session could have left it: changes pending, two entries
  // selected, an empty listing and a resolved exercise. Opening has to undo all of this.
  state_.BaseModified = true;
  state_.RepetitionsModified = true;
  state_.SelectionCount = 2;
  state_.ResultCount = 0;
  ExerciseResolved = true;
  const std::vector<std::string> items = OpenBrowser(state_, base_, groups_);
  EXPECT_EQ(items, (std::vector<std::string>{"Wszystkie", "Zwierz\xEAta"}));
  EXPECT_TRUE(state_.BrowserOpen);
  EXPECT_FALSE(ExerciseResolved);
  EXPECT_EQ(state_.SelectionCount, 0);
  EXPECT_EQ(state_.ResultCount, 3);
  EXPECT_EQ(state_.ListingMode, TListingMode::All);

  TBrowserSaves saves = CloseBrowser(state_, base_);
  EXPECT_FALSE(state_.BrowserOpen);
  // Both flags were set before opening, so an empty answer here shows that OpenBrowser cleared
  // them.
  EXPECT_FALSE(saves.Repetitions || saves.UserEntries || saves.Comments);

  OpenBrowser(state_, base_, groups_);
  // MoveToBin acts only on a record with repetitions, so the record has to exist before the call.
  // Row 0 is slot 1, since opening lists all entries.
  Record(1, 2);
  MoveToBin(state_, records_, 0, 1);
  // This flag belongs to the base and not to the browser state. It is set after opening, and
  // closing has to name it for saving next to the records.
  base_.CommentsModified = true;
  saves = CloseBrowser(state_, base_);
  EXPECT_TRUE(saves.Repetitions);
  EXPECT_FALSE(saves.UserEntries);
  EXPECT_TRUE(saves.Comments);
}

// The user entries and the repetition records that an earlier save could not
// write are saved when the browser closes, changed in it or not, until a save
// of them succeeds.
TEST_F(BrowserTest, ClosingSavesWhatAnEarlierSaveCouldNotWrite) {
  test::TempDir dir;
  test::UseTestBase(dir, "ang");
  AddMany(3);
  // Gives both files something to hold: one entry of the user's own and one record.
  base_.WordOrigin[1] = 1;
  Record(1, 2);
  const std::string entries = ResolvePath(UserEntriesFile());
  const std::string records = ResolvePath(UserBaseFileName(kRepetitionSuffix));
  // A directory standing under the file's name makes writing that file fail.
  for (const std::string& file : {entries, records}) std::filesystem::create_directory(file);
  EXPECT_FALSE(SaveUserEntries(base_, UserEntriesFile()));
  EXPECT_FALSE(SaveRepetitionsFile(records_, Paths.BaseCode + kRepetitionSuffix));
  TakeMessages();

  // Opening clears the flags in the state and nothing is changed before closing, so the two saves
  // named can only come from the failed attempts.
  OpenBrowser(state_, base_, groups_);
  TBrowserSaves saves = CloseBrowser(state_, base_);
  EXPECT_TRUE(saves.UserEntries);
  EXPECT_TRUE(saves.Repetitions);

  // The directories are empty, so remove takes them away and the same saves can succeed; after
  // that, closing has nothing left to name.
  for (const std::string& file : {entries, records}) std::filesystem::remove(file);
  EXPECT_TRUE(SaveUserEntries(base_, UserEntriesFile()));
  EXPECT_TRUE(SaveRepetitionsFile(records_, Paths.BaseCode + kRepetitionSuffix));
  OpenBrowser(state_, base_, groups_);
  saves = CloseBrowser(state_, base_);
  EXPECT_FALSE(saves.UserEntries || saves.Repetitions || saves.Comments);
  ResetFileReports();
}

}  // namespace
}  // namespace zv
