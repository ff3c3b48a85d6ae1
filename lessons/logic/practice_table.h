// The practice table: one practice item per entry of the exercise list and,
// for every item and every exercise type 1..20, a cell that says how many
// right answers the item still needs in that type. The table is built from
// the exercise list before a practice; the exercise-type window lists the
// types that still have work, the lessons count answers into the cells, and
// the scheduler reads the cells when the practice ends.
//
// Texts made here for the windows are Windows-1250 bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/logic/exercise_list.h"
#include "core/logic/user_settings.h"

namespace zv {

struct TWordBase;
struct TRepetitions;

struct TExerciseCell {
  // Right answers still required in this type; 0 = not offered or finished.
  std::int32_t Remaining = 0;
  // Answers given in this type, right or wrong, and the lesson menu's marks.
  std::int32_t Attempts = 0;
  // 1 once the required answers were reached, or set by a lesson menu action.
  unsigned char Done = 0;

  bool operator==(const TExerciseCell&) const = default;
};

// Exercise type at each list position 1..20 (element 0 unused; 0 = empty).
using TTypeOrder = std::array<int, kExerciseTypes + 1>;
// The cells of one item by exercise type 1..20 (element 0 unused).
using TItemCells = std::array<TExerciseCell, kExerciseTypes + 1>;

struct TPracticeTable {
  TPracticeTable();  // sizes the cells

  // Practice items, 0..300.
  int PracticeItemCount = 0;
  // Entry slot of each item 1..300 (element 0 unused).
  std::array<int, kMaxExerciseItems + 1> PracticeItemWord{};
  // PracticeCells[item][type], items 1..300, types 1..20.
  std::vector<TItemCells> PracticeCells;
  // The order in which the exercise-type window lists the types.
  TTypeOrder ExerciseOrder{};

  // Some cell of items 1..PracticeItemCount, types 1..20, has Remaining > 0.
  bool WorkLeft() const;
  // Some cell of items 1..PracticeItemCount, types 1..20, has Attempts > 0.
  bool AnyAttempt() const;
};

extern TPracticeTable PracticeTable;

// What a practice table is built from.
struct TPracticeSource {
  const TWordBase& base;
  const TUserSettings& settings;
  const TRepetitions& records;
  int courseLanguage;     // BaseParams.CourseLanguage
  bool pluralExercises;   // BaseParams.PluralExercises
  int requiredAnswers;    // RequiredAnswers() for this practice
  bool newMaterial;       // NewMaterialPractice
  int exerciseCount;      // ExerciseCount, 0..300
  const std::array<int, kMaxExerciseItems + 1>& exerciseWords;  // ExerciseWords
};

// The source from the program's globals (WordBase, UserSettings,
// RepetitionRecords, BaseParams, the exercise list, RequiredAnswers()).
TPracticeSource CurrentPracticeSource();

// Builds the table from the exercise list: items, cells (new material by the
// offered types of the entry's kind; due repetitions by the deciding types,
// the repetition modes, the statuses and the marks), the conditions each type
// puts on an entry, the self-assessment fallback and the type order.
void FillPracticeTable(TPracticeTable& table, const TPracticeSource& source);

// The order of a repetition practice: the deciding types, 17, 16 and 18,
// then every other type that takes part in repetitions, ascending.
TTypeOrder RepetitionTypeOrder(const TUserSettings& settings);

// The summary of the exercise list: "Wybrano " + count + " w tym:", then a
// line for words, question-and-answer items and sentences, each only when
// there are some; every line but the sentence line ends with LF CR.
std::string PracticeSelectionText(const TWordBase& base, int count,
                                  const std::array<int, kMaxExerciseItems + 1>& words);

// Per list position 1..20: the items with work left in the position's type,
// and whether the type is in play (work left or answers given).
struct TTypeWork {
  std::array<int, kExerciseTypes + 1> TypeItemsLeft{};
  std::array<bool, kExerciseTypes + 1> TypeInPlay{};
};
TTypeWork CountTypeWork(const TPracticeTable& table);

// One line of the exercise-type list.
struct TTypeListLine {
  int type = 0;   // ListLineType
  int count = 0;  // ListLineCount
  std::string text;  // " - " + type name + " (" + count + ")"

  bool operator==(const TTypeListLine&) const = default;
};

// The lines of the list, positions visited in the order 1..9, 16, 17,
// 10..15, 18; positions 19 and 20 are never listed.
std::vector<TTypeListLine> ExerciseTypeLines(const TPracticeTable& table);

// The first line whose count is above 0, or -1.
int FirstLineWithWork(const std::vector<TTypeListLine>& lines);

}  // namespace zv
