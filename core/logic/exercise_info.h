// The exercise-info table: a user's record of the saved exercises of a base
// and of the lessons done on them, one 128-byte record per saved exercise and
// per kind of lesson, kept in the file UserDir + BaseCode (no extension).
//
// One exercise is represented by all records with its key. A saved exercise
// starts as one record of kind 80, 81 or 82 (word or sentence exercise of the
// base, exercise of the user); its first result turns that record into a
// result record (kind = the exercise type of the lesson), and every further
// kind of lesson adds a record with the same key, title, level and group. A
// blank record (empty key) is left behind when a record moves to the end of
// the table or its user exercise was deleted; blank records are not written.
//
// The record layout is shared with the results file of the presentations
// program: EncodeExerciseInfo, DecodeExerciseInfo and ReadExerciseInfoRecords
// serve both.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dates.h"

namespace zv {

inline constexpr size_t kExerciseInfoRecordSize = 128;
inline constexpr int kMaxExerciseInfo = 7000;

// Short text fields: a length byte and the characters, in a field of this size.
inline constexpr size_t kExerciseKeyField = 26;    // at most 25 characters
inline constexpr size_t kExerciseTitleField = 66;  // at most 65
inline constexpr size_t kExerciseGroupField = 13;  // at most 12

// One record. On disk, little-endian:
//   0  Key (short text, 26)     92 Kind      93 Variant    94 Level   95 unused
//   96 Date (double)            104 Percent  105-107 unused
//   108 TimesDone (int32)       112 Done     113 Group (short text, 13)
//   126-127 unused
// Unused bytes, and the bytes after a short text's characters, are written as
// zeros.
struct TExerciseInfo {
  std::string Key;          // exercise code in lower case; empty for a blank record
  std::string Title;
  std::uint8_t Kind = 0;    // 80, 81, 82 saved exercise; below 80 the exercise type of a result
  std::uint8_t Variant = 0;
  std::uint8_t Level = 0;   // the level digit, character 5 of the key
  DayNumber Date = 0;       // when the record was made or last updated
  std::uint8_t Percent = 0; // of the last result
  std::int32_t TimesDone = 0;
  std::uint8_t Done = 0;    // 1 when the last lesson brought every item to its goal
  std::string Group;        // thematic group, characters 2 and 3 of the key

  bool operator==(const TExerciseInfo&) const = default;
};

// Writes the record into 128 bytes; texts longer than their field are cut.
void EncodeExerciseInfo(const TExerciseInfo& info, unsigned char* out);
void AppendExerciseInfoRecord(std::string& bytes, const TExerciseInfo& info);
// Reads a record from 128 bytes. A length byte larger than its field is taken
// as the whole field; a date that is no usable day number (not finite, or
// outside the years 1 to 9999) is read as 0.
TExerciseInfo DecodeExerciseInfo(const unsigned char* in);

struct ExerciseInfoRecords {
  std::vector<TExerciseInfo> records;  // at most the limit
  size_t wholeRecords = 0;             // whole records in the bytes, read or not
  bool partialRecord = false;          // bytes at the end too few for a record (ignored)
};
// The records of a results file's bytes, at most limit of them.
ExerciseInfoRecords ReadExerciseInfoRecords(std::string_view bytes, size_t limit);

struct TExerciseInfoTable {
  TExerciseInfoTable();  // sizes the table
  // A table sized when it is first filled (EnsureSlots), so that the
  // program's own table costs nothing before a base is opened.
  struct Unsized {};
  explicit TExerciseInfoTable(Unsized) {}
  // Sizes the table to slots 0..kMaxExerciseInfo when it is not yet.
  void EnsureSlots();

