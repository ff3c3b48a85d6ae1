/*
 * Carries a running lesson over its practice table: it shuffles the items, finds the next one to
 * ask, books answers and works out the score. The table has a row per item and a cell per exercise
 * type, and a cell's Remaining decides whether the item is asked again in that type. The menu
 * actions close an item's cells early and change its repetition record as well, so that later
 * scheduling sees the decision. Other functions gather example sentences and build the mark-up for
 * the viewer and the comment panel. RunKeyMap turns a key press into lesson actions, which the
 * caller's callback carries out.
 */
#include "lessons/logic/lesson.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/logic/display_text.h"
#include "core/logic/links.h"
#include "core/logic/repetitions.h"
#include "core/logic/rounding.h"
#include "core/logic/text_helpers.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "lessons/logic/practice_table.h"
#include "platform/random_source.h"

namespace zv {

// The one shared set of counters. The functions here do not reach for it: those that count take
// the counters as a parameter.
TLessonCounters LessonCounters;

namespace {

// The highest item the table can hold cells for.
int LastItem(const TPracticeTable& table) {
  // Items start at 1 and row 0 is unused. An empty table gives 0, which makes the loops from 1 do
  // nothing and the range checks refuse any item.
  return std::clamp(table.PracticeItemCount, 0, static_cast<int>(table.PracticeCells.size()) - 1);
}

bool ValidType(int type) { return type >= 1 && type <= kExerciseTypes; }

// Checks nothing: the item has to be within 1..LastItem and the type has to pass ValidType before
// the call.
TExerciseCell& CellOf(TPracticeTable& table, int item, int type) {
  return table.PracticeCells[static_cast<size_t>(item)][static_cast<size_t>(type)];
}
const TExerciseCell& CellOf(const TPracticeTable& table, int item, int type) {
  return table.PracticeCells[static_cast<size_t>(item)][static_cast<size_t>(type)];
}

// One right answer less is needed; the cell is done when none is left.
void CountRight(TExerciseCell& cell) {
  // A right answer on a finished cell takes Remaining to -1 and straight back to 0, so it stays
  // finished and does not go negative.
  cell.Remaining -= 1;
  if (cell.Remaining < 1) {
    cell.Done = 1;
    cell.Remaining = 0;
  }
}

// A field of the entry at the slot, or the empty text outside the arrays.
// A slot of the base whose entry exists (inside 1..WordCount, not deleted).
bool LiveEntry(const TWordBase& base, int slot) {
  return slot >= 1 && slot <= base.WordCount && slot < static_cast<int>(base.WordId.size()) &&
         base.WordId[static_cast<size_t>(slot)] != 0;
}

// What the three item-ending menu actions work on: the item's entry and its
// record; null when the item or its entry is not there.
struct TMenuEntry {
  // The record pointer leads into the caller's repetition table and holds only while that table is
  // not resized.
  int slot = 0;
  TRepetitionRecord* record = nullptr;
};

// Follows the item to its slot and the slot to its record, checking the range at each step. The
// three actions test the null record before they change anything, so a failed lookup leaves table,
// records and counters as they were.
TMenuEntry MenuEntry(const TMenuTarget& target) {
  if (target.item < 1 || target.item > LastItem(target.table)) return {};
  const int slot = target.table.PracticeItemWord[static_cast<size_t>(target.item)];
  if (!LiveEntry(target.base, slot)) return {};
  if (slot >= static_cast<int>(target.records.Repetitions.size())) return {};
  return {slot, &target.records.Repetitions[static_cast<size_t>(slot)]};
}

// Calls f(cell) for every exercise type the settings offer for the entry's
// kind (none for a kind outside the settings' rows).
template <class F>
void ForAvailableTypes(const TMenuTarget& target, int slot, F f) {
  // Cells of types not offered for this kind are left alone, so their Remaining is unchanged.
  const int kind = target.base.WordKind[static_cast<size_t>(slot)];
  if (kind < 1 || kind > kAvailabilityRows) return;
  const auto& offered = target.settings.ExerciseAvailability[static_cast<size_t>(kind)];
  for (int type = 1; type <= kExerciseTypes; ++type)
    if (offered[static_cast<size_t>(type)]) f(CellOf(target.table, target.item, type));
}

// An entry with hardly any history gets a first record, scheduled today.
void StartRecord(TRepetitionRecord& r, int id, double today, int interval) {
  // LastDate, InBin and Known are not touched here; an action that needs them sets them itself.
  r.Id = id;
  r.FirstDate = today;
  r.Factor = 1.5;
  r.RepeatCount = 1;
  r.Interval = interval;
}

// A record the lesson put in use lies within the slots that are read back.
void CoverSlot(TRepetitions& records, int slot) {
  // CountDueRepetitions looks no further than RepetitionCount, so a record above it would not come
  // up for repetition. The count only grows here, which keeps higher slots covered.
  records.RepetitionCount = std::max(records.RepetitionCount, slot);
}

constexpr int kKnownFirstInterval = 100;
constexpr int kMaxShuffleTries = 1000;

}  // namespace

// --- Order and progress --------------------------------------------------

void SwapPracticeItems(TPracticeTable& table, int a, int b) {
  // The limit is the room in the table, not the number of items. The word and its cells have to
  // move together, or an entry's progress would pass to another entry.
  const int last = static_cast<int>(table.PracticeCells.size()) - 1;
  if (a < 1 || b < 1 || a > last || b > last || a == b) return;
  std::swap(table.PracticeItemWord[static_cast<size_t>(a)], table.PracticeItemWord[static_cast<size_t>(b)]);
  std::swap(table.PracticeCells[static_cast<size_t>(a)], table.PracticeCells[static_cast<size_t>(b)]);
}

int ShuffleSwapCount(int itemCount) {
  if (itemCount <= 0) return 0;
  // 0.6 x count rounded: count x 6 is even, so the tenths are never a half
  // and the rounding mode never decides.
  const long long n = (static_cast<long long>(itemCount) * 6 + 5) / 10;
  // At least 5 swaps, but no more than there are items: 3 items give 3, 7 give 5 (rounded 4,
  // raised), 20 give 12. ShufflePracticeItems uses the swap number as an item position, so it must
  // not exceed the count.
  return static_cast<int>(std::min<long long>(std::max<long long>(n, 5), itemCount));
}

void ShufflePracticeItems(TPracticeTable& table, RandomSource& random) {
  const int count = LastItem(table);
  // Four items or fewer stay in the order they came in.
  if (count <= 4) return;
  const int swaps = ShuffleSwapCount(count);
  int previous = 1;
  for (int p = 1; p <= swaps; ++p) {
    int r = 0;
    for (int tries = 0; tries < kMaxShuffleTries; ++tries) {
      // Position p would be a swap with itself, and the previous partner would move again the item
      // just placed there. Since previous starts at 1, the first swap has only position 1
      // forbidden. Drawn values begin at 1, which leaves 0 free to mean that none was found.
      const int drawn = random.Next(count) + 1;
      if (drawn != previous && drawn != p) {
        r = drawn;
        break;
      }
    }
    if (r == 0) continue;  // a source stuck on forbidden values: no swap
    SwapPracticeItems(table, p, r);
    previous = r;
  }
}

int CountItemsToLearn(const TPracticeTable& table, int type) {
  if (!ValidType(type)) return 0;
  int n = 0;
  for (int item = 1; item <= LastItem(table); ++item)
    if (CellOf(table, item, type).Remaining > 0) ++n;
  return n;
}

// Counts items tried, not finished ones. An item answered wrongly once is counted both here and in
// CountItemsToLearn, so the two do not add up to the item count.
int CountItemsDone(const TPracticeTable& table, int type) {
  if (!ValidType(type)) return 0;
  int n = 0;
  for (int item = 1; item <= LastItem(table); ++item)
    if (CellOf(table, item, type).Attempts > 0) ++n;
  return n;
}

// With 5 items and current 4 the order tried is 5, 1, 2, 3, 4, so the same item comes up again
// only when no other is left. The result 0 means the type is finished, the table is empty or the
// type is invalid.
int NextPracticePosition(const TPracticeTable& table, int type, int current) {
  const int count = LastItem(table);
  if (count == 0 || !ValidType(type)) return 0;
  int position = current;
  // Every item, the current one last.
  for (int step = 0; step < count; ++step) {
    // A current position outside the table, negative or past the end, starts again at item 1.
    position = position + 1 > count || position + 1 < 1 ? 1 : position + 1;
    if (CellOf(table, position, type).Remaining > 0) return position;
  }
  return 0;
}

// A wrong answer adds an attempt but leaves Remaining as it was, so NextPracticePosition brings
// the item round again.
void CountAnswer(TPracticeTable& table, int item, int type, bool correct, TLessonCounters& counters) {
  if (item < 1 || item > LastItem(table) || !ValidType(type)) return;
  TExerciseCell& cell = CellOf(table, item, type);
  cell.Attempts += 1;
  if (correct) {
    CountRight(cell);
    counters.CorrectCount += 1;
  } else {
    counters.WrongCount += 1;
  }
}

// Turns a wrong answer into a right one, so it has to follow a CountAnswer that booked the
// mistake. Attempts stays as it is because that call has already counted the try.
void AcceptAnswer(TPracticeTable& table, int item, int type, TLessonCounters& counters) {
  if (item < 1 || item > LastItem(table) || !ValidType(type)) return;
  counters.WrongCount -= 1;
  counters.CorrectCount += 1;
  CountRight(CellOf(table, item, type));
}

int LessonPercent(int correct, int wrong, int requiredAnswers, int itemsToLearn) {
  // Wrong answers enlarge the divisor and so lower the score: 6 right and 2 wrong with 2 answers
  // required for each of 5 items give 600 / (10 + 2) = 50. The sum is done in 64 bits because the
  // product can exceed an int.
  const std::int64_t divisor =
      static_cast<std::int64_t>(requiredAnswers) * itemsToLearn + static_cast<std::int64_t>(wrong);
  return static_cast<int>(std::clamp<long long>(RoundedQuotient(100LL * correct, divisor),
                                                std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// One item done counts only when it was the only one to learn: 1 of 1 is recorded, 1 of 5 is not,
// 2 of 5 is.
bool ShouldRecordResult(int itemsDone, int itemsToLearn) {
  return itemsDone > 1 || (itemsDone == 1 && itemsToLearn == 1);
}

// --- The lesson menu -------------------------------------------------------

namespace {

// The item counts as answered once and finished in every offered type.
void AnswerInAvailableTypes(const TMenuTarget& target, int slot) {
  // Attempts is set to 1, not raised, so earlier tries are replaced; being above 0, it makes
  // CountItemsDone include the item.
  ForAvailableTypes(target, slot, [](TExerciseCell& cell) {
    cell.Attempts = 1;
    cell.Done = 1;
    cell.Remaining = 0;
  });
}

}  // namespace

// IsDue passes over a record with InBin set, so the entry stops coming up for repetition, while
// its Id and history remain.
void MoveItemToBin(const TMenuTarget& target, TLessonCounters& counters) {
  const TMenuEntry entry = MenuEntry(target);
  if (!entry.record) return;
  AnswerInAvailableTypes(target, entry.slot);
  const double today = std::floor(target.today);
  TRepetitionRecord& r = *entry.record;
  r.LastDate = today;
  r.InBin = 1;
  // A history of two or more repetitions keeps its factor and interval; a shorter one is started
  // afresh, which also gives the record the entry's Id.
  if (r.RepeatCount < 2) StartRecord(r, target.base.WordId[static_cast<size_t>(entry.slot)], today, 1);
  if (r.Id > 0) CoverSlot(target.records, entry.slot);
  counters.ItemsDone += 1;
}

void ForgetItem(const TMenuTarget& target) {
  const TMenuEntry entry = MenuEntry(target);
  if (!entry.record) return;
  // Done without an answer: an item answered before keeps its attempts, and
  // the scheduler starts it a new history; one never answered gets none.
  ForAvailableTypes(target, entry.slot, [](TExerciseCell& cell) {
    cell.Done = 1;
    cell.Remaining = 0;
  });
  TRepetitionRecord& r = *entry.record;
  // With Id 0 the entry counts as new material again, both for BuildNewMaterialPools and for the
  // filter. No lesson counter changes, unlike in the other two actions.
  r.Id = 0;
  r.LastDate = 0;
  r.RepeatCount = 0;
  r.Interval = 0;
}

// Closes the cells as MoveItemToBin does, but leaves InBin and LastDate alone.
void MarkItemKnown(const TMenuTarget& target, TLessonCounters& counters) {
  const TMenuEntry entry = MenuEntry(target);
  if (!entry.record) return;
  AnswerInAvailableTypes(target, entry.slot);
  TRepetitionRecord& r = *entry.record;
  // The interval of a first record is a placeholder: the next scheduling
  // sees Known and gives the known interval of the settings.
  if (r.RepeatCount < 2)
    StartRecord(r, target.base.WordId[static_cast<size_t>(entry.slot)], std::floor(target.today),
                kKnownFirstInterval);
  r.Known = 1;
  if (r.Id > 0) CoverSlot(target.records, entry.slot);
  counters.ItemsDone += 1;
}

std::string KnownQuestionText(int knownInterval) {
  return "Ju\xBF umiesz? (Nast\xEApna powt\xF3rka po " + std::to_string(knownInterval) + " dniach.)";
}

// This and CommentFromEditing use SwapSeparators with opposite direction arguments, 2 into the
// editor and 1 back, so a change to one needs the matching change to the other. Marks are stripped
// only on the way back.
std::string CommentForEditing(std::string_view userComment) { return SwapSeparators(userComment, 2); }

std::string CommentFromEditing(std::string_view edited) { return StripMarks(SwapSeparators(edited, 1)); }

// Sentences (kind 2) are refused and nothing is marked as modified. Kind 3 becomes 1 and any other
// kind becomes 3. The current kind and the override are written together so that they agree.
bool SwitchEntryKind(TWordBase& base, int slot) {
  if (slot < 1 || slot > base.WordCount || slot >= static_cast<int>(base.WordKind.size())) return false;
  const size_t s = static_cast<size_t>(slot);
  if (base.WordKind[s] == 2) return false;
  const int kind = base.WordKind[s] == 3 ? 1 : 3;
  base.WordKind[s] = kind;
  base.WordKindOverride[s] = kind;
  // The override is kept with the user comments.
  base.CommentsModified = true;
  return true;
}

// Takes the kind before the switch and asks about the one SwitchEntryKind would change it to.
std::string KindSwitchQuestion(int kind) {
  if (kind == 3)
    return "Tryb QA. Czy zmieni\xE6 na s\xB3\xF3wko standardowe (dost\xEApne wszystkie "
           "\xE6wiczenia)?";
  return "S\xB3\xF3wko standardowe. Czy zmieni\xE6 na tryb QA (tylko \xE6wiczenia samooceny)?";
}

// --- Example sentences and the comment panel -------------------------------

std::vector<int> CollectExampleSentences(const TLinks& links, const TWordBase& base, int slot) {
  std::vector<int> examples;
  if (!LiveEntry(base, slot)) return examples;
  const int id = base.WordId[static_cast<size_t>(slot)];
  // Links start at 1, and the count is cut to the shorter of the two arrays so that both can be
  // read at any i.
  const int count = std::min({links.LinkCount, static_cast<int>(links.LinkFrom.size()) - 1,
                              static_cast<int>(links.LinkTo.size()) - 1});
  for (int i = 1; i <= count && static_cast<int>(examples.size()) < kMaxExamples; ++i) {
    if (links.LinkFrom[static_cast<size_t>(i)] != id) continue;
    // Links hold Ids while the result holds slots. A target whose Id the base does not find is
    // dropped, and so is a repeated one; the rest keep the order of the links.
    const int target = base.Ids.IndexOfId(links.LinkTo[static_cast<size_t>(i)]);
    if (target > 0 && std::find(examples.begin(), examples.end(), target) == examples.end())
      examples.push_back(target);
  }
  return examples;
}

// Slot 12 with a recording and a translation gives "#S=00012# #N=00012# ", the sentence and " @".
// The blanks matter because the viewer splits its text at them, and the hotspots come first so
// that they stand before their sentence.
std::string ExampleViewerText(const TWordBase& base, const std::vector<int>& examples) {
  std::string text;
  for (int example : examples) {
    if (!GetWordSoundPath(base, example).empty()) text += "#S=" + ZeroPad(5, example) + "# ";
    if (!base.WordSentenceTranslation.At(example).empty()) text += "#N=" + ZeroPad(5, example) + "# ";
    text += StripMarks(base.WordForeign.At(example));
    text += " @";
  }
  return Trim(MarksToItalic(text));
}

std::string CommentPanelMarkup(const TWordBase& base, const TCommentSource& source) {
  if (!source.answered) return {};
  const bool hasExample = source.firstExample >= 1;
  if (!hasExample && source.userComment.empty() && source.commentPanelText.empty()) return {};
  // Built even for an empty comment, so the mark-up below may end in an empty italic pair.
  const std::string userPart = "<i><POLSKI>" + source.userComment + "</i>";
  if (hasExample) {
    // A sentence entry that has an example gets no panel text at all, whatever the comments hold.
    if (source.entryIsSentence) return {};
    std::string prefix;
    if (source.withTranslation)
      prefix = "<POLSKI>" + base.WordSentenceTranslation.At(source.firstExample) + "<br>";
    // The order is the example, its translation when asked for, the panel text, then the user's
    // comment.
    return "<CHARSET>" + StripMarks(base.WordForeign.At(source.firstExample)) + "<br>" + prefix +
           "<CHARSET>" + source.commentPanelText + userPart;
  }
  if (!source.commentPanelText.empty()) return "<CHARSET>" + source.commentPanelText + "<BR>" + userPart;
  return userPart;
}

// --- Keys ------------------------------------------------------------------

void RunKeyMap(const TKeyPress& key, const std::function<TLessonScreenState()>& state,
               const std::function<void(TLessonAction action, int option)>& perform) {
  // The tests below are not alternatives: one press can pass several of them. The state is asked
  // for again before each test that depends on it, because an action just performed may have
  // changed the screen; a copy kept from the start would be out of date.
  const TLessonKey k = key.key;
  // For other keys the digit is -1 and the letter 0, so the comparisons below simply fail. Small
  // letters a to z are raised to capitals, so "g" and "G" act alike.
  const int digit = k == TLessonKey::Digit ? key.digit : -1;
  const char letter =
      k == TLessonKey::Letter
          ? static_cast<char>(key.letter >= 'a' && key.letter <= 'z' ? key.letter - 32 : key.letter)
          : 0;
  const bool translationKey = k == TLessonKey::F9 || k == TLessonKey::Space;
  const auto act = [&perform](TLessonAction action, int option = 0) { perform(action, option); };

  if (digit >= 1 && digit <= 4) {
    const TLessonScreenState s = state();
    if (!s.answered && s.optionsShown) act(TLessonAction::ChooseOption, digit);
  }
  // The state is read afresh, so a digit that has just answered by choosing an option is not taken
  // as a self-assessment too. The return keeps digit 1 from also reaching the known-button and
  // accept tests further down.
  if (digit == 1 || digit == 2) {
    const TLessonScreenState s = state();
    if (!s.answered && s.unknownButtonShown) {
      // In pronunciation practice the buttons stay on screen for the next
      // question: one press answers one question only.
      act(digit == 1 ? TLessonAction::SelfAssessKnown : TLessonAction::SelfAssessUnknown);
      return;
    }
  }
  if (k == TLessonKey::Escape) act(TLessonAction::CloseLesson);
  if (letter == 'G' && key.ctrl) act(TLessonAction::PlaySound);
  if (letter == 'W' && key.ctrl) {
    const TLessonScreenState s = state();
    if (s.courseLanguage == 1 || s.courseLanguage == 2) act(TLessonAction::PlaySound);
  }
  if (letter == 'X' && key.ctrl && state().exampleSoundShown) act(TLessonAction::PlayFirstExample);
  // Enter serves two buttons, and the second test sees the screen as Confirm left it.
  if (k == TLessonKey::Enter && state().okShown) act(TLessonAction::Confirm);
  if (k == TLessonKey::Enter && state().checkShown) act(TLessonAction::RevealAnswer);
  // Reached only when the block above did not apply: the question was already answered or the
  // unknown button was hidden.
  if (digit == 1 && state().knownButtonShown) act(TLessonAction::SelfAssessKnown);
  if (digit == 2 && state().unknownButtonShown) act(TLessonAction::SelfAssessUnknown);
  if (k == TLessonKey::F1) act(TLessonAction::ShowHelp);
  if (k == TLessonKey::F2) act(TLessonAction::ShowGroup);
  if (k == TLessonKey::F3 && state().acceptShown) act(TLessonAction::AcceptAnswer);
  // Digit 1 doubles for F3 here.
  if (digit == 1 && state().acceptShown) act(TLessonAction::AcceptAnswer);
  if (k == TLessonKey::F4) act(TLessonAction::NextBackground);
  if (k == TLessonKey::F5 && state().typedAnswerKept) act(TLessonAction::ShowTypedAnswer);
  if (k == TLessonKey::F6) act(TLessonAction::ToggleId);
  if (k == TLessonKey::F8 && state().marksEnabled) act(TLessonAction::MarkTypes);
  if (translationKey && state().sentenceTranslationShown) act(TLessonAction::ShowSentenceTranslation);
  if (translationKey && state().exampleTranslationShown) act(TLessonAction::ShowExampleTranslation);
  // These four shortcuts need onlyCtrl, whereas G, W and X above test ctrl. Moving to the bin and
  // forgetting also depend on the state; adding a comment and marking as known do not.
  if (letter == 'K' && key.onlyCtrl) act(TLessonAction::AddComment);
  if (letter == 'T' && key.onlyCtrl && state().binEnabled) act(TLessonAction::MoveToBin);
  if (letter == 'Z' && key.onlyCtrl && state().forgetEnabled) act(TLessonAction::Forget);
  if (letter == 'J' && key.onlyCtrl) act(TLessonAction::AlreadyKnown);
}

}  // namespace zv
