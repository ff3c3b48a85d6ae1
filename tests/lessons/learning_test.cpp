/*
 * Checks the rules that decide what a learner repeats and learns next: which records are due,
 * which entries are still new, how a mode or filter narrows them, and how a lesson is drawn.
 * Entries and their repetition records share slot numbers, so the fixture fills both by slot. Data
 * goes from scans of the base and records, through pools of slots, to a draw that returns Ids and
 * marks the used places in its pool. The random source can be scripted, which makes the draws
 * exact.
 */
#include "lessons/logic/learning.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "core/logic/groups.h"
#include "core/logic/repetitions.h"
#include "core/logic/word_base.h"
#include "platform/dates.h"
#include "platform/random_source.h"

namespace zv {
namespace {

constexpr DayNumber kToday = 45366;  // 2024-03-15

// A small base of its own with its repetition records; entries get Ids from
// 1001 up in slot order unless given.
class LearningTest : public ::testing::Test {
 protected:
  TWordBase base_;
  TRepetitions records_;

  // Appends to the base and returns the new slot, counted from 1. A negative id asks for the
  // automatic one, so that 0 can be passed to make a deleted entry.
  int Add(int group, int level, int kind, int wordClass = 1, int id = -1) {
    const int slot = ++base_.WordCount;
    const size_t s = static_cast<size_t>(slot);
    base_.WordId[s] = id < 0 ? 1000 + slot : id;
    base_.WordGroup[s] = group;
    base_.WordLevel[s] = level;
    base_.WordKind[s] = kind;
    base_.WordClass[s] = wordClass;
    return slot;
  }
  int AddWords(int count, int group = 1, int level = 1) {
    int first = 0;
    for (int i = 0; i < count; ++i) {
      const int slot = Add(group, level, 1);
      if (i == 0) first = slot;
    }
    return first;
  }
  // A record for the entry in the slot, last repeated `daysAgo` days before
  // today (at some time of day) with the interval given.
  TRepetitionRecord& Record(int slot, int daysAgo, int interval, int repeatCount = 1) {
    TRepetitionRecord& r = records_.Repetitions[static_cast<size_t>(slot)];
    r.Id = base_.WordId[static_cast<size_t>(slot)];
    // The fraction puts the repetition late in the day, so due dates come out right just when
    // whole days are compared.
    r.LastDate = kToday - daysAgo + 0.75;
    r.Interval = interval;
    r.RepeatCount = repeatCount;
    // Due entries are looked for up to this count, so it must reach the highest slot with a
    // record. Taking the larger value lets tests add records in any order.
    records_.RepetitionCount = std::max(records_.RepetitionCount, slot);
    return r;
  }
  // A draw returns Ids while tests think in slots; this turns the expected slots into Ids.
  std::vector<int> IdsOf(const std::vector<int>& slots) const {
    std::vector<int> ids;
    for (int slot : slots) ids.push_back(base_.WordId[static_cast<size_t>(slot)]);
    return ids;
  }
};

// ---------------------------------------------------------------- due entries

TEST(LearningDue, DueOnTheDayTheIntervalEndsWhateverTheTimeOfDay) {
  // Whole days decide. A repetition 3 days ago at 0.9 with interval 3 ends today at 0.9, and it is
  // due although now is 0.1. An Id of 0 or below, or an InBin of 1 or 2, rules a record out
  // however late it is.
  struct Case {
    const char* what;
    TRepetitionRecord record;
    DayNumber today;
    bool due;
  };
  auto rec = [](int id, double last, int interval, int inBin = 0) {
    TRepetitionRecord r;
    r.Id = id;
    r.LastDate = last;
    r.Interval = interval;
    r.RepeatCount = 3;
    r.InBin = static_cast<unsigned char>(inBin);
    return r;
  };
  const Case cases[] = {
      {"ends today, repeated late in the day", rec(5, kToday - 3 + 0.99, 3), kToday, true},
      {"ends today, now is morning", rec(5, kToday - 3 + 0.9, 3), kToday + 0.1, true},
      {"ends tomorrow", rec(5, kToday - 2 + 0.1, 3), kToday + 0.99, false},
      {"overdue", rec(5, kToday - 100, 3), kToday, true},
      {"interval 0 repeated today", rec(5, kToday + 0.5, 0), kToday + 0.2, true},
      {"in the bin, overdue", rec(5, kToday - 100, 3, 1), kToday, false},
      {"in the bin, ends today", rec(5, kToday - 3, 3, 2), kToday, false},
      {"no Id", rec(0, kToday - 100, 3), kToday, false},
      {"negative Id", rec(-4, kToday - 100, 3), kToday, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsDue(c.record, c.today), c.due) << c.what;
}

TEST_F(LearningTest, DueChoicesByCount) {
  struct Case {
    int due;
    std::vector<int> choices;
    int exerciseCount;
  };
  std::vector<int> upTo300 = {10};
  for (int v = 20; v <= 300; v += 20) upTo300.push_back(v);
  // The choices are 10, then steps of 20, ending with the count itself or 300. For 41 that gives
  // 10, 20, 40, 41; for 60 the last step equals the count and appears once. Up to 40 there is no
  // list and the exercise takes all that are due.
  const Case cases[] = {
      {0, {}, 0},
      {1, {}, 1},
      {40, {}, 40},
      {41, {10, 20, 40, 41}, 41},
      {60, {10, 20, 40, 60}, 60},
      {61, {10, 20, 40, 60, 61}, 61},
      {299, [&] { auto v = upTo300; v.back() = 299; return v; }(), 299},
      {300, upTo300, 300},
      {1000, upTo300, 300},
  };
  AddWords(1000);
  for (const Case& c : cases) {
    // Five days ago with interval 3 is overdue; one day ago has two days to go. All 1000 records
    // are written again for each case, so nothing is carried over from the one before.
    for (int slot = 1; slot <= 1000; ++slot) Record(slot, slot <= c.due ? 5 : 1, 3);
    const TDueRepetitions due = CountDueRepetitions(records_, base_, kToday);
    EXPECT_EQ(due.Count, c.due);
    EXPECT_EQ(due.Choices, c.choices) << c.due << " due";
    EXPECT_EQ(due.ExerciseCount, c.exerciseCount) << c.due << " due";
    EXPECT_EQ(static_cast<int>(due.Slots.size()), std::min(c.due, 300));
  }
}

TEST_F(LearningTest, DueSlotsAreTheFirst300InSlotOrderAndSkipDeletedEntries) {
  AddWords(400);
  for (int slot = 1; slot <= 400; ++slot) Record(slot, 10, 1);
  Record(7, 0, 1);                                      // not due yet
  records_.Repetitions[9].InBin = 1;                    // in the bin
  base_.WordId[11] = 0;                                 // deleted entry, record left behind
  const TDueRepetitions due = CountDueRepetitions(records_, base_, kToday);
  // Three of the 400 drop out, and the count goes on past the 300 slots that are kept. With 7, 9
  // and 11 passed over, the 300th slot kept is 303.
  EXPECT_EQ(due.Count, 397);
  ASSERT_EQ(due.Slots.size(), 300u);
  EXPECT_EQ(std::vector<int>(due.Slots.begin(), due.Slots.begin() + 9),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 8, 10, 12}));
  EXPECT_EQ(due.Slots.back(), 303);
  EXPECT_EQ(due.ExerciseCount, 300);
}

TEST_F(LearningTest, DueCountStopsAtTheRecordCountAndTheBase) {
  AddWords(10);
  for (int slot = 1; slot <= 10; ++slot) Record(slot, 10, 1);
  // A record above the base's last entry (a slot left from a larger base).
  records_.Repetitions[12] = records_.Repetitions[3];
  records_.RepetitionCount = 12;
  // The copied record has a valid Id and is due, yet slot 12 lies beyond the base's 10 entries.
  // The smaller of the two counts ends the scan: 10 here, 6 and 0 below.
  EXPECT_EQ(CountDueRepetitions(records_, base_, kToday).Count, 10);
  records_.RepetitionCount = 6;
  EXPECT_EQ(CountDueRepetitions(records_, base_, kToday).Slots,
            (std::vector<int>{1, 2, 3, 4, 5, 6}));
  records_.RepetitionCount = 0;
  EXPECT_EQ(CountDueRepetitions(records_, base_, kToday).Count, 0);
}

TEST(LearningDue, ChoiceIndexAlwaysSelectsAnItemOfTheList) {
  struct Case {
    int previous, count, expected;
  };
  // A first showing (-1) takes index 1, otherwise the previous index is kept. Either is cut to the
  // last item, so 15 in a list of 4 becomes 3, and a list of one gives 0 even at first.
  const Case cases[] = {
      {-1, 4, 1},   // first showing: "20"
      {0, 4, 0},  {3, 4, 3},  {2, 16, 2},
      {15, 4, 3},   // "300" chosen before, fewer due now: the last item
      {4, 4, 3},
      {-1, 0, -1}, {5, 0, -1},  // no list
      {-1, 1, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DueChoiceIndex(c.previous, c.count), c.expected)
        << "previous " << c.previous << ", " << c.count << " items";
}

TEST(LearningDue, PanelTexts) {
  EXPECT_EQ(DueDateText(kToday + 0.9), "Powt\xF3rki na dzie\xF1: 2024-03-15");
  const std::pair<int, const char*> counts[] = {
      {0, "Do powt\xF3rzenia: 0 jednostek."},   {1, "Do powt\xF3rzenia: 1 jednostka."},
      {2, "Do powt\xF3rzenia: 2 jednostek."},   {3, "Do powt\xF3rzenia: 3 jednostek."},
      {4, "Do powt\xF3rzenia: 4 jednostek."},   {21, "Do powt\xF3rzenia: 21 jednostek."},
      {1000, "Do powt\xF3rzenia: 1000 jednostek."},
  };
  for (const auto& [n, text] : counts) EXPECT_EQ(DueCountText(n), text);
}

// --------------------------------------------------------------------- groups

TEST(LearningGroups, ComboListsNumberedGroupsInTableOrder) {
  TGroups groups;
  groups.GroupCount = 4;
  groups.GroupNumber[1] = 7;
  groups.GroupName[1] = "Dom";
  groups.GroupNumber[2] = 0;
  groups.GroupName[2] = "Bez numeru";
  groups.GroupNumber[3] = 3;
  groups.GroupName[3] = "Podr\xF3\xBF";
  groups.GroupNumber[4] = 99;
  groups.GroupName[4] = "W\xB3" "asne...";
  // Items and GroupOfItem run in parallel, and the second turns a combo index into a group number:
  // item 2 is group 3. The row numbered 0 is left out, and 0 belongs to the first item, which
  // stands for all groups.
  const TGroupCombo combo = GroupComboItems(groups);
  EXPECT_EQ(combo.Items, (std::vector<std::string>{"Wszystkie", "Dom", "Podr\xF3\xBF",
                                                   "W\xB3" "asne..."}));
  EXPECT_EQ(combo.GroupOfItem, (std::vector<int>{0, 7, 3, 99}));

  EXPECT_EQ(GroupLabelText(groups, 0), "Dzia\xB3:  wszystkie");
  EXPECT_EQ(GroupLabelText(groups, 3), "Dzia\xB3:  Podr\xF3\xBF");

  groups.GroupCount = 0;
  EXPECT_EQ(GroupComboItems(groups).Items, (std::vector<std::string>{"Wszystkie"}));
}

// ---------------------------------------------------------------- new material

TEST_F(LearningTest, NewMaterialByLevelAndKind) {
  const int w1 = Add(1, 2, 1);
  const int s1 = Add(1, 1, 2);
  const int q1 = Add(1, 4, 3);
  const int odd = Add(1, 3, 7);       // other kind: pooled, not counted
  const int lvl0 = Add(1, 0, 1);      // level outside 1..4 counts as 1
  const int lvl9 = Add(1, 9, 2);
  const int learning = Add(1, 1, 1);
  const int inBin = Add(1, 1, 1);
  const int once = Add(1, 2, 1);      // a record never repeated is still new
  const int deleted = Add(1, 1, 1, 1, 0);
  const int otherGroup = Add(2, 1, 1);
  Record(learning, 1, 3);
  Record(inBin, 1, 3).InBin = 1;
  Record(once, 1, 3, 0);
  (void)deleted;

  const TNewMaterial m = BuildNewMaterialPools(base_, records_, 1);
  EXPECT_EQ(m.InGroup, 9);
  // The entry in the bin has been repeated as well, yet it counts under InBin alone.
  EXPECT_EQ(m.Learning, 1);
  EXPECT_EQ(m.InBin, 1);
  EXPECT_EQ(m.Words, 3);
  EXPECT_EQ(m.Sentences, 2);
  EXPECT_EQ(m.Items, 1);
  EXPECT_EQ(m.Other, 1);
  // Offered is 3 words + 2 sentences + 1 item. The entry of another kind is missing from it
  // although it is in the pools, which hold seven.
  EXPECT_EQ(m.Offered(), 6);
  EXPECT_EQ(m.LevelPool[1], (std::vector<int>{s1, lvl0, lvl9}));
  EXPECT_EQ(m.LevelPool[2], (std::vector<int>{w1, once}));
  EXPECT_EQ(m.LevelPool[3], (std::vector<int>{odd}));
  EXPECT_EQ(m.LevelPool[4], (std::vector<int>{q1}));
  // The pools are joined from level 1 to 4, with slot order kept inside each.
  EXPECT_EQ(m.NewMaterialList, (std::vector<int>{s1, lvl0, lvl9, w1, once, odd, q1}));

  const TNewMaterial all = BuildNewMaterialPools(base_, records_, 0);
  EXPECT_EQ(all.InGroup, 10);
  EXPECT_EQ(all.Words, 4);
  EXPECT_EQ(all.LevelPool[1].back(), otherGroup);

  EXPECT_EQ(BuildNewMaterialPools(base_, records_, 5).InGroup, 0);
}

TEST_F(LearningTest, NewMaterialColumnsAndListHold3000Each) {
  AddWords(2990, 1, 3);
  const int level2 = AddWords(20, 1, 2);
  const int level1 = AddWords(3005, 1, 1);
  const TNewMaterial m = BuildNewMaterialPools(base_, records_, 0);
  // Counting goes on after a column is full: all 6015 words are counted, but level 1 keeps its
  // first 3000 and drops the last 5.
  EXPECT_EQ(m.Words, 6015);
  EXPECT_EQ(m.LevelPool[1].size(), 3000u);
  EXPECT_EQ(m.LevelPool[1].front(), level1);
  EXPECT_EQ(m.LevelPool[1].back(), level1 + 2999);
  EXPECT_EQ(m.LevelPool[3].size(), 2990u);
  // The list is full with level 1 alone: no room for levels 2 and 3.
  ASSERT_EQ(m.NewMaterialList.size(), 3000u);
  EXPECT_EQ(m.NewMaterialList, m.LevelPool[1]);
  EXPECT_EQ(m.LevelPool[2].front(), level2);
}

TEST(LearningNewMaterial, SummaryText) {
  auto material = [](int inGroup, int learning, int inBin, int words, int sentences, int items,
                     int other) {
    TNewMaterial m;
    m.InGroup = inGroup;
    m.Learning = learning;
    m.InBin = inBin;
    m.Words = words;
    m.Sentences = sentences;
    m.Items = items;
    m.Other = other;
    return m;
  };
  struct Case {
    TNewMaterial m;
    int group;
    std::string text;
  };
  // 14 is 8 words + 4 sentences + 2 items. The items are shown together with the words as 10, and
  // the one of another kind is left out. Group 0 drops the "w tym dziale" part, and the bin line
  // appears when InBin is above 0.
  const Case cases[] = {
      {material(20, 5, 0, 8, 4, 2, 1), 0,
       "Uczysz si\xEA: 5 z 20\n\rDo nauki: 14 (s\xB3\xF3wka: 10, zdania: 4)"},
      {material(20, 5, 0, 8, 4, 2, 1), 3,
       "Uczysz si\xEA: 5 z 20 w tym dziale\n\rDo nauki: 14 (s\xB3\xF3wka: 10, zdania: 4)"},
      {material(20, 5, 3, 0, 1, 0, 0), 3,
       "Uczysz si\xEA: 5 z 20 w tym dziale\n\rDo nauki: 1 (s\xB3\xF3wka: 0, zdania: 1)"
       "\n\rW koszu: 3"},
      // Nothing to learn: the whole text is replaced, the bin line too; other
      // kinds do not count as material.
      {material(20, 5, 3, 0, 0, 0, 9), 0, "\n\rBrak nowego materia\xB3u do nauki!"},
  };
  for (const Case& c : cases) EXPECT_EQ(NewMaterialText(c.m, c.group), c.text);
}

// --------------------------------------------------------------------- filter

TEST_F(LearningTest, FilterMatchesEachValueAndEntriesWithoutRecord) {
  // group, level, kind, class
  const int a = Add(1, 1, 1, 1);
  const int b = Add(1, 2, 1, 3);
  const int c = Add(1, 2, 2, 5);
  const int d = Add(1, 4, 3, 6);
  // This entry and the next have the level and class of b but stay out of the pool: one has been
  // repeated, the other is in the bin with no repeats. Both still count in InGroup.
  const int recorded = Add(1, 2, 1, 3);
  const int binned = Add(1, 2, 1, 3);
  const int deleted = Add(1, 2, 1, 3, 0);
  const int elsewhere = Add(2, 2, 1, 3);
  Record(recorded, 1, 1);
  Record(binned, 1, 1, 0).InBin = 1;
  (void)deleted;

  struct Case {
    // The fields are level, class, kind, in another order than Add's level, kind, class. A 0
    // accepts any value.
    TLearnFilter filter;
    int group;
    std::vector<int> pool;
    int inGroup;
  };
  const Case cases[] = {
      {{0, 0, 0}, 1, {a, b, c, d}, 6},
      {{2, 0, 0}, 1, {b, c}, 6},
      {{0, 3, 0}, 1, {b}, 6},
      {{0, 0, 3}, 1, {d}, 6},
      {{2, 0, 1}, 1, {b}, 6},
      {{2, 5, 2}, 1, {c}, 6},
      {{3, 0, 0}, 1, {}, 6},
      {{2, 3, 1}, 0, {b, elsewhere}, 7},
  };
  for (const Case& k : cases) {
    const TFilterCandidates collected = CountFilterCandidates(base_, records_, k.group, k.filter, true);
    EXPECT_EQ(collected.Pool, k.pool);
    EXPECT_EQ(collected.Matched, static_cast<int>(k.pool.size()));
    EXPECT_EQ(collected.InGroup, k.inGroup);
    // Counting alone leaves the pool empty.
    const TFilterCandidates counted = CountFilterCandidates(base_, records_, k.group, k.filter, false);
    EXPECT_TRUE(counted.Pool.empty());
    EXPECT_EQ(counted.Matched, collected.Matched);
  }
  EXPECT_EQ(FilterCountText(CountFilterCandidates(base_, records_, 1, {2, 0, 0}, false)),
            "Wybrano: 2 z 6");
}

TEST_F(LearningTest, FilterPoolFullAt3000KeepsOverwritingTheLastPlace) {
  const int first = AddWords(3005);
  const TFilterCandidates c = CountFilterCandidates(base_, records_, 0, {}, true);
  // Matched counts all 3005 while the pool stops growing at 3000. Later matches are written over
  // index 2999, so slots first + 2999 to first + 3003 are lost and the last one stays.
  EXPECT_EQ(c.Matched, 3005);
  ASSERT_EQ(c.Pool.size(), 3000u);
  EXPECT_EQ(c.Pool[2998], first + 2998);
  EXPECT_EQ(c.Pool[2999], first + 3004);
}

// ------------------------------------------------------------ candidates, draw

TEST_F(LearningTest, CandidatesOfEachMode) {
  const int w = Add(1, 1, 1);
  const int s = Add(1, 1, 2);
  const int q = Add(1, 2, 3);
  const int odd = Add(1, 1, 8);
  const int s2 = Add(1, 3, 2);
  const int learned = Add(1, 1, 1);
  Record(learned, 1, 1);
  const TNewMaterial m = BuildNewMaterialPools(base_, records_, 0);

  TCandidates words = PrepareCandidates(base_, records_, 0, m, 0, {}, false);
  // The order is that of the new-material list, by level and then slot, so odd in slot 4 comes
  // before q in slot 3. Whatever is not a sentence goes with the words here.
  EXPECT_EQ(words.DrawPool, (std::vector<int>{w, odd, q}));
  EXPECT_EQ(words.StatusText, "");
  EXPECT_TRUE(words.SetsIncludeSentences);
  EXPECT_FALSE(words.IncludeSentences);

  TCandidates sentences = PrepareCandidates(base_, records_, 0, m, 0, {}, true);
  EXPECT_EQ(sentences.DrawPool, (std::vector<int>{s, s2}));
  EXPECT_FALSE(sentences.IncludeSentences);

  // Mode 2 gives the words whichever way the sentence flag is set.
  for (bool flag : {false, true}) {
    TCandidates withSentences = PrepareCandidates(base_, records_, 0, m, 2, {}, flag);
    EXPECT_EQ(withSentences.DrawPool, (std::vector<int>{w, odd, q}));
    EXPECT_EQ(withSentences.StatusText, "Tryb: s\xB3\xF3wka i przyk\xB3" "adowe zdania\n\r");
    EXPECT_TRUE(withSentences.SetsIncludeSentences);
    EXPECT_TRUE(withSentences.IncludeSentences);
  }

  // The filter takes level 1 entries of all kinds together, even with the sentence flag set, and
  // leaves out the one being learned.
  TCandidates filtered = PrepareCandidates(base_, records_, 1, m, 1, {1, 0, 0}, true);
  EXPECT_EQ(filtered.DrawPool, (std::vector<int>{w, s, odd}));
  EXPECT_EQ(filtered.StatusText, "Tryb nauki: filtr\n\r");
  EXPECT_FALSE(filtered.SetsIncludeSentences);
}

TEST_F(LearningTest, ModeWithSentencesDrawsSentencesWhenNoWordIsLeft) {
  const int s1 = Add(1, 2, 2);
  const int s2 = Add(1, 1, 2);
  const int w = Add(1, 1, 1);
  Record(w, 1, 1);  // the only word is being learned
  const TNewMaterial m = BuildNewMaterialPools(base_, records_, 0);
  TCandidates c = PrepareCandidates(base_, records_, 0, m, 2, {}, false);
  // With no word left the pool falls back to sentences, level 1 first, so s2 precedes s1. Two
  // candidates for ten places are taken whole and in order, so the random source needs no script.
  EXPECT_EQ(c.DrawPool, (std::vector<int>{s2, s1}));
  RandomSource random;
  const TDrawOutcome drawn = DrawFromPool(c.DrawPool, 10, 2, base_, random);
  EXPECT_EQ(drawn.Ids, IdsOf({s2, s1}));
}

TEST_F(LearningTest, RandomDrawKeepsTheBasicModesToTheFirstTwiceNCandidates) {
  AddWords(25);
  std::vector<int> candidates;
  for (int slot = 1; slot <= 25; ++slot) candidates.push_back(slot);
  // Draws that would reach positions 21..25 of a range of 25.
  std::deque<int> script;
  // Scripted values are brought into the range asked for. Modes 0 and 2 use 20 places, twice the
  // draw, so 20 to 29 become positions 0 to 9. Mode 1 uses all 25, so 20 to 24 stay and 25 to 29
  // become 0 to 4.
  for (int v = 20; v < 30; ++v) script.push_back(v);

  for (int mode : {0, 2}) {
    std::vector<int> pool = candidates;
    RandomSource random;
    random.Script(script);
    const TDrawOutcome drawn = DrawFromPool(pool, 10, mode, base_, random);
    EXPECT_EQ(drawn.Ids, IdsOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})) << "mode " << mode;
    EXPECT_EQ(drawn.FailedPicks, 0);
    // A drawn place is set to 0 and the pool keeps its length; the 0 is how a later pick knows
    // that the place is used.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(pool[static_cast<size_t>(i)], 0);
    EXPECT_EQ(pool[10], 11);
  }

