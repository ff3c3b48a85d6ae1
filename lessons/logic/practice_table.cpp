#include "lessons/logic/practice_table.h"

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

}  // namespace zv
