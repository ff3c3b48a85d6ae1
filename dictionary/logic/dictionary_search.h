// The dictionary's search: the word entries whose foreign text or Polish
// meaning matches a search text, one row per word Id, and the count text the
// window shows above the result.
//
// What depends only on the table is prepared once in TDictionarySearch and
// reused for every search: which word entries may be listed at all (no later
// entry of the whole table, sentences included, has the same Id) and the
// searched fields laid out in one buffer each, A-Z folded when letter case is
// ignored. Only the matching runs per search text.
//
// Texts are bytes: the foreign text in the base's code page, Polish in
// Windows-1250. Letter case is folded for A-Z only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/logic/word_search.h"

namespace zv {

struct TWordBase;

// The dictionary lists at most this many entries.
inline constexpr int kMaxListedEntries = 15000;

// The four search options, with their defaults.
struct TDictionarySearchOptions {
  bool SearchInForeign = true;
  bool SearchInPolish = true;
  bool SearchWholeField = false;
  bool SearchIgnoreCase = false;
  bool operator==(const TDictionarySearchOptions&) const = default;
};

// For each word entry 1..WordSectionCount: 1 when no later entry 1..WordCount
// has the same WordId (element 0 unused). Entries above WordSectionCount take
// part only as the later entries.
std::vector<unsigned char> LastOfItsIdFlags(const TWordBase& base);

class TDictionarySearch {
 public:
  // Prepares what the search needs unless it is ready for this base (same
  // object, WordCount and WordSectionCount) and letter-case option.
  void Prepare(const TWordBase& base, bool ignoreCase);
  // Forgets everything prepared (the table changed).
  void Invalidate() {
    idsValid_ = false;
    words_.Invalidate();
  }
  // How many times the fields / the Id rule were prepared (tests, measuring).
  int FieldPreparations() const { return words_.Preparations(); }
  int IdPreparations() const { return idPreparations_; }

  // Searches the word entries for the trimmed search text. False, with listed
  // untouched, when that text is empty (a cancelled or empty search changes
  // nothing). Otherwise listed gets the hits in table order, one per Id (the
  // last entry of an Id, and none when a later sentence has the Id), at most
  // kMaxListedEntries.
  bool Search(const TWordBase& base, const TDictionarySearchOptions& options,
              std::string_view searchText, std::vector<int>& listed);

 private:
  bool ReadyFor(const TWordBase& base) const;

  const TWordBase* base_ = nullptr;
  int wordCount_ = 0;
  int sectionCount_ = 0;
  bool idsValid_ = false;
  int idPreparations_ = 0;
  std::vector<unsigned char> listable_;
  // The word entries' fields, searched as the base browser searches.
  TWordSearch words_;
  std::vector<int> hits_;
};

// The result count text (L_Ile_wybrano) after a search for searchText:
// for course languages 1 and 2 'Słowo "<text>" wystąpiło n', for the others
// "Słowo wystąpiło n"; then " raz." for 1 and " razy." otherwise. Empty when
// the search text is empty (the full list is shown).
std::string SearchCountText(std::string_view searchText, int count, int courseLanguage);

}  // namespace zv
