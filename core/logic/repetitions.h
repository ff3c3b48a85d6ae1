// The learner's repetition records of the open base: one record per entry
// slot of the word base, kept in "<user dir><base code>.p" as fixed 64-byte
// records, with rotating copies (".pk", ".p5", ".p10") written at the end of a
// run and a backup index (".pi") from which the settings window restores a
// copy.
//
// What the interval, factor and per-type statuses mean and how they change is
// the scheduler's business; this unit owns the record layout and the files.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/logic/user_settings.h"
#include "core/logic/word_base.h"

namespace zv {

inline constexpr int kRepetitionRecordSize = 64;
// Exercise types whose status is kept in a record (types 1..18).
inline constexpr int kStatusTypes = 18;
// A status byte on disk at or above this value marks the type for repetitions.
inline constexpr int kMarkedStatusOffset = 100;

inline constexpr const char* kRepetitionSuffix = ".p";
inline constexpr const char* kBackupIndexSuffix = ".pi";

// One record, 64 bytes on disk, little-endian:
//   0 Id (int32), 4 FirstDate (double), 12 LastDate (double),
//   20 RepeatCount, 24 Interval, 28 PrevInterval (int32 each),
//   32 Factor (double), 40 TypeStatus of types 1..18 (one byte each),
//   58 Known, 59 InBin (one byte each), 60..63 unused (written as zero).
struct TRepetitionRecord {
  std::int32_t Id = 0;  // Id of the entry; 0 for a slot not in use
  double FirstDate = 0;
  double LastDate = 0;
  std::int32_t RepeatCount = 0;
  std::int32_t Interval = 0;
  std::int32_t PrevInterval = 0;
  double Factor = 0;
  // Status per exercise type, 1-based (element 0 is not used and not stored).
  // In memory without the mark; the mark lives in MarkedExerciseTypes.
  std::array<unsigned char, kStatusTypes + 1> TypeStatus{};
  unsigned char Known = 0;
  unsigned char InBin = 0;

  bool operator==(const TRepetitionRecord&) const = default;
};

// The record's 64 bytes as they are (status bytes written as held).
void EncodeRepetitionRecord(const TRepetitionRecord& record, unsigned char* out);
std::array<unsigned char, kRepetitionRecordSize> EncodeRepetitionRecord(const TRepetitionRecord& record);
// The record of 64 bytes as they are (status bytes read as stored, marks
// included).
void DecodeRepetitionRecord(const unsigned char* in, TRepetitionRecord& record);

struct TRepetitions {
  TRepetitions();  // sizes the arrays
  // Arrays left empty until the first clearing (every reading begins with
  // one): the program's own table, so that a run that opens no base does not
  // pay for them.
  struct Unsized {};
  explicit TRepetitions(Unsized) {}
  // Sizes the arrays to slots 0..kMaxEntries when they are not yet.
  void EnsureSlots();

  // Slot i belongs to entry slot i of the word base (1..kMaxEntries).
  std::vector<TRepetitionRecord> Repetitions;
  // The highest slot the last reading filled, or WordCount after a writing.
  int RepetitionCount = 0;
  // Per slot, exercise types 1..20 (element 0 unused): 1 = the entry is marked
  // for repetitions in that type. Types 1..18 are kept in the files.
  std::vector<std::array<unsigned char, kExerciseTypes + 1>> MarkedExerciseTypes;

  // Every field of the slot, its statuses and its marks.
  void ClearSlot(int slot);
  // Every slot; RepetitionCount := 0.
  void ClearAll();
};

extern TRepetitions RepetitionRecords;

// UserDir + BaseCode + ".p", as read at start-up. The progress window is left
// open for the caller. True when the file was missing or read.
//
// A main file that cannot be read leaves no records, and neither it nor a copy
// is written until a copy has been restored. A damaged main file (fewer
// records than were saved last time, a piece of a record at its end) gives
// the records it holds, and the main file may be written, but no copy is
// written over until a copy has been restored.
bool LoadRepetitions();

// Restores the records from a copy (a file name within UserDir) and tells the
// user how many records it held. Only the base's own repetition files
// (BaseCode + ".p", ".pk", ".p5", ".p10") are taken. A copy that is missing,
// unreadable, empty or holds no record of an entry of the base is refused:
// the records stay as they were, the user is told, and the result is false.
bool LoadRepetitionsFromCopy(const std::string& name);

// Replaces all records by those of the file UserDir + name (main file: see
// LoadRepetitions; copy: see LoadRepetitionsFromCopy). Records of Ids that no
// entry of the base has are dropped; of two records of one Id the later wins;
// a piece of a record at the end of the file is left out and reported. When
// fewer records were read than were saved last time, the user is told how to
// restore a copy.
bool LoadRepetitionsFile(const std::string& name, bool copy);
bool LoadRepetitionsFile(TRepetitions& table, const std::string& name, bool copy);

// Writes the records in use to UserDir + BaseCode + ".p".
bool SaveRepetitions();
// The last save of UserDir + BaseCode + ".p" failed: the records hold what
// the file lacks (core/logic/problems.h).
bool RepetitionsUnwritten();
// Writes the rotating copy chosen by UserSettings.StartCounter. A copy is
// never replaced by one without records: with no record in use nothing is
// written (true).
bool SaveRepetitionsBackup();
// Writes the records in use (Id > 0) in slot order to UserDir + name through
// the atomic writer and sets the file's line of the backup index;
// RepetitionCount := WordCount, SavedRepetitionCount := records written.
// False when the file is kept as it is (see LoadRepetitions) or the writing
// failed (the user is told); the file is then as it was.
bool SaveRepetitionsFile(const std::string& name);
bool SaveRepetitionsFile(TRepetitions& table, const std::string& name);

// Sets the line of the file name in the backup index to the current date and
// time and the count, adding a line when the name has none. The index keeps
// at most 10 lines. A line whose count is no number is written back as it
// stood; empty lines are dropped.
bool UpdateBackupIndex(const std::string& name, int count);

// BaseCode + ".p5" for 5, ".p10" for 10 and more, ".pk" otherwise.
std::string BackupCopyName(int startCounter);
// Whether the name is one of the base's own repetition files.
bool IsRepetitionCopyName(std::string_view name);

// A copy listed in the backup index, for the settings window.
struct TRepetitionCopy {
  std::string FileName;   // BaseCode + suffix
  std::string Date;       // "yyyy-mm-dd hh:mm:ss" as written
  std::string CountText;  // the count as written
  int Count = -1;         // -1 when the count is no number
  bool Exists = false;    // the file is there now
};

// The copies of the backup index (at most its first 10 lines) that name one
// of the base's own repetition files, in index order.
std::vector<TRepetitionCopy> ListRepetitionCopies();

// Clears every record whole (the settings window's "clear all"); the caller
// saves afterwards.
void ClearAllRepetitions();

}  // namespace zv
