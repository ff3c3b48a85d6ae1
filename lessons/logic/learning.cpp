/*
 * Turns the word base and the repetition records into what a learner can practise: the entries due
 * today, or new material that is narrowed to a draw pool and then drawn from. For new material,
 * BuildNewMaterialPools sorts a group's unlearned entries by level, PrepareCandidates keeps those
 * that suit the learning mode (the filter mode scans the base again instead), and DrawFromPool
 * picks from that pool and empties the cells it used. Pools hold slots, while a draw gives back
 * Ids. The functions keep no state between calls, so the caller has to pass the material of the
 * same group on to the next step.
 */
#include "lessons/logic/learning.h"

#include <algorithm>
#include <cmath>

#include "core/logic/display_text.h"
#include "core/logic/groups.h"
#include "core/logic/repetitions.h"
#include "core/logic/word_base.h"
#include "platform/random_source.h"

namespace zv {

namespace {

constexpr int kLevels = 4;
constexpr int kSentenceKind = 2;

// The whole day of a date (the time of day dropped).
long WholeDay(DayNumber date) { return static_cast<long>(std::floor(date)); }

// An entry of the base that is in use: a slot 1..WordCount whose Id is not 0.
bool EntryInUse(const TWordBase& base, int slot) {
  // The range test stands first so that the array is not read with a slot outside it. A pool cell
  // emptied to 0 by a draw fails here too, which is how DrawFromPool passes over it.
  return slot >= 1 && slot <= base.WordCount && base.WordId[static_cast<size_t>(slot)] != 0;
}

// Does not check the slot itself: callers test EntryInUse first.
bool InGroup(const TWordBase& base, int slot, int group) {
  return group == 0 || base.WordGroup[static_cast<size_t>(slot)] == group;
}

// The record of an entry slot; a slot the table has no room for has none.
const TRepetitionRecord& RecordOf(const TRepetitions& records, int slot) {
  // Static because a reference to it is returned and has to outlive the call.
  static const TRepetitionRecord none{};
  const size_t s = static_cast<size_t>(slot);
  return s < records.Repetitions.size() ? records.Repetitions[s] : none;
}

}  // namespace

bool IsDue(const TRepetitionRecord& record, DayNumber today) {
  return record.Id > 0 && record.InBin == 0 &&
         WholeDay(record.LastDate) + record.Interval <= WholeDay(today);
}

TDueRepetitions CountDueRepetitions(const TRepetitions& records, const TWordBase& base,
                                    DayNumber today) {
  TDueRepetitions due;
  // Slot 0 is not used, so the last slot the table has room for is its size less one; a larger
  // RepetitionCount is cut to that.
  const int last = std::min(records.RepetitionCount,
                            static_cast<int>(records.Repetitions.size()) - 1);
  for (int slot = 1; slot <= last; ++slot) {
    if (!IsDue(records.Repetitions[static_cast<size_t>(slot)], today)) continue;
    // A record can outlast its entry, so a due record alone is not enough.
    if (!EntryInUse(base, slot)) continue;
    ++due.Count;
    // Count goes on past the limit while Slots stops at 300.
    if (static_cast<int>(due.Slots.size()) < kMaxDueListed) due.Slots.push_back(slot);
  }

  const int listed = std::min(due.Count, kMaxDueListed);
  due.ExerciseCount = listed;
  if (due.Count > kDueWithoutChoice) {
    // 10, then steps of 20 until the value that reaches the listed count,
    // which becomes that count.
    due.Choices.push_back(10);
    // The loop ends because listed is finite, and it is at least 41 here. With 45 due the choices
    // are 10, 20, 40, 45; with 500 due they run 10, 20, 40 and so on to 280, then 300.
    for (int value = 20;; value += 20) {
      if (value >= listed) {
        due.Choices.push_back(listed);
        break;
      }
      due.Choices.push_back(value);
    }
  }
  return due;
}

// With nothing selected before, five choices give item 1 and a single choice gives item 0. A
// previous position 6 in a list of four becomes 3.
int DueChoiceIndex(int previousIndex, int choiceCount) {
  if (choiceCount <= 0) return -1;
  if (previousIndex < 0) return std::min(1, choiceCount - 1);
  return std::min(previousIndex, choiceCount - 1);
}

std::string DueDateText(DayNumber today) {
  return "Powt\xF3rki na dzie\xF1: " + DateToText(today);
}

std::string DueCountText(int count) {
  return "Do powt\xF3rzenia: " + std::to_string(count) +
         (count == 1 ? " jednostka." : " jednostek.");
}

// Both lists grow together so that one index serves both. Rows numbered 0 or less take no place,
// so item k need not be table row k. The size test leaves room for item 0 and kMaxGroups groups
// after it.
TGroupCombo GroupComboItems(const TGroups& groups) {
  TGroupCombo combo;
  combo.Items.push_back("Wszystkie");
  combo.GroupOfItem.push_back(0);
  const int last = std::min(groups.GroupCount, static_cast<int>(groups.GroupNumber.size()) - 1);
  for (int k = 1; k <= last && static_cast<int>(combo.GroupOfItem.size()) <= kMaxGroups; ++k) {
    const size_t s = static_cast<size_t>(k);
    if (groups.GroupNumber[s] <= 0) continue;
    combo.Items.push_back(groups.GroupName[s]);
    combo.GroupOfItem.push_back(groups.GroupNumber[s]);
  }
  return combo;
}

std::string GroupLabelText(const TGroups& groups, int group) {
  const std::string label = "Dzia\xB3:  ";
  if (group == 0) return label + "wszystkie";
  return label + GetGroupName(groups, group);
}

TNewMaterial BuildNewMaterialPools(const TWordBase& base, const TRepetitions& records, int group) {
  TNewMaterial m;
  for (int slot = 1; slot <= base.WordCount; ++slot) {
    if (!EntryInUse(base, slot) || !InGroup(base, slot, group)) continue;
    ++m.InGroup;
    const TRepetitionRecord& record = RecordOf(records, slot);
    // A record with an Id but no repetition yet still counts as new material here;
    // CountFilterCandidates is stricter and passes over an entry with any Id.
    if (record.Id > 0 && record.RepeatCount > 0) {
      if (record.InBin > 0) ++m.InBin;
      else ++m.Learning;
      continue;
    }
    const size_t s = static_cast<size_t>(slot);
    int level = base.WordLevel[s];
    // Keeps the index inside LevelPool, whose row 0 stays empty.
    if (level < 1 || level > kLevels) level = 1;
    // Kinds are counted before the pool limit is applied, so the counts can exceed what the pools
    // hold.
    switch (base.WordKind[s]) {
      case 1: ++m.Words; break;
      case 2: ++m.Sentences; break;
      case 3: ++m.Items; break;
      default: ++m.Other; break;
    }
    std::vector<int>& column = m.LevelPool[static_cast<size_t>(level)];
    if (static_cast<int>(column.size()) < kMaxPool) column.push_back(slot);
  }
  // Joining the levels in rising order lets the low ones survive the limit: with 2000 entries at
  // level 1 and 1500 at level 2, only the first 1000 of level 2 get in. DrawFromPool relies on
  // this order when it keeps to the front of the pool.
  for (int level = 1; level <= kLevels; ++level) {
    for (int slot : m.LevelPool[static_cast<size_t>(level)]) {
      if (static_cast<int>(m.NewMaterialList.size()) >= kMaxPool) break;
      m.NewMaterialList.push_back(slot);
    }
  }
  return m;
}

std::string NewMaterialText(const TNewMaterial& material, int group) {
  if (material.Offered() == 0) return std::string(kLineBreak) + "Brak nowego materia\xB3u do nauki!";
  std::string text = "Uczysz si\xEA: " + std::to_string(material.Learning) + " z " +
                     std::to_string(material.InGroup);
  if (group > 0) text += " w tym dziale";
  text += kLineBreak;
  // Question-and-answer items are shown together with the words, so the two figures add up to
  // Offered.
  text += "Do nauki: " + std::to_string(material.Offered()) + " (s\xB3\xF3wka: " +
          std::to_string(material.Words + material.Items) +
          ", zdania: " + std::to_string(material.Sentences) + ")";
  if (material.InBin > 0) {
    text += kLineBreak;
    text += "W koszu: " + std::to_string(material.InBin);
  }
  return text;
}

TFilterCandidates CountFilterCandidates(const TWordBase& base, const TRepetitions& records,
                                        int group, const TLearnFilter& filter, bool collect) {
  TFilterCandidates c;
  for (int slot = 1; slot <= base.WordCount; ++slot) {
    if (!EntryInUse(base, slot) || !InGroup(base, slot, group)) continue;
    ++c.InGroup;
    const size_t s = static_cast<size_t>(slot);
    // The level is compared as stored. An entry with level 7, which BuildNewMaterialPools files
    // under 1, does not pass a filter for level 1.
    if (filter.Level != 0 && base.WordLevel[s] != filter.Level) continue;
    if (filter.Class != 0 && base.WordClass[s] != filter.Class) continue;
    if (filter.Kind != 0 && base.WordKind[s] != filter.Kind) continue;
    if (RecordOf(records, slot).Id != 0) continue;
    ++c.Matched;
    if (!collect) continue;
    // The pool is full in this branch, so back() has an element to overwrite; Matched still counts
    // the entry.
    if (static_cast<int>(c.Pool.size()) < kMaxPool) c.Pool.push_back(slot);
    else c.Pool.back() = slot;
  }
  return c;
}

std::string FilterCountText(const TFilterCandidates& candidates) {
  return "Wybrano: " + std::to_string(candidates.Matched) + " z " +
         std::to_string(candidates.InGroup);
}

TCandidates PrepareCandidates(const TWordBase& base, const TRepetitions& records, int group,
                              const TNewMaterial& material, int learnMode,
                              const TLearnFilter& filter, bool sentences) {
  TCandidates c;
  auto kindOf = [&](int slot) { return base.WordKind[static_cast<size_t>(slot)]; };
  // The filter mode ignores the material passed in and collects from the base. It returns before
  // SetsIncludeSentences is set, so the caller's choice about linked sentences stands.
  if (learnMode == 1) {
    TFilterCandidates found = CountFilterCandidates(base, records, group, filter, true);
    c.FilterText = FilterCountText(found);
    c.DrawPool = std::move(found.Pool);
    c.StatusText = std::string("Tryb nauki: filtr") + kLineBreak;
    return c;
  }
  c.SetsIncludeSentences = true;
  if (learnMode == 2) {
    // Words and items first; the sentences only when nothing else is left.
    for (int slot : material.NewMaterialList)
      if (kindOf(slot) != kSentenceKind) c.DrawPool.push_back(slot);
    if (c.DrawPool.empty())
      for (int slot : material.NewMaterialList)
        if (kindOf(slot) == kSentenceKind) c.DrawPool.push_back(slot);
    // The literal is split after \xB3 because the letter "a" is a hex digit and would be read as
    // part of the escape.
    c.StatusText = std::string("Tryb: s\xB3\xF3wka i przyk\xB3" "adowe zdania") + kLineBreak;
    c.IncludeSentences = true;
    return c;
  }
  // Comparing the two truth values serves both choices: with sentences true only kind 2 passes,
  // with false only the other kinds do.
  for (int slot : material.NewMaterialList)
    if ((kindOf(slot) == kSentenceKind) == sentences) c.DrawPool.push_back(slot);
  c.IncludeSentences = false;
  return c;
}

// Index 0 gives 10, 4 gives 30 and 8 gives 50; -1 and 9 fall back to 10.
int LearnCountFromIndex(int index) {
  if (index < 0 || index > 8) return 10;
  return 10 + 5 * index;
}

TDrawOutcome DrawFromPool(std::vector<int>& pool, int n, int learnMode, const TWordBase& base,
                          RandomSource& random) {
  TDrawOutcome out;
  if (n <= 0) return out;
  const int size = static_cast<int>(pool.size());
  // Limits the picks only. The range below still follows n: n = 500 on a pool of 2000 makes 300
  // picks among the first 1000 cells.
  const int wanted = std::min(n, kMaxDueListed);
  auto drawable = [&](int entry) { return EntryInUse(base, entry); };
  // A pool cell holds an entry slot; a drawn cell is emptied.
  auto take = [&](int& cell) {
    out.Ids.push_back(base.WordId[static_cast<size_t>(cell)]);
    cell = 0;
  };

  // No random numbers are needed when the whole pool is asked for. Cells after the 300th drawn
  // entry keep their slots for a later draw.
  if (n >= size) {
    for (int& cell : pool) {
      if (static_cast<int>(out.Ids.size()) >= wanted) break;
      if (drawable(cell)) take(cell);
    }
    return out;
  }

  random.Randomize();
  // With n = 20 and 500 candidates, the basic modes draw from the first 40 cells; the filter mode
  // draws from all 500.
  int range = size;
  // The basic modes keep to the first 2n candidates: the lowest levels.
  if ((learnMode == 0 || learnMode == 2) && 2 * n < size) range = 2 * n;
  for (int pick = 0; pick < wanted; ++pick) {
    bool found = false;
    for (int tries = 0; tries < kMaxDrawTries && !found; ++tries) {
      // A reference, so that take empties the cell in the caller's pool and the entry cannot be
      // drawn from it twice.
      int& cell = pool[static_cast<size_t>(random.Next(range))];
      if (!drawable(cell)) continue;
      take(cell);
      found = true;
    }
    // A failed pick does not end the draw, so Ids may hold fewer entries than wanted.
    if (!found) ++out.FailedPicks;
  }
  return out;
}

std::string DrawnText(int count, int learnMode) {
  if (count > 0) {
    std::string text = "Wybrano do nauki: " + std::to_string(count);
    if (learnMode == 1) text += std::string(kLineBreak) + "Tryb: filtr";
    return text;
  }
  if (learnMode == 1)
    return "Brak materia\xB3u do nauki! Zmie\xF1 ustawienia filtru lub grup\xEA tematyczn\xB9.";
  return "Brak materia\xB3u do nauki!";
}

std::string PracticeStateText(bool workLeft, int count) {
  if (workLeft) return "Trwa nauka " + std::to_string(count) + " jednostek.";
  return "Koniec \xE6wicze\xF1. Wybierz nowe jednostki do nauki.";
}

int ModeAfterFilterOff(int previousLearnMode) {
  // Only the unfiltered modes are returned to.
  return previousLearnMode == 2 ? 2 : 0;
}

}  // namespace zv
