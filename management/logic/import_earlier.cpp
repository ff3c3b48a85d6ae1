/*
 * Brings repetitions and user entries over from an earlier installation's directory. The
 * repetition path reads the whole file, converts its fixed-size records into a copy of the user's
 * table, then swaps the copy in and saves it; Ids without an entry go to a text file. The entry
 * path appends parsed lines to the word base and saves when something was added. Records find
 * their place through the open base's Id index, so entries imported beforehand can receive their
 * repetitions.
 */
#include "management/logic/import_earlier.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_set>

#include "core/logic/entry_line.h"
#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/progress.h"
#include "core/logic/text_helpers.h"
#include "core/logic/word_base.h"
#include "platform/binary_record.h"
#include "platform/file_paths.h"

namespace zv {

const char* const kImportWarning =
    "Uwaga! Import powtórek powoduje wykasowanie istniejących powtórek zalogowanego użytkownika.";
const char* const kChooseUserPrompt = "Wybierz konto użytkownika:";
const char* const kOwnEntriesCaption = "Importuj słówka użytkownika";
const char* const kNoUsersMessage = "Nie wykryto kont użytkownika w programie Zavrotel 4.0!";
const char* const kImportQuestion =
    "Import zastąpi wszystkie powtórki zalogowanego użytkownika w tej bazie powtórkami z programu "
    "Zavrotel 4.0. Czy chcesz kontynuować?";
const char* const kChooseDirectoryCaption = "Wskaż katalog programu Zavrotel 4.0";

namespace {

// Windows-1250: "Importuję powtórki...".
constexpr std::string_view kImportCaption = "Importuj\xEA powt\xF3rki...";
// Windows-1250: "Kody jednostek nie odnalezionych w bazie (podczas importu powtórek)".
constexpr std::string_view kMissingHeading =
    "Kody jednostek nie odnalezionych w bazie (podczas importu powt\xF3rek)";

// Records between two progress calls.
constexpr int kProgressStep = 500;
constexpr size_t kOldStatusOffset = 40;
constexpr size_t kOldKnownOffset = 55;
constexpr size_t kOldInBinOffset = 56;

}  // namespace

// Ends the path in a separator, as the functions below join file names to it directly; either kind
// of slash already there is accepted.
std::string PreviousInstallDirOf(std::string_view chosen) {
  std::string dir = Trim(chosen);
  if (dir.empty() || (dir.back() != '/' && dir.back() != '\\')) dir += '/';
  return dir;
}

std::string PreviousUserDirOf(const std::string& installDir, int number) {
  return installDir + std::to_string(number) + "\\";
}

TUserList ReadPreviousUsers(const std::string& installDir) {
  TUserList list;
  ReadUserList(installDir + kUserListFileName, list);
  return list;
}

// Reads fields at fixed byte offsets, so old must point at a whole record. Only types 1 to
// kOldStatusTypes are written; higher types keep what r and marks held.
void ConvertOldRecord(const unsigned char* old, TRepetitionRecord& r,
                      std::array<unsigned char, kExerciseTypes + 1>& marks) {
  r.Id = GetInt32(old + 0);
  r.FirstDate = GetDouble(old + 4);
  r.LastDate = GetDouble(old + 12);
  r.RepeatCount = GetInt32(old + 20);
  r.Interval = GetInt32(old + 24);
  r.PrevInterval = GetInt32(old + 28);
  r.Factor = GetDouble(old + 32);
  for (int type = 1; type <= kOldStatusTypes; ++type) {
    const size_t t = static_cast<size_t>(type);
    // Types count from 1 but the bytes from 0, so type 1 lies at offset 40 and type 3 at 42.
    const unsigned char status = old[kOldStatusOffset + t - 1];
    // One old byte carries both status and mark: kMarkedStatusOffset + 2 becomes status 2 with
    // mark 1, while a plain 2 stays 2 with mark 0.
    const bool marked = status >= kMarkedStatusOffset;
    r.TypeStatus[t] = marked ? static_cast<unsigned char>(status - kMarkedStatusOffset) : status;
    marks[t] = marked ? 1 : 0;
  }
  r.Known = old[kOldKnownOffset];
  r.InBin = old[kOldInBinOffset];
}

TOldRepetitionsResult ConvertOldRepetitions(std::string_view bytes, TRepetitions& t,
                                            const std::function<void(int)>& progress) {
  TOldRepetitionsResult result;
  // The caller passes a copy of the present table, so slots the file does not mention must lose
  // their old Id, date, count and interval here.
  for (TRepetitionRecord& r : t.Repetitions) {
    r.Id = 0;
    r.LastDate = 0;
    r.RepeatCount = 0;
    r.Interval = 0;
  }
  t.RepetitionCount = 0;

  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  // Integer division counts whole records only; leftover bytes are never converted, just noted in
  // partialTail.
  result.records = static_cast<int>(bytes.size() / kOldRepetitionRecordSize);
  result.partialTail = bytes.size() % kOldRepetitionRecordSize != 0;
  for (int i = 0; i < result.records; ++i) {
    const int count = i + 1;
    // The callback may be empty. With 2000 records it is called at 500, 1000, 1500 and 2000,
    // giving 25, 50, 75 and 100.
    if (progress && count % kProgressStep == 0)
      progress(std::clamp(static_cast<int>(std::nearbyint(count * 100.0 / result.records)), 0, 100));
    const unsigned char* at = data + static_cast<size_t>(i) * kOldRepetitionRecordSize;
    const int id = GetInt32(at);
    if (id <= 0) continue;  // no record of an entry
    const int slot = IndexOfId(id);
    // The slot indexes the tables below, so anything outside 1 to kMaxEntries is listed as missing
    // instead.
    if (slot < 1 || slot > kMaxEntries) {
      result.missing.push_back(id);
      continue;
    }
    const size_t s = static_cast<size_t>(slot);
    // This is the highest slot in use, not the number of records: records landing in slots 3 and
    // 10 give 10.
    t.RepetitionCount = std::max(t.RepetitionCount, slot);
    ConvertOldRecord(at, t.Repetitions[s], t.MarkedExerciseTypes[s]);
    // A record with interval 0 is copied too, but not counted in the figure the user is told.
    if (t.Repetitions[s].Interval > 0) ++result.imported;
  }
  return result;
}

std::string MissingIdsFileName() {
  // The base code in the name keeps the lists of different bases apart.
  return Paths.UserDir + "import_powtorek_40_kody_brakujacych_" + Paths.BaseCode + ".txt";
}

std::string MissingIdsFileText(const std::vector<int>& missing) {
  std::string list;
  // Ids 12 and 40 give " - 12 - 40", all on one line under the heading.
  for (const int id : missing) list += " - " + std::to_string(id);
  return std::string(kMissingHeading) + "\r\n" + list + "\r\n";
}

std::string ImportReport(int imported, int missingCount, const std::string& userDir) {
  std::string text = "Zaimportowano powtórki: " + std::to_string(imported) + " jednostek.";
  if (missingCount > 0)
    text += " Indeksy (kody) nieodnalezionych jednostek (" + std::to_string(missingCount) +
            ") znajdują się w pliku, w katalogu: " + DisplayPath(userDir);
  return text;
}

ImportOutcome ImportRepetitions40(const std::string& previousUserDir) {
  const std::string file = previousUserDir + kOldRepetitionFile;
  std::string bytes, error;
  // Both failure cases return before the table or the progress display is touched.
  switch (ReadWholeFile(file, bytes, &error)) {
    case ReadStatus::Missing:
      TellUser("Brak pliku z powtórkami [" + DisplayPath(file) + "].");
      return ImportOutcome::NoFile;
    case ReadStatus::Failed:
      TellUser("Nie można odczytać pliku z powtórkami [" + DisplayPath(file) + "] (" + error +
               "). Powtórki pozostały bez zmian.");
      return ImportOutcome::Unreadable;
    case ReadStatus::Read: break;
  }

  ShowProgress(kImportCaption);
  SetProgressPosition(15);
  // The user's records are replaced only by a table made whole from the file.
  auto table = std::make_unique<TRepetitions>(RepetitionRecords);
  const TOldRepetitionsResult result = ConvertOldRepetitions(bytes, *table, SetProgressPosition);
  // From here on the old records are gone from memory; every early return lies above.
  RepetitionRecords = std::move(*table);
  SetProgressPosition(100);
  HideProgress();
  // Written at once: the end of the run writes only a copy, so the main file
  // would otherwise bring the old records back at the next start.
  SaveRepetitions();

  // The cut-off record is numbered after the whole ones: with 10 whole records it is reported as
  // 11.
  if (result.partialTail)
    ReportBadRecord(file, result.records + 1, "niepełny rekord na końcu pliku");
  if (!result.missing.empty())
    SaveFileOrReport(MissingIdsFileName(), MissingIdsFileText(result.missing));
  TellUser(ImportReport(result.imported, static_cast<int>(result.missing.size()), Paths.UserDir));
  return ImportOutcome::Imported;
}

// Appends entries after the last used slot and leaves saving to the caller. A missing file returns
// the result's defaults; an unreadable one is told apart by found being true and whole false.
TOldEntriesResult ImportOldEntries(TWordBase& b, const std::string& path) {
  TOldEntriesResult result;
  std::string bytes;
  switch (ReadDataFile(path, bytes)) {
    case ReadResult::Missing: return result;
    case ReadResult::Unreadable:
      result.found = true;
      result.whole = false;
      return result;
    case ReadResult::Read: break;
  }
  result.found = true;

  std::unordered_set<int> added;
  LineCursor lines(bytes);
  std::string_view raw;
  int lineNumber = 0;
  while (lines.Next(raw)) {
    ++lineNumber;
    const std::string_view line = TrimView(raw);
    // Blank and very short lines are passed over without a report and leave whole as it is; they
    // still count in lineNumber, so reports match the file.
    if (line.size() < 8) continue;
    EntryLineParts parts;
    // Parsed on its own first, because the Id decides whether the line gets a slot at all.
    if (const char* why = ParseEntryLine(line, EntryLineFormat::Old, parts)) {
      ReportBadLine(path, lineNumber, why);
      result.whole = false;
      continue;
    }
    if (parts.id < 1) continue;  // no entry
    // The base's index is rebuilt only after the loop, so added catches an Id repeated within this
    // file. The entry already present wins.
    if (b.Ids.IndexOfId(parts.id) > 0 || added.count(parts.id) != 0) {
      ++result.skipped;
      continue;
    }
    // The loop goes on when the base is full, so that each further new entry is counted for the
    // message at the end.
    if (b.WordCount >= kMaxEntries) {
      ++b.EntriesLeftOut;
      result.whole = false;
      continue;
    }
    // WordCount moves up only once the line has been read in, so a refused line's slot is used
    // again by the next one.
    const int slot = b.WordCount + 1;
    if (const char* why = ReadEntryLine(line, EntryLineFormat::Old, b, slot)) {
      ReportBadLine(path, lineNumber, why);
      result.whole = false;
      continue;
    }
    b.SlotsWritten = std::max(b.SlotsWritten, slot);
    // Keeps NextFreeId from falling below an imported Id: 500 becomes 620 after an entry with Id
    // 620.
    if (parts.id > b.NextFreeId) b.NextFreeId = parts.id;
    b.WordCount = slot;
    added.insert(parts.id);
    ++result.added;
  }
  // Makes the new entries findable by Id; needed before repetitions are matched to them.
  b.RebuildIdIndex();
  TellEntriesLeftOut(b);
  return result;
}

TOldEntriesResult ImportOldEntriesAndSave(const std::string& previousInstallDir) {
  const TOldEntriesResult result = ImportOldEntries(WordBase, previousInstallDir + kOldEntryFile);
  // The file of user entries is written only when the base gained something; a run that merely
  // skipped lines leaves it alone.
  if (result.added > 0) SaveUserEntries();
  if (result.skipped > 0)
    TellUser("Zaimportowano słówka użytkownika: " + std::to_string(result.added) +
             ". Pominięto słówka o kodach, które są już w bazie: " + std::to_string(result.skipped) + ".");
  return result;
}

}  // namespace zv
