/*
 * Checks when a break is due, which slot supplies it, and how the ten pairs of a matching game are
 * picked. A question counter calls for the break; the scheduler then walks the slots in a circle
 * from the one after the last visited, counts down those it passes and asks a callback to show the
 * first that is due. Countdowns, next items and the last slot persist in the settings between
 * runs, so the order of calls matters. The game picker walks the word base with scripted or seeded
 * draws and marks the words it used, which keeps them out of later games.
 */
#include "lessons/logic/bonus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/logic/bonus_slots.h"
#include "core/logic/display_text.h"
#include "core/logic/repetitions.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "platform/random_source.h"

namespace zv {
namespace {

// --- When a break is due ---------------------------------------------------------

TEST(BonusCount, TheTwentyFirstQuestionCallsForABreakUnlessBreaksWaitForTheEnd) {
  // Twenty calls only count. The 21st returns true and sets the counter back to 0 in the same
  // call, so the caller has nothing to reset.
  TUserSettings settings;
  TBonusState state;
  for (int question = 1; question <= 20; ++question) EXPECT_FALSE(CountQuestionForBonus(state, settings)) << question;
  EXPECT_EQ(state.QuestionsSinceBonus, 20);
  EXPECT_TRUE(CountQuestionForBonus(state, settings));
  EXPECT_EQ(state.QuestionsSinceBonus, 0);
  EXPECT_FALSE(CountQuestionForBonus(state, settings));

  settings.BonusAtEndOnly = true;
  // The call before left the counter at 1. From 0 again, 45 questions must read 45: with breaks
  // held to the end, the counter runs past 20 and keeps its value for the check at the lesson's
  // end.
  state.QuestionsSinceBonus = 0;
  for (int question = 1; question <= 45; ++question) EXPECT_FALSE(CountQuestionForBonus(state, settings)) << question;
  EXPECT_EQ(state.QuestionsSinceBonus, 45);
}

TEST(BonusCount, AtTheLessonsEndABreakAfterMoreThanTenQuestionsWhenBreaksWaitForTheEnd) {
  struct Case {
    bool atEndOnly;
    int questions;
    bool due;
    int after;
  };
  // The limit is strict: 11 questions are due, 10 are not. A break that is due clears the counter;
  // otherwise the count is kept. Without the end-only setting even 20 questions give no break
  // here.
  const std::vector<Case> cases = {
      {true, 11, true, 0}, {true, 10, false, 10}, {true, 0, false, 0},
      {false, 11, false, 11}, {false, 20, false, 20},
  };
  for (const Case& c : cases) {
    TUserSettings settings;
    settings.BonusAtEndOnly = c.atEndOnly;
    TBonusState state;
    state.QuestionsSinceBonus = c.questions;
    EXPECT_EQ(BonusDueAtLessonEnd(state, settings), c.due) << c.atEndOnly << " " << c.questions;
    EXPECT_EQ(state.QuestionsSinceBonus, c.after) << c.atEndOnly << " " << c.questions;
  }
}

// --- The scheduler ---------------------------------------------------------------

// Slots as the settings read them: every countdown 0, slot 1 visited last.
// A fake break window notes what it was asked to show.
class BonusScheduler : public ::testing::Test {
 protected:
  // With every slot enabled, a test chooses the slots in play just by loading them.
  BonusScheduler() {
    for (int slot = 1; slot <= kBonusSlots; ++slot) settings_.BonusEnabled[static_cast<size_t>(slot)] = true;
  }
  // Leaves the slot's countdown and next item in the settings alone. Both start at 0, so a newly
  // loaded slot is due on its first visit.
  void Load(int slot, int kind, int interval, int items) {
    const auto s = static_cast<size_t>(slot);
    slots_.BonusSlotLoaded[s] = 1;
    slots_.BonusSlotKind[s] = static_cast<unsigned char>(kind);
    slots_.BonusInterval[s] = interval;
    slots_.BonusItemCount[s] = items;
  }
  int Run() {
    // Returns the slot shown, or 0. The callback's result tells the scheduler whether the break
    // took place; false sends it on to the next slot. The request is noted before the answer, so a
    // refused game appears in shown_ as well.
    return RunBonusScheduler(settings_, slots_, state_, [this](int slot, int kind) {
      shown_.emplace_back(slot, kind);
      return !(kind == kBonusMatching && gameFails_);
    });
  }
  int Countdown(int slot) const { return settings_.BonusCountdown[static_cast<size_t>(slot)]; }
  int NextItem(int slot) const { return settings_.BonusNextItem[static_cast<size_t>(slot)]; }

