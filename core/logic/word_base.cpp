#include "core/logic/word_base.h"

#include <algorithm>

#include "core/logic/base_parameters.h"
#include "core/logic/corrections.h"
#include "core/logic/links.h"
#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "core/logic/progress.h"
#include "core/logic/text_helpers.h"
#include "core/logic/user_comments.h"
#include "platform/atomic_file.h"
#include "platform/file_paths.h"

namespace zv {

TWordBase WordBase;

TWordBase::TWordBase() {
  const size_t n = kMaxEntries + 1;
  for (auto* v : {&WordForeign, &WordMeaning, &WordPlural, &WordSynonyms, &WordComment, &WordSound,
                  &WordQaSound, &WordHint, &WordSecondTranslation, &WordSentenceTranslation,
                  &WordChoiceOptions, &WordSearchText, &WordUserComment, &CorrectionText,
                  &CorrectionHint})
    v->resize(n);
  for (auto* v : {&WordKind, &WordQsFlag, &WordLevel, &WordClass, &WordId, &WordGroup,
                  &WordKindOverride})
    v->resize(n);
  for (auto* v : {&WordOrigin, &WordUsedInGame, &CorrectionChanged}) v->resize(n);
  CorrectionFlags.resize(n);
}

void TWordBase::Clear() {
  // Slots above these were never written since the last clear and are empty.
  const size_t used = static_cast<size_t>(
      std::clamp(std::max(WordCount + 1, SlotsWritten), 0, kMaxEntries));
  for (auto* v : {&WordForeign, &WordMeaning, &WordPlural, &WordSynonyms, &WordComment, &WordSound,
                  &WordQaSound, &WordHint, &WordSecondTranslation, &WordSentenceTranslation,
                  &WordChoiceOptions, &WordSearchText, &WordUserComment, &CorrectionText,
                  &CorrectionHint})
    for (size_t i = 1; i <= used; ++i) (*v)[i].clear();
  for (auto* v : {&WordKind, &WordQsFlag, &WordLevel, &WordClass, &WordId, &WordGroup,
                  &WordKindOverride})
    std::fill(v->begin() + 1, v->begin() + 1 + static_cast<long>(used), 0);
  for (auto* v : {&WordOrigin, &WordUsedInGame, &CorrectionChanged})
    std::fill(v->begin() + 1, v->begin() + 1 + static_cast<long>(used), 0);
  std::fill(CorrectionFlags.begin() + 1, CorrectionFlags.begin() + 1 + static_cast<long>(used),
            std::array<bool, 4>{});

  WordCount = 0;
  WordSectionCount = 0;
  NextFreeId = 40000;
  CommentsModified = false;
  CorrectionPanel = false;
  Ids.Clear();
  UserEntriesIncomplete = false;
  CommentsIncomplete = false;
  CorrectionsIncomplete = false;
  SlotsWritten = 0;
}

int IndexOfId(int id) { return WordBase.Ids.IndexOfId(id); }

bool AppendEntryBytes(TWordBase& b, std::string_view bytes, const std::string& file, bool scrambled,
                      EntryLineFormat format) {
  bool whole = true;
  LineCursor lines(bytes);
  std::string plain;  // descrambled line, its storage reused
  std::string_view raw;
  int lineNumber = 0;
  while (b.WordCount < kMaxEntries && lines.Next(raw)) {
    ++lineNumber;
    std::string_view line = TrimView(raw);
    if (scrambled) {
      DescrambleLineInto(line, plain);
      line = plain;
    }
    if (line.size() < 8) continue;
    const int slot = b.WordCount + 1;
    if (const char* why = ReadEntryLine(line, format, b, slot)) {
      ReportBadLine(file, lineNumber, why);
      whole = false;
      continue;
    }
    b.SlotsWritten = std::max(b.SlotsWritten, slot);
    const int id = b.WordId[static_cast<size_t>(slot)];
    if (id > b.NextFreeId) b.NextFreeId = id;
    if (id >= 1) b.WordCount = slot;  // else the next line takes the slot
  }
  // Stopped at the capacity: anything left unread makes the file incomplete.
  for (std::string_view rest; whole && lines.Next(rest);)
    if (!TrimView(rest).empty()) whole = false;
  return whole;
}

namespace {

// Appends the entries of one file; true when it was read whole (or is missing).
// bytes is a buffer shared by the files of one load.
bool AppendEntries(TWordBase& b, const std::string& path, bool scrambled, EntryLineFormat format,
                   std::string& bytes) {
  if (!FileExists(path)) return true;
  if (!ReadFileBytes(path, bytes)) return false;
  return AppendEntryBytes(b, bytes, path, scrambled, format);
}

bool AppendEntries(TWordBase& b, const std::string& path, bool scrambled, EntryLineFormat format) {
  std::string bytes;
  return AppendEntries(b, path, scrambled, format, bytes);
}

}  // namespace

bool LoadEntryFile(TWordBase& base, const std::string& path, bool scrambled) {
  const bool whole = AppendEntries(base, path, scrambled, EntryLineFormat::Current);
  base.RebuildIdIndex();
  return whole;
}

bool LoadEntryFile(const std::string& path, bool scrambled) {
  return LoadEntryFile(WordBase, path, scrambled);
}

bool LoadOldEntryFile(TWordBase& base, const std::string& path) {
  const bool whole = AppendEntries(base, path, false, EntryLineFormat::Old);
  base.RebuildIdIndex();
  return whole;
}

bool LoadOldEntryFile(const std::string& path) { return LoadOldEntryFile(WordBase, path); }

void LoadWordBase() {
  TWordBase& b = WordBase;
  b.Clear();
  const std::string& dir = Paths.BaseDir;
  const std::string letter = LanguageLetter(BaseParams.CourseLanguage);
  const auto current = EntryLineFormat::Current;
  std::string bytes;

  // Words: built-in, then the user's entries (whatever their kind).
  if (!letter.empty()) AppendEntries(b, dir + "b_sb" + letter + "_50.txt", false, current, bytes);
  AppendEntries(b, dir + "b_sb_50s.txt", true, current, bytes);
  b.UserEntriesIncomplete = !AppendEntries(b, dir + kUserEntriesFile, false, current, bytes);
  b.WordSectionCount = b.WordCount;
  // Built-in sentences.
  if (!letter.empty()) AppendEntries(b, dir + "b_zd" + letter + "_50.txt", false, current, bytes);
  AppendEntries(b, dir + "b_sb_50z.txt", true, current, bytes);
  bytes = std::string();  // the links and comments need the memory more
  b.RebuildIdIndex();

  LoadLinks();
  LoadUserComments();
  b.CorrectionPanel = FileExists(kCorrectionPanelFile);
  if (b.CorrectionPanel) LoadCorrections();
}

bool SaveUserEntries(const TWordBase& b, const std::string& path) {
  if (b.UserEntriesIncomplete) {
    ReportSaveFailure(path,
                      "plik wpisów użytkownika został odczytany tylko w części, więc zapis "
                      "usunąłby pominięte wpisy. Plik pozostał bez zmian.");
    return false;
  }
  ShowProgress("Zapisuje...");
  AtomicFileWriter file(path);
  std::string line;
  for (int slot = 1; slot <= b.WordCount; ++slot) {
    const size_t s = static_cast<size_t>(slot);
    if (b.WordOrigin[s] != 1 || b.WordId[s] <= 0 || b.WordForeign[s].empty()) continue;
    line.clear();
    AppendEntryLine(line, b, slot);
    file.WriteLine(line);
  }
  const bool saved = SaveFileOrReport(path, file.Data());
  HideProgress();
  return saved;
}

bool SaveUserEntries() { return SaveUserEntries(WordBase, Paths.BaseDir + kUserEntriesFile); }

void RecomputeNextFreeId(TWordBase& b, int first, int last) {
  int highest = first;
  for (int slot = 1; slot <= b.WordCount; ++slot) {
    const int id = b.WordId[static_cast<size_t>(slot)];
    if (id > highest && id < last) highest = id;
  }
  b.NextFreeId = highest + 1;
}

void RecomputeNextFreeId() {
  RecomputeNextFreeId(WordBase, BaseParams.NewIdFirst, BaseParams.NewIdLast);
}

}  // namespace zv