  std::vector<int> pool = candidates;
  RandomSource random;
  random.Script(script);
  const TDrawOutcome filtered = DrawFromPool(pool, 10, 1, base_, random);
  EXPECT_EQ(filtered.Ids, IdsOf({21, 22, 23, 24, 25, 1, 2, 3, 4, 5}));
}

TEST_F(LearningTest, RandomDrawRetriesADrawnPosition) {
  AddWords(25);
  std::vector<int> pool;
  for (int slot = 1; slot <= 25; ++slot) pool.push_back(slot);
  RandomSource random;
  // Positions 4, 7, 0, 19 and 3 give slots 5, 8, 1, 20 and 4. The repeated 4s and the second 19
  // hit used places and are drawn again without costing a pick.
  random.Script({4, 4, 4, 7, 0, 19, 4, 19, 3});
  const TDrawOutcome drawn = DrawFromPool(pool, 5, 1, base_, random);
  EXPECT_EQ(drawn.Ids, IdsOf({5, 8, 1, 20, 4}));
}

TEST_F(LearningTest, DrawOfAtLeastThePoolTakesItAllInOrderWithoutRandomness) {
  AddWords(30);
  std::vector<int> pool;
  for (int slot = 30; slot >= 1; --slot) pool.push_back(slot);
  RandomSource random;
  random.Script({123});
  // Asking for 50 of 30 leaves nothing to choose. The pool is in falling order, so a result that
  // had been sorted would not match.
  const TDrawOutcome drawn = DrawFromPool(pool, 50, 0, base_, random);
  std::vector<int> expected;
  for (int slot = 30; slot >= 1; --slot) expected.push_back(slot);
  EXPECT_EQ(drawn.Ids, IdsOf(expected));
  EXPECT_EQ(random.Next(1000), 123);  // the script is untouched

  std::vector<int> exact = {3, 1, 2};
  EXPECT_EQ(DrawFromPool(exact, 3, 1, base_, random).Ids, IdsOf({3, 1, 2}));
  std::vector<int> empty;
  EXPECT_TRUE(DrawFromPool(empty, 10, 0, base_, random).Ids.empty());
}

