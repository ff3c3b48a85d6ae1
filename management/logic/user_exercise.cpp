/*
 * Turns a selection of word base slots into a saved exercise and supplies the group list and codes
 * needed for it. The selection goes into the shared ExerciseWords, ExerciseIds and ExerciseCount,
 * which must be filled before SaveUserExercise is called, since that call receives only the name,
 * the code and a number. The exercise information is merged last, once the exercise has been
 * written.
 */
#include "management/logic/user_exercise.h"

#include <algorithm>

#include "core/logic/exercise_info.h"
#include "core/logic/exercise_list.h"
#include "core/logic/groups.h"
#include "core/logic/problems.h"
#include "core/logic/text_helpers.h"
#include "core/logic/word_base.h"

namespace zv {

TExerciseGroupList ExerciseGroupList(const TGroups& groups) {
  TExerciseGroupList list;
  // Keeps a wrong GroupCount from leading the loop past the table, whose groups start at index 1.
  const int count = std::clamp(groups.GroupCount, 0, kMaxGroups);
  for (int i = 1; i <= count; ++i) {
    const size_t g = static_cast<size_t>(i);
    // The code has two digits: groups beyond them cannot be saved.
    if (groups.GroupFlag[g] != 1 || groups.GroupNumber[g] < 0 || groups.GroupNumber[g] > 99)
      continue;
    // Both vectors grow together, so one list position finds the name and the code of the same
    // group.
    list.Names.push_back(groups.GroupName[g]);
    list.ExerciseGroupCodes.push_back(std::to_string(groups.GroupNumber[g]));
  }
  return list;
}

TExerciseGroupList ExerciseGroupList() { return ExerciseGroupList(Groups); }

int ExerciseGroupPosition(int remembered, int itemCount) {
  if (itemCount <= 0) return -1;
  return remembered >= 0 && remembered < itemCount ? remembered : 0;
}

std::string ExerciseGroupCode(const TExerciseGroupList& list, int position) {
  if (position < 0 || static_cast<size_t>(position) >= list.ExerciseGroupCodes.size()) return {};
  return list.ExerciseGroupCodes[static_cast<size_t>(position)];
}

std::string UserExerciseCode(int group, int level) {
  return "2" + ZeroPad(2, group) + "-" + std::to_string(level);
}

const char* ExerciseNameRefusal(std::string_view name) {
  if (TrimView(name).find('=') != std::string_view::npos)
    return "Nazwa ćwiczenia nie może zawierać znaku \"=\"!";
  return nullptr;
}

bool SaveSelectionAsExercise(const TWordBase& base, std::span<const int> slots,
                             std::string_view rawName, int group, int level) {
  const std::string name = Trim(rawName);
  if (name.empty()) return false;
  if (const char* why = ExerciseNameRefusal(name)) {
    TellUser(why);
    return false;
  }
  // The dialog offers nothing else; a code outside its digits is not written.
  if (group < 0 || group > 99 || level < 1 || level > 4) return false;

  int count = 0;
  for (const int slot : slots) {
    // The limit applies to entries kept, not slots looked at, so deleted entries use up no places.
    // A slot given twice is taken twice.
    if (count == kMaxExerciseItems) break;
    if (slot < 1 || slot > base.WordCount) continue;
    const int id = base.WordId[static_cast<size_t>(slot)];
    if (id == 0) continue;  // deleted
    // Raised before storing, so the lists start at index 1. Slots 4, 9, 2 with 9 deleted give slot
    // 4 at index 1, slot 2 at index 2 and a count of 2.
    ++count;
    ExerciseWords[static_cast<size_t>(count)] = slot;
    ExerciseIds[static_cast<size_t>(count)] = id;
  }
  ExerciseCount = count;

  // When this fails, the shared exercise list has already been replaced by the new selection.
  if (!SaveUserExercise(name, UserExerciseCode(group, level), 1)) return false;
  // A failure here does not change the result, because the exercise itself is already written.
  MergeUserExerciseInfo();  // tells the user itself when it fails
  return true;
}

bool SaveSelectionAsExercise(std::span<const int> slots, std::string_view name, int group,
                             int level) {
  return SaveSelectionAsExercise(WordBase, slots, name, group, level);
}

std::string ExerciseSavedMessage(std::string_view name) {
  return "\xC6wiczenie \"" + Trim(name) + "\" zapisano.";
}

}  // namespace zv
