// Prezentacje's results table: one 128-byte exercise-info record (the record
// of core/logic/exercise_info.h) per exercise and mode the program offers, at
// most 1000, kept per user in UserDir + StatFileName (no extension): the
// records in table order and nothing else.
//
// How the records are filled:
//   Key        "pre_" + presentation name (small letters), "krz_" + crossword
//              name, "pse_" + word-search name; at most 25 characters
//   Title      the list entry's title, at most 65 characters
//   Kind       60 presentation show-and-read, 61 listen-and-point, 62
//              drag-and-match, 63 type-in (by the position of the mode flag),
//              66 crossword, 80 word search
//   Variant    0
//   Level      the list entry's level (low byte)
//   Date       when the record was made, then when a result was last recorded
//   Percent    the last result, 0 to 100
//   TimesDone  how many results were recorded
//   Done       1 when the last attempt was completed
//   Group      GroupCode of the entry's group number (empty outside the
//              group list), at most 12 characters
//
// The table is read at login and each time the exercise chooser is shown;
// every exercise window records its result under CurrentExerciseKey and then
// saves the table. A file that could not be read, holds more records than
// the table, or ends in a part of a record (told and left out) is never
// written over from the table (core/logic/problems.h keeps it).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/logic/exercise_info.h"
#include "platform/dates.h"

namespace zv {

struct TPresentationData;

inline constexpr int kMaxPresentationResults = 1000;

inline constexpr int kPresentationShowKind = 60;          // show-and-read
inline constexpr int kPresentationListenKind = 61;        // listen-and-point
inline constexpr int kPresentationDragKind = 62;          // drag-and-match
inline constexpr int kPresentationTypeKind = 63;          // type-in
inline constexpr int kCrosswordKind = 66;
inline constexpr int kWordSearchKind = 80;

inline constexpr const char* kPresentationKeyPrefix = "pre_";
inline constexpr const char* kCrosswordKeyPrefix = "krz_";
inline constexpr const char* kWordSearchKeyPrefix = "pse_";

struct TPresentationResults {
  std::vector<TExerciseInfo> ExerciseInfo;  // table order; ExerciseInfoCount is its size
  int ExerciseInfoCount() const { return static_cast<int>(ExerciseInfo.size()); }
};

// The table of the logged-in user.
extern TPresentationResults PresentationResults;

// The exercise being done: the chooser sets them just before it opens an
// exercise window, and the window records its result under them.
extern std::string CurrentExerciseKey;
extern int CurrentExerciseKind;
extern int CurrentExerciseVariant;

// UserDir + StatFileName.
std::string PresentationResultFile(const TPresentationData& data);
std::string PresentationResultFile();

// Replaces the table by the file's records (an empty table when there is no
// file). False when the file is there but could not be read: the table is
// empty, the user is told, and the file is kept from every save of this run.
// Records beyond the 1000th are not read, and a part of a record at the end
// is told and left out; either way the file is kept too (the first refused
// save tells the user why). A file whose last save failed (FileUnwritten) is
// older than the table: the table stays as it is.
bool LoadStatFile(TPresentationResults& results, const std::string& file);
bool LoadStatFile();

// Rewrites the file with every record of the table, through the atomic
// writer. False when the file is kept or the writing failed; the user has
// then been told why and the file is as it was. A failed writing leaves the
// file marked as not yet written (core/logic/problems.h): the next save and
// the end of the run write the table again.
bool SaveStatFile(const TPresentationResults& results, const std::string& file);
bool SaveStatFile();

// The end of the run: the table is written again when the last save of its
// file failed; a file that still cannot be written is told once more.
void SaveUnwrittenStatFile();

// Replaces the table with one fresh record per offered exercise and mode, in
// list order: the presentations (a record per mode flag "T", kind 59 +
// position), then the crosswords (66), then the word searches (80). Every
// record takes its title, level and group from its list entry, variant 0,
// Date now, no result; texts too long for their field are cut. Appending
// stops at 1000 records.
void BuildInitialStats(TPresentationResults& results, const TPresentationData& data,
                       DayNumber now);

// Records one result in the last record whose Key equals key with A-Z folded
// and whose Kind and Variant are kind and variant: Date now, Percent (0 for a
// negative percent, at most 100), Done, TimesDone + 1. False when there is no
// such record (nothing changes). The caller saves the table afterwards.
bool UpdateStatRecord(TPresentationResults& results, int percent, std::string_view key, int kind,
                      int variant, std::uint8_t done, DayNumber now);
bool UpdateStatRecord(int percent, std::string_view key, int kind, int variant,
                      std::uint8_t done);

// The result lines the chooser shows for an exercise: one line per record
// whose Key equals key (A-Z folded) and whose Kind is kind (any kind for keys
// beginning "tek_", "zda_" or "dia_"), in table order, each ended by a CR:
// the kind name alone for a record never done, else the kind name, ", ",
// the date "yyyy-mm-dd", ", ", percent, "%, (", times done, ") " and ", !"
// when the last attempt was not completed. Windows-1250 bytes.
std::string FormatExerciseResults(const TPresentationResults& results, std::string_view key,
                                  int kind, int courseLanguage);
std::string FormatExerciseResults(std::string_view key, int kind);

// ---- Login ------------------------------------------------------------------
//
// The login window lists the users of the shared user list (core's
// TUserList, read with LoadUserList, names in list order, the last one
// selected when shown, confirming offered while the selected name has text)
// and, on confirmation, calls LogInUser with the chosen user; after the
// new-user dialog added a user, that user is logged in at once.

// Pictures of the login and new-user windows, below the program directory.
inline constexpr const char* kLoginPicture = "gfx_prez\\logowanie.bmp";
inline constexpr const char* kNewUserPicture = "gfx_prez\\logow_new.bmp";

struct LoginOutcome {
  bool loggedIn = false;  // false: the user directory could not be made (the user was told)
  bool freshTable = false;  // the table was built for a new user
  bool tableSaved = true;   // false: a fresh table could not be saved (the user was told)
};

// Logs the user in: Paths.UserName (trimmed) and Paths.UserDir (ProgramDir +
// number + "\"), the user directory made when missing; then the results table
// is loaded, and when it is empty built afresh and saved at once (a file that
// could not be read is not replaced: the fresh table then lives in memory
// only). When the directory cannot be made the user is told and
// nothing is loaded: the login window stays open.
LoginOutcome LogInUser(TPresentationResults& results, const TPresentationData& data,
                       std::string_view userName, int userNumber, DayNumber now);

}  // namespace zv
