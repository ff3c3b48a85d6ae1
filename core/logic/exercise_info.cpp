/*
 * Keeps the results of exercises in a 1-based table and stores them as fixed 128-byte records.
 * Loading fills the slots from 1 up; the two merges then add records for exercises found in the
 * list files, and a finished lesson updates or adds a record there. A record whose key is empty
 * counts as removed: it stays in its slot until room is needed, and saving leaves it out. Keys are
 * compared in lower case, cut to the length the record can hold.
 */
#include "core/logic/exercise_info.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/logic/exercise_list.h"
#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/text_helpers.h"
#include "platform/binary_record.h"
#include "platform/file_paths.h"

namespace zv {

// Built without slots, so functions that fill the table call EnsureSlots first. Readers manage
// without it, since a count of 0 keeps their loops off the slots.
TExerciseInfoTable ExerciseInfoTable{TExerciseInfoTable::Unsized{}};
std::string ResultCode;
int ResultType = 0;
int ResultVariant = 0;

namespace {

// Field offsets of the 128-byte record.
constexpr size_t kKeyAt = 0;
constexpr size_t kTitleAt = 26;
constexpr size_t kKindAt = 92;
constexpr size_t kVariantAt = 93;
constexpr size_t kLevelAt = 94;
// The date takes bytes 96 to 103 and the count at 108 four more. Byte 95 and bytes 105 to 107
// belong to no field.
constexpr size_t kDateAt = 96;
constexpr size_t kPercentAt = 104;
constexpr size_t kTimesDoneAt = 108;
constexpr size_t kDoneAt = 112;
constexpr size_t kGroupAt = 113;

// Day numbers of 0001-01-01 and of the day after 9999-12-31.
constexpr double kFirstDay = -693593.0;
constexpr double kPastLastDay = 2958466.0;

constexpr const char* kTableFullMessage = "Błąd! Za małe max_cw_info!!!!";

// The first character alone separates user exercises from built-in ones; an empty key is neither a
// user key nor an error here.
bool IsUserKey(const std::string& key) { return !key.empty() && key.front() == '2'; }

// Removes the blank records, keeping the order of the others; false when
// there were none.
bool DropBlankRecords(TExerciseInfoTable& table) {
  table.EnsureSlots();
  auto& r = table.ExerciseInfo;
  // kept is the last slot filled so far. With keys A, blank, B it runs 1, 1, 2: B moves from slot
  // 3 to slot 2 and the count becomes 2. Slots above the new count keep leftovers and must be
  // assigned whole before use.
  int kept = 0;
  for (int i = 1; i <= table.ExerciseInfoCount; ++i) {
    if (r[static_cast<size_t>(i)].Key.empty()) continue;
    ++kept;
    if (kept != i) r[static_cast<size_t>(kept)] = std::move(r[static_cast<size_t>(i)]);
  }
  const bool dropped = kept != table.ExerciseInfoCount;
  table.ExerciseInfoCount = kept;
  return dropped;
}

// Room for more records at the end of the table, dropping the blank records
// when that gives it.
bool MakeRoom(TExerciseInfoTable& table, int records) {
  // Adds nothing itself. When it has to drop blank records the others shift down, so a caller must
  // not keep an index or reference from before the call.
  if (table.ExerciseInfoCount + records <= kMaxExerciseInfo) return true;
  DropBlankRecords(table);
  return table.ExerciseInfoCount + records <= kMaxExerciseInfo;
}

// Title, kind and results stay behind, so an empty key is the one sign of a blank record.
void MakeBlank(TExerciseInfo& info) {
  info.Key.clear();
  info.Group.clear();
}

}  // namespace

void EncodeExerciseInfo(const TExerciseInfo& info, unsigned char* out) {
  // Zeroing first gives the gaps between fields a fixed value, so equal records give equal bytes;
  // the save that skips unchanged content depends on that.
  std::fill(out, out + kExerciseInfoRecordSize, static_cast<unsigned char>(0));
  PutShortString(out + kKeyAt, kExerciseKeyField, info.Key);
  PutShortString(out + kTitleAt, kExerciseTitleField, info.Title);
  out[kKindAt] = info.Kind;
  out[kVariantAt] = info.Variant;
  out[kLevelAt] = info.Level;
  PutDouble(out + kDateAt, info.Date);
  out[kPercentAt] = info.Percent;
  PutInt32(out + kTimesDoneAt, info.TimesDone);
  out[kDoneAt] = info.Done;
  PutShortString(out + kGroupAt, kExerciseGroupField, info.Group);
}

void AppendExerciseInfoRecord(std::string& bytes, const TExerciseInfo& info) {
  unsigned char record[kExerciseInfoRecordSize];
  EncodeExerciseInfo(info, record);
  bytes.append(reinterpret_cast<const char*>(record), kExerciseInfoRecordSize);
}

TExerciseInfo DecodeExerciseInfo(const unsigned char* in) {
  TExerciseInfo info;
  info.Key = GetShortString(in + kKeyAt, kExerciseKeyField);
  info.Title = GetShortString(in + kTitleAt, kExerciseTitleField);
  info.Kind = in[kKindAt];
  info.Variant = in[kVariantAt];
  info.Level = in[kLevelAt];
  info.Date = GetDouble(in + kDateAt);
  // The finite test is needed besides the range: a NaN would pass both comparisons. A date that
  // fails becomes 0 and the rest of the record is kept.
  if (!std::isfinite(info.Date) || info.Date < kFirstDay || info.Date >= kPastLastDay) info.Date = 0;
  info.Percent = in[kPercentAt];
  info.TimesDone = GetInt32(in + kTimesDoneAt);
  info.Done = in[kDoneAt];
  info.Group = GetShortString(in + kGroupAt, kExerciseGroupField);
  return info;
}

ExerciseInfoRecords ReadExerciseInfoRecords(std::string_view bytes, size_t limit) {
  ExerciseInfoRecords out;
  // Counted before the limit is applied, so a caller can see that records were left out. 300 bytes
  // with limit 1 give wholeRecords 2, partialRecord true (44 bytes over) and one decoded record.
  out.wholeRecords = bytes.size() / kExerciseInfoRecordSize;
  out.partialRecord = bytes.size() % kExerciseInfoRecordSize != 0;
  const size_t n = std::min(out.wholeRecords, limit);
  out.records.reserve(n);
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  for (size_t i = 0; i < n; ++i)
    out.records.push_back(DecodeExerciseInfo(data + i * kExerciseInfoRecordSize));
  return out;
}

TExerciseInfoTable::TExerciseInfoTable() { EnsureSlots(); }

void TExerciseInfoTable::EnsureSlots() {
  // Slot 0 is unused, hence the extra one. The full size is taken at once, so adding records later
  // does not reallocate and references to slots stay valid.
  if (ExerciseInfo.size() < kMaxExerciseInfo + 1) ExerciseInfo.resize(kMaxExerciseInfo + 1);
}

std::string ExerciseInfoFile() { return UserBaseFileName(""); }

std::string ExerciseInfoCopyFile(const std::string& tableFile) { return tableFile + ".cwinfok"; }

void LoadExerciseInfo(TExerciseInfoTable& table, const std::string& path) {
  table.EnsureSlots();
  // The results its last save could not write would be lost.
  if (FileUnwritten(path)) return;
  // Reset before reading, so a missing or unreadable file leaves an empty table and not the
  // records of the previous load.
  table.ExerciseInfoCount = 0;
  const std::string copy = ExerciseInfoCopyFile(path);
  ReleaseFile(copy);
  FileBuffer bytes;
  switch (ReadDataFile(path, bytes, "Wyniki ćwiczeń nie będą zapisywane.")) {
    case ReadResult::Missing: return;
    case ReadResult::Unreadable:
      KeepFileAsItIs(copy, "plik wyników ćwiczeń nie został odczytany.", true);
      return;
    case ReadResult::Read: break;
  }
  // Integer division drops an incomplete record at the end; the complete ones before it are still
  // loaded.
  const size_t whole = bytes.Size() / kExerciseInfoRecordSize;
  const size_t n = std::min(whole, static_cast<size_t>(kMaxExerciseInfo));
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.View().data());
  for (size_t i = 0; i < n; ++i)
    table.ExerciseInfo[i + 1] = DecodeExerciseInfo(data + i * kExerciseInfoRecordSize);
  table.ExerciseInfoCount = static_cast<int>(n);
  // The table now holds just the first n records, so both the file and its copy are kept from
  // being replaced by this shorter set.
  if (whole > n) {
    TellUser(kTableFullMessage);
    const std::string reason = "plik wyników ćwiczeń ma więcej rekordów, niż mieści tabela (" +
                               std::to_string(kMaxExerciseInfo) + "); zapis utraciłby pozostałe.";
    KeepFileAsItIs(path, reason);
    KeepFileAsItIs(copy, reason, true);
  }
  if (bytes.Size() % kExerciseInfoRecordSize != 0) {
    // A damaged file: its last copy is not replaced by what could be read.
    ReportBadRecord(path, static_cast<int>(whole) + 1, "niepełny rekord na końcu pliku");
    KeepFileAsItIs(copy, "plik wyników ćwiczeń jest uszkodzony.", true);
  }
}

