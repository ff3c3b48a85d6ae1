#include "dictionary/logic/dictionary_search.h"

#include <algorithm>
#include <unordered_map>

#include "core/logic/text_helpers.h"
#include "core/logic/word_base.h"

namespace zv {

namespace {

size_t S(int i) { return static_cast<size_t>(i); }

constexpr char kFieldEnd = '\0';

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool DictionaryFieldMatches(std::string_view field, std::string_view pattern, bool wholeField,
                            bool ignoreCase) {
  if (!ignoreCase)
    return wholeField ? field == pattern : field.find(pattern) != std::string_view::npos;
  const std::string lowered = LowerAscii(field);
  return wholeField ? lowered == pattern : lowered.find(pattern) != std::string::npos;
}

std::vector<unsigned char> LastOfItsIdFlags(const TWordBase& base) {
  const int words = base.WordSectionCount;
  const int count = std::max(base.WordCount, words);
  std::vector<unsigned char> flags(S(words) + 1, 0);
  // The last slot of each Id, walking the table once.
  std::unordered_map<int, int> last;
  last.reserve(S(count));
  for (int i = 1; i <= count; ++i) last[base.WordId[S(i)]] = i;
  for (int i = 1; i <= words; ++i) flags[S(i)] = last[base.WordId[S(i)]] == i ? 1 : 0;
  return flags;
}

bool TDictionarySearch::ReadyFor(const TWordBase& base) const {
  return base_ == &base && wordCount_ == base.WordCount && sectionCount_ == base.WordSectionCount;
}

void TDictionarySearch::Prepare(const TWordBase& base, bool ignoreCase) {
  if (!ReadyFor(base)) idsValid_ = fieldsValid_ = false;
  base_ = &base;
  wordCount_ = base.WordCount;
  sectionCount_ = base.WordSectionCount;
  if (!idsValid_) {
    listable_ = LastOfItsIdFlags(base);
    idsValid_ = true;
    ++idPreparations_;
  }
  if (fieldsValid_ && ignoreCase_ == ignoreCase) return;
  ignoreCase_ = ignoreCase;
  auto build = [&](const std::vector<std::string>& field, std::string& buffer,
                   std::vector<int>& start) {
    size_t bytes = 0;
    for (int i = 1; i <= sectionCount_; ++i) bytes += field[S(i)].size() + 1;
    buffer.clear();
    buffer.reserve(bytes);
    start.assign(S(sectionCount_) + 2, 0);
    for (int i = 1; i <= sectionCount_; ++i) {
      start[S(i)] = static_cast<int>(buffer.size());
      buffer += field[S(i)];
      buffer += kFieldEnd;
    }
    start[S(sectionCount_) + 1] = static_cast<int>(buffer.size());
    if (ignoreCase)
      for (char& c : buffer) c = Lower(c);
  };
  build(base.WordForeign, foreign_, foreignStart_);
  build(base.WordMeaning, meaning_, meaningStart_);
  fieldsValid_ = true;
  ++fieldPreparations_;
}

bool TDictionarySearch::Search(const TWordBase& base, const TDictionarySearchOptions& options,
                               std::string_view searchText, std::vector<int>& listed) {
  const std::string_view text = TrimView(searchText);
  if (text.empty()) return false;
  Prepare(base, options.SearchIgnoreCase);
  const std::string pattern = options.SearchIgnoreCase ? LowerAscii(text) : std::string(text);
  const bool whole = options.SearchWholeField;
  auto matches = [&](const std::string& buffer, const std::vector<int>& start, int i) {
    const std::string_view field(buffer.data() + start[S(i)],
                                 S(start[S(i) + 1] - start[S(i)] - 1));
    return whole ? field == pattern : field.find(pattern) != std::string_view::npos;
  };
  listed.clear();
  for (int i = 1; i <= sectionCount_; ++i) {
    if (!listable_[S(i)]) continue;
    if ((options.SearchInForeign && matches(foreign_, foreignStart_, i)) ||
        (options.SearchInPolish && matches(meaning_, meaningStart_, i))) {
      listed.push_back(i);
      if (static_cast<int>(listed.size()) == kMaxListedEntries) break;
    }
  }
  return true;
}

std::string SearchCountText(std::string_view searchText, int count, int courseLanguage) {
  if (searchText.empty()) return {};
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
