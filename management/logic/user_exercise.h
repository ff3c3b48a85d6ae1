// Saving the base browser's selection (or the entries the editor created) as
// a user exercise, and the rules of the exercise parameters dialog that do not
// need a window: the groups it offers, the group it chooses, the code it
// gives.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct TGroups;
struct TWordBase;

// The dialog's group list: the groups flagged for exercises (flag 1) with a
// number 0 to 99, in table order. Names[i] is item i of the list
// (Windows-1250 bytes, as the table holds them); ExerciseGroupCodes[i] is that
// group's number as decimal text.
struct TExerciseGroupList {
  std::vector<std::string> Names;
  std::vector<std::string> ExerciseGroupCodes;
};
TExerciseGroupList ExerciseGroupList(const TGroups& groups);
TExerciseGroupList ExerciseGroupList();  // Groups

// The position (0-based) chosen when the dialog shows: the remembered one when
// the list still has it, else the first; -1 for an empty list.
int ExerciseGroupPosition(int remembered, int itemCount);
// The code of the chosen item (the dialog's L_nazwa_kat): empty when there is
// none.
std::string ExerciseGroupCode(const TExerciseGroupList& list, int position);

// The code of a user exercise: "2" + the group as two digits + "-" + the level
// digit, e.g. group 62 at level 2 gives "262-2". The exercise file writer adds
// the serial.
std::string UserExerciseCode(int group, int level);

// Why this exercise name cannot be saved (a UTF-8 message), or nullptr. The
// name is taken as the dialog gives it and trimmed; an empty name is no
// error (nothing is saved). A "=" would end the name in the exercise file.
const char* ExerciseNameRefusal(std::string_view name);

// Saves the entries of the slots (the selection list, in its order) as a new
// user exercise named by the trimmed name, with the code of group (0..99, the
// number of the chosen group item; 0 when none was offered) and level (1..4):
// ExerciseCount, ExerciseIds and ExerciseWords become the list, deleted
// entries (Id 0) and slots outside the base left out, at most 300 taken; the
// user exercise file gets the new line, and the exercise-info table gets its
// record and is saved.
//
// Nothing is saved, and false returned, for an empty name; for a name with "="
// (the user is told why); for a group or level out of range; when no entry is
// left ("Brak słówek do zapisu ćwiczenia!"); or when the exercise file could
// not be written (the user is told). True when the exercise file was written;
// the caller then refreshes its lists, shows ExerciseSavedMessage and shows
// the main window's user-exercise button exactly when the exercise-info table
// has records.
bool SaveSelectionAsExercise(const TWordBase& base, std::span<const int> slots,
                             std::string_view name, int group, int level);
bool SaveSelectionAsExercise(std::span<const int> slots, std::string_view name, int group,
                             int level);  // WordBase

// "Ćwiczenie \"" + the trimmed name + "\" zapisano." in Windows-1250 bytes
// (the name's bytes are those of the dialog).
std::string ExerciseSavedMessage(std::string_view name);

}  // namespace zv