TEST_F(LearningTest, DeletedEntriesAreNeverDrawn) {
  AddWords(6);
  base_.WordId[2] = 0;
  base_.WordId[5] = 0;
  std::vector<int> pool = {1, 2, 3, 4, 5, 6};  // a pool made before the deletion
  RandomSource random;
  EXPECT_EQ(DrawFromPool(pool, 10, 0, base_, random).Ids, IdsOf({1, 3, 4, 6}));

  std::vector<int> again = {1, 2, 3, 4, 5, 6};
  // Positions of deleted entries are passed over like drawn ones.
  random.Script({1, 4, 1, 0, 4, 5});
  // Values 1 and 4 hit the deleted slots 2 and 5, and 0 gives slot 1. Then 4 is passed over once
  // more and 5 gives slot 6.
  const TDrawOutcome drawn = DrawFromPool(again, 2, 1, base_, random);
  EXPECT_EQ(drawn.Ids, IdsOf({1, 6}));
}

TEST_F(LearningTest, PickGivesUpAfter2000Tries) {
  AddWords(5);
  // Mode 0 draws 2 from the first 4 positions, which are all drawn already.
  std::vector<int> pool = {0, 0, 0, 0, 5};
  RandomSource random;
  // The range is twice the draw, 4 places, so the free fifth one is never reached. A pick that
  // runs out of tries is counted in FailedPicks and the draw moves on, which keeps it from looping
  // forever.
  const TDrawOutcome drawn = DrawFromPool(pool, 2, 0, base_, random);
  EXPECT_TRUE(drawn.Ids.empty());
  EXPECT_EQ(drawn.FailedPicks, 2);
  EXPECT_EQ(pool[4], 5);

  // One pick finds the last free place, the next gives up.
  std::vector<int> one = {0, 2, 0, 0, 0, 0, 0};
  // Mode 1 searches all seven places, and 2000 tries are all but certain to hit the free one.
  // After that only zeros are left for the second pick.
  const TDrawOutcome partly = DrawFromPool(one, 2, 1, base_, random);
  EXPECT_EQ(partly.Ids, IdsOf({2}));
  EXPECT_EQ(partly.FailedPicks, 1);
}

