/*
 * Finds the word entries matching a search text and builds the count line for the result. A search
 * refreshes its cached tables, runs the matcher, then drops hits whose Id comes again later in the
 * base. The caches are tied to the base's address and counts, so an edit that keeps these needs
 * Invalidate.
 */
#include "dictionary/logic/dictionary_search.h"

#include <algorithm>
#include <unordered_map>

#include "core/logic/text_helpers.h"
#include "core/logic/word_base.h"

namespace zv {

namespace {

size_t S(int i) { return static_cast<size_t>(i); }

}  // namespace

std::vector<unsigned char> LastOfItsIdFlags(const TWordBase& base) {
  const int words = base.WordSectionCount;
  const int count = std::max(base.WordCount, words);
  std::vector<unsigned char> flags(S(words) + 1, 0);
  // The last slot of each Id, walking the table once.
  std::unordered_map<int, int> last;
  last.reserve(S(count));
  for (int i = 1; i <= count; ++i) last[base.WordId[S(i)]] = i;
  // Ids 7, 9, 7 in two word entries and one sentence give last[7] = 3 and last[9] = 2, so the
  // flags are 0, 0, 1: slot 1 loses to the sentence.
  for (int i = 1; i <= words; ++i) flags[S(i)] = last[base.WordId[S(i)]] == i ? 1 : 0;
  return flags;
}

bool TDictionarySearch::ReadyFor(const TWordBase& base) const {
  return base_ == &base && wordCount_ == base.WordCount && sectionCount_ == base.WordSectionCount;
}

void TDictionarySearch::Prepare(const TWordBase& base, bool ignoreCase) {
  if (!ReadyFor(base)) {
    idsValid_ = false;
    words_.Invalidate();
  }
  base_ = &base;
  wordCount_ = base.WordCount;
  sectionCount_ = base.WordSectionCount;
  if (!idsValid_) {
    listable_ = LastOfItsIdFlags(base);
    idsValid_ = true;
    ++idPreparations_;
  }
  // Called on each search, as ReadyFor does not compare the letter-case option.
  words_.Prepare(base, ignoreCase, sectionCount_);
}

bool TDictionarySearch::Search(const TWordBase& base, const TDictionarySearchOptions& options,
                               std::string_view searchText, std::vector<int>& listed) {
  const std::string_view text = TrimView(searchText);
  if (text.empty()) return false;
  Prepare(base, options.SearchIgnoreCase);
  const TSearchOptions how{options.SearchInForeign, options.SearchInPolish, options.SearchWholeField,
                           options.SearchIgnoreCase};
  hits_.resize(S(sectionCount_) + 1);
  const int found = words_.Find(base, how, text, hits_, sectionCount_);
  listed.clear();
  for (int k = 0; k < found; ++k) {
    const int i = hits_[S(k)];
    // A matching entry is dropped even when the last entry of its Id does not match, so such an Id
    // is not listed at all.
    if (!listable_[S(i)]) continue;
    listed.push_back(i);
    if (static_cast<int>(listed.size()) == kMaxListedEntries) break;
  }
  return true;
}

std::string SearchCountText(std::string_view searchText, int count, int courseLanguage) {
  if (searchText.empty()) return {};
  // The letter after a hex escape must lie outside a-f, or the escape would swallow it.
  std::string text = "S\xB3owo ";  // "Słowo "
  if (courseLanguage == 1 || courseLanguage == 2) {
    text += '"';
    text += searchText;
    text += "\" ";
  }
  text += "wyst\xB9pi\xB3o ";  // "wystąpiło "
  text += std::to_string(count);
  text += count == 1 ? " raz." : " razy.";
  return text;
}

}  // namespace zv