void LoadExerciseInfo() { LoadExerciseInfo(ExerciseInfoTable, ExerciseInfoFile()); }

bool SaveExerciseInfo(const TExerciseInfoTable& table, const std::string& path) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(table.ExerciseInfoCount) * kExerciseInfoRecordSize);
  // Two passes write the built-in exercises first and the user's after them, each group in table
  // order. The table in memory keeps its own order, so slots can differ after the next load.
  for (const bool userRecords : {false, true})
    for (int i = 1; i <= table.ExerciseInfoCount; ++i) {
      const TExerciseInfo& info = table.ExerciseInfo[static_cast<size_t>(i)];
      if (!info.Key.empty() && IsUserKey(info.Key) == userRecords)
        AppendExerciseInfoRecord(bytes, info);
    }
  // Saved at every login and merge: a table that has not changed is not
  // written again.
  return SaveFileOrReport(path, bytes, SaveMode::IfChanged);
}

bool SaveExerciseInfo(std::string_view name) {
  return SaveExerciseInfo(ExerciseInfoTable, Paths.UserDir + std::string(name));
}

bool ExerciseInfoUnwritten() { return FileUnwritten(ExerciseInfoFile()); }

// Returns true when the result was stored. False means an empty key, an exercise the table does
// not know, or a full table; the user is told of the last case only.
bool RecordExerciseResult(TExerciseInfoTable& table, int percent, std::string_view keyText,
                          int kind, int variant, int done, DayNumber now) {
  table.EnsureSlots();
  const std::string key = LowerAscii(keyText);
  if (key.empty()) return false;  // drawn material
  // Narrowed to bytes before the search, because the records hold bytes and would not match a
  // wider value.
  const auto kindByte = static_cast<std::uint8_t>(kind);
  const auto variantByte = static_cast<std::uint8_t>(variant);
  const auto doneByte = static_cast<std::uint8_t>(done);
  // Limited to what a byte holds, not to 100: 300 is stored as 255 and -5 as 0.
  const auto stored = static_cast<std::uint8_t>(std::clamp(percent, 0, 255));
  auto& r = table.ExerciseInfo;
  auto at = [&r](int i) -> TExerciseInfo& { return r[static_cast<size_t>(i)]; };

  // A lesson of this kind was done before: its record is updated.
  for (int i = table.ExerciseInfoCount; i >= 1; --i) {
    TExerciseInfo& info = at(i);
    if (info.Key == key && info.Kind == kindByte && info.Variant == variantByte) {
      info.Date = now;
      info.Percent = stored;
      info.Done = doneByte;
      // A count read from a file may already be at the top.
      if (info.TimesDone < std::numeric_limits<std::int32_t>::max()) ++info.TimesDone;
      return true;
    }
  }

  int first = 0;
  for (int i = 1; i <= table.ExerciseInfoCount && first == 0; ++i)
    if (at(i).Key == key) first = i;
  if (first == 0) return false;

  // The exercise's first record moves to the end unless the exercise is
  // already there; the result then goes into the last record when that is a
  // saved exercise not yet done, else into a new one.
  const int n = table.ExerciseInfoCount;
  // Example: five records, the exercise first found in slot 2, another one in slot 5. Slot 2 is
  // copied to slot 6 and blanked. If its kind is below kWordExerciseKind, slot 7 is added for the
  // result and needed is 2; otherwise the result goes into slot 6 and needed is 1.
  const bool move = first != n && at(n).Key != key;
  const bool addRecord = (move ? at(first) : at(n)).Kind < kWordExerciseKind;
  const int needed = (move ? 1 : 0) + (addRecord ? 1 : 0);
  // Checked before anything is changed, so a refused result leaves no half-moved record.
  if (n + needed > kMaxExerciseInfo) {
    // The call is repeated because first and n no longer hold. It does not repeat again: the
    // second run needs no more slots than MakeRoom has just secured.
    if (MakeRoom(table, needed))  // blank records were dropped: the places changed
      return RecordExerciseResult(table, percent, keyText, kind, variant, done, now);
    TellUser(std::string(kTableFullMessage) + " Wynik ćwiczenia nie został zapisany.");
    return false;
  }

  if (move) {
    // The copy must come before the blanking, which would otherwise clear the key and group being
    // moved.
    at(++table.ExerciseInfoCount) = at(first);
    MakeBlank(at(first));
    at(first).Variant = 0;
  }
  if (addRecord) {
    const TExerciseInfo& last = at(table.ExerciseInfoCount);
    // Takes over what describes the exercise; the result fields are set below, so the earlier
    // result in the previous record stays untouched.
    TExerciseInfo added;
    added.Key = last.Key;
    added.Title = last.Title;
    added.Level = last.Level;
    added.Group = last.Group;
    at(++table.ExerciseInfoCount) = std::move(added);
  }
  // Whichever way was taken, the last record now belongs to this exercise and is free for the
  // result.
  TExerciseInfo& last = at(table.ExerciseInfoCount);
  last.Kind = kindByte;
  last.Variant = variantByte;
  last.Date = now;
  last.Percent = stored;
  last.Done = doneByte;
  last.TimesDone = 1;
  return true;
}

