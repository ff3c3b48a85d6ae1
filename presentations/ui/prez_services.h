// What Prezentacje's exercise windows take from the rest of the program: the
// user's results table, the data lists and the end of the program. The
// program's start-up sets these once, before any exercise opens; each has a
// harmless default (nothing stored, no lists), so the windows also run on
// their own (tests). The start-up binds them to the results table and the
// lists, for example
//   prez::RecordResult = [](int percent, const std::string& key, int kind, int variant, int done) {
//     UpdateStatRecord(percent, key, kind, variant, done);
//   };
//   prez::FindWord = [](std::string_view key) { return FindPresentationWord(Presentations, key); };
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "presentations/logic/picture_presentation.h"
#include "presentations/logic/presentation_data.h"

namespace zv::prez {

// UpdateStatRecord(percent, key, kind, variant, done) of the user's results
// table: records one result of an exercise.
extern std::function<void(int percent, const std::string& key, int kind, int variant, int done)>
    RecordResult;
// SaveStatFile: writes the results table.
extern std::function<void()> SaveResults;

// The presentation list (a presentation's Modes come from its last entry).
extern std::function<std::span<const TPresentationEntry>()> PresentationEntries;
// The presentation word of a key (the last one of that key), or nullptr.
extern PresentationWordLookup FindWord;
// The heading of the word-search window for a grid name ("Zaznacz słowa z
// grupy tematycznej: " + the topic of its list entry), Windows-1250 bytes;
// empty when the list has no such word search.
extern std::function<std::string(std::string_view name)> WordSearchHeading;
// The course language: 1 English, 2 German, 3 French (1 by default).
extern std::function<int()> CourseLanguage;
// Ends the whole program (Alt+F4 in the crossword); QCoreApplication::quit by
// default.
extern std::function<void()> TerminateProgram;

// The code page of the foreign words of the course language: Western for
// French, Central European otherwise (English and German letters are the
// same in both).
int ForeignCodePage();

// The key a result is stored under when the opener gives none: the kind's
// prefix and the exercise's name ("pre_", "krz_", "pse_").
std::string DefaultExerciseKey(std::string_view prefix, std::string_view name);

}  // namespace zv::prez
