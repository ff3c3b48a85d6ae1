#include "core/logic/exercise_list.h"

namespace zv {

int ExerciseCount = 0;
std::array<int, kMaxExerciseItems + 1> ExerciseIds{};
std::array<int, kMaxExerciseItems + 1> ExerciseWords{};
bool NewMaterialPractice = false;
bool ExerciseResolved = false;
bool LearnIncludeSentences = false;
int LessonType = 0;

}  // namespace zv