bool RecordExerciseResult(int percent, std::string_view key, int kind, int variant, int done) {
  return RecordExerciseResult(ExerciseInfoTable, percent, key, kind, variant, done, Now());
}

std::string LastResultText(const TExerciseInfoTable& table, std::string_view keyText) {
  const std::string key = LowerAscii(keyText);
  if (key.empty()) return std::string();  // blank records keep their results
  const TExerciseInfo* best = nullptr;
  for (int i = 1; i <= table.ExerciseInfoCount; ++i) {
    const TExerciseInfo& info = table.ExerciseInfo[static_cast<size_t>(i)];
    // Records with TimesDone 0 come from the lists and carry the date they were added, so the date
    // alone would not show a result. With equal dates the later slot wins.
    if (info.Key == key && info.TimesDone > 0 && (!best || info.Date >= best->Date)) best = &info;
  }
  if (!best) return std::string();
  std::string text = "Ostatnio: " + DateToText(best->Date) + " " + ExerciseTypeName(best->Kind) +
                     " " + std::to_string(best->Percent) + " %";
  // The "!" marks a last result whose Done is not 1, as in "85 %!".
  if (best->Done != 1) text += "!";
  text += " ";
  return text;
}

// The kind is ignored: the latest result of any kind is shown.
std::string LastResultText(std::string_view key, int /*kind*/) {
  return LastResultText(ExerciseInfoTable, key);
}

