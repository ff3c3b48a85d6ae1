// Finding the word bases of the program directory and opening one for a user:
// the path globals, the user's directory, and the loaders in their order.
#pragma once

#include <string>
#include <vector>

#include "core/logic/startup.h"

namespace zv {

inline constexpr int kMaxListedBases = 50;

struct WordBaseListing {
  std::vector<std::string> BaseListTitles;  // first line of each base's parameter file, untrimmed
  std::vector<std::string> BaseListCodes;   // the base directory names
};

// The directories below ProgramDir + "db\" (names of 3 characters or more)
// whose "zavr_s.txt" has a first line that is not empty, in sorted order, at
// most 50.
WordBaseListing ScanWordBases();

enum class OpenBaseResult {
  Opened,
  NoParameterFile,   // told; the program ends
  NoUserDirectory,   // told; the dialog stays open
};

// Opens the base for the user: BaseCode, BaseDir, the base parameters (whose
// course language the accent keys follow from then on), UserName and UserDir
// (created when missing), then behind the progress window the exercise-info
// table (an empty one written for a user new to the base), the user's
// exercises, the word base, the sentence search texts, the user settings, the
// bonus slots and the repetition records. The progress window stays open for
// the main window to close.
OpenBaseResult OpenBaseForUser(const std::string& baseCode, const std::string& userName,
                               int userNumber);

// Sizes the tables an opening fills (the word base, the repetition records,
// the exercise-info table) and makes room ready for the texts of the biggest
// base of the program directory and for reading its files, so that a program
// can do it in an idle moment before the user opens a base. Opening does what
// has not been done itself.
void PrepareBaseTables();

// Writes again each of the base's files whose last save failed
// (core/logic/problems.h): the user entry file, the repetition records, the
// exercise-info table and the user's comments. A file that still cannot be
// written is told once more; a kept file stays refused.
void SaveUnwrittenBaseFiles();

// The end-of-run saving of the open base: the files its run could not write
// (SaveUnwrittenBaseFiles), the settings, then, when there are repetition
// records, their rotating copy and the copy of the exercise-info table.
EndOfRunSteps BaseEndOfRunSteps();

}  // namespace zv
