// The import from the earlier edition (4.0): a user of it brings their own
// entries and their repetition records into the open base.
//
// The earlier edition's directory holds its user list "usr.t" (the format of
// ours) and a directory per user, named by the user's number, with the
// repetition file "p.b": packed 60-byte little-endian records, no header:
//   0 Id (int32), 4 first date, 12 last date (double), 20 count, 24 interval,
//   28 previous interval (int32), 32 factor (double) -- the layout of the
//   first 40 bytes of our record -- then 40 the status bytes of the exercise
//   types 1..15 (plus 100 where the type is marked for repetitions), 55 the
//   known flag, 56 the in-bin flag, 57..59 unused.
// Its own entries are "sbusr.txt" in the installation directory, in the
// earlier edition's entry line.
//
// The imported repetition records replace those of the logged-in user and are
// written to the main repetition file at once (the end of a run writes only a
// rotating copy).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/logic/repetitions.h"
#include "core/logic/user_list.h"

namespace zv {

struct TWordBase;

inline constexpr int kOldRepetitionRecordSize = 60;
inline constexpr int kOldStatusTypes = 15;
inline constexpr const char* kOldRepetitionFile = "p.b";
inline constexpr const char* kOldEntryFile = "sbusr.txt";

// The window's texts (UTF-8).
extern const char* const kImportWarning;       // the red warning of the window
extern const char* const kChooseUserPrompt;    // "Wybierz konto użytkownika:"
extern const char* const kOwnEntriesCaption;   // "Importuj słówka użytkownika"
extern const char* const kNoUsersMessage;      // "Nie wykryto kont użytkownika w programie Zavrotel 4.0!"
extern const char* const kImportQuestion;      // asked before anything is imported
extern const char* const kChooseDirectoryCaption;

// The earlier edition's directory as chosen (a native path), ending in "/".
std::string PreviousInstallDirOf(std::string_view chosen);
// The user's directory in it: the directory + number + "\".
std::string PreviousUserDirOf(const std::string& installDir, int number);
// Reads the earlier edition's user list of the directory.
TUserList ReadPreviousUsers(const std::string& installDir);

// One record of the earlier edition into a slot's record and marks: bytes
// 0..39 as they are, the status of types 1..15 without the mark (the mark
// set in marks where the byte was 100 or more, else cleared), the known and
// in-bin flags. The statuses of the types 16..18 and the marks of the types
// 16..20 are left as they were.
void ConvertOldRecord(const unsigned char* old, TRepetitionRecord& record,
                      std::array<unsigned char, kExerciseTypes + 1>& marks);

struct TOldRepetitionsResult {
  int records = 0;            // whole records of the file
  int imported = 0;           // records of the base's entries with an interval above 0
  std::vector<int> missing;   // Ids the base has no entry of, in file order
  bool partialTail = false;   // a piece of a record at the end, left out
};

// Converts the bytes of a "p.b" into the table: every slot's Id, last date,
// repetition count and interval cleared first (RepetitionCount := 0), then
// each whole record put into the slot of its entry (Ids no entry has are
// noted as missing; the later of two records of one Id wins). progress, when
// given, is called after every 500th record with the bar's position 0..100.
TOldRepetitionsResult ConvertOldRepetitions(std::string_view bytes, TRepetitions& table,
                                            const std::function<void(int)>& progress = {});

// UserDir + "import_powtorek_40_kody_brakujacych_" + BaseCode + ".txt".
std::string MissingIdsFileName();
// Its two lines (Windows-1250, CR LF): the heading and " - " + Id for each.
std::string MissingIdsFileText(const std::vector<int>& missing);
// The report of the import (UTF-8): the short one without missing Ids, the
// long one naming their count and the user directory.
std::string ImportReport(int imported, int missingCount, const std::string& userDir);

enum class ImportOutcome {
  Imported,     // the records were replaced
  NoFile,       // no "p.b" in the user's directory: nothing changed
  Unreadable,   // the file could not be read: nothing changed
};

// Imports the repetitions of the earlier edition's user directory into
// RepetitionRecords: behind the progress window, read whole into a table of
// their own, which replaces the user's records only once the file was read,
// and written as the main repetition file; writes the missing-Ids file when
// Ids were missing; tells the user the outcome (UTF-8 messages through
// TellUser).
ImportOutcome ImportRepetitions40(const std::string& previousUserDir);

struct TOldEntriesResult {
  bool found = false;   // the file was there
  bool whole = true;    // every line of it was read (none bad, none past the capacity)
  int added = 0;        // entries appended to the base
  int skipped = 0;      // entries whose Id the base had already
};

// Appends the entries of an entry file of the earlier edition to the base,
// leaving out those whose Id the base has already (so a second import adds
// nothing), and rebuilds the Id index.
TOldEntriesResult ImportOldEntries(TWordBase& base, const std::string& path);

// The earlier edition's own entries into WordBase, and the base's user entry
// file rewritten when any was added. The user is told how many were added
// and left out.
TOldEntriesResult ImportOldEntriesAndSave(const std::string& previousInstallDir);

}  // namespace zv
