#include "lessons/logic/choice_options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "core/logic/word_base.h"
#include "platform/random_source.h"

namespace zv {
namespace {

using Pool = std::vector<std::string>;

// A small base of its own; entries are added in slot order.
class ChoiceTest : public ::testing::Test {
 protected:
  TWordBase base_;
  TChoiceState state_;
  RandomSource random_;

  int Add(const std::string& foreign, const std::string& meaning, int wordClass, int group = 1) {
    const int slot = ++base_.WordCount;
    const auto s = static_cast<size_t>(slot);
    base_.WordId[s] = 1000 + slot;
    base_.WordForeign.Set(s, foreign);
    base_.WordMeaning.Set(s, meaning);
    base_.WordClass[s] = wordClass;
    base_.WordGroup[s] = group;
    return slot;
  }
  // count entries "<prefix>1", "<prefix>2"... with meanings "m<prefix>1"...;
  // the slot of the first.
  int AddSeries(const std::string& prefix, int count, int wordClass, int group = 1) {
    int first = 0;
    for (int i = 1; i <= count; ++i) {
      const std::string n = prefix + std::to_string(i);
      const int slot = Add(n, "m" + n, wordClass, group);
      if (i == 1) first = slot;
    }
    return first;
  }
  Pool Series(const std::string& prefix, int count, const std::string& before = "") const {
    Pool p;
    for (int i = 1; i <= count; ++i) p.push_back(before + prefix + std::to_string(i));
    return p;
  }
  static Pool Join(Pool a, const Pool& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
  Pool Options() const {
    return {state_.ChoiceOptions[1], state_.ChoiceOptions[2], state_.ChoiceOptions[3],
            state_.ChoiceOptions[4]};
  }
  Pool SentenceOptions() const {
    return {state_.SentenceOptions[1], state_.SentenceOptions[2], state_.SentenceOptions[3],
            state_.SentenceOptions[4]};
  }
};

// Every shown option is different and non-empty, and the correct one stands
// at the place given, and only there.
void ExpectSound(const Pool& options, int place, const std::string& correct) {
  ASSERT_GE(place, 1);
  ASSERT_LE(place, 4);
  EXPECT_EQ(options[static_cast<size_t>(place - 1)], correct);
  std::set<std::string> seen;
  for (const std::string& o : options) {
    if (o.empty()) continue;
    EXPECT_TRUE(seen.insert(o).second) << "shown twice: " << o;
  }
  EXPECT_EQ(std::count(options.begin(), options.end(), correct), 1);
}

// ------------------------------------------------------------- foreign pool

TEST_F(ChoiceTest, ForeignPoolTakesTheClassAndInitialLetterOfTheEntry) {
  // 12 nouns with "H" (enough), others of another class or letter left out.
  AddSeries("H", 6, 1);
  Add("Hilfe", "pomoc", 2);        // other class, same letter
  Add("Katze", "kot", 1);          // same class, other letter
  Add("hoch", "wysoki", 1);        // letter case counts
  const int current = AddSeries("Hx", 6, 1);
  for (int kind : {1, 4}) {
    BuildDistractorPool(state_, base_, current, kind);
    EXPECT_EQ(state_.DistractorPool, Join(Series("H", 6), Series("Hx", 6))) << "kind " << kind;
  }
}

TEST_F(ChoiceTest, ForeignPoolWidensToOtherClassesButNotSentencesThenToTheWholeBase) {
  struct Case {
    const char* what;
    int sameClass;    // entries of class 1 with "H" (the current one first)
    int otherClass;   // entries of class 2 with "H"
    bool widened;     // the whole base without class 5
  };
  const Case cases[] = {
      {"11 in class: other classes join", 11, 3, false},
      {"12 in class: no widening", 12, 3, false},
      // The second step takes the entries of the class again: 3 + (3 + 3)
      // entries are 9, too few; 3 + (3 + 4) and 5 + 5 are enough.
      {"9 taken: whole base", 3, 3, true},
      {"10 taken: kept", 3, 4, false},
      {"5 of the class alone taken twice: kept", 5, 0, false},
      {"4 of the class alone taken twice: whole base", 4, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    base_.Clear();
    const int current = AddSeries("H", c.sameClass, 1);
    AddSeries("Hk", c.otherClass, 2);
    AddSeries("Hs", 5, 5);            // sentences never join
    Add("Baum", "drzewo", 1);
    BuildDistractorPool(state_, base_, current, 1);

    Pool expected = Series("H", c.sameClass);
    if (c.widened)
      expected = Join(Join(expected, Series("Hk", c.otherClass)), {"Baum"});
    else if (c.sameClass < 12)
      expected = Join(expected, Series("Hk", c.otherClass));
    EXPECT_EQ(state_.DistractorPool, expected);
  }
}

TEST_F(ChoiceTest, ForeignPoolWithoutAForeignTextOfTheEntryIsTheWholeBase) {
  const int current = Add("", "nic", 1);
  AddSeries("A", 3, 1);
  AddSeries("S", 2, 5);
  BuildDistractorPool(state_, base_, current, 4);
  EXPECT_EQ(state_.DistractorPool, Series("A", 3));
}

// ------------------------------------------------------------- meaning pool

TEST_F(ChoiceTest, MeaningPoolTakesShortMeaningsOfTheGroupAndClass) {
  const std::string m49(49, 'a'), m50(50, 'b');
  const int current = Add("Hund", "pies", 1, 7);
  AddSeries("w", 19, 1, 7);
  Add("x1", m49, 1, 7);            // 49 characters: in
  Add("x2", m50, 1, 7);            // 50 characters: out
  Add("x3", "kot", 2, 7);          // other class
  Add("x4", "dom", 1, 8);          // other group
  BuildDistractorPool(state_, base_, current, 2);
  EXPECT_EQ(state_.DistractorPool, Join(Join({"pies"}, Series("w", 19, "m")), {m49}));
}

TEST_F(ChoiceTest, MeaningPoolWidensToTheGroupThenToTheWholeBase) {
  enum Widening { kNone, kGroup, kWholeBase };
  struct Case {
    const char* what;
    int sameClass;   // meanings of group 7 and class 1, the current one first
    Widening widening;
  };
  const Case cases[] = {
      {"19 of the class: the group joins", 19, kGroup},
      {"20 of the class: no widening", 20, kNone},
      // The group step takes the class's meanings again: 3 + (3 + 3) are 9,
      // too few; 4 + (4 + 3) are enough.
      {"9 taken: whole base", 3, kWholeBase},
      {"11 taken: kept", 4, kGroup},
  };
  const std::string long60(60, 'z');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    base_.Clear();
    const int current = AddSeries("c", c.sameClass, 1, 7);
    AddSeries("o", 2, 3, 7);
    Add("lang", long60, 1, 7);                  // long meanings join with the group
    Add("satz", "zdanie w grupie", 5, 7);      // sentences never
    Add("other", "inna grupa", 1, 9);
    BuildDistractorPool(state_, base_, current, 2);

    Pool expected = Series("c", c.sameClass, "m");
    if (c.widening != kNone) expected = Join(Join(expected, Series("o", 2, "m")), {long60});
    if (c.widening == kWholeBase) expected = Join(expected, {"inna grupa"});
    EXPECT_EQ(state_.DistractorPool, expected);
  }
}

// ------------------------------------------------------------- pool rules

TEST_F(ChoiceTest, PoolHoldsEachTextOnceButEveryEntryCounts) {
  // Twelve nouns with "H", eleven different words: twelve entries are enough,
  // the other classes stay out, and "H1" is held once.
  int current = AddSeries("H", 11, 1);
  Add("H1", "inny pies", 1);
  Add("Hk", "klasa 2", 2);
  BuildDistractorPool(state_, base_, current, 1);
  EXPECT_EQ(state_.DistractorPool, Series("H", 11));

  // Nineteen meanings of the group and class and one empty one: twenty are
  // enough, and the empty one is no candidate.
  base_.Clear();
  current = AddSeries("c", 19, 1, 7);
  Add("leer", "", 1, 7);
  Add("o", "inna klasa", 3, 7);
  BuildDistractorPool(state_, base_, current, 2);
  EXPECT_EQ(state_.DistractorPool, Series("c", 19, "m"));
}

// Six nouns with "H" in a base of sixteen words: six entries of the class and
// the same six again make twelve, so the whole base never joins and every
// wrong option of a choice begins with "H".
TEST_F(ChoiceTest, SixNounsOfOneLetterKeepTheirOptionsToThatLetter) {
  AddSeries("Haus", 6, 1);
  for (const char* w : {"Auto", "Baum", "Dach", "Ente", "Fisch", "Gabel", "Insel", "Jacke"}) Add(w, "x", 1);
  Add("Hallo, wie geht's?", "zdanie", 5);
  Add("Kalt", "zimno", 2);
  ASSERT_EQ(base_.WordCount, 16);
  for (int current = 1; current <= 6; ++current) {
    for (int kind : {1, 4}) {
      BuildDistractorPool(state_, base_, current, kind);
      ASSERT_EQ(state_.DistractorPool, Series("Haus", 6)) << "entry " << current << ", kind " << kind;
      const std::string correct = base_.WordForeign[static_cast<size_t>(current)];
      for (int run = 0; run < 20; ++run) {
        const int place = BuildChoiceOptions(state_, base_, "ang", correct, random_);
        ExpectSound(Options(), place, correct);
        for (const std::string& o : Options()) EXPECT_EQ(o.front(), 'H') << o;
      }
    }
  }
}

TEST_F(ChoiceTest, PoolIsRebuiltWholeForEveryQuestionAndOtherKindsLeaveItEmpty) {
  const int current = AddSeries("H", 15, 1);
  BuildDistractorPool(state_, base_, current, 1);
  ASSERT_EQ(state_.DistractorPool.size(), 15u);
  // A later entry with a small neighbourhood keeps nothing of the earlier pool.
  const int later = Add("Q", "pytanie", 1, 2);
  AddSeries("q", 11, 2, 2);
  BuildDistractorPool(state_, base_, later, 1);
  EXPECT_EQ(state_.DistractorPool.size(), 27u);  // whole base, widened
  for (int kind : {0, 3, 5}) {
    BuildDistractorPool(state_, base_, current, kind);
    EXPECT_TRUE(state_.DistractorPool.empty()) << "kind " << kind;
  }
  BuildDistractorPool(state_, base_, 0, 1);
  EXPECT_TRUE(state_.DistractorPool.empty());
}

TEST_F(ChoiceTest, PoolKeepsAtMost3999Texts) {
  const int current = AddSeries("a", 4100, 1);
  BuildDistractorPool(state_, base_, current, 1);
  ASSERT_EQ(state_.DistractorPool.size(), static_cast<size_t>(kMaxDistractors));
  EXPECT_EQ(state_.DistractorPool.back(), "a3999");
}

// ------------------------------------------------------------- placement

TEST_F(ChoiceTest, CorrectAnswerGoesToTheDrawnPlaceAndTheOthersAreDrawnFromThePool) {
  state_.DistractorPool = {"A", "B", "C", "D", "E"};
  // Place 3 for "B"; place 1 rejects "B" and takes "A", place 2 rejects "A"
  // and takes "C", place 4 takes "D".
  random_.Script({2, 1, 0, 0, 2, 3});
  EXPECT_EQ(BuildChoiceOptions(state_, base_, "ang", "B", random_), 3);
  EXPECT_EQ(Options(), (Pool{"A", "C", "B", "D"}));
}

TEST_F(ChoiceTest, ALongRunOfMissesKeepsTheDrawsToTheHeadOfThePool) {
  struct Case {
    const char* what;
    int poolSize;
    int misses;     // draws of the correct answer (place 0) for place 2
    int then;       // the next draw
    std::string taken;
  };
  const Case cases[] = {
      {"30 misses: whole pool still", 40, 30, 35, "p35"},
      {"31 misses: first 30 texts", 40, 31, 35, "p5"},
      {"a small pool is never widened", 10, 35, 25, "p5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    state_.DistractorPool.clear();
    for (int i = 0; i < c.poolSize; ++i) state_.DistractorPool.push_back("p" + std::to_string(i));
    std::deque<int> draws = {0};  // place 1 for the correct answer
    draws.insert(draws.end(), static_cast<size_t>(c.misses), 0);
    draws.push_back(c.then);
    draws.insert(draws.end(), {1, 2});
    random_.Script(draws);
    EXPECT_EQ(BuildChoiceOptions(state_, base_, "ang", "p0", random_), 1);
    EXPECT_EQ(Options(), (Pool{"p0", c.taken, "p1", "p2"}));
  }
}

TEST_F(ChoiceTest, OptionsAreNeverRepeatedNorTheCorrectAnswerNorEmpty) {
  // Many entries share the same few words; the entry's own word is in the
  // pool. Pools of exactly 4 and 5 texts are drawn from only.
  struct Case {
    int distinct;
    int copies;
  };
  for (const Case c : {Case{4, 1}, Case{5, 1}, Case{4, 30}, Case{12, 5}}) {
    SCOPED_TRACE(c.distinct);
    base_.Clear();
    int current = 0;
    for (int copy = 0; copy < c.copies; ++copy)
      for (int i = 1; i <= c.distinct; ++i) current = Add("w" + std::to_string(i), "m", 1);
    AddSeries("S", 5, 5);  // sentences keep the pool small
    BuildDistractorPool(state_, base_, current, 1);
    // Four entries taken twice are too few: the whole base, the same four
    // words without the sentences.
    ASSERT_EQ(state_.DistractorPool.size(), static_cast<size_t>(c.distinct));
    const std::set<std::string> pool(state_.DistractorPool.begin(), state_.DistractorPool.end());
    const std::string correct = base_.WordForeign[static_cast<size_t>(current)];
    for (int run = 0; run < 200; ++run) {
      const int place = BuildChoiceOptions(state_, base_, "ang", correct, random_);
      const Pool options = Options();
      ExpectSound(options, place, correct);
      for (const std::string& o : options) EXPECT_TRUE(pool.count(o)) << o;
    }
  }
}

TEST_F(ChoiceTest, APoolOfTooFewDifferentTextsLeavesPlacesEmpty) {
  // A pool handed in with repeated texts: "x" is taken once, "y" is the
  // correct answer; the fourth place stays empty after its bounded draws.
  state_.DistractorPool = {"x", "x", "y", "", "x"};
  random_.Script({0});
  EXPECT_EQ(BuildChoiceOptions(state_, base_, "ang", "y", random_), 1);
  EXPECT_EQ(Options(), (Pool{"y", "x", "", ""}));
}

// ------------------------------------------------------------- whole base

TEST_F(ChoiceTest, APoolOfFewerThanFourTakesRandomEntriesOfTheWholeBase) {
  Add("Hund", "pies", 1);
  Add("Katze", "kot", 1);
  Add("Satz eins", "zdanie", 5);   // any class is drawn here
  Add("Haus", "dom", 1);
  struct Case {
    const char* tag;
    std::string correct;
    Pool options;
  };
  const Case cases[] = {
      {"ang", "Hund", {"Katze", "Hund", "Satz eins", "Haus"}},
      {"pol", "pies", {"kot", "pies", "zdanie", "dom"}},
      {"ANG", "pies", {"kot", "pies", "zdanie", "dom"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    state_.DistractorPool = {"a", "b", "c"};
    // Place 2; entry 1 is the correct answer and is drawn again.
    random_.Script({1, 0, 1, 2, 3});
    EXPECT_EQ(BuildChoiceOptions(state_, base_, c.tag, c.correct, random_), 2);
    EXPECT_EQ(Options(), c.options);
  }
}

TEST_F(ChoiceTest, AWholeBaseOfTooFewTextsLeavesPlacesEmpty) {
  Add("Hund", "pies", 1);
  Add("Hund", "pies", 1);
  Add("", "", 1);
  Add("Katze", "kot", 1);
  const int place = BuildOptionsFromWholeBase(state_, base_, "ang", "Hund", random_);
  const Pool options = Options();
  ExpectSound(options, place, "Hund");
  EXPECT_EQ(std::count(options.begin(), options.end(), "Katze"), 1);
  EXPECT_EQ(std::count(options.begin(), options.end(), ""), 2);

  base_.Clear();
  random_.Script({3});
  EXPECT_EQ(BuildOptionsFromWholeBase(state_, base_, "ang", "Hund", random_), 4);
  EXPECT_EQ(Options(), (Pool{"", "", "", "Hund"}));
}

// ------------------------------------------------------------- sentence options

TEST_F(ChoiceTest, SentenceOptions) {
  struct Case {
    const char* what;
    std::string wrong;
    std::string correct;
    int draw;  // 0..2: the place 1..3 of the correct answer
    Pool options;
  };
  const Case cases[] = {
      {"two wrong: three shown, fourth empty", "habe/hat", "hast", 1, {"habe", "hast", "hat", ""}},
      {"two wrong, correct first", "habe/hat", "hast", 0, {"hast", "hat", "habe", ""}},
      {"three wrong: four shown", "a/b/c", "C", 2, {"a", "b", "C", "c"}},
      {"four wrong: the fourth dropped", "a/b/c/d", "C", 0, {"C", "b", "c", "a"}},
      {"parts trimmed", "  a /  b  ", "C", 2, {"a", "b", "C", ""}},
      {"no wrong options: correct alone", "", "C", 2, {"", "", "C", ""}},
      {"blank wrong options", "  ", "C", 1, {"", "C", "", ""}},
      {"empty parts skipped", "a//b/", "C", 1, {"a", "C", "b", ""}},
      {"repeated and correct parts skipped", "a/C/a/b", "C", 0, {"C", "b", "a", ""}},
      {"a freed place takes the fourth", "a/a/b/c", "C", 1, {"a", "C", "c", "b"}},
      {"dots get a blank each side", "ein...Tag/x ...  y", "z", 2, {"ein ... Tag", "x ... y", "z", ""}},
      {"two dots rewritten, a third kept", "a...b...c...d", "z", 0, {"z", "a ... b ... c...d", "", ""}},
      {"dots at the start", "...x", "z", 0, {"z", " ... x", "", ""}},
      {"an empty correct answer keeps its place", "a/b", "", 0, {"", "b", "a", ""}},
      {"dots compared as shown", "ein...Tag/b", "ein ... Tag", 0, {"ein ... Tag", "b", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    random_.Script({c.draw});
    EXPECT_EQ(BuildSentenceChoiceOptions(state_, c.wrong, c.correct, random_), c.draw + 1);
    EXPECT_EQ(SentenceOptions(), c.options);
  }
}

TEST_F(ChoiceTest, SentenceOptionsKeepASurplusWrongOptionHiddenAndNothingOfTheLastQuestion) {
  random_.Script({0});
  BuildSentenceChoiceOptions(state_, "a/b/c/d/e/f", "C", random_);
  EXPECT_EQ(SentenceOptions(), (Pool{"C", "b", "c", "a"}));
  EXPECT_EQ(state_.SentenceOptions[5], "e/f");

  random_.Script({0});
  BuildSentenceChoiceOptions(state_, "x", "C", random_);
  EXPECT_EQ(SentenceOptions(), (Pool{"C", "x", "", ""}));
  EXPECT_EQ(state_.SentenceOptions[5], "");
}

}  // namespace
}  // namespace zv
