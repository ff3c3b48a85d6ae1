// The word base: every word, sentence and question-and-answer item of the open
// base, held as parallel 1-based arrays of 20000 slots (slot 0 unused), and the
// entry files they are read from.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/logic/id_index.h"

namespace zv {

inline constexpr int kMaxEntries = 20000;

struct TWordBase {
  TWordBase();  // sizes the arrays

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

  // Files read only in part (a skipped line, or the capacity reached before
  // their end): they must not be rewritten from the table.
  bool UserEntriesIncomplete = false;
  bool CommentsIncomplete = false;
  bool CorrectionsIncomplete = false;

  // Empties every slot that was in use (for a new load).
  void Clear();
};

extern TWordBase WordBase;

// The lowest slot 1..WordCount holding the Id; -1 when none.
int IndexOfId(int id);

}  // namespace zv
