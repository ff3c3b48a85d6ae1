/*
 * Computes what the dictionary list shows and how it answers input, without touching a widget.
 * Typed letters lead to a table entry through a folded copy of the words and two bucket indexes.
 * Painting turns the visible rows into texts and rectangles; clicks and hints are then resolved
 * against those rectangles, so a click needs the top row of that same paint.
 */
#include "dictionary/logic/dictionary_view.h"

#include <algorithm>

#include "core/logic/display_text.h"
#include "core/logic/program_paths.h"
#include "core/logic/text_helpers.h"
#include "core/logic/word_base.h"

namespace zv {

namespace {

size_t S(int i) { return static_cast<size_t>(i); }


// Goes through unsigned char, since a byte above 127 would give a negative bucket key where char
// is signed.
int Byte(char c) { return static_cast<unsigned char>(c); }

// Fills a bucket index: offset[k]..offset[k + 1] - 1 in entries holds, in
// table order, the entries whose key is k (keys below buckets; -1 for none).
template <typename KeyOf>
void BuildBuckets(int buckets, int count, KeyOf keyOf, std::vector<int>& offset,
                  std::vector<int>& entries) {
  // Counts go one place to the right, so the running sum turns them into start offsets. Keys 1, 0,
  // 1 for entries 1 to 3 in two buckets give offset 0, 1, 3 and entries 2, 1, 3.
  offset.assign(S(buckets) + 1, 0);
  for (int i = 1; i <= count; ++i)
    if (const int k = keyOf(i); k >= 0) ++offset[S(k) + 1];
  for (int k = 0; k < buckets; ++k) offset[S(k) + 1] += offset[S(k)];
  entries.assign(S(offset[S(buckets)]), 0);
  std::vector<int> next(offset.begin(), offset.end() - 1);
  for (int i = 1; i <= count; ++i)
    if (const int k = keyOf(i); k >= 0) entries[S(next[S(k)]++)] = i;
}

}  // namespace

// ---------------------------------------------------------------- scrolling

int ListScrollMaximum(int count) { return count - 9 > 1 ? count - 9 : 1; }

bool ListScrollShown(int count) { return ListScrollMaximum(count) > 1; }

// The maximum is at least 1 even for an empty list, which keeps the bounds of std::clamp in order.
int ClampListPosition(int position, int count) {
  return std::clamp(position, 1, ListScrollMaximum(count));
}

// ---------------------------------------------------------------- positioning

void TTypingPosition::Prepare(const TWordBase& base) {
  // Only the object and its section count are compared, so words changed in place need Invalidate
  // first.
  if (valid_ && base_ == &base && sectionCount_ == base.WordSectionCount) return;
  base_ = &base;
  sectionCount_ = base.WordSectionCount;
  size_t bytes = 0;
  for (int i = 1; i <= sectionCount_; ++i) bytes += base.WordForeign[S(i)].size() + 1;
  words_.clear();
  words_.reserve(bytes);
  // Element 0 is unused and one element past the last word marks the end. Words "ab" and "c" give
  // starts 0, 3 and 5, so the lengths are 3 - 0 - 1 = 2 and 5 - 3 - 1 = 1.
  start_.assign(S(sectionCount_) + 2, 0);
  for (int i = 1; i <= sectionCount_; ++i) {
    start_[S(i)] = static_cast<int>(words_.size());
    words_ += base.WordForeign[S(i)];
    words_ += '\0';
  }
  start_[S(sectionCount_) + 1] = static_cast<int>(words_.size());
  // The starts are already recorded, so folding must not change the length of the text.
  words_ = LowerAscii(words_);
  auto length = [&](int i) { return start_[S(i) + 1] - start_[S(i)] - 1; };
  auto byteAt = [&](int i, int k) { return Byte(words_[S(start_[S(i)] + k)]); };
  BuildBuckets(256, sectionCount_, [&](int i) { return length(i) >= 1 ? byteAt(i, 0) : -1; },
               oneOffset_, oneEntries_);
  BuildBuckets(
      65536, sectionCount_,
      [&](int i) { return length(i) >= 2 ? byteAt(i, 0) * 256 + byteAt(i, 1) : -1; },
      twoOffset_, twoEntries_);
  valid_ = true;
  ++preparations_;
}

int TTypingPosition::Find(const TWordBase& base, std::string_view typed) {
  const std::string_view trimmed = TrimView(typed);
  if (trimmed.empty()) return 0;
  Prepare(base);
  const std::string text = LowerAscii(trimmed);
  const int first = Byte(text[0]);
  if (text.size() == 1) {
    const int at = oneOffset_[S(first)];
    return at < oneOffset_[S(first) + 1] ? oneEntries_[S(at)] : 0;
  }
  const int key = first * 256 + Byte(text[1]);
  const std::string_view wanted(text);
  for (int at = twoOffset_[S(key)]; at < twoOffset_[S(key) + 1]; ++at) {
    const int i = twoEntries_[S(at)];
    const int length = start_[S(i) + 1] - start_[S(i)] - 1;
    // The length test keeps the comparison inside this word; without it the view could run into
    // the next one.
    if (length >= static_cast<int>(wanted.size()) &&
        std::string_view(words_.data() + start_[S(i)], wanted.size()) == wanted)
      return i;
  }
  return 0;
}

// ---------------------------------------------------------------- grammar markers

TGrammarMarker GrammarMarkerOf(std::string_view token, int courseLanguage) {
  const bool english = courseLanguage == 1;
  const bool german = courseLanguage == 2;
  const bool named = english || german;
  auto marker = [](std::string label, std::string hint) {
    return TGrammarMarker{true, std::move(label), std::move(hint)};
  };
  if (token == "[1]") {
    if (english) return marker("n", "noun (rzeczownik)");
    if (german) return marker("s", "substantiv (rzeczownik)");
    return {};
  }
  if (token == "[2]") return marker("adj", named ? "adjective (przymiotnik)" : "");
  if (token == "[3]") return marker("v", named ? "verb (czasownik)" : "");
  // These become markers with nothing to draw, so the token itself does not show up in the
  // meaning.
  if (token == "[4]" || token == "[9]") return marker("", "");
  if (token == "[6]") return marker("adv", named ? "adverb (przys\xB3\xF3wek)" : "");
  if (token == "[7]") return marker("pt", english ? "past tense (czas przesz\xB3y)" : "");
  if (token == "[8]")
    return marker("pp", english ? "past participle (imies\xB3\xF3w przesz\xB3y)" : "");
  return {};
}

std::string_view FirstToken(std::string_view text) {
  const size_t blank = text.find(' ');
  return blank == std::string_view::npos ? text : text.substr(0, blank);
}

// ---------------------------------------------------------------- layout

int ForeignCharset(int courseLanguage) {
  switch (courseLanguage) {
    case 3:
    case 4:
    case 5: return kCharsetWestern;
    case kRussianCourse: return kCharsetRussian;
    default: return kCharsetEastEurope;
  }
}

std::string ShortenedForeign(std::string_view word, int charset, const TListTextMeasure& measure) {
  if (measure.TextWidth(word, charset, false) <= kForeignColumnWidth) return std::string(word);
  std::string shortened(word);
  // One byte goes before the first measurement, as the full word is known to be too wide. If
  // nothing fits, the dots alone remain.
  do {
    shortened.pop_back();
  } while (!shortened.empty() &&
           measure.TextWidth(shortened + "...", charset, false) >= kForeignColumnWidth);
  return shortened + "...";
}

void LayoutListRows(const TWordBase& base, std::span<const int> listed, int topRow,
                    int courseLanguage, const TListTextMeasure& measure, TListPaint& paint) {
  paint.Texts.clear();
  paint.RowSpots.clear();
  paint.HintSpots.clear();
  paint.MarkersWithoutHint = 0;
  const int count = static_cast<int>(listed.size());
  const int foreignCharset = ForeignCharset(courseLanguage);
  int y = 0;
  for (int r = 0; r < kDictionaryRows; ++r) {
    // Starts with no height and grows per line. A row without an entry still leaves its flat spot,
    // which keeps the index equal to the row number that ClickedListPosition relies on.
    paint.RowSpots.push_back(THotSpot{0, y, kDictionaryWindowWidth, y, {}});
    THotSpot& row = paint.RowSpots.back();
    if (count < r + 1) continue;
    const int position = topRow + r;
    if (position < 1 || position > count) continue;
    const int entry = listed[S(position - 1)];

    paint.Texts.push_back(TListText{
        0, y, ShortenedForeign(base.WordForeign[S(entry)], foreignCharset, measure),
        foreignCharset, false});

    int x = kMeaningLeft;
    std::string_view rest = base.WordMeaning[S(entry)];
    while (!rest.empty()) {
      const std::string_view token = FirstToken(rest);
      // Steps over the blank too, so the loop moves on even when two blanks in a row give an empty
      // token.
      rest.remove_prefix(std::min(rest.size(), token.size() + 1));
      const TGrammarMarker marker = GrammarMarkerOf(token, courseLanguage);
      const std::string drawn = (marker.IsMarker ? marker.Label : std::string(token)) + " ";
      const int width = measure.TextWidth(drawn, kCharsetEastEurope, false);
      // The trailing blank counts in the width. At x = 500 a token 65 wide ends at 565 and stays,
      // one 66 wide moves to x = 225 a line lower.
      if (x + width > kListPaintWidth) {
        row.Bottom += kDictionaryRowHeight;
        x = kMeaningLeft;
        y += kDictionaryRowHeight;
      }
      if (marker.IsMarker) {
        if (static_cast<int>(paint.HintSpots.size()) < kMaxHotSpots)
          paint.HintSpots.push_back(
              THotSpot{x, y, x + width, y + kDictionaryRowHeight, marker.Hint});
        else
          ++paint.MarkersWithoutHint;
        if (!marker.Label.empty())
          paint.Texts.push_back(TListText{x, y, marker.Label, kCharsetEastEurope, true});
        x += measure.TextWidth(marker.Label, kCharsetEastEurope, true) + kMarkerGap;
      } else {
        paint.Texts.push_back(TListText{x, y, drawn, kCharsetEastEurope, false});
        x += width;
      }
    }
    // Adds the row's last line: a meaning on two lines starting at y = 0 ends with Bottom and y
    // both at 40.
    row.Bottom += kDictionaryRowHeight;
    y += kDictionaryRowHeight;
  }
}

const THotSpot* HintAt(const TListPaint& paint, int x, int y) {
  for (const THotSpot& spot : paint.HintSpots)
    if (spot.Contains(x, y)) return &spot;
  return nullptr;
}

// Spots come first because wrapped meanings make rows taller. With topRow 5 and a first row from 0
// to 40, y = 45 lies in the second spot and gives 6, where the division would give 7. On the
// shared edge y = 40 the upper row wins.
int ClickedListPosition(const TListPaint& paint, int topRow, int listCount, int x, int y) {
  int position = topRow + y / kDictionaryRowHeight;
  for (size_t r = 0; r < paint.RowSpots.size(); ++r)
    if (paint.RowSpots[r].Contains(x, y)) {
      position = topRow + static_cast<int>(r);
      break;
    }
  return position >= 1 && position <= listCount ? position : 0;
}

std::string DictionaryRecordingPath(const TWordBase& base, int slot) {
  if (slot < 1 || slot > base.WordCount) return {};
  const std::string_view field = TrimView(base.WordSound[slot]);
  if (base.WordOrigin[slot] == 1)
    return field.empty() ? std::string() : Paths.ProgramDir + "Nagrania\\" + std::string(field);
  int number = 0;
  if (!TryToInt(field, number)) return {};
  return NumberedSoundPath(number);
}

}  // namespace zv
