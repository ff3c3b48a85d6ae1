/*
 * Moves repetition records between a table indexed by entry slot and packed 64-byte records in
 * files. Reading finds the slot from the Id, so records follow their entries when slots change;
 * writing packs the used slots together. Marks are separate in memory and are folded into the
 * status bytes only on the way to disk. UserSettings.SavedRepetitionCount links one save to the
 * next load: fewer records than that means damage, and the copies are then held back.
 * RepetitionRecords starts without slots, so a load or a clearing must come before any saving for
 * a base with entries.
 */
#include "core/logic/repetitions.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/progress.h"
#include "core/logic/text_helpers.h"
#include "platform/atomic_file.h"
#include "platform/binary_record.h"
#include "platform/dates.h"
#include "platform/file_paths.h"

namespace zv {

TRepetitions RepetitionRecords{TRepetitions::Unsized{}};

namespace {

// Captions in Windows-1250: "Czytam powtórki...", "Zapisuję powtórki...".
constexpr std::string_view kReadCaption = "Czytam powt\xF3rki...";
constexpr std::string_view kSaveCaption = "Zapisuj\xEA powt\xF3rki...";

// ReadRecords and SaveRepetitionsFile both use this step, so a file of fewer than 500 records does
// not move the bar inside their loops.
constexpr int kProgressStep = 500;  // records between two moves of the bar
// Limits both the lines read from the index and the lines kept when it is rewritten.
constexpr size_t kMaxIndexLines = 10;

// Byte of type 1; type t lies at 40 + t - 1, so type 18 is at 57, just before Known at 58.
constexpr size_t kStatusOffset = 40;

std::string InUserDir(std::string_view name) { return Paths.UserDir + std::string(name); }

std::string ReadCountMessage(int count) {
  return "Wczytano informacje o " + std::to_string(count) + " powtórkach.";
}

// Bar position after `done` of `total` steps, rounded half to even.
int Percent(int done, int total) {
  // Needs a total above 0. With the default rounding mode, 500 of 4000 is 12.5 and gives 12.
  return static_cast<int>(std::nearbyint(static_cast<double>(done) * 100.0 / total));
}

// Whether any complete record of the bytes belongs to an entry of the base.
bool HoldsRecordOfBase(std::string_view bytes) {
  // Applies the same Id and slot tests as ReadRecords but touches no table, so a restore can be
  // refused while the old records are still in place.
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t records = bytes.size() / kRepetitionRecordSize;
  for (size_t i = 0; i < records; ++i) {
    const int id = GetInt32(data + i * kRepetitionRecordSize);
    if (id > 0 && IndexOfId(id) > 0) return true;
  }
  return false;
}

// Replaces the records of the table by those of the bytes and gives the
// number of complete records the bytes hold.
int ReadRecords(TRepetitions& t, std::string_view bytes, const std::string& file) {
  // The old records are gone from here on, so whatever could refuse the bytes has to be checked
  // before the call.
  t.ClearAll();
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const int records = static_cast<int>(bytes.size() / kRepetitionRecordSize);
  for (int i = 0; i < records; ++i) {
    const int count = i + 1;
    // The bar follows the number of records, not the share of the file: record 500 gives 5, record
    // 1500 gives 15, and from 10000 on it stays at 100.
    if (count % kProgressStep == 0) SetProgressPosition(std::min(100, (count + 50) / 100));
    const unsigned char* at = data + static_cast<size_t>(i) * kRepetitionRecordSize;
    const int id = GetInt32(at);
    if (id <= 0) continue;  // no record of an entry
    const int slot = IndexOfId(id);
    if (slot < 1) continue;  // an entry no longer in the base
    const size_t s = static_cast<size_t>(slot);
    TRepetitionRecord& r = t.Repetitions[s];
    // Overwrites every field of the slot, and the loop below sets the marks of types 1 to 18 both
    // ways, so a later record of the same Id leaves nothing of the earlier one.
    DecodeRepetitionRecord(at, r);
    auto& marks = t.MarkedExerciseTypes[s];
    for (int type = 1; type <= kStatusTypes; ++type) {
      unsigned char& status = r.TypeStatus[static_cast<size_t>(type)];
      // Splits the stored byte: 103 becomes status 3 with the mark set, while 99 stays 99 without
      // one.
      const bool marked = status >= kMarkedStatusOffset;
      if (marked) status = static_cast<unsigned char>(status - kMarkedStatusOffset);
      marks[static_cast<size_t>(type)] = marked ? 1 : 0;
    }
    t.RepetitionCount = std::max(t.RepetitionCount, slot);
  }
  if (bytes.size() % kRepetitionRecordSize != 0)
    ReportBadRecord(file, records + 1, "niepełny rekord na końcu pliku");
  // Skipped records are counted too. If 200 were saved and 3 of their entries have since left the
  // base, the result is still 200 and the load does not take the file for damaged.
  return records;
}

// One line of the backup index.
struct IndexLine {
  std::string name;
  std::string date;
  std::string countText;
  int count = 0;
  bool countRead = true;
  std::string text;  // the trimmed line as it stood
};

std::vector<IndexLine> ReadBackupIndex() {
  std::vector<IndexLine> lines;
  std::string bytes;
  if (ReadDataFile(UserBaseFileName(kBackupIndexSuffix), bytes,
                   "Lista kopii powtórek nie będzie uzupełniana.") != ReadResult::Read)
    return lines;
  LineCursor cursor(bytes);
  std::string_view raw;
  // Blank lines use up the ten as well. Lines beyond the tenth are not seen, so the next rewriting
  // of the index leaves them out.
  for (size_t read = 0; read < kMaxIndexLines && cursor.Next(raw); ++read) {
    const std::string_view line = TrimView(raw);
    if (line.empty()) continue;
    IndexLine l;
    l.text.assign(line);
    l.name.assign(TrimView(FirstFieldView(line)));
    l.date.assign(TrimView(FieldView(line, 2)));
    l.countText.assign(TrimView(FieldView(line, 3)));
    // A failed conversion is only noted: UpdateBackupIndex then writes the line back from its
    // text, and ListRepetitionCopies shows the count as -1.
    l.countRead = TryToInt(l.countText, l.count);
    lines.push_back(std::move(l));
  }
  return lines;
}

// "yyyy-mm-dd hh:mm:ss" of a day number.
std::string DateTimeText(DayNumber when) {
  const double day = std::floor(when);
  // A fraction of 0.75 gives 64800 seconds, or 18:00:00. One just below midnight may round to
  // 86400; the clamp makes it 23:59:59 instead of 24:00:00 on the same day.
  const int seconds = static_cast<int>(std::clamp(std::lround((when - day) * 86400.0), 0L, 86399L));
  return DateToText(day) + " " + ZeroPad(2, seconds / 3600) + ":" + ZeroPad(2, seconds / 60 % 60) +
         ":" + ZeroPad(2, seconds % 60);
}

}  // namespace

// Takes no account of marks: SaveRepetitionsFile adds them to the status bytes after this call.
// Offsets must match DecodeRepetitionRecord, and out must have room for 64 bytes.
void EncodeRepetitionRecord(const TRepetitionRecord& r, unsigned char* out) {
  PutInt32(out + 0, r.Id);
  PutDouble(out + 4, r.FirstDate);
  PutDouble(out + 12, r.LastDate);
  PutInt32(out + 20, r.RepeatCount);
  PutInt32(out + 24, r.Interval);
  PutInt32(out + 28, r.PrevInterval);
  PutDouble(out + 32, r.Factor);
  for (int type = 1; type <= kStatusTypes; ++type)
    out[kStatusOffset + static_cast<size_t>(type - 1)] = r.TypeStatus[static_cast<size_t>(type)];
  out[58] = r.Known;
  out[59] = r.InBin;
  PutInt32(out + 60, 0);
}

std::array<unsigned char, kRepetitionRecordSize> EncodeRepetitionRecord(const TRepetitionRecord& r) {
  std::array<unsigned char, kRepetitionRecordSize> bytes{};
  EncodeRepetitionRecord(r, bytes.data());
  return bytes;
}

void DecodeRepetitionRecord(const unsigned char* in, TRepetitionRecord& r) {
  r.Id = GetInt32(in + 0);
  r.FirstDate = GetDouble(in + 4);
  r.LastDate = GetDouble(in + 12);
  r.RepeatCount = GetInt32(in + 20);
  r.Interval = GetInt32(in + 24);
  r.PrevInterval = GetInt32(in + 28);
  r.Factor = GetDouble(in + 32);
  // Element 0 is not stored, but the record's equality compares it, so it is set to a fixed value.
  r.TypeStatus[0] = 0;
  for (int type = 1; type <= kStatusTypes; ++type)
    r.TypeStatus[static_cast<size_t>(type)] = in[kStatusOffset + static_cast<size_t>(type - 1)];
  r.Known = in[58];
  r.InBin = in[59];
}

TRepetitions::TRepetitions() { EnsureSlots(); }

void TRepetitions::EnsureSlots() {
  const size_t n = static_cast<size_t>(kMaxEntries) + 1;
  // Both vectors are sized together, so the size of one stands for both. The extra element lets
  // slots be used 1-based.
  if (Repetitions.size() == n) return;
  Repetitions.resize(n);
  MarkedExerciseTypes.resize(n);
}

// The slot must lie within 0..kMaxEntries, as it is not checked. RepetitionCount stays as it is
// even when the highest slot is cleared.
void TRepetitions::ClearSlot(int slot) {
  EnsureSlots();
  const size_t s = static_cast<size_t>(slot);
  Repetitions[s] = TRepetitionRecord{};
  MarkedExerciseTypes[s].fill(0);
}

void TRepetitions::ClearAll() {
  EnsureSlots();
  std::fill(Repetitions.begin(), Repetitions.end(), TRepetitionRecord{});
  for (auto& marks : MarkedExerciseTypes) marks.fill(0);
  RepetitionCount = 0;
}

void ClearAllRepetitions() {
  // ClearAll sets the count to 0, so it is put back afterwards: the slots are emptied but their
  // number stays.
  const int count = RepetitionRecords.RepetitionCount;
  RepetitionRecords.ClearAll();
  RepetitionRecords.RepetitionCount = count;
}

std::string BackupCopyName(int startCounter) {
  // Only exactly 5 gives ".p5"; 1 to 4 and 6 to 9 share ".pk", and 10 and above share ".p10".
  const char* suffix = startCounter == 5 ? ".p5" : startCounter >= 10 ? ".p10" : ".pk";
  return Paths.BaseCode + suffix;
}

bool IsRepetitionCopyName(std::string_view name) {
  const std::string& code = Paths.BaseCode;
  // Without the test for an empty code, a bare ".p" would pass as a file of the base.
  if (code.empty() || name.size() <= code.size() || name.substr(0, code.size()) != code)
    return false;
  const std::string_view suffix = name.substr(code.size());
  // The main file counts as a source for restoring too; the index file ".pi" does not.
  return suffix == ".p" || suffix == ".pk" || suffix == ".p5" || suffix == ".p10";
}

bool LoadRepetitions() { return LoadRepetitionsFile(Paths.BaseCode + kRepetitionSuffix, false); }

bool LoadRepetitionsFromCopy(const std::string& name) { return LoadRepetitionsFile(name, true); }

bool LoadRepetitionsFile(const std::string& name, bool copy) {
  return LoadRepetitionsFile(RepetitionRecords, name, copy);
}

// Works in two ways. A copy is checked in full before the table changes, and a refusal returns
// early. The main file replaces the table whatever is found, then decides whether the copies may
// be overwritten.
bool LoadRepetitionsFile(TRepetitions& t, const std::string& name, bool copy) {
  const std::string file = InUserDir(name);
  // A reference, so the assignments below change the setting itself.
  int& saved = UserSettings.SavedRepetitionCount;
  FileBuffer bytes;
  // The main file and the copies written from the records at the end of a run.
  const std::string mainFile = UserBaseFileName(kRepetitionSuffix);
  // The counters 1, 5 and 10 stand for the three suffixes BackupCopyName can give.
  const std::string copies[] = {InUserDir(BackupCopyName(1)), InUserDir(BackupCopyName(5)),
                                InUserDir(BackupCopyName(10))};

  if (copy) {
    // A restore that would lose the records without putting others in their
    // place is refused before anything changes.
    const std::string kept = " Powtórki pozostały bez zmian.";
    if (!IsRepetitionCopyName(name)) {
      TellUser("Plik " + name + " nie jest kopią powtórek tej bazy." + kept);
      return false;
    }
    std::string error;
    switch (ReadWholeFile(file, bytes, &error)) {
      case ReadStatus::Missing:
        TellUser("Nie znaleziono kopii powtórek " + name + "." + kept);
        return false;
      case ReadStatus::Failed:
        TellUser("Nie można odczytać kopii powtórek " + name + " (" + error + ")." + kept);
        return false;
      case ReadStatus::Read: break;
    }
    // Less than one whole record counts as empty: 63 bytes are refused here, 64 go on to the next
    // test.
    if (bytes.Size() < static_cast<size_t>(kRepetitionRecordSize)) {
      TellUser("Kopia powtórek " + name + " jest pusta." + kept);
      return false;
    }
    if (!HoldsRecordOfBase(bytes.View())) {
      TellUser("Kopia powtórek " + name + " nie zawiera powtórek słówek tej bazy." + kept);
      return false;
    }
    ShowProgress(kReadCaption);
    SetProgressPosition(15);
    const int count = ReadRecords(t, bytes.View(), file);
    // The records are whole again: the main file and the copies may be written.
    ReleaseFile(mainFile);
    for (const std::string& c : copies) ReleaseFile(c);
    TellUser(ReadCountMessage(count));
    HideProgress();
    // The restored count becomes the measure for the next load, even when it is lower than before.
    saved = count;
    return true;
  }

  ShowProgress(kReadCaption);
  SetProgressPosition(15);
  // Holds left by an earlier load are lifted first; those this file calls for are set again below.
  for (const std::string& c : copies) ReleaseFile(c);
  int count = 0;
  bool damaged = false;
  switch (ReadDataFile(file, bytes,
                       "Powtórki nie będą zapisywane; można je odtworzyć funkcją "
                       "Ustawienia/Wczytaj powtórki z kopii.")) {
    case ReadResult::Unreadable:
      // The records are there but out of reach: neither the file nor a copy
      // may be written from the empty table.
      t.ClearAll();
      for (const std::string& c : copies)
        KeepFileAsItIs(c, "plik powtórek nie został odczytany.", true);
      return false;
    // The count stays 0, so a missing file is normal when nothing was saved before, but counts as
    // damage below when the setting says there were records.
    case ReadResult::Missing:
      t.ClearAll();
      break;
    case ReadResult::Read:
      count = ReadRecords(t, bytes.View(), file);
      // A torn record at the end marks the file as damaged even when the number of whole records
      // is as expected.
      damaged = bytes.Size() % kRepetitionRecordSize != 0;
      break;
  }
  // With 200 saved and 150 read the user is told and the setting stays 200, so another load of the
  // same file warns again until a save or a restore sets a new count.
  if (count < saved) {
    damaged = true;
    TellUser(ReadCountMessage(count) +
             " Uszkodzone pliki można odtworzyć funkcją Ustawienia/Wczytaj powtórki z kopii.");
  } else {
    saved = count;
  }
  // The records of a damaged file are used, but the copies, from which the
  // user may restore the lost ones, are not written over with them.
  if (damaged)
    for (const std::string& c : copies)
      KeepFileAsItIs(c, "plik powtórek był uszkodzony przy otwieraniu bazy.", true);
  return true;
}

bool SaveRepetitions() { return SaveRepetitionsFile(Paths.BaseCode + kRepetitionSuffix); }

bool RepetitionsUnwritten() { return FileUnwritten(UserBaseFileName(kRepetitionSuffix)); }

bool SaveRepetitionsBackup() {
  const TRepetitions& t = RepetitionRecords;
  // Looks at the same slots SaveRepetitionsFile would write, so a copy is started only when at
  // least one record will go into it.
  const int last = std::min(WordBase.WordCount, kMaxEntries);
  bool any = false;
  for (int slot = 1; slot <= last && !any; ++slot) any = t.Repetitions[static_cast<size_t>(slot)].Id > 0;
  if (!any) return true;
  return SaveRepetitionsFile(BackupCopyName(UserSettings.StartCounter));
}

bool SaveRepetitionsFile(const std::string& name) {
  return SaveRepetitionsFile(RepetitionRecords, name);
}

bool SaveRepetitionsFile(TRepetitions& t, const std::string& name) {
  const std::string file = InUserDir(name);
  ShowProgress(kSaveCaption);
  SetProgressPosition(1);
  t.RepetitionCount = std::clamp(WordBase.WordCount, 0, kMaxEntries);
  const int total = t.RepetitionCount;
  // Sized for every slot in use and cut down afterwards. With records in slots 1, 2 and 4 of 4,
  // 256 bytes are reserved and 192 kept.
  std::string bytes(static_cast<size_t>(total) * kRepetitionRecordSize, '\0');
  auto* out = reinterpret_cast<unsigned char*>(bytes.data());
  int written = 0;
  for (int slot = 1; slot <= total; ++slot) {
    if (slot % kProgressStep == 0) SetProgressPosition(Percent(slot, total));
    const size_t s = static_cast<size_t>(slot);
    const TRepetitionRecord& r = t.Repetitions[s];
    if (r.Id <= 0) continue;
    // Placed by the number written so far, not by slot, so unused slots leave no gaps in the file.
    unsigned char* at = out + static_cast<size_t>(written) * kRepetitionRecordSize;
    EncodeRepetitionRecord(r, at);
    const auto& marks = t.MarkedExerciseTypes[s];
    for (int type = 1; type <= kStatusTypes; ++type)
      if (marks[static_cast<size_t>(type)] != 0) {
        // The mark is the status plus 100; a status above 155 would wrap.
        unsigned char& status = at[kStatusOffset + static_cast<size_t>(type - 1)];
        status = static_cast<unsigned char>(std::min(int{status}, 255 - kMarkedStatusOffset) +
                                            kMarkedStatusOffset);
      }
    ++written;
  }
  bytes.resize(static_cast<size_t>(written) * kRepetitionRecordSize);
  // On failure the saved count and the index keep describing the last successful save.
  if (!SaveFileOrReport(file, bytes)) {
    HideProgress();
    return false;
  }
  // Set for whichever file was written, the main one or a copy. The result of the index update is
  // not passed on, so its failure does not make the save fail.
  UserSettings.SavedRepetitionCount = written;
  UpdateBackupIndex(name, written);
  SetProgressPosition(100);
  HideProgress();
  return true;
}

bool UpdateBackupIndex(const std::string& name, int count) {
  std::vector<IndexLine> lines = ReadBackupIndex();
  IndexLine* target = nullptr;
  for (IndexLine& l : lines)
    if (l.name == name) target = &l;  // the last line of the name
  if (target == nullptr) {
    lines.emplace_back();
    if (lines.size() > kMaxIndexLines) {
      // Make room: the first line that names none of the base's files goes,
      // or else the oldest line.
      auto drop = std::find_if(lines.begin(), lines.end() - 1,
                               [](const IndexLine& l) { return !IsRepetitionCopyName(l.name); });
      lines.erase(drop == lines.end() - 1 ? lines.begin() : drop);
    }
    // Taken only after the erasing, which shifts the lines and would leave an earlier pointer on
    // the wrong one.
    target = &lines.back();
  }
  target->name = name;
  target->date = DateTimeText(Now());
  target->count = count;
  target->countRead = true;

  const std::string file = UserBaseFileName(kBackupIndexSuffix);
  AtomicFileWriter out(file);
  for (const IndexLine& l : lines) {
    // The fields stand in the order ReadBackupIndex takes them: name, date, count. A line with a
    // readable count is rebuilt, so blanks around its fields are lost.
    if (l.countRead) out.WriteLine(l.name + "=" + l.date + "=" + std::to_string(l.count) + "= ");
    else out.WriteLine(l.text);
  }
  return SaveFileOrReport(file, out.Data());
}

std::vector<TRepetitionCopy> ListRepetitionCopies() {
  std::vector<TRepetitionCopy> copies;
  // A name listed twice gives two entries, and a listed copy whose file is gone stays in the
  // result with Exists false.
  for (const IndexLine& l : ReadBackupIndex()) {
    if (!IsRepetitionCopyName(l.name)) continue;
    TRepetitionCopy c;
    c.FileName = l.name;
    c.Date = l.date;
    c.CountText = l.countText;
    c.Count = l.countRead ? l.count : -1;
    c.Exists = FileExists(InUserDir(l.name));
    copies.push_back(std::move(c));
  }
  return copies;
}

}  // namespace zv
