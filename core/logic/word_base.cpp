/*
 * Fills, empties, copies and saves the parallel tables of a word base. A load takes each file
 * through AppendEntries into AppendEntryBytes, which parses a line straight into slot WordCount +
 * 1 and advances WordCount only if the entry is accepted. SlotsWritten remembers slots filled
 * beyond that count, so that leftovers can be emptied later. The Id index is not kept up line by
 * line: it has to be rebuilt after the entries are in and before IndexOfId is used.
 */
#include "core/logic/word_base.h"

#include <algorithm>
#include <filesystem>

#include "core/logic/base_parameters.h"
#include "core/logic/corrections.h"
#include "core/logic/links.h"
#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/progress.h"
#include "core/logic/repetitions.h"
#include "core/logic/text_helpers.h"
#include "core/logic/user_comments.h"
#include "platform/atomic_file.h"
#include "platform/file_paths.h"

namespace zv {

TWordBase WordBase{TWordBase::Unsized{}};

TWordBase::TWordBase() { EnsureSlots(); }

// The text columns are built on this object's own Texts by their member initializers; the base
// class copy covers the other tables, and CopyTexts then brings over the store and the slots.
TWordBase::TWordBase(const TWordBase& other) : TWordBaseTables(other) { CopyTexts(other); }

TWordBase& TWordBase::operator=(const TWordBase& other) {
  if (this != &other) {
    TWordBaseTables::operator=(other);
    CopyTexts(other);
  }
  return *this;
}

void TWordBase::CopyTexts(const TWordBase& other) {
  // The store is copied as it lies, so that every slot's place stays right.
  Texts.CopyFrom(other.Texts);
  // Both lists come from TextColumns in the same order, so index k means the same field on either
  // side.
  const auto from = other.TextColumns();
  const auto to = TextColumns();
  for (size_t k = 0; k < to.size(); ++k) to[k]->CopySlots(*from[k]);
}

// Copying, sizing and clearing all go through this list. A new column has to be added here, and
// the array size raised, or those steps would pass it by.
std::array<TextColumn*, 15> TWordBase::TextColumns() {
  return {&WordForeign, &WordMeaning, &WordPlural, &WordSynonyms, &WordComment, &WordSound,
          &WordQaSound, &WordHint, &WordSecondTranslation, &WordSentenceTranslation,
          &WordChoiceOptions, &WordSearchText, &WordUserComment, &CorrectionText,
          &CorrectionHint};
}

std::array<const TextColumn*, 15> TWordBase::TextColumns() const {
  // The cast reuses the one list; the pointers leave as pointers to const, so a const base still
  // cannot be changed through them.
  const auto columns = const_cast<TWordBase*>(this)->TextColumns();
  std::array<const TextColumn*, 15> out;
  std::copy(columns.begin(), columns.end(), out.begin());
  return out;
}

void TWordBase::EnsureSlots() {
  const size_t n = kMaxEntries + 1;
  // WordId stands for all the tables, since they are sized together below. Once it has 20001
  // elements the call costs nothing and leaves the contents alone.
  if (WordId.size() == n) return;
  Ids.Clear();
  for (TextColumn* v : TextColumns()) v->Resize(n);
  for (auto* v : {&WordKind, &WordQsFlag, &WordLevel, &WordClass, &WordId, &WordGroup,
                  &WordKindOverride})
    v->resize(n);
  for (auto* v : {&WordOrigin, &WordUsedInGame, &CorrectionChanged}) v->resize(n);
  CorrectionFlags.resize(n);
}

// A slot outside 1..kMaxEntries is ignored. The Id becomes 0 but the Id index and WordCount are
// not updated, so a caller that clears an indexed entry has to rebuild the index.
void TWordBase::ClearSlot(int slot) {
  if (slot < 1 || slot > kMaxEntries) return;
  EnsureSlots();
  const size_t s = static_cast<size_t>(slot);
  for (TextColumn* v : TextColumns()) v->Clear(s);
  for (auto* v : {&WordKind, &WordQsFlag, &WordLevel, &WordClass, &WordId, &WordGroup,
                  &WordKindOverride})
    (*v)[s] = 0;
  for (auto* v : {&WordOrigin, &WordUsedInGame, &CorrectionChanged}) (*v)[s] = 0;
  CorrectionFlags[s] = {};
}

// Takes in the slot after the last entry as well: 300 entries with SlotsWritten 300 give 301, and
// a full base is held to 20000.
int TWordBase::SlotsInUse() const {
  // Slots above these were never written since the last clear and are empty.
  return std::clamp(std::max(WordCount + 1, SlotsWritten), 0, kMaxEntries);
}

void TWordBase::EmptySlots(int firstSlot, int lastSlot) {
  EnsureSlots();
  firstSlot = std::max(firstSlot, 1);
  lastSlot = std::min(lastSlot, kMaxEntries);
  // An empty range is allowed; LoadWordBase relies on this when the new base fills more slots than
  // the old one.
  if (firstSlot > lastSlot) return;
  // Field by field rather than slot by slot: each array is walked once.
  const long first = firstSlot;
  // One past the last slot, as the fills work on half-open ranges: slots 301..501 become 301 up to
  // 502.
  const long end = static_cast<long>(lastSlot) + 1;
  for (TextColumn* v : TextColumns()) v->Clear(static_cast<size_t>(first), static_cast<size_t>(end));
  for (auto* v : {&WordKind, &WordQsFlag, &WordLevel, &WordClass, &WordId, &WordGroup,
                  &WordKindOverride})
    std::fill(v->begin() + first, v->begin() + end, 0);
  for (auto* v : {&WordOrigin, &WordUsedInGame, &CorrectionChanged})
    std::fill(v->begin() + first, v->begin() + end, 0);
  std::fill(CorrectionFlags.begin() + first, CorrectionFlags.begin() + end, std::array<bool, 4>{});
}

void TWordBase::ResetCounters() {
  EnsureSlots();
  WordCount = 0;
  WordSectionCount = 0;
  NextFreeId = 40000;
  CommentsModified = false;
  CorrectionPanel = false;
  Ids.Clear();
  EntriesLeftOut = 0;
  SlotsWritten = 0;
}

void TWordBase::Clear() {
  // Has to come before ResetCounters, because SlotsInUse is worked out from the counters that call
  // sets to zero.
  EmptySlots(1, SlotsInUse());
  ResetTexts();
  ResetCounters();
}

void TWordBase::ResetTexts() {
  // The columns let go of their texts before the store holding the bytes is reset for reuse.
  for (TextColumn* v : TextColumns()) v->Reset();
  Texts.Reset();
}

int IndexOfId(int id) { return WordBase.Ids.IndexOfId(id); }

bool LineNamesAnEntry(std::string_view raw) {
  const std::string_view line = TrimView(raw);
  if (line.size() < 4) return false;
  const std::string_view idText = TrimView(FirstFieldView(line));
  if (idText.empty()) return false;
  int id = 0;
  // An Id that is no number counts as naming an entry, since it cannot be ruled out; a readable Id
  // counts only when the index of WordBase has it.
  return !TryToInt(idText, id) || IndexOfId(id) != -1;
}

bool AppendEntryBytes(TWordBase& b, std::string_view bytes, const std::string& file, bool scrambled,
                      EntryLineFormat format) {
  bool whole = true;
  LineCursor lines(bytes);
  std::string plain;  // descrambled line, its storage reused
  std::string_view raw;
  int lineNumber = 0;
  while (lines.Next(raw)) {
    ++lineNumber;
    std::string_view line = TrimView(raw);
    if (scrambled) {
      DescrambleLineInto(line, plain);
      line = plain;
    }
    // Short lines are passed over silently and still leave the file whole. The test precedes the
    // capacity check, so blank lines are not counted as entries left out.
    if (line.size() < 8) continue;
    if (b.WordCount >= kMaxEntries) {
      // Past the capacity: counted, not read.
      ++b.EntriesLeftOut;
      whole = false;
      continue;
    }
    const int slot = b.WordCount + 1;
    // The result is null on success, otherwise the reason for the report. A refused line leaves
    // WordCount as it was, so the next line is read into the same slot.
    if (const char* why = ReadEntryLine(line, format, b, slot)) {
      ReportBadLine(file, lineNumber, why);
      whole = false;
      continue;
    }
    // Recorded before the Id is judged. With 5 entries, a line with Id 0 fills slot 6 and sets
    // SlotsWritten to 6 while WordCount stays 5; the next line overwrites slot 6, or the slot is
    // known to need emptying.
    b.SlotsWritten = std::max(b.SlotsWritten, slot);
    const int id = b.WordId[static_cast<size_t>(slot)];
    if (id > b.NextFreeId) b.NextFreeId = id;
    if (id >= 1) b.WordCount = slot;  // else the next line takes the slot
  }
  return whole;
}

void TellEntriesLeftOut(TWordBase& b) {
  if (b.EntriesLeftOut == 0) return;
  TellUser("W bazie jest więcej jednostek, niż program może wczytać (" +
           std::to_string(kMaxEntries) + "). Liczba pominiętych jednostek: " +
           std::to_string(b.EntriesLeftOut) + ".");
  // Cleared once told, so a later load does not report the same entries again.
  b.EntriesLeftOut = 0;
}

namespace {

// Appends the entries of one file; true when it was read whole (or is missing).
// bytes is a buffer shared by the files of one load.
bool AppendEntries(TWordBase& b, const std::string& path, bool scrambled, EntryLineFormat format,
                   FileBuffer& bytes) {
  // A missing file counts as whole because nothing in it was lost; an unreadable one does not.
  switch (ReadDataFile(path, bytes)) {
    case ReadResult::Missing: return true;
    case ReadResult::Unreadable: return false;
    case ReadResult::Read: break;
  }
  return AppendEntryBytes(b, bytes.View(), path, scrambled, format);
}

// For a single file loaded on its own: unlike the overload with a shared buffer, it rebuilds the
// index and tells of entries left out at once.
bool AppendEntries(TWordBase& b, const std::string& path, bool scrambled, EntryLineFormat format) {
  FileBuffer bytes;
  const bool whole = AppendEntries(b, path, scrambled, format, bytes);
  b.RebuildIdIndex();
  TellEntriesLeftOut(b);
  return whole;
}

}  // namespace

bool LoadEntryFile(TWordBase& base, const std::string& path, bool scrambled) {
  return AppendEntries(base, path, scrambled, EntryLineFormat::Current);
}

bool LoadEntryFile(const std::string& path, bool scrambled) {
  return LoadEntryFile(WordBase, path, scrambled);
}

bool LoadOldEntryFile(TWordBase& base, const std::string& path) {
  return AppendEntries(base, path, false, EntryLineFormat::Old);
}

bool LoadOldEntryFile(const std::string& path) { return LoadOldEntryFile(WordBase, path); }

void LoadWordBase() {
  TWordBase& b = WordBase;
  // An entry read into a slot sets every field of it: only the slots in use
  // beyond the entries read are emptied, once they are in.
  const int inUse = b.SlotsInUse();
  b.ResetCounters();
  b.ResetTexts();
  // The repetition records are kept slot by slot with the entries.
  RepetitionRecords.EnsureSlots();
  const std::string& dir = Paths.BaseDir;
  const std::string letter = LanguageLetter(BaseParams.CourseLanguage);
  const auto current = EntryLineFormat::Current;
  FileBuffer bytes;

  // Words: built-in, then the user's entries (whatever their kind).
  if (!letter.empty()) AppendEntries(b, dir + "b_sb" + letter + "_50.txt", false, current, bytes);
  AppendEntries(b, dir + kScrambledWordsFile, true, current, bytes);
  const std::string userEntries = UserEntriesFile();
  // A user file read in part is marked as kept, because SaveUserEntries rewrites it from memory
  // and would drop the entries that were not loaded.
  if (!AppendEntries(b, userEntries, false, current, bytes))
    KeepFileAsItIs(userEntries,
                   "plik wpisów użytkownika został odczytany tylko w części, więc zapis usunąłby "
                   "pominięte wpisy.");
  // Marks the boundary between the sections: slots up to here come from the word files and the
  // user's file, those after it from the sentence files.
  b.WordSectionCount = b.WordCount;
  // Built-in sentences.
  if (!letter.empty()) AppendEntries(b, dir + "b_zd" + letter + "_50.txt", false, current, bytes);
  AppendEntries(b, dir + kScrambledSentencesFile, true, current, bytes);
  bytes.Release();  // the links and comments need the memory more
  // Removes what the previous base left behind: with 501 slots in use before and 300 written now,
  // slots 301..501 are emptied.
  b.EmptySlots(std::max(b.WordCount, b.SlotsWritten) + 1, inUse);
  // The appends above do not touch the index, so it is rebuilt once here, before the links,
  // comments and corrections are loaded.
  b.RebuildIdIndex();
  TellEntriesLeftOut(b);

  LoadLinks();
  LoadUserComments();
  b.CorrectionPanel = FileExists(kCorrectionPanelFile);
  if (b.CorrectionPanel) LoadCorrections();
}

size_t EntryTextBytes(const std::string& baseDir) {
  size_t bytes = 0;
  auto add = [&](const std::string& name, size_t part) {
    // With an error code, file_size does not throw; a file that is missing or cannot be measured
    // simply adds nothing.
    std::error_code error;
    const auto size = std::filesystem::file_size(ResolvePath(baseDir + name), error);
    if (!error) bytes += static_cast<size_t>(size) / part;
  };
  // A scrambled file holds two characters for each one of its lines.
  for (const char* pattern : {"b_sb?_50.txt", "b_zd?_50.txt"})
    for (const std::string& name : ListFiles(baseDir, pattern)) add(name, 1);
  add(kUserEntriesFile, 1);
  add(kScrambledWordsFile, 2);
  add(kScrambledSentencesFile, 2);
  return bytes;
}

bool SaveUserEntries(const TWordBase& b, const std::string& path) {
  ShowProgress("Zapisuje...");
  AtomicFileWriter file(path);
  std::string line;
  for (int slot = 1; slot <= b.WordCount; ++slot) {
    const size_t s = static_cast<size_t>(slot);
    // Leaves out built-in entries, deleted ones (Id 0) and those without a foreign text, so a
    // deletion reaches the file by the line no longer being written.
    if (b.WordOrigin[s] != 1 || b.WordId[s] <= 0 || b.WordForeign[s].empty()) continue;
    // AppendEntryLine adds to the end of the string, so without this each line would also carry
    // the entries before it.
    line.clear();
    AppendEntryLine(line, b, slot);
    file.WriteLine(line);
  }
  const bool saved = SaveFileOrReport(path, file.Data());
  HideProgress();
  return saved;
}

bool SaveUserEntries() { return SaveUserEntries(WordBase, UserEntriesFile()); }

// Loading, saving and the check for unwritten data all take the path from here, so they refer to
// the file by the same name.
std::string UserEntriesFile() { return Paths.BaseDir + kUserEntriesFile; }

bool UserEntriesUnwritten() { return FileUnwritten(UserEntriesFile()); }

void RecomputeNextFreeId(TWordBase& b, int first, int last) {
  int highest = first;
  for (int slot = 1; slot <= b.WordCount; ++slot) {
    const int id = b.WordId[static_cast<size_t>(slot)];
    // Both limits are exclusive. With first 40000 and last 50000, the Ids 40005 and 60000 give
    // 40006, as 60000 is outside the range; deleted entries with Id 0 do not count when first is 0
    // or more.
    if (id > highest && id < last) highest = id;
  }
  b.NextFreeId = highest + 1;
}

void RecomputeNextFreeId() {
  RecomputeNextFreeId(WordBase, BaseParams.NewIdFirst, BaseParams.NewIdLast);
}

}  // namespace zv
