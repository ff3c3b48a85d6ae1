#include "lessons/logic/bonus.h"

#include <algorithm>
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

TBonusState BonusState;

namespace {

inline constexpr int kBreakAfterQuestions = 20;
inline constexpr int kBreakAtEndAfterQuestions = 10;
// The game's two columns are narrow: a longer word or meaning is not played.
inline constexpr size_t kMatchTextLimit = 22;
// The game wants more than this many words to choose from.
inline constexpr int kMatchMinimumEntries = 30;

int NextBonusSlot(int slot) { return slot >= kBonusSlots || slot < 1 ? 1 : slot + 1; }

}  // namespace

bool CountQuestionForBonus(TBonusState& state, const TUserSettings& settings) {
  state.QuestionsSinceBonus += 1;
  if (state.QuestionsSinceBonus <= kBreakAfterQuestions || settings.BonusAtEndOnly) return false;
  state.QuestionsSinceBonus = 0;
  return true;
}

bool BonusDueAtLessonEnd(TBonusState& state, const TUserSettings& settings) {
  if (!settings.BonusAtEndOnly || state.QuestionsSinceBonus <= kBreakAtEndAfterQuestions) return false;
  state.QuestionsSinceBonus = 0;
  return true;
}

int RunBonusScheduler(TUserSettings& settings, const TBonusSlots& slots, TBonusState& state,
                      const std::function<bool(int slot, int kind)>& show) {
  std::array<bool, kBonusSlots + 1> visited{};
  int& slot = settings.LastBonusSlot;
  slot = NextBonusSlot(slot);
  while (!visited[static_cast<size_t>(slot)]) {
    const size_t s = static_cast<size_t>(slot);
    visited[s] = true;
    if (settings.BonusEnabled[s] && slots.BonusSlotLoaded[s]) {
      settings.BonusCountdown[s] -= 1;
      if (settings.BonusCountdown[s] < 1) {
        settings.BonusNextItem[s] += 1;
        if (settings.BonusNextItem[s] > slots.BonusItemCount[s]) settings.BonusNextItem[s] = 1;
        state.BonusItemIndex = settings.BonusNextItem[s];
        settings.BonusCountdown[s] = slots.BonusInterval[s];
        const int kind = slots.BonusSlotKind[s];
        const bool known = kind == kBonusSentence || kind == kBonusPictures1 || kind == kBonusPictures2 ||
                           kind == kBonusMatching;
        // The game may find too few words; the next slot is then tried.
        if (known && show && show(slot, kind)) return slot;
      }
    }
    slot = NextBonusSlot(slot);
  }
  return 0;
}

bool PickMatchingGame(TWordBase& base, const TRepetitions& records, RandomSource& random, TMatchingGame& game) {
  const int count = std::min({records.RepetitionCount, static_cast<int>(records.Repetitions.size()) - 1,
                              static_cast<int>(base.WordForeign.size()) - 1});
  // An entry looked at once is not looked at again in this game (taken, too
  // long, or its word already taken).
  std::vector<unsigned char> looked(static_cast<size_t>(std::max(count, 0)) + 1, 0);
  auto eligible = [&](int slot) {
    const size_t s = static_cast<size_t>(slot);
    const TRepetitionRecord& record = records.Repetitions[s];
    return record.Id > 0 && record.InBin != 1 && base.WordClass[s] != 5 && base.WordUsedInGame[s] == 0 &&
           !looked[s];
  };
  int available = 0;
  for (int slot = 1; slot <= count; ++slot) available += eligible(slot) ? 1 : 0;
  if (available <= kMatchMinimumEntries) return false;

  TMatchingGame picked;
  std::array<int, kMatchPairs + 1> pickedSlot{};
  int slot = random.Next(count);
  if (slot % 2 == 1) slot += 1;
  if (slot == 0) slot = 1;
  // Slots passed since the last pair was taken: one whole round without a
  // pair means the entries left cannot give ten.
  int passed = 0;
  auto moveOn = [&](int by) {
    slot += by;
    passed += by;
  };
  int place = 1;
  while (place <= kMatchPairs) {
    if (slot > count) slot = 1;
    while (!eligible(slot)) {
      if (passed >= count) return false;
      moveOn(1);
      if (slot > count) slot = 1;
    }
    if (passed >= count) return false;
    const size_t s = static_cast<size_t>(slot);
    const size_t p = static_cast<size_t>(place);
    looked[s] = 1;
    picked.MatchForeign[p] = base.WordForeign[s];
    picked.MatchMeaning[p] = base.WordMeaning[s];
    picked.MatchSound[p] = GetWordSoundPath(base, slot);
    picked.MatchRightColumn[p].clear();
    if (base.WordForeign[s].size() <= kMatchTextLimit && base.WordMeaning[s].size() <= kMatchTextLimit) {
      bool again = false;
      for (size_t k = 1; k < p; ++k) again = again || picked.MatchForeign[k] == picked.MatchForeign[p];
      if (!again) {
        pickedSlot[p] = slot;
        ++place;
        passed = 0;
      }
      moveOn(2);
    } else {
      moveOn(1);
    }
    moveOn(random.Next(3));
  }

  // The meanings in random order for the right column: each to a free place,
  // after a bounded number of draws to the first free one.
  std::array<bool, kMatchPairs + 1> taken{};
  for (int k = 1; k <= kMatchPairs; ++k) {
    int at = 0;
    for (int tries = 0; tries < 100 && at == 0; ++tries) {
      const int drawn = 1 + random.Next(kMatchPairs);
      if (!taken[static_cast<size_t>(drawn)]) at = drawn;
    }
    for (int free = 1; at == 0 && free <= kMatchPairs; ++free)
      if (!taken[static_cast<size_t>(free)]) at = free;
    taken[static_cast<size_t>(at)] = true;
    picked.MatchRightColumn[static_cast<size_t>(at)] = picked.MatchMeaning[static_cast<size_t>(k)];
  }

  for (int k = 1; k <= kMatchPairs; ++k)
    base.WordUsedInGame[static_cast<size_t>(pickedSlot[static_cast<size_t>(k)])] = 1;
  game = std::move(picked);
  return true;
}

}  // namespace zv
