// The exercise list: what the learner practises next, as Ids of entries and,
// once resolved, their entry slots; the saved exercises of a base it is filled
// from; and the numbering and names of the exercise types.
#pragma once

#include <array>
#include <string>

namespace zv {

inline constexpr int kMaxExerciseItems = 300;

// Entries in the list, 0 to 300, with their Ids (1-based) and, after
// ResolveExercise, their entry slots.
extern int ExerciseCount;
extern std::array<int, kMaxExerciseItems + 1> ExerciseIds;
extern std::array<int, kMaxExerciseItems + 1> ExerciseWords;
// Set by ResolveExercise: the list is new material; a list was resolved.
extern bool NewMaterialPractice;
extern bool ExerciseResolved;
// Linked sentences are added to words (set by the learning screen and the
// material chooser, not stored).
extern bool LearnIncludeSentences;
// The exercise type of the practice; set to 0 whenever a saved exercise or an
// Id list is loaded.
extern int LessonType;

}  // namespace zv
