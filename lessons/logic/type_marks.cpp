/*
 * Builds the tick list for one entry's exercise types and writes the edited ticks back.
 * TypeMarkLines copies the marks out of the records, so changing a line has no effect until
 * ApplyTypeMarks stores it.
 */
#include "lessons/logic/type_marks.h"

#include "core/logic/exercise_list.h"
#include "core/logic/repetitions.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"

namespace zv {

int TypeFlagsWord = 0;

const char* const kTypeMarksNote =
    "Oznaczone rodzaje \xE6wicze\xF1 pojawi\xB9 si\xEA podczas powt\xF3rek (zobacz: Ustawienia - "
    "Powt\xF3rki - \xC6wiczenia...). \n\n";

namespace {

constexpr size_t At(int i) { return static_cast<size_t>(i); }

}  // namespace

std::vector<TTypeMarkLine> TypeMarkLines(const TWordBase& base, const TRepetitions& records,
                                         const TUserSettings& settings, int courseLanguage, int word) {
  std::vector<TTypeMarkLine> lines;
  // Two separate bounds: the word must exist in the base, and the marks table, held by another
  // object, must have a row for it.
  if (word < 1 || word > base.WordCount || At(word) >= records.MarkedExerciseTypes.size()) return lines;
  const int kind = base.WordKind[At(word)];
  // Must come before the loop, because kind indexes ExerciseAvailability there.
  if (kind > 2 || kind < 1) return lines;
  for (int type = 1; type <= kExerciseTypes; ++type) {
    if (!settings.ExerciseAvailability[At(kind)][At(type)]) continue;
    if ((type == 7 || type == 8) && courseLanguage != 2) continue;
    lines.push_back({type, std::to_string(type) + " - " + ExerciseTypeName(type),
                     records.MarkedExerciseTypes[At(word)][At(type)] != 0});
  }
  return lines;
}

// Uses each line's own type rather than its place in the list, since skipped types leave gaps.
void ApplyTypeMarks(TRepetitions& records, int word, const std::vector<TTypeMarkLine>& lines) {
  if (word < 1 || At(word) >= records.MarkedExerciseTypes.size()) return;
  for (const TTypeMarkLine& line : lines)
    if (line.type >= 1 && line.type <= kExerciseTypes)
      records.MarkedExerciseTypes[At(word)][At(line.type)] = line.checked ? 1 : 0;
}

}  // namespace zv