namespace {

// The record a line of an exercise list starts with: its title (field 3), the
// level from the key's 5th character (0 when no digit stands there) and the
// group from its 2nd and 3rd.
TExerciseInfo ExerciseRecordOfLine(std::string_view line, std::string key, std::uint8_t kind,
                                   DayNumber now) {
  TExerciseInfo info;
  info.Title = Trim(FieldView(line, 3));
  if (info.Title.size() >= kExerciseTitleField) info.Title.resize(kExerciseTitleField - 1);
  info.Kind = kind;
  // For the key "10342" the level is 2 and the group "03". The key needs at least one character
  // for the substr below, which both callers check.
  info.Level = key.size() > 4 && key[4] >= '0' && key[4] <= '9'
                   ? static_cast<std::uint8_t>(key[4] - '0')
                   : std::uint8_t{0};
  info.Date = now;
  info.Group = key.substr(1, 2);
  // Moved last, since level and group are read from the key above.
  info.Key = std::move(key);
  return info;
}

}  // namespace

// Adds the exercises the table lacks and returns how many; existing records are neither changed
// nor removed, and nothing is saved here.
int AddBuiltInExerciseInfo(TExerciseInfoTable& table, const std::string& builtInFile,
                           DayNumber now) {
  table.EnsureSlots();
  if (builtInFile.empty()) return 0;  // a language without built-in exercises
  FileBuffer bytes;
  if (ReadDataFile(builtInFile, bytes) != ReadResult::Read) return 0;

  std::unordered_map<std::string, bool> known;
  for (int i = 1; i <= table.ExerciseInfoCount; ++i) {
    const std::string& key = table.ExerciseInfo[static_cast<size_t>(i)].Key;
    if (!key.empty()) known.try_emplace(key, true);
  }

  int added = 0;
  bool full = false;
  LineCursor lines(bytes.View());
  std::string_view line;
  for (int number = 1; lines.Next(line); ++number) {
    if (TrimView(line).empty()) continue;
    std::string key = LowerAscii(TrimView(FieldView(line, 2)));
    // Shorter keys have no complete group, and a key starting with "2" would be taken for a user
    // exercise by the merge and the save.
    if (key.size() < 3 || IsUserKey(key)) {
      ReportBadLine(builtInFile, number, "niepoprawny kod ćwiczenia");
      continue;
    }
    // Cut before the lookup; otherwise a long key would miss its shortened record from the file
    // and be added again at each run.
    if (key.size() >= kExerciseKeyField) key.resize(kExerciseKeyField - 1);
    // Also skips a key that occurs twice in the file.
    if (!known.try_emplace(key, true).second) continue;
    if (!MakeRoom(table, 1)) {
      // The loop goes on, so later bad lines are still reported and the user gets one message at
      // the end.
      full = true;
      continue;
    }
    const std::uint8_t kind =
        TrimView(FirstFieldView(line)) == "7" ? kWordExerciseKind : kSentenceExerciseKind;
    table.ExerciseInfo[static_cast<size_t>(++table.ExerciseInfoCount)] =
        ExerciseRecordOfLine(line, std::move(key), kind, now);
    ++added;
  }
  if (full)
    TellUser(std::string(kTableFullMessage) +
             " Nie wszystkie ćwiczenia bazy zostały dodane do tabeli wyników.");
  return added;
}

