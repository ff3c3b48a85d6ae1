// The exercise list: what the learner practises next, as Ids of entries and,
// once resolved, their entry slots; the saved exercises of a base it is filled
// from; and the numbering and names of the exercise types.
//
// Saved exercises are lines of the exercise files of the base directory:
//   kind "=" code "=" title, then one item of 6 characters per entry: a
//   separator (written "=") and the Id as 5 digits.
// The built-in file "cw" + letter + "_s.txt" holds the base's exercises (kind
// "7" for words, anything else for sentences); the user's file
// "cw" + letter + "_su.txt" ("cw_su.txt" for a language without a letter)
// holds lines "9=" + code + "-" + serial + "=" + title + "=" + Id + "=" + Id...
// Codes of user exercises are "2" + group (two digits) + "-" + level digit +
// "-" + four-digit serial, for example "205-1-0003".
#pragma once

#include <array>
#include <string>
#include <string_view>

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

// Exercise types: 1..19 the question types of the lesson, 50 the timed
// presentation, 80..82 the kinds of saved exercises in the exercise-info table.
using TExerciseType = int;
inline constexpr TExerciseType kWordExerciseKind = 80;      // word exercise of the base
inline constexpr TExerciseType kSentenceExerciseKind = 81;  // sentence exercise of the base
inline constexpr TExerciseType kUserExerciseKind = 82;      // exercise of the user

// The name of an exercise type as Windows-1250 bytes (program text, decoded by
// the windows); the empty text for a number without a name.
std::string ExerciseTypeName(int type);

// The exercise files of the open base (Paths.BaseDir, the letter of
// BaseParams.CourseLanguage). The built-in file is the empty text for a
// language without a letter (such a base has no built-in exercises).
std::string BuiltInExerciseFile();
std::string UserExerciseFile();

// The word list the dictionary program hands over to the trainer:
// UserDir + BaseCode + "slow.txt", an Id list file.
std::string HandoverWordListFile();

// Fills ExerciseIds and ExerciseCount (at most 300) from the line of the
// exercise with this code (compared trimmed, without regard to A-Z case): the
// user's file when the code as given begins with "2", else the built-in file.
// A missing file or code gives an empty list. A line whose items hold a
// character that is no digit is reported and gives an empty list.
void LoadExercise(std::string_view code);

// Mode 1: appends the current list as a new user exercise with the title name
// and the code code + "-" + the next serial (one above the highest serial in
// the file, at least four digits, "0001" for the first; a key's serial is the
// number after its last "-"). An empty list is refused with the message
// "Brak słówek do zapisu ćwiczenia!". Mode 2: removes the user exercise whose
// code equals code (trimmed, A-Z case folded).
// The file is replaced atomically; when that fails, or the file cannot be
// read, the user is told why and the file stays as it was. True when the file
// was written (or, in mode 2, there was no file). A "=" in the title is
// written as "#" (it would end the title); Ids outside 0..99999 do not fit an
// item and are left out.
bool SaveUserExercise(std::string_view name, std::string_view code, int mode);

// Fills ExerciseIds and ExerciseCount from an Id list file: lines 1 to 10 are
// a header; every later line holds one Id. Ids of 0 or less and repeated Ids
// are skipped; at most 300 are taken. A line that is no number is reported and
// skipped; a missing file gives an empty list.
void LoadIdListFile(const std::string& path);

// Adds the linked sentences of the listed Ids when the learner asked for them
// (LearnIncludeSentences in learn modes 0 and 1, ProposeSentenceExercises in
// learn mode 2), fills ExerciseWords with the lowest slot of each Id and drops
// the Ids that are in no entry. The dropping moves entries from the end of the
// list into the gaps, so the order of ExerciseWords may change, and
// ExerciseIds keeps its order (it no longer lines up with ExerciseWords).
// Sets NewMaterialPractice and ExerciseResolved.
void ResolveExercise();

}  // namespace zv
