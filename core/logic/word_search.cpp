/*
 * Copies each searched field of a word base into one contiguous buffer and answers searches by
 * scanning it. Find calls Prepare, which rebuilds the buffers only when PreparedFor finds them
 * stale, then marks matching entries in hit_ and lists the marked numbers. Entries count from 1,
 * and the start offsets turn a position in a buffer back into an entry.
 */
#include "core/logic/word_search.h"

#include <algorithm>
#include <cstring>
#include <string.h>  // memmem

#include "core/logic/text_helpers.h"
#include "core/logic/word_base.h"

namespace zv {

namespace {

size_t S(int i) { return static_cast<size_t>(i); }

// Ends each field in the buffers.
constexpr char kFieldEnd = '\0';

// A negative last means the whole base, and a larger one is cut to WordCount: with 50 words, 80
// gives 50.
int LastEntry(const TWordBase& base, int last) {
  return last < 0 ? base.WordCount : std::min(last, base.WordCount);
}

}  // namespace

bool TWordSearch::PreparedFor(const TWordBase& base, bool ignoreCase, int last) const {
  // The range is compared after clamping, so -1 and WordCount share one preparation. Edited texts
  // go unnoticed here while WordCount stays the same, hence Invalidate.
  return valid_ && base_ == &base && wordCount_ == base.WordCount && count_ == LastEntry(base, last) &&
         ignoreCase_ == ignoreCase;
}

void TWordSearch::Prepare(const TWordBase& base, bool ignoreCase, int last) {
  if (PreparedFor(base, ignoreCase, last)) return;
  base_ = &base;
  wordCount_ = base.WordCount;
  count_ = LastEntry(base, last);
  ignoreCase_ = ignoreCase;
  auto build = [&](const TextColumn& field, std::string& buffer,
                   std::vector<int>& start) {
    size_t bytes = 0;
    for (int i = 1; i <= count_; ++i) bytes += field[S(i)].size() + 1;
    buffer.clear();
    buffer.reserve(bytes);
    start.assign(S(count_) + 2, 0);
    for (int i = 1; i <= count_; ++i) {
      // Fields "ab" and "c" start at 0 and 3, and the closing offset is 5.
      start[S(i)] = static_cast<int>(buffer.size());
      buffer += field[S(i)];
      buffer += kFieldEnd;
    }
    start[S(count_) + 1] = static_cast<int>(buffer.size());
    // The offsets were taken before lowering and stay right because lowering A-Z keeps the length.
    if (ignoreCase) buffer = LowerAscii(buffer);
  };
  build(base.WordForeign, foreign_, foreignStart_);
  build(base.WordMeaning, meaning_, meaningStart_);
  hit_.assign(S(count_) + 1, 0);
  valid_ = true;
  ++preparations_;
}

bool TWordSearch::MatchField(const std::string& buffer, const std::vector<int>& start, int entry,
                             std::string_view pattern, bool wholeField) const {
  // The extra 1 taken off drops the field end, so an empty field gives an empty view.
  const std::string_view field(buffer.data() + start[S(entry)],
                               S(start[S(entry) + 1] - start[S(entry)] - 1));
  return wholeField ? field == pattern : field.find(pattern) != std::string_view::npos;
}

// Marks every entry whose field holds the pattern: one pass over the whole
// buffer, skipping to the next field after each hit. A pattern holding the
// field end could match across two fields, so it is matched field by field.
void TWordSearch::MarkOccurrences(const std::string& buffer, const std::vector<int>& start,
                                  int count, std::string_view pattern) {
  if (pattern.find(kFieldEnd) != std::string_view::npos) {
    for (int i = 1; i <= count; ++i)
      if (MatchField(buffer, start, i, pattern, false)) hit_[S(i)] = 1;
    return;
  }
  const char* const begin = buffer.data();
  const char* const end = begin + buffer.size();
  const char* p = begin;
  int entry = 1;
  while (p < end) {
    const void* found = memmem(p, static_cast<size_t>(end - p), pattern.data(), pattern.size());
    if (found == nullptr) break;
    const int at = static_cast<int>(static_cast<const char*>(found) - begin);
    while (start[S(entry) + 1] <= at) ++entry;
    hit_[S(entry)] = 1;
    if (entry == count) break;
    // Resuming at the next field skips further hits in this entry, and entry never has to move
    // back.
    p = begin + start[S(entry) + 1];
  }
}

int TWordSearch::Find(const TWordBase& base, const TSearchOptions& options,
                      std::string_view searchText, std::vector<int>& out, int last) {
  Prepare(base, options.IgnoreCase, last);
  const std::string pattern =
      options.IgnoreCase ? LowerAscii(searchText) : std::string(searchText);
  // Prepare may have returned early, leaving the marks of the previous search.
  std::fill(hit_.begin(), hit_.end(), 0);
  auto search = [&](const std::string& buffer, const std::vector<int>& start) {
    // An empty pattern matches every field, or just the empty ones in a whole-field search.
    if (options.WholeField || pattern.empty()) {
      for (int i = 1; i <= count_; ++i)
        if (MatchField(buffer, start, i, pattern, options.WholeField)) hit_[S(i)] = 1;
    } else {
      MarkOccurrences(buffer, start, count_, pattern);
    }
  };
  // Both searches mark the same hit_, so an entry matching in both fields is listed once.
  if (options.InForeign) search(foreign_, foreignStart_);
  if (options.InPolish) search(meaning_, meaningStart_);
  int n = 0;
  for (int i = 1; i <= count_; ++i)
    if (hit_[S(i)]) out[S(n++)] = i;
  return n;
}

}  // namespace zv