  TUserSettings settings_;
  TBonusSlots slots_;
  TBonusState state_;
  std::vector<std::pair<int, int>> shown_;
  // Makes the callback refuse the matching game; other kinds are still shown.
  bool gameFails_ = false;
};

TEST_F(BonusScheduler, StartsAfterTheLastSlotAndCountsDownOnlyTheSlotsItVisits) {
  Load(2, kBonusSentence, 3, 5);
  Load(5, kBonusMatching, 2, 0);

  // Countdowns start at 0: the first loaded slot after slot 1 is due at once.
  EXPECT_EQ(Run(), 2);
  EXPECT_EQ(settings_.LastBonusSlot, 2);
  // A slot that comes due gets its full interval back, here 3.
  EXPECT_EQ(Countdown(2), 3);
  EXPECT_EQ(NextItem(2), 1);
  EXPECT_EQ(state_.BonusItemIndex, 1);
  EXPECT_EQ(Countdown(5), 0);  // not visited

  EXPECT_EQ(Run(), 5);
  EXPECT_EQ(Countdown(5), 2);
  EXPECT_EQ(NextItem(5), 1);
  EXPECT_EQ(Countdown(2), 3);

  // A round with nothing due: every loaded slot counts down once, and the
  // round ends on the slot it began with.
  EXPECT_EQ(Run(), 0);
  // This run began at 6, after slot 5. Slot 2 went 3 -> 2 and slot 5 went 2 -> 1, neither reaching
  // 0.
  EXPECT_EQ(Countdown(2), 2);
  EXPECT_EQ(Countdown(5), 1);
  EXPECT_EQ(settings_.LastBonusSlot, 6);

  EXPECT_EQ(Run(), 5);  // begins at 7: 7, 1, 2 (2 -> 1), 3, 4, 5 (1 -> 0, due)
  EXPECT_EQ(Countdown(2), 1);
  EXPECT_EQ(NextItem(5), 1);  // the game has no items: always back to 1

  EXPECT_EQ(Run(), 2);  // 6, 7, 1, 2 (1 -> 0)
  EXPECT_EQ(NextItem(2), 2);
  EXPECT_EQ(state_.BonusItemIndex, 2);

  // Pairs of slot and kind: the sentence is kind 1, the matching game kind 4. The run that
  // returned 0 adds no entry.
  EXPECT_EQ(shown_, (std::vector<std::pair<int, int>>{{2, 1}, {5, 4}, {5, 4}, {2, 1}}));
}

TEST_F(BonusScheduler, TheNextItemWrapsPastTheSlotsItems) {
  // An interval of 1 makes the slot due on each run, since its countdown goes 1 -> 0 at the next
  // visit.
  Load(3, kBonusPictures1, 1, 2);
  // The item number is moved on before the break is shown: 2 becomes 3, past the two items, and
  // wraps to 1. What is stored afterwards is therefore the item just shown, equal to
  // BonusItemIndex.
  settings_.BonusNextItem[3] = 2;
  EXPECT_EQ(Run(), 3);
  EXPECT_EQ(NextItem(3), 1);
  EXPECT_EQ(Run(), 3);
  EXPECT_EQ(NextItem(3), 2);
  EXPECT_EQ(state_.BonusItemIndex, 2);
  EXPECT_EQ(Run(), 3);
  EXPECT_EQ(state_.BonusItemIndex, 1);
}

TEST_F(BonusScheduler, AGameWithTooFewWordsPassesTheBreakToTheNextSlotInTheSameRun) {
  Load(2, kBonusMatching, 4, 0);
  Load(3, kBonusPictures2, 2, 10);
  gameFails_ = true;
  EXPECT_EQ(Run(), 3);
  EXPECT_EQ(settings_.LastBonusSlot, 3);
  EXPECT_EQ(Countdown(2), 4);  // the game slot waits its interval all the same
  // The refused game was asked for first, then slot 3 took over with its own kind, 3.
  EXPECT_EQ(shown_, (std::vector<std::pair<int, int>>{{2, 4}, {3, 3}}));
}

TEST_F(BonusScheduler, DisabledOrUnloadedSlotsAreLeftAloneAndAnUnknownKindShowsNothing) {
  Load(2, kBonusSentence, 2, 3);
  settings_.BonusEnabled[2] = false;
  Load(4, kBonusNone, 3, 0);
  settings_.BonusCountdown[6] = 5;  // not loaded

  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(shown_.empty());
  // A disabled slot is passed by entirely: had it been treated as due, its countdown would now be
  // 2 and its next item 1.
  EXPECT_EQ(Countdown(2), 0);
  EXPECT_EQ(NextItem(2), 0);
  EXPECT_EQ(Countdown(4), 3);  // due, its countdown started again, nothing shown
  EXPECT_EQ(NextItem(4), 1);
  EXPECT_EQ(Countdown(6), 5);
  // The round started at 2, found nothing to show and came back to 2.
  EXPECT_EQ(settings_.LastBonusSlot, 2);
}

TEST_F(BonusScheduler, TheSlotAfterSevenIsOne) {
  Load(1, kBonusSentence, 1, 1);
  Load(7, kBonusSentence, 1, 1);
  settings_.LastBonusSlot = 7;
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(Run(), 7);  // 2..6 hold nothing
  EXPECT_EQ(Run(), 1);
}

// --- The matching game -----------------------------------------------------------

// Entries "f<slot>" meaning "m<slot>", each in learning; RepetitionCount is
// the number of entries.
class BonusMatchingGame : public ::testing::Test {
 protected:
  // Appends entries after the existing ones, so it can be called on a filled base. Ids differ from
  // slot numbers, slot 1 having id 1001, and each record carries the id of its word; a record with
  // id 0 counts as no record.
  void Add(int count) {
    for (int k = 0; k < count; ++k) {
      const int slot = ++base_.WordCount;
      const auto s = static_cast<size_t>(slot);
      base_.WordId[s] = 1000 + slot;
      base_.WordForeign.Set(s, "f" + std::to_string(slot));
      base_.WordMeaning.Set(s, "m" + std::to_string(slot));
      base_.WordClass[s] = 1;
      base_.WordOrigin[s] = 2;
      base_.WordSound.Set(s, std::to_string(slot));
      records_.Repetitions[s].Id = base_.WordId[s];
    }
    records_.RepetitionCount = base_.WordCount;
  }
  // The start draw and the further steps of the walk, then fixed draws for
  // the right column.
  void Script(std::deque<int> draws) { random_.Script(std::move(draws)); }