  // Slots 1..kMaxExerciseInfo (slot 0 unused); 1..ExerciseInfoCount in use.
  std::vector<TExerciseInfo> ExerciseInfo;
  int ExerciseInfoCount = 0;
};

extern TExerciseInfoTable ExerciseInfoTable;

// Key, kind and variant under which the next lesson result is recorded (the
// empty key for drawn material).
extern std::string ResultCode;
extern int ResultType;
extern int ResultVariant;

// The table file: UserDir + BaseCode.
std::string ExerciseInfoFile();
// The copy of a table file written at the end of a run: its name + ".cwinfok".
std::string ExerciseInfoCopyFile(const std::string& tableFile);

// Replaces the table by the file (an empty table when there is none). A file
// that cannot be read gives an empty table, and neither it nor its copy is
// written in this run (the user is told). A file of more than 7000 records is
// told once ("Błąd! Za małe max_cw_info!!!!"): the table keeps the first 7000
// and the file and its copy are kept as they are. A part of a record at the
// end of the file is reported and left out; the copy of such a damaged file is
// not replaced. A file whose last save failed (FileUnwritten) is older than
// the table: the table stays as it is.
void LoadExerciseInfo(TExerciseInfoTable& table, const std::string& path);
void LoadExerciseInfo();

// Writes the table through the atomic writer: first the records whose key is
// not empty and does not begin with "2", then those of the user's exercises
// (key beginning with "2"), each group in table order; blank records are left
// out. A file that holds these bytes already is not written again. False when
// the file is kept as it is (refused) or the writing failed.
bool SaveExerciseInfo(const TExerciseInfoTable& table, const std::string& path);
bool SaveExerciseInfo(std::string_view name);  // ExerciseInfoTable into UserDir + name
// The last save of the table file (ExerciseInfoFile) failed: the table holds
// what the file lacks (core/logic/problems.h).
bool ExerciseInfoUnwritten();

// Records one lesson result under the key (A-Z case folded), kind and variant
// at the time now: the last record of this key, kind and variant is updated;
// else the exercise's records are brought to the end of the table (the first
// of them moves there when the last record is another exercise's) and its
// last record takes the result (when it is a saved exercise not yet done) or a
// new record is added for it. TimesDone stops at the largest int32. The
// stored percent is 0 for a negative percent and at most 255. Nothing is
// recorded for the empty key or a key that no record has (false).
//
// A table that needs a record beyond the 7000th first drops its blank records
// (they are not written anyway); when it is still full, the result is not
// recorded and the user is told.
bool RecordExerciseResult(TExerciseInfoTable& table, int percent, std::string_view key, int kind,
                          int variant, int done, DayNumber now);
bool RecordExerciseResult(int percent, std::string_view key, int kind, int variant, int done);

// "Ostatnio: yyyy-mm-dd <type name> <percent> %" + "!" when that lesson was not
// done + " ", for the record of the key (A-Z case folded) that was done at
// least once and has the latest date (the later one in table order on equal
// dates); the empty text when there is none. Windows-1250 bytes. The kind of
// the exercise does not change the text.
std::string LastResultText(const TExerciseInfoTable& table, std::string_view key);
std::string LastResultText(std::string_view key, int kind = 0);

// Gives the table a record of kind 80 (a line of kind "7", words) or 81 (any
// other kind, sentences) for every exercise of the built-in exercise file that
// has no record yet, in file order: key = the code in lower case, the title,
// level = the fifth character of the code when it is a digit (else 0), group =
// its second and third characters. This is how a new user's table comes to
// list the base's own exercises. A line whose code is shorter than 3
// characters or begins with "2" (the codes of user exercises) is reported and
// skipped. When the table is full even without its blank records, the
// exercises that do not fit are left out and the user is told once. Returns
// the number of records added; a missing or unreadable file adds none.
int AddBuiltInExerciseInfo(TExerciseInfoTable& table, const std::string& builtInFile,
                           DayNumber now);

// Brings the records of user exercises (keys beginning with "2") in line with
// the user exercise file: an exercise new in the file gets a record of kind
// 82; every record of an exercise no longer in the file becomes blank. A line
// whose code is empty, does not begin with "2" or has no digit as its fifth
// character is reported and skipped. When the table is full even without its
// blank records, the exercises that do not fit are left out and the user is
// told once. False (the table unchanged) when the file exists but cannot be
// read (the user is told).
bool MergeUserExerciseInfo(TExerciseInfoTable& table, const std::string& userExerciseFile,
                           DayNumber now);
// ExerciseInfoTable with the user exercise file of the open base, then saved
// as UserDir + BaseCode. False when the file could not be read or the table
// not saved.
bool MergeUserExerciseInfo();

}  // namespace zv
