#include "lessons/logic/practice_table.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "core/logic/base_parameters.h"
#include "core/logic/display_text.h"
#include "core/logic/repetitions.h"
#include "core/logic/text_helpers.h"
#include "core/logic/word_base.h"

namespace zv {

TPracticeTable PracticeTable;

TPracticeTable::TPracticeTable() : PracticeCells(kMaxExerciseItems + 1) {}

bool TPracticeTable::WorkLeft() const {
  for (int item = 1; item <= PracticeItemCount; ++item)
    for (int type = 1; type <= kExerciseTypes; ++type)
      if (PracticeCells[static_cast<size_t>(item)][static_cast<size_t>(type)].Remaining > 0) return true;
  return false;
}

bool TPracticeTable::AnyAttempt() const {
  for (int item = 1; item <= PracticeItemCount; ++item)
    for (int type = 1; type <= kExerciseTypes; ++type)
      if (PracticeCells[static_cast<size_t>(item)][static_cast<size_t>(type)].Attempts > 0) return true;
  return false;
}

namespace {

constexpr size_t At(int i) { return static_cast<size_t>(i); }

// How a type takes part in a repetition practice (RepetitionExerciseMode).
enum RepetitionMode : int {
  kNotAccepted = 0,        // "nie zaakceptowane"
  kAll = 1,                // "wszystkie"
  kNone = 2,               // "żadne"
  kMarked = 3,             // "oznaczone"
  kMarkedOrNotAccepted = 4 // "oznaczone lub nie zaakceptowane"
};

// The self-assessment types, one per entry kind.
constexpr int kWordSelfAssessment = 16;
constexpr int kQaMode = 17;
constexpr int kSentenceSelfAssessment = 18;

// An entry slot the table can give work: within the base and not deleted.
bool UsableEntry(const TWordBase& base, int slot) {
  return slot >= 1 && slot <= base.WordCount && At(slot) < base.WordId.size() &&
         base.WordId[At(slot)] != 0;
}

// ExerciseAvailability of the entry kind's row; a kind without a row offers
// nothing.
bool Available(const TUserSettings& settings, int kind, int type) {
  if (kind < 1 || kind > kAvailabilityRows) return false;
  return settings.ExerciseAvailability[At(kind)][At(type)];
}

// Tried but not right at the first attempt. Only types 1..18 keep a status:
// 19 and 20 count as never tried.
bool NotAccepted(const TRepetitions& records, int slot, int type) {
  if (type < 1 || type > kStatusTypes || At(slot) >= records.Repetitions.size()) return false;
  return records.Repetitions[At(slot)].TypeStatus[At(type)] == 1;
}

bool Marked(const TRepetitions& records, int slot, int type) {
  if (At(slot) >= records.MarkedExerciseTypes.size()) return false;
  return records.MarkedExerciseTypes[At(slot)][At(type)] != 0;
}

// Whether a repetition practice gives the entry (of kind 1 or 2) work in a
// type that does not decide its repetition.
bool TakenInRepetition(int mode, bool notAccepted, bool marked) {
  switch (mode) {
    case kNotAccepted: return notAccepted;
    case kAll: return true;
    case kMarked: return marked;
    case kMarkedOrNotAccepted: return marked || notAccepted;
    case kNone:
    default: return false;
  }
}

bool GermanArticleNoun(const TPracticeSource& source, int slot) {
  if (source.courseLanguage != 2 || source.base.WordClass[At(slot)] != 1) return false;
  const std::string start = LowerAscii(std::string_view(source.base.WordForeign[At(slot)]).substr(0, 3));
  return start == "der" || start == "die" || start == "das";
}

// The condition an exercise type puts on the entry.
bool MeetsTypeCondition(const TPracticeSource& source, int slot, int type) {
  const TWordBase& base = source.base;
  const size_t s = At(slot);
  switch (type) {
    case 1:
    case 3:
    case 5:
    case 9:
      return !base.WordSound[s].empty();
    case 7:
      return GermanArticleNoun(source, slot);
    case 8:
      return source.pluralExercises && !base.WordPlural[s].empty();
    case 10:
      return !base.WordChoiceOptions[s].empty();
    case 11:
    case 12:
      return base.WordForeign[s].find('<') != std::string::npos;
    case 13:
    case 14:
      return !base.WordSentenceTranslation[s].empty();
    case 15:
      return !TrimView(base.WordSound[s]).empty() && !base.WordSentenceTranslation[s].empty();
    case kWordSelfAssessment:
      return base.WordKind[s] == 1;
    case kQaMode:
      return base.WordKind[s] == 3;
    default:
      return true;
  }
}

int SelfAssessmentType(int kind) {
  if (kind == 2) return kSentenceSelfAssessment;
  if (kind == 3) return kQaMode;
  return kWordSelfAssessment;
}

// The cells of one item whose entry is usable.
void FillItemCells(TItemCells& cells, const TPracticeSource& source, int slot) {
  const int kind = source.base.WordKind[At(slot)];
  const TUserSettings& settings = source.settings;
  const int required = source.requiredAnswers;

  for (int type = 1; type <= kExerciseTypes; ++type) {
    bool offered = false;
    if (source.newMaterial) {
      offered = Available(settings, kind, type);
    } else if (kind == 3) {
      offered = type == kQaMode;
    } else if ((kind == 1 && type == settings.WordDecidingExercise) ||
               (kind == 2 && type == settings.SentenceDecidingExercise)) {
      offered = true;
    } else if (kind == 1 || kind == 2) {
      offered = TakenInRepetition(settings.RepetitionExerciseMode[At(type)],
                                  NotAccepted(source.records, slot, type),
                                  Marked(source.records, slot, type));
    }
    if (offered && MeetsTypeCondition(source, slot, type)) cells[At(type)].Remaining = required;
  }

  // An item left without work in any type its kind offers practises its
  // kind's self-assessment instead, in repetitions as well.
  bool offeredWork = false;
  for (int type = 1; type <= kExerciseTypes && !offeredWork; ++type)
    offeredWork = cells[At(type)].Remaining > 0 && Available(settings, kind, type);
  if (!offeredWork) cells[At(SelfAssessmentType(kind))].Remaining = required;
}

}  // namespace

TPracticeSource CurrentPracticeSource() {
  return TPracticeSource{WordBase,
                         UserSettings,
                         RepetitionRecords,
                         BaseParams.CourseLanguage,
                         BaseParams.PluralExercises,
                         RequiredAnswers(),
                         NewMaterialPractice,
                         ExerciseCount,
                         ExerciseWords};
}

void FillPracticeTable(TPracticeTable& table, const TPracticeSource& source) {
  const int count = std::clamp(source.exerciseCount, 0, kMaxExerciseItems);

  // The whole table starts empty, so nothing of the previous practice is left
  // behind the new items.
  table.PracticeItemWord.fill(0);
  for (auto& cells : table.PracticeCells) cells.fill(TExerciseCell{});

  for (int item = 1; item <= count; ++item) {
    const int slot = source.exerciseWords[At(item)];
    table.PracticeItemWord[At(item)] = slot;
    if (UsableEntry(source.base, slot)) FillItemCells(table.PracticeCells[At(item)], source, slot);
  }
  table.PracticeItemCount = count;

  if (source.newMaterial) {
    for (int position = 1; position <= kExerciseTypes; ++position)
      table.ExerciseOrder[At(position)] = position;
  } else {
    table.ExerciseOrder = RepetitionTypeOrder(source.settings);
  }
}

TTypeOrder RepetitionTypeOrder(const TUserSettings& settings) {
  TTypeOrder order{};
  int next = 1;
  // Each type at most once, so a deciding type that is also 16, 17 or 18
  // (or both deciding types the same) is not listed twice.
  auto place = [&](int type) {
    if (type < 1 || type > kExerciseTypes || next > kExerciseTypes) return;
    if (std::find(order.begin() + 1, order.begin() + next, type) != order.begin() + next) return;
    order[At(next++)] = type;
  };

  const int word = settings.WordDecidingExercise;
  const int sentence = settings.SentenceDecidingExercise;
  place(word);
  place(sentence);
  place(kQaMode);
  if (word != kWordSelfAssessment) place(kWordSelfAssessment);
  if (sentence != kSentenceSelfAssessment) place(kSentenceSelfAssessment);
  for (int type = 1; type <= kExerciseTypes; ++type) {
    if (settings.RepetitionExerciseMode[At(type)] == kNone) continue;
    if (type == word || type == sentence || type == kWordSelfAssessment || type == kQaMode ||
        type == kSentenceSelfAssessment)
      continue;
    place(type);
  }
  return order;
}

std::string PracticeSelectionText(const TWordBase& base, int count,
                                  const std::array<int, kMaxExerciseItems + 1>& words) {
  count = std::clamp(count, 0, kMaxExerciseItems);
  int wordItems = 0, sentences = 0, qaItems = 0;
  for (int item = 1; item <= count; ++item) {
    const int slot = words[At(item)];
    if (slot < 1 || slot > base.WordCount || At(slot) >= base.WordKind.size()) continue;
    switch (base.WordKind[At(slot)]) {
      case 1: ++wordItems; break;
      case 2: ++sentences; break;
      case 3: ++qaItems; break;
      default: break;
    }
  }

  // The label breaks its lines with LF CR.
  const std::string lineEnd = "\n\r";
  std::string text = "Wybrano " + std::to_string(count) + " w tym:" + lineEnd;
  if (wordItems > 0) text += "s\xB3\xF3wka: " + std::to_string(wordItems) + lineEnd;
  if (qaItems > 0) text += "tryb QA: " + std::to_string(qaItems) + lineEnd;
  if (sentences > 0) text += "zdania: " + std::to_string(sentences);
  return text;
}

TTypeWork CountTypeWork(const TPracticeTable& table) {
  TTypeWork work;
  const int items = std::clamp(table.PracticeItemCount, 0, kMaxExerciseItems);
  for (int position = 1; position <= kExerciseTypes; ++position) {
    const int type = table.ExerciseOrder[At(position)];
    if (type < 1 || type > kExerciseTypes) continue;
    int left = 0, attempted = 0;
    for (int item = 1; item <= items; ++item) {
      const TExerciseCell& cell = table.PracticeCells[At(item)][At(type)];
      if (cell.Remaining > 0) ++left;
      if (cell.Attempts > 0) ++attempted;
    }
    work.TypeItemsLeft[At(position)] = left;
    work.TypeInPlay[At(position)] = left > 0 || attempted > 0;
  }
  return work;
}

std::vector<TTypeListLine> ExerciseTypeLines(const TPracticeTable& table) {
  // The self-assessment positions 16 and 17 come right after the first nine;
  // positions 19 and 20 are never listed.
  static constexpr int kListedPositions[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 10, 11, 12, 13, 14, 15, 18};

  const TTypeWork work = CountTypeWork(table);
  std::vector<TTypeListLine> lines;
  for (int position : kListedPositions) {
    const int type = table.ExerciseOrder[At(position)];
    if (type <= 0 || !work.TypeInPlay[At(position)]) continue;
    const int count = work.TypeItemsLeft[At(position)];
    lines.push_back({type, count, " - " + ExerciseTypeName(type) + " (" + std::to_string(count) + ")"});
  }
  return lines;
}

int FirstLineWithWork(const std::vector<TTypeListLine>& lines) {
  for (size_t line = 0; line < lines.size(); ++line)
    if (lines[line].count > 0) return static_cast<int>(line);
  return -1;
}

}  // namespace zv
