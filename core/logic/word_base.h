// The word base: every word, sentence and question-and-answer item of the open
// base, held as parallel 1-based tables of 20000 slots (slot 0 unused), and the
// entry files they are read from. The texts are kept in text columns: read a
// slot with WordForeign[slot], set it with WordForeign.Set(slot, text).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/logic/entry_line.h"
#include "core/logic/id_index.h"
#include "core/logic/text_column.h"

namespace zv {

inline constexpr int kMaxEntries = 20000;

// The tables of the word base other than its texts, and its counters.
struct TWordBaseTables {
  std::vector<int> WordKind;             // 1 word, 2 sentence, 3 question-and-answer item
  std::vector<int> WordQsFlag;
  std::vector<int> WordLevel;
  std::vector<int> WordClass;
  std::vector<int> WordId;               // 0 marks a deleted entry
  std::vector<unsigned char> WordOrigin; // 1 user, 3 "wav_3\", 0 and 2 numbered recordings
  std::vector<int> WordGroup;
  std::vector<int> WordKindOverride;     // 0 none, 1 word, 3 question-and-answer item
  std::vector<unsigned char> WordUsedInGame;

  // Corrections noted on entries while the correction panel is on (their
  // texts are CorrectionText and CorrectionHint).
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
};

struct TWordBase : TWordBaseTables {
  TWordBase();  // sizes the tables
  // Tables left empty until the first Clear (every load begins with one): the
  // program's own base, so that a run that opens no base does not pay for
  // them.
  struct Unsized {};
  explicit TWordBase(Unsized) {}
  TWordBase(const TWordBase& other);
  TWordBase& operator=(const TWordBase& other);
  // Sizes the tables to slots 0..kMaxEntries when they are not yet.
  void EnsureSlots();

  // The bytes of every text of the base's columns.
  TextStore Texts;

  // Entry texts, one column per field, slots 1..kMaxEntries.
  TextColumn WordForeign{Texts};
  TextColumn WordMeaning{Texts};
  TextColumn WordPlural{Texts};
  TextColumn WordSynonyms{Texts};
  TextColumn WordComment{Texts};
  TextColumn WordSound{Texts};
  TextColumn WordQaSound{Texts};
  TextColumn WordHint{Texts};
  TextColumn WordSecondTranslation{Texts};
  TextColumn WordSentenceTranslation{Texts};
  TextColumn WordChoiceOptions{Texts};
  TextColumn WordSearchText{Texts};
  TextColumn WordUserComment{Texts};
  TextColumn CorrectionText{Texts};
  TextColumn CorrectionHint{Texts};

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
  // Every text emptied and the store's room used again (a new load).
  void ResetTexts();
  std::array<TextColumn*, 15> TextColumns();
  std::array<const TextColumn*, 15> TextColumns() const;

 private:
  void CopyTexts(const TWordBase& other);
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
// The built-in scrambled entry files: words, sentences.
inline constexpr const char* kScrambledWordsFile = "b_sb_50s.txt";
inline constexpr const char* kScrambledSentencesFile = "b_sb_50z.txt";

// About the bytes the texts of the base in baseDir take once loaded (its
// entry files' lines), for making room beforehand.
size_t EntryTextBytes(const std::string& baseDir);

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
bool SaveUserEntries();  // WordBase into UserEntriesFile()

// Paths.BaseDir + "sbusr.txt".
std::string UserEntriesFile();
// The last save of the user entry file failed: WordBase holds entries, or
// deletions, that the file lacks (core/logic/problems.h).
bool UserEntriesUnwritten();

// NextFreeId := 1 + the highest Id of the entries lying above first and below
// last, or first + 1 when none does.
void RecomputeNextFreeId(TWordBase& base, int first, int last);
void RecomputeNextFreeId();  // WordBase, BaseParams.NewIdFirst and NewIdLast

}  // namespace zv