  // Finds the slots again from the foreign texts, in the order of the pairs. A text held by two
  // slots gives the lower one, and a text not in the base is left out, which makes the list
  // shorter than ten.
  std::vector<int> PickedSlots() const {
    std::vector<int> slots;
    for (int k = 1; k <= kMatchPairs; ++k) {
      const std::string& foreign = game_.MatchForeign[static_cast<size_t>(k)];
      for (int slot = 1; slot <= base_.WordCount; ++slot)
        if (base_.WordForeign[static_cast<size_t>(slot)] == foreign) {
          slots.push_back(slot);
          break;
        }
    }
    return slots;
  }
  // Lists slots in rising order, so it equals PickedSlots only when the walk did not wrap round to
  // the start.
  std::vector<int> UsedSlots() const {
    std::vector<int> slots;
    for (int slot = 1; slot <= base_.WordCount; ++slot)
      if (base_.WordUsedInGame[static_cast<size_t>(slot)]) slots.push_back(slot);
    return slots;
  }
  bool Pick() { return PickMatchingGame(base_, records_, random_, game_); }

  TWordBase base_;
  TRepetitions records_;
  RandomSource random_;
  TMatchingGame game_;
};

TEST_F(BonusMatchingGame, NeedsMoreThanThirtyEntriesInLearningOfWordsNotYetPlayed) {
  // 31 entries are the fewest that allow a game. Each exclusion below takes one away, leaving 30,
  // which must fail.
  Add(31);
  random_.Seed(1);
  EXPECT_TRUE(Pick());

  using Exclude = void (*)(TWordBase&, TRepetitions&, size_t);
  const std::vector<std::pair<const char*, Exclude>> exclusions = {
      {"no record", [](TWordBase&, TRepetitions& r, size_t s) { r.Repetitions[s].Id = 0; }},
      {"in the bin", [](TWordBase&, TRepetitions& r, size_t s) { r.Repetitions[s].InBin = 1; }},
      {"a sentence", [](TWordBase& b, TRepetitions&, size_t s) { b.WordClass[s] = 5; }},
      {"played", [](TWordBase& b, TRepetitions&, size_t s) { b.WordUsedInGame[s] = 1; }},
  };
  for (const auto& [name, exclude] : exclusions) {
    // The 31 entries again, one of them out of the game.
    std::fill(base_.WordUsedInGame.begin(), base_.WordUsedInGame.end(), 0);
    // An exclusion may change the class in the base, so the classes are put back after each round.
    // The records are changed in a copy, and the played marks are cleared at the top of the loop.
    const std::vector<int> classes = base_.WordClass;
    TRepetitions records = records_;
    exclude(base_, records, 17);
    // Taken after the exclusion, so the mark set by "played" belongs to the expected state.
    const auto before = base_.WordUsedInGame;
    TMatchingGame game;
    // A marker text: a failed pick must leave the caller's game as it was.
    game.MatchForeign[1] = "before";
    EXPECT_FALSE(PickMatchingGame(base_, records, random_, game)) << name;
    EXPECT_EQ(game.MatchForeign[1], "before") << name;
    EXPECT_EQ(base_.WordUsedInGame, before) << name;
    base_.WordClass = classes;
  }
}

TEST_F(BonusMatchingGame, ExcludedEntriesAreNeverPicked) {
  Add(60);
  std::set<int> excluded;
  // Slots 3, 10, 17 and so on to 59: nine entries, spread by slot % 4 over all four reasons, which
  // leaves 51 to pick from.
  for (int slot = 3; slot <= 60; slot += 7) {
    const auto s = static_cast<size_t>(slot);
    switch (slot % 4) {
      case 0: records_.Repetitions[s].InBin = 1; break;
      case 1: base_.WordClass[s] = 5; break;
      case 2: base_.WordUsedInGame[s] = 1; break;
      default: records_.Repetitions[s].Id = 0; break;
    }
    excluded.insert(slot);
  }
  const std::vector<unsigned char> played = base_.WordUsedInGame;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    // Each game marks ten words. Without this reset three games would bring 51 down to 21, and the
    // fourth pick would fail.
    base_.WordUsedInGame = played;
    random_.Seed(seed);
    ASSERT_TRUE(Pick()) << seed;
    for (int slot : PickedSlots()) {
      EXPECT_EQ(excluded.count(slot), 0u) << seed << " " << slot;
      EXPECT_EQ(base_.WordUsedInGame[static_cast<size_t>(slot)], 1) << seed << " " << slot;
    }
  }
}

TEST_F(BonusMatchingGame, WalksByTwoPlusADrawFromAnEvenStartAndMarksThePairsPlayed) {
  Add(41);  // 31 left for a second game
  // Draws count from 0, so 5 means slot 6. Each further 0 is a step of 2 + 0.
  Script({5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});  // start 5 -> 6
  ASSERT_TRUE(Pick());
  EXPECT_EQ(PickedSlots(), (std::vector<int>{6, 8, 10, 12, 14, 16, 18, 20, 22, 24}));
  EXPECT_EQ(UsedSlots(), PickedSlots());
  for (int k = 1; k <= kMatchPairs; ++k) {
    const auto p = static_cast<size_t>(k);
    // The slot of pair k in the walk above: 6 for the first, 24 for the tenth.
    const int slot = 4 + 2 * k;
    EXPECT_EQ(game_.MatchMeaning[p], "m" + std::to_string(slot));
    EXPECT_EQ(game_.MatchSound[p], GetWordSoundPath(base_, slot));
  }

  Script({0, 2, 1, 0, 2, 0, 0, 0, 0, 0, 0});  // start 0 -> 1; played ones passed over
  ASSERT_TRUE(Pick());
  // 1, 5 (+2+2), 8 (+2+1) played so 9, 11 (+2+0), 15 (+2+2), then by two
  EXPECT_EQ(PickedSlots(), (std::vector<int>{1, 5, 9, 11, 15, 17, 19, 21, 23, 25}));
}

TEST_F(BonusMatchingGame, PastTheLastSlotTheWalkGoesBackToTheFirst) {
  Add(40);
  Script({39, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});  // 39 -> 40
  ASSERT_TRUE(Pick());
  // 40 + 2 lies past the end and gives slot 1, not 2: the overshoot is not carried over.
  EXPECT_EQ(PickedSlots(), (std::vector<int>{40, 1, 3, 5, 7, 9, 11, 13, 15, 17}));
}

TEST_F(BonusMatchingGame, LongTextsAndRepeatedWordsAreSkipped) {
  Add(40);
  base_.WordForeign.Set(8, std::string(23, 'a'));       // too long: one slot on
  base_.WordMeaning.Set(9, std::string(22, 'b'));       // just fits
  base_.WordForeign.Set(13, "f11");                     // the word of slot 11 again: two on
  base_.WordMeaning.Set(17, std::string(23, 'c'));
  // The walk goes 6, then 8 is too long so 9, then 11. 13 repeats the word of 11 so 15 follows,
  // and 17 has too long a meaning so 18. Texts of 22 characters fit, 23 do not.
  Script({5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  ASSERT_TRUE(Pick());
  EXPECT_EQ(PickedSlots(), (std::vector<int>{6, 9, 11, 15, 18, 20, 22, 24, 26, 28}));
  EXPECT_EQ(game_.MatchMeaning[2], std::string(22, 'b'));
  // Only the pairs played are marked: the skipped entries stay for later games.
  EXPECT_EQ(UsedSlots(), PickedSlots());
}

TEST_F(BonusMatchingGame, StopsAfterAWholeRoundWithoutAPairAndMarksNothing) {
  struct Case {
    const char* name;
    int shortOnes;   // entries that fit, the rest too long
    bool sameWord;   // all entries share one foreign word
  };
  // All 40 entries are in learning, enough to start a game, so the failure comes from the walk: it
  // finds nine pairs, none, or just one different word.
  for (const Case& c : {Case{"nine fit", 9, false}, Case{"none fits", 0, false}, Case{"one word", 40, true}}) {
    TWordBase base;
    TRepetitions records;
    base.WordCount = 40;
    records.RepetitionCount = 40;
    for (int slot = 1; slot <= 40; ++slot) {
      const auto s = static_cast<size_t>(slot);
      records.Repetitions[s].Id = slot;
      base.WordForeign.Set(s, c.sameWord             ? "same"
                              : slot <= c.shortOnes ? "f" + std::to_string(slot)
                                                    : std::string(30, 'x'));
      base.WordMeaning.Set(s, "m");
    }
    // The seeds share one base. That works because a failed pick marks nothing, so each seed meets
    // the same 40 unplayed entries.
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
      random_.Seed(seed);
      TMatchingGame game;
      EXPECT_FALSE(PickMatchingGame(base, records, random_, game)) << c.name << " " << seed;
      EXPECT_EQ(std::count(base.WordUsedInGame.begin(), base.WordUsedInGame.end(), 1), 0) << c.name;
    }
  }
}

TEST_F(BonusMatchingGame, TheRightColumnHoldsTheMeaningsInRandomOrder) {
  // Ten games use ten words each; the last still finds 200 - 90 = 110 entries, well above the
  // limit.
  Add(200);
  std::set<std::vector<std::string>> orders;
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    random_.Seed(seed);
    ASSERT_TRUE(Pick());
    // Place 0 of the arrays is unused and skipped. Once sorted, both columns must be equal: each
    // meaning appears on the right as often as on the left.
    std::vector<std::string> left(game_.MatchMeaning.begin() + 1, game_.MatchMeaning.end());
    std::vector<std::string> right(game_.MatchRightColumn.begin() + 1, game_.MatchRightColumn.end());
    orders.insert(right);
    std::sort(left.begin(), left.end());
    std::sort(right.begin(), right.end());
    EXPECT_EQ(left, right) << seed;
  }
  EXPECT_GT(orders.size(), 1u);
  // Each game played different words.
  EXPECT_EQ(UsedSlots().size(), 10u * 10u);
}

TEST_F(BonusMatchingGame, ADrawStuckOnOnePlaceStillFillsEveryPlace) {
  Add(40);
  // These eleven draws serve the start and the walk. If one were left for the right column, its 0
  // would put m6 in place 1 instead of 4.
  std::deque<int> draws = {5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  draws.insert(draws.end(), 1000, 3);  // the right column: always place 4
  Script(std::move(draws));
  ASSERT_TRUE(Pick());
  // The first meaning gets the drawn place 4. From then on each draw hits a taken place, so the
  // remaining meanings need another way to a free one, or the filling would not end.
  EXPECT_EQ(game_.MatchRightColumn[4], "m6");
  std::vector<std::string> right(game_.MatchRightColumn.begin() + 1, game_.MatchRightColumn.end());
  EXPECT_EQ(std::count(right.begin(), right.end(), std::string()), 0);
  EXPECT_EQ(game_.MatchRightColumn[1], "m8");  // the first place free
}

}  // namespace
}  // namespace zv
