/*
 * Lists the word bases that can be opened, opens one for a user, and supplies the saving done
 * afterwards. Opening works through shared globals: Paths and the base parameters are set before
 * the loaders run. A failure returns early and leaves the globals set so far as they are.
 * PrepareBaseTables may run earlier to size the same tables, and BaseEndOfRunSteps hands the final
 * saving to its caller as callbacks.
 */
#include "core/logic/open_base.h"

#include <algorithm>

#include "core/logic/accent_keys.h"
#include "core/logic/base_parameters.h"
#include "core/logic/bonus_slots.h"
#include "core/logic/display_text.h"
#include "core/logic/exercise_info.h"
#include "core/logic/exercise_list.h"
#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/progress.h"
#include "core/logic/repetitions.h"
#include "core/logic/text_helpers.h"
#include "core/logic/user_comments.h"
#include "core/logic/user_list.h"
#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"
#include "platform/file_paths.h"

namespace zv {

WordBaseListing ScanWordBases() {
  WordBaseListing listing;
  const std::string db = Paths.ProgramDir + "db\\";
  for (const std::string& name : ListDirectories(db)) {
    if (name.size() < 3) continue;
    std::string bytes;
    // A directory whose parameter file cannot be read is passed over without a message; it is
    // simply not offered.
    if (!ReadFileBytes(db + name + "\\" + kBaseParametersFile, bytes)) continue;
    std::string_view first;
    LineCursor lines(bytes);
    if (!lines.Next(first) || first.empty()) continue;
    // Title and code are added together, so the same index in both lists means the same base.
    listing.BaseListTitles.emplace_back(first);
    listing.BaseListCodes.push_back(name);
    if (static_cast<int>(listing.BaseListCodes.size()) == kMaxListedBases) break;
  }
  return listing;
}

OpenBaseResult OpenBaseForUser(const std::string& baseCode, const std::string& userName,
                               int userNumber) {
  // Must come before the first loader, which may mark files again. It also forgets which files are
  // unwritten, so any such file of the previous base has to be written before this call.
  ResetFileReports();
  Paths.BaseCode = baseCode;
  Paths.BaseDir = Paths.ProgramDir + "db\\" + baseCode;
  if (Paths.BaseDir.back() != '\\') Paths.BaseDir += '\\';
  if (!LoadBaseParameters()) return OpenBaseResult::NoParameterFile;
  SetCourseLanguageSource(&BaseParams.CourseLanguage);  // the accent keys follow the open base

  Paths.UserName = Trim(userName);
  Paths.UserDir = UserDirectoryOf(userNumber);
  if (!DirectoryExists(Paths.UserDir) && !MakeDirectories(Paths.UserDir)) {
    TellUser("Nie można utworzyć katalogu użytkownika " + DisplayPath(Paths.UserDir) + ".");
    return OpenBaseResult::NoUserDirectory;
  }

  SetProgressPosition(5);
  ShowProgress("Czytam...");
  SetProgressPosition(7);
  LoadExerciseInfo();
  // An empty table means a new user only when its file is not kept; otherwise a file that could
  // not be read would be taken for a missing profile.
  if (ExerciseInfoTable.ExerciseInfoCount < 1 && !FileKeptAsItIs(ExerciseInfoFile())) {
    // "Tworzę profil użytkownika ..." in Windows-1250.
    ShowProgress("Tworz\xEA profil u\xBFytkownika ...");
    SetProgressPosition(9);
    // A new profile lists the base's own exercises from the start.
    AddBuiltInExerciseInfo(ExerciseInfoTable, BuiltInExerciseFile(), Now());
    SetProgressPosition(11);
    SaveExerciseInfo(Paths.BaseCode);
  }
  SetProgressPosition(15);
  MergeUserExerciseInfo();
  LoadWordBase();
  BuildSentenceSearchText();
  LoadUserSettings();
  LoadBonusSlots();
  LoadRepetitions();
  return OpenBaseResult::Opened;
}

namespace {

// The bytes of the entry files of the biggest base in the program directory:
// about what the texts of a base opened next take.
size_t BiggestBaseEntryBytes() {
  const std::string bases = Paths.ProgramDir + "db\\";
  size_t biggest = 0;
  for (const std::string& code : ListDirectories(bases)) {
    // The maximum, not the sum, since one base is open at a time.
    const size_t bytes = EntryTextBytes(bases + code + "\\");
    biggest = std::max(biggest, bytes);
  }
  return biggest;
}

}  // namespace

void PrepareBaseTables() {
  WordBase.EnsureSlots();
  RepetitionRecords.EnsureSlots();
  ExerciseInfoTable.EnsureSlots();
  WordBase.Texts.Reserve(BiggestBaseEntryBytes());
  // Files are read one after another into buffers that reuse one memory:
  // room for the biggest, the repetition records of a full base.
  FileBuffer::PrepareRoom(static_cast<size_t>(kMaxEntries) * kRepetitionRecordSize);
}

// Each file is checked and saved on its own, so one failing save does not stop the others.
void SaveUnwrittenBaseFiles() {
  if (UserEntriesUnwritten()) SaveUserEntries();
  if (RepetitionsUnwritten()) SaveRepetitions();
  if (ExerciseInfoUnwritten()) SaveExerciseInfo(Paths.BaseCode);
  if (UserCommentsUnwritten()) SaveUserComments();
}

EndOfRunSteps BaseEndOfRunSteps() {
  EndOfRunSteps steps;
  steps.saveUnwritten = SaveUnwrittenBaseFiles;
  steps.saveUserSettings = [] { SaveUserSettings(); };
  // Read when the callback runs, not now, so the count is the one at the end of the run.
  steps.repetitionCount = [] { return RepetitionRecords.RepetitionCount; };
  steps.saveRepetitionsBackup = [] { SaveRepetitionsBackup(); };
  // Writes the current table under the copy's name, not over the file itself.
  steps.saveExerciseInfoCopy = [] {
    SaveExerciseInfo(ExerciseInfoTable, ExerciseInfoCopyFile(ExerciseInfoFile()));
  };
  return steps;
}

}  // namespace zv