bool MergeUserExerciseInfo(TExerciseInfoTable& table, const std::string& userExerciseFile,
                           DayNumber now) {
  table.EnsureSlots();
  FileBuffer bytes;  // empty when there are no user exercises (any more)
  // A missing file counts as an empty list, and the user records are then blanked. An unreadable
  // one must stop here, or the same would happen to exercises that still exist.
  if (ReadDataFile(userExerciseFile, bytes) == ReadResult::Unreadable) return false;

  // The user exercises the table knows, and whether the file still has them.
  std::unordered_map<std::string, bool> found;
  // Each known key starts as false and a line of the file turns it true. If the table has "2aa11"
  // and "2bb21" and the file just "2aa11", "2bb21" stays false and its records are blanked at the
  // end.
  for (int i = 1; i <= table.ExerciseInfoCount; ++i) {
    const std::string& key = table.ExerciseInfo[static_cast<size_t>(i)].Key;
    if (IsUserKey(key)) found.try_emplace(key, false);
  }

  bool full = false;
  LineCursor lines(bytes.View());
  std::string_view line;
  for (int number = 1; lines.Next(line); ++number) {
    if (TrimView(line).empty()) continue;
    std::string key = LowerAscii(TrimView(FieldView(line, 2)));
    // The fifth character must be the level digit. A refused line does not mark its exercise as
    // present.
    if (!IsUserKey(key) || key.size() < 5 || key[4] < '0' || key[4] > '9') {
      ReportBadLine(userExerciseFile, number, "niepoprawny kod ćwiczenia");
      continue;
    }
    // Kept as the record keeps it, so that a long key is found again.
    if (key.size() >= kExerciseKeyField) key.resize(kExerciseKeyField - 1);
    auto [it, isNew] = found.try_emplace(key, true);
    // Needed because try_emplace leaves the value of a known key at false.
    it->second = true;
    if (!isNew) continue;
    // Dropping blank records here is harmless to found, which holds keys and not slots.
    if (!MakeRoom(table, 1)) {
      full = true;
      continue;
    }
    table.ExerciseInfo[static_cast<size_t>(++table.ExerciseInfoCount)] =
        ExerciseRecordOfLine(line, std::move(key), kUserExerciseKind, now);
  }
  if (full)
    TellUser(std::string(kTableFullMessage) +
             " Nie wszystkie ćwiczenia użytkownika zostały dodane do tabeli wyników.");

  // The exercises that left the file lose all their records.
  for (int i = 1; i <= table.ExerciseInfoCount; ++i) {
    TExerciseInfo& info = table.ExerciseInfo[static_cast<size_t>(i)];
    if (!IsUserKey(info.Key)) continue;
    auto it = found.find(info.Key);
    // Blanked in place, so the loop's indexes stay right; the save leaves these records out.
    if (it != found.end() && !it->second) MakeBlank(info);
  }
  return true;
}

bool MergeUserExerciseInfo() {
  // After a failed merge nothing is written. False can therefore mean an unreadable exercise file
  // or a failed save.
  if (!MergeUserExerciseInfo(ExerciseInfoTable, UserExerciseFile(), Now())) return false;
  return SaveExerciseInfo(Paths.BaseCode);
}

}  // namespace zv
