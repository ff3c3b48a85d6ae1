// What the learning screen decides: which entries are due for repetition
// today and how many of them the learner may take at once; the new material
// of a thematic group by level and kind; the filter over level, class and
// kind; the candidates of each learning mode and the draw from them.
//
// Entries are slots of the word base (1-based). A deleted entry (WordId 0) is
// never due, never new material and never drawn. Texts made here for the
// window are Windows-1250 bytes; the window's line break is LF CR.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/dates.h"

namespace zv {

struct TWordBase;
struct TRepetitions;
struct TRepetitionRecord;
struct TGroups;
class RandomSource;

// The entries one practice holds at most, and the size of each pool.
inline constexpr int kMaxDueListed = 300;
inline constexpr int kMaxPool = 3000;
// Up to this many due entries are repeated all at once, without a choice.
inline constexpr int kDueWithoutChoice = 40;
// Tries of a random position before a pick is given up.
inline constexpr int kMaxDrawTries = 2000;
inline constexpr const char* kLineBreak = "\n\r";

// In learning (Id > 0), not in the bin and LastDate + Interval <= today.
bool IsDue(const TRepetitionRecord& record, DayNumber today);

struct TDueRepetitions {
  int Count = 0;             // every due entry of slots 1..RepetitionCount
  std::vector<int> Slots;    // the first 300 of them, in slot order
  std::vector<int> Choices;  // how many to repeat now; empty when Count <= 40
  int ExerciseCount = 0;     // min(Count, 300)
};
TDueRepetitions CountDueRepetitions(const TRepetitions& records, const TWordBase& base,
                                    DayNumber today);

// The choice to select after the list was refilled: the previous position
// when the list still has it, item 1 when nothing was selected, else the last.
int DueChoiceIndex(int previousIndex, int choiceCount);

// "Powtórki na dzień: " + yyyy-mm-dd
std::string DueDateText(DayNumber today);
// "Do powtórzenia: " + n + " jednostka." (n = 1) or " jednostek."
std::string DueCountText(int count);

// The group combo: "Wszystkie", then the name of every group whose number is
// above 0, in table order; GroupOfItem[k] is the group number behind item k
// (0 for item 0).
struct TGroupCombo {
  std::vector<std::string> Items;
  std::vector<int> GroupOfItem;
};
TGroupCombo GroupComboItems(const TGroups& groups);
// "Dział:  wszystkie" for group 0, else "Dział:  " + the group's name.
std::string GroupLabelText(const TGroups& groups, int group);

// The entries of a group (0: all groups): counts, and the new material by
// level (a level outside 1..4 counts as 1).
struct TNewMaterial {
  int InGroup = 0;
  int Learning = 0;   // in learning, not in the bin
  int InBin = 0;      // in learning, in the bin
  int Words = 0;      // new material by kind: 1 word
  int Sentences = 0;  // 2 sentence
  int Items = 0;      // 3 question-and-answer item
  int Other = 0;      // any other kind (counted in no text)
  std::array<std::vector<int>, 5> LevelPool;  // levels 1..4, at most 3000 each
  std::vector<int> NewMaterialList;           // level 1 first, at most 3000
  int Offered() const { return Words + Sentences + Items; }
};
TNewMaterial BuildNewMaterialPools(const TWordBase& base, const TRepetitions& records, int group);
// The summary label: learning, new material, the bin; or "Brak nowego
// materiału do nauki!" after a line break when there is none.
std::string NewMaterialText(const TNewMaterial& material, int group);

// The filter's values by the combos' item indices; 0 means any.
struct TLearnFilter {
  int Level = 0;  // 1..4
  int Class = 0;  // WordClass
  int Kind = 0;   // WordKind
};
struct TFilterCandidates {
  int Matched = 0;
  int InGroup = 0;
  std::vector<int> Pool;  // the matches when collecting; the 3001st and later overwrite the last
};
// Entries of the group that pass the filter and have no repetition record
// (InGroup counts the group's entries in use, as BuildNewMaterialPools does).
TFilterCandidates CountFilterCandidates(const TWordBase& base, const TRepetitions& records,
                                        int group, const TLearnFilter& filter, bool collect);
// "Wybrano: " + matched + " z " + in group
std::string FilterCountText(const TFilterCandidates& candidates);

// The candidates of the learning mode (0 basic, 1 filter, 2 words with
// example sentences) and the status text it shows.
struct TCandidates {
  std::vector<int> DrawPool;
  std::string StatusText;
  // Modes 0 and 2 set whether linked sentences are added; mode 1 keeps it.
  bool SetsIncludeSentences = false;
  bool IncludeSentences = false;
  // The filter mode's count line ("Wybrano: m z n"); empty in other modes.
  std::string FilterText;
};
TCandidates PrepareCandidates(const TWordBase& base, const TRepetitions& records, int group,
                              const TNewMaterial& material, int learnMode,
                              const TLearnFilter& filter, bool sentences);

// The number of entries item `index` of the draw count combo gives ("10",
// "15" ... "50"); 10 when nothing is selected.
int LearnCountFromIndex(int index);

// Draws up to n entries: all of the pool in order when n is at least its
// size, else n random positions (modes 0 and 2 from the first 2n candidates
// only, the lowest levels); a drawn position becomes 0, and a position that
// holds 0 or a deleted entry is passed over. Gives the Ids of the drawn
// entries (at most 300) and how many picks found nothing within 2000 tries.
struct TDrawOutcome {
  std::vector<int> Ids;
  int FailedPicks = 0;
};
TDrawOutcome DrawFromPool(std::vector<int>& pool, int n, int learnMode, const TWordBase& base,
                          RandomSource& random);

// The status after a draw of `count` entries (count may be 0).
std::string DrawnText(int count, int learnMode);
// The status after a practice of the drawn entries.
std::string PracticeStateText(bool workLeft, int count);
// The learning mode the filter's switch-off returns to.
int ModeAfterFilterOff(int previousLearnMode);

}  // namespace zv
