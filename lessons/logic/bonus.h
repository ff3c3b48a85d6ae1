// The bonus breaks between questions: which of the seven bonus slots is due
// (a sentence card, a picture, the matching game) and, for the game, which
// ten word pairs are played.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace zv {

struct TUserSettings;
struct TBonusSlots;
struct TWordBase;
struct TRepetitions;
class RandomSource;

// Questions asked since the last break (for the whole run), and the slot the
// game or break window shows.
struct TBonusState {
  int QuestionsSinceBonus = 0;
  int BonusItemIndex = 0;
};
extern TBonusState BonusState;

// Counts a question shown. True when a break is due now (more than 20
// questions since the last, and breaks are not kept for the lesson's end);
// the count then starts again.
bool CountQuestionForBonus(TBonusState& state, const TUserSettings& settings);
// At the lesson's end: true when a break is due (breaks kept for the end and
// more than 10 questions since the last); the count then starts again.
bool BonusDueAtLessonEnd(TBonusState& state, const TUserSettings& settings);

// One run of the scheduler: visits the slots from the one after the last
// visited, counts down the enabled and loaded ones, and gives the first
// that is due. `show(slot, kind)` is called for a due slot of kind 1 to 4
// (BonusItemIndex set to its item); it shows the break and says whether one
// was shown (the game may find too few words; the next slot is then tried).
// A due slot of another kind starts its countdown again and shows nothing.
// The slot shown, or 0 (LastBonusSlot is then back at the run's first slot).
int RunBonusScheduler(TUserSettings& settings, const TBonusSlots& slots, TBonusState& state,
                      const std::function<bool(int slot, int kind)>& show);

// The matching game's ten pairs.
inline constexpr int kMatchPairs = 10;
struct TMatchingGame {
  std::array<std::string, kMatchPairs + 1> MatchForeign;
  std::array<std::string, kMatchPairs + 1> MatchMeaning;
  std::array<std::string, kMatchPairs + 1> MatchRightColumn;
  std::array<std::string, kMatchPairs + 1> MatchSound;
};
// Picks ten pairs of entries in learning (not in the bin, not sentences or
// phrases, not used in an earlier game), marking the ten used. Entries whose
// word or meaning is longer than 22 characters, or whose word is already
// taken, are passed over. False when there are 30 or fewer such entries, or
// the walk goes a whole round of slots without taking a pair (then no entry
// is marked and the game is left as it was).
bool PickMatchingGame(TWordBase& base, const TRepetitions& records, RandomSource& random,
                      TMatchingGame& game);

}  // namespace zv
