// The word base: every word, sentence and question-and-answer item of the open
// base, held as parallel 1-based arrays of 20000 slots (slot 0 unused), and the
// entry files they are read from.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/logic/entry_line.h"
#include "core/logic/id_index.h"

namespace zv {

inline constexpr int kMaxEntries = 20000;

struct TWordBase {
  TWordBase();  // sizes the arrays
  // Arrays left empty until the first Clear (every load begins with one): the
  // program's own base, so that a run that opens no base does not pay for
  // them.
  struct Unsized {};
  explicit TWordBase(Unsized) {}
  // Sizes the arrays to slots 0..kMaxEntries when they are not yet.
  void EnsureSlots();

  // Entry fields, one array per field, slots 1..kMaxEntries.
  std::vector<std::string> WordForeign;
  std::vector<std::string> WordMeaning;
  std::vector<std::string> WordPlural;
  std::vector<std::string> WordSynonyms;
  std::vector<std::string> WordComment;
  std::vector<std::string> WordSound;
  std::vector<std::string> WordQaSound;
  std::vector<std::string> WordHint;
  std::vector<int> WordKind;             // 1 word, 2 sentence, 3 question-and-answer item
  std::vector<int> WordQsFlag;
  std::vector<std::string> WordSecondTranslation;
  std::vector<std::string> WordSentenceTranslation;
  std::vector<std::string> WordChoiceOptions;
  std::vector<int> WordLevel;
  std::vector<int> WordClass;
  std::vector<int> WordId;               // 0 marks a deleted entry
  std::vector<unsigned char> WordOrigin; // 1 user, 3 "wav_3\", 0 and 2 numbered recordings
  std::vector<int> WordGroup;
  std::vector<std::string> WordSearchText;
  std::vector<std::string> WordUserComment;
  std::vector<int> WordKindOverride;     // 0 none, 1 word, 3 question-and-answer item
  std::vector<unsigned char> WordUsedInGame;

  // Corrections noted on entries while the correction panel is on.
  std::vector<std::string> CorrectionText;
  std::vector<std::string> CorrectionHint;
  std::vector<unsigned char> CorrectionChanged;
  std::vector<std::array<bool, 4>> CorrectionFlags;

  int WordCount = 0;
  int WordSectionCount = 0;
  int NextFreeId = 40000;

  bool CommentsModified = false;
  bool CorrectionPanel = false;

  // Lookup by Id; rebuilt after loading and whenever Ids change.
  IdIndex Ids;
  void RebuildIdIndex() { Ids.Rebuild(WordId, WordCount); }

  // Entries of the files read since the last clear that did not fit the
  // capacity (the user is told how many once a load ends).
  int EntriesLeftOut = 0;

  // The highest slot the loaders have written (an entry that was dropped
  // for its Id leaves its slot written above WordCount).
  int SlotsWritten = 0;

  // Empties every slot that was in use and resets the counters and switches
  // (for a new load); the arrays keep their size and the texts their storage.
  void Clear();
  // The slots Clear would empty: 1..SlotsInUse().
  int SlotsInUse() const;
  // Empties the slots first..last (within 1..kMaxEntries), field by field.
  void EmptySlots(int first, int last);
  // Resets the counters and switches and the Id index, as Clear does, but
  // leaves the slots as they are.
  void ResetCounters();
  // Every field of one slot emptied (a slot made ready for a new entry).
  void ClearSlot(int slot);
};

extern TWordBase WordBase;

// The lowest slot 1..WordCount holding the Id; -1 when none.
int IndexOfId(int id);

// Whether a line of a file of "Id = ..." lines (comments, corrections) names
// an entry of the base, or cannot be told: a line the loader left unread
// then holds data the table lacks.
bool LineNamesAnEntry(std::string_view line);

// The user entry file of the base directory, the only entry file written.
inline constexpr const char* kUserEntriesFile = "sbusr.txt";

// Loads every entry file of the open base (Paths.BaseDir, the letter of
// BaseParams.CourseLanguage) into WordBase, then its links, the user's
// comments and, when "korekta_panel.cfg" is in the current directory, the
// corrections. Unreadable lines are skipped and reported; the user entry file,
// when it was not read whole, is kept as it is. Entries beyond the capacity
// are not read; the user is told how many.
void LoadWordBase();

// Appends the entries of one entry file (scrambled: the built-in scrambled
// files) and rebuilds the Id index. Nothing for a missing file. True when the
// file was read whole: false when it could not be read, a line of it was
// skipped, or the capacity was reached before its end (the user is told how
// many entries were left out).
bool LoadEntryFile(TWordBase& base, const std::string& path, bool scrambled);
bool LoadEntryFile(const std::string& path, bool scrambled);

// Appends the entries of a file's bytes (file names the file in reports), as
// LoadEntryFile does but without rebuilding the Id index; entries past the
// capacity are counted in EntriesLeftOut.
bool AppendEntryBytes(TWordBase& base, std::string_view bytes, const std::string& file,
                      bool scrambled, EntryLineFormat format);
// Tells the user how many entries were left out, if any, and starts counting
// afresh.
void TellEntriesLeftOut(TWordBase& base);

// Appends the entries of a user entry file of the earlier edition (import);
// the same result as LoadEntryFile.
bool LoadOldEntryFile(TWordBase& base, const std::string& path);
bool LoadOldEntryFile(const std::string& path);

// Rewrites the user entry file with every entry of origin 1 that has an Id and
// a foreign text, through the atomic writer. Refused (false, the file left as
// it is) when the file is kept; false when the writing failed.
bool SaveUserEntries(const TWordBase& base, const std::string& path);
bool SaveUserEntries();  // WordBase into Paths.BaseDir + "sbusr.txt"

// NextFreeId := 1 + the highest Id of the entries lying above first and below
// last, or first + 1 when none does.
void RecomputeNextFreeId(TWordBase& base, int first, int last);
void RecomputeNextFreeId();  // WordBase, BaseParams.NewIdFirst and NewIdLast

}  // namespace zv
