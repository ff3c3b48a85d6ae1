// The dictionary window without its widgets: the scroll range of the list,
// positioning the full list while the user types the beginning of a word, the
// layout of the painted two-column list (foreign word left, meaning with its
// grammar markers right) with the row and hint spots it leaves, and mapping a
// click to a list position.
//
// The list is given as the entries it shows: listed[p - 1] is the entry at
// list position p (1-based, as the scroll bar counts). Only the ten visible
// rows from the top row are laid out, whatever the length of the list. Text
// widths come from an injected measure, so the layout is tested without fonts.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct TWordBase;

inline constexpr int kDictionaryRows = 10;          // rows painted at a time
inline constexpr int kDictionaryRowHeight = 20;     // pixels per line of a row
inline constexpr int kForeignColumnWidth = 225;     // the foreign word is shortened to this
inline constexpr int kMeaningLeft = 225;            // the meaning column starts here
inline constexpr int kMarkerGap = 4;                // added after a marker's label
inline constexpr int kMaxHotSpots = 150;            // per kind, per paint
inline constexpr int kDictionaryWindowWidth = 600;  // right edge of a row spot
inline constexpr int kListPaintWidth = 565;         // PaintBox1
inline constexpr int kListPaintHeight = 213;
inline constexpr int kCharsetEastEurope = 238;
inline constexpr int kCharsetRussian = 204;
inline constexpr int kCharsetWestern = 0;
inline constexpr int kRussianCourse = 6;

// ---------------------------------------------------------------- scrolling

// The scroll bar's maximum for a list of count entries: count - 9 when that is
// above 1, else 1 (its minimum is always 1).
int ListScrollMaximum(int count);
// The scroll bar is shown only when its maximum is above 1 (11 entries or more).
bool ListScrollShown(int count);
// A position kept within 1..ListScrollMaximum(count), as the scroll bar does.
int ClampListPosition(int position, int count);

// ---------------------------------------------------------------- positioning

// The first word entry 1..WordSectionCount whose foreign text begins with the
// typed text, both folded A-Z to small letters; the typed text is trimmed
// first. Prepared once per table (the folded words and an index by their first
// one and two bytes), so a keystroke looks only at the words that can match.
class TTypingPosition {
 public:
  void Prepare(const TWordBase& base);
  void Invalidate() { valid_ = false; }
  int Preparations() const { return preparations_; }
  // The entry found, or 0 when the trimmed text is empty or no word begins
  // with it (the list stays where it is). Prepares first when needed.
  int Find(const TWordBase& base, std::string_view typed);

 private:
  const TWordBase* base_ = nullptr;
  int sectionCount_ = 0;
  bool valid_ = false;
  int preparations_ = 0;
  std::string words_;              // folded words, each followed by a zero byte
  std::vector<int> start_;         // word i: words_[start_[i], start_[i + 1] - 1)
  std::vector<int> oneOffset_;     // 257 + 1: entries by folded first byte
  std::vector<int> oneEntries_;
  std::vector<int> twoOffset_;     // 65536 + 1: entries by folded first two bytes
  std::vector<int> twoEntries_;
};

// ---------------------------------------------------------------- grammar markers

// What a meaning token is drawn as. A token that is no marker for the course
// language is drawn as plain text.
struct TGrammarMarker {
  bool IsMarker = false;
  std::string Label;  // drawn grey italic
  std::string Hint;   // shown over the label; may be empty
};
TGrammarMarker GrammarMarkerOf(std::string_view token, int courseLanguage);

// The text before the first blank; the whole text when there is none.
std::string_view FirstToken(std::string_view text);

// ---------------------------------------------------------------- layout

// Widths in pixels of a text in Arial 10 with a character set (238 or 204),
// upright or italic.
class TListTextMeasure {
 public:
  virtual ~TListTextMeasure() = default;
  virtual int TextWidth(std::string_view text, int charset, bool italic) const = 0;
};

// A rectangle in paint-box pixels, edges included, with a hint text.
struct THotSpot {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  std::string Hint;
  bool Contains(int x, int y) const { return x >= Left && x <= Right && y >= Top && y <= Bottom; }
};

// One text to draw: black upright, or grey italic for a marker's label.
struct TListText {
  int X = 0, Y = 0;
  std::string Text;
  int Charset = kCharsetEastEurope;
  bool Marker = false;
};

// One paint of the list: the texts in drawing order and the spots it leaves.
// RowSpots has one spot per painted row (ten); HintSpots one per marker met,
// the first kMaxHotSpots only (later markers are drawn without a hint).
struct TListPaint {
  std::vector<TListText> Texts;
  std::vector<THotSpot> RowSpots;
  std::vector<THotSpot> HintSpots;
  int MarkersWithoutHint = 0;
};

// Lays out the ten rows from list position topRow. The foreign word is drawn
// at (0, y), shortened to its first letters + "..." when wider than 225
// pixels; the meaning token by token from x = 225, a token that would pass the
// paint box's width starting a new line 20 pixels lower. A row with no entry
// stays empty and takes no height. The result is refilled from empty.
void LayoutListRows(const TWordBase& base, std::span<const int> listed, int topRow,
                    int courseLanguage, const TListTextMeasure& measure, TListPaint& paint);

// The character set the foreign words are painted in: that of the code page
// they are kept in (ForeignCodePage): 238 for English and German, 0 for
// French, Spanish and Italian, 204 for Russian. Meanings and markers are
// painted in 238.
int ForeignCharset(int courseLanguage);

// The foreign word as drawn in a column of kForeignColumnWidth pixels.
std::string ShortenedForeign(std::string_view word, int charset, const TListTextMeasure& measure);

// The first hint spot (in painting order) holding the point; nullptr for none.
const THotSpot* HintAt(const TListPaint& paint, int x, int y);

// The recording an entry plays when its row is clicked: origin 1 a file of
// the program's "Nagrania\" folder, any other origin a numbered recording
// below SoundDir; the empty text when the entry has none (a recording field
// that is no number means none).
std::string DictionaryRecordingPath(const TWordBase& base, int slot);

// The list position a click at (x, y) on the paint box selects: that of the
// first row spot holding the point, else topRow + y div 20; 0 when that
// position lies beyond the list (the click does nothing).
int ClickedListPosition(const TListPaint& paint, int topRow, int listCount, int x, int y);

}  // namespace zv