TEST_F(LearningTest, DrawHoldsAtMost300) {
  AddWords(700);
  std::vector<int> pool;
  for (int slot = 1; slot <= 700; ++slot) pool.push_back(slot);
  RandomSource random;
  random.Seed(7);
  std::vector<int> copy = pool;
  EXPECT_EQ(DrawFromPool(copy, 400, 1, base_, random).Ids.size(), 300u);
  // A draw writes zeros into the pool it gets, so the second call needs a new copy. It asks for
  // the whole pool and so takes the path without random picks, where the limit of 300 holds as
  // well.
  copy = pool;
  EXPECT_EQ(DrawFromPool(copy, 700, 1, base_, random).Ids.size(), 300u);
}

TEST(LearningDraw, CountFromTheComboIndex) {
  // Inside the list the count is 10 + 5 x index, so 4 gives 30 and 8 gives 50. No selection (-1)
  // and an index past the end (9) fall back to 10.
  const std::pair<int, int> cases[] = {{-1, 10}, {0, 10}, {1, 15}, {4, 30}, {8, 50}, {9, 10}};
  for (const auto& [index, n] : cases) EXPECT_EQ(LearnCountFromIndex(index), n) << index;
}

TEST(LearningDraw, StatusTexts) {
  // The second argument is the mode. Mode 1 alone changes the text: it adds a line naming the
  // filter or, when nothing was drawn, advice to change the filter or group.
  EXPECT_EQ(DrawnText(12, 0), "Wybrano do nauki: 12");
  EXPECT_EQ(DrawnText(12, 2), "Wybrano do nauki: 12");
  EXPECT_EQ(DrawnText(1, 1), "Wybrano do nauki: 1\n\rTryb: filtr");
  EXPECT_EQ(DrawnText(0, 0), "Brak materia\xB3u do nauki!");
  EXPECT_EQ(DrawnText(0, 2), "Brak materia\xB3u do nauki!");
  EXPECT_EQ(DrawnText(0, 1),
            "Brak materia\xB3u do nauki! Zmie\xF1 ustawienia filtru lub grup\xEA tematyczn\xB9.");
  EXPECT_EQ(PracticeStateText(true, 15), "Trwa nauka 15 jednostek.");
  EXPECT_EQ(PracticeStateText(false, 15), "Koniec \xE6wicze\xF1. Wybierz nowe jednostki do nauki.");
}

TEST(LearningDraw, SwitchingTheFilterOffReturnsToAnUnfilteredMode) {
  // Mode 1 is the filter itself, so returning to it would leave the filter on; it becomes 0, as do
  // values that are no mode. Mode 2 is kept.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 2}, {3, 0}, {7, 0}, {-1, 0}};
  for (const auto& [previous, mode] : cases) EXPECT_EQ(ModeAfterFilterOff(previous), mode) << previous;
}

}  // namespace
}  // namespace zv
