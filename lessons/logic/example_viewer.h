// The example-sentence viewer's text: a small mark-up of words, line breaks,
// bold and italic, and hotspots that play a sentence's recording or show its
// translation. Here the text is split into tokens, laid out in the viewer's
// box over a text measure the window gives, scrolled, searched for, and its
// recordings put in the order the play-next key plays them. The window only
// paints what the layout placed and carries out the clicks.
//
// The mark-up: tokens separated by single blanks; "@" or "<br>" a line break;
// "<b>" "</b>" bold on and off; "<i>" or "^", and "</i>", italic on and off;
// "#S=nnnnn#" the recording and "#N=nnnnn#" the translation of the entry
// with the five-digit index nnnnn; any other token a word.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct TWordBase;

// --- Tokens ----------------------------------------------------------------

// The tokens of a text. A "<", ">", "@" or "^" that begins one of the tags
// "<br>", "@", "<i>", "</i>", "<b>", "</b>", "^" (letter case ignored) ends
// the word before it and is a token of its own, given as in that list. One
// blank ends a token, also right after a tag (which gives an empty token,
// drawn as one blank); a second blank in a row begins the next word. A "<"
// or ">" that begins no tag is a letter of the word. Nothing limits the
// number of tokens.
std::vector<std::string> TokenizeViewerText(std::string_view text);

// --- Layout ----------------------------------------------------------------

// The viewer's box and the two pictures drawn into it, in pixels.
inline constexpr int kViewerBoxWidth = 496;
inline constexpr int kViewerBoxHeight = 160;
inline constexpr int kViewerLineHeight = 20;
inline constexpr int kSoundPictureWidth = 17;  // the loudspeaker
inline constexpr int kSoundPictureHeight = 20;
inline constexpr int kTranslationPictureWidth = 23;
inline constexpr int kTranslationPictureHeight = 15;

struct TViewerStyle {
  bool bold = false;
  bool italic = false;

  bool operator==(const TViewerStyle&) const = default;
};
// The width in pixels of a piece of text (bytes) in the box's font, Arial 10
// point in the style given.
using TViewerMeasure = std::function<int(std::string_view, const TViewerStyle&)>;

struct TViewerWord {
  std::string text;  // the token followed by one blank, as drawn
  int x = 0;
  int y = 0;
  TViewerStyle style;

  bool operator==(const TViewerWord&) const = default;
};

struct TViewerHotspot {
  int x = 0;  // left and top of its picture in the box
  int y = 0;
  bool sound = false;  // the recording, else the translation
  int entry = 0;       // the entry index of its token; 0 when the digits are no number
  std::string token;

  bool operator==(const TViewerHotspot&) const = default;
};

struct TViewerLayout {
  std::vector<TViewerWord> words;
  std::vector<TViewerHotspot> hotspots;  // in reading order; nothing limits their number
  int endY = 0;                          // y after the last token
  // The first recording hotspot at or below the box's top edge, -1 when none.
  int firstSound = -1;
  // Recording hotspots whose top lies inside the box (0 <= y < height - 2).
  int visibleSounds = 0;
};

// The tokens laid out with topLine text lines scrolled off the top: lines
// 20 pixels apart from y 1; a word that would run past the right edge starts
// the next line, a hotspot already when its picture would touch it; each
// hotspot takes the translation picture's width and 2 pixels.
TViewerLayout LayoutViewerText(const std::vector<std::string>& tokens, int topLine, const TViewerMeasure& measure);

// Whether the token is a hotspot ("#S=" or "#N=", any letter case), and
// which kind.
bool IsSoundHotspot(std::string_view token);
bool IsTranslationHotspot(std::string_view token);

// The hotspot under the pointer (both kinds take the loudspeaker's size), the
// first one in reading order; -1 when none.
int HotspotAt(const TViewerLayout& layout, int x, int y);

// The translation line for a translation hotspot: the entry's sentence
// translation, or, when it has none, its meaning and a note that the whole
// sentence's translation is still to come (Windows-1250). Empty for an index
// outside 1..WordCount.
std::string HotspotTranslationText(const TWordBase& base, int entry);

// --- Search ----------------------------------------------------------------

inline constexpr int kMaxViewerSearchResults = 100;
// The longest entry text the lesson hands over as the word to search for.
inline constexpr int kMaxViewerSearchWord = 29;
inline constexpr const char* kViewerNothingFound = "Nie znaleziono!";

// The viewer's text for a search: every sentence entry (above
// WordSectionCount) whose search text contains the trimmed, lower-cased query,
// at most 100, each as its recording hotspot (when it has one), its
// translation hotspot (when it has a sentence translation), its text without
// marks and a line break; "Nie znaleziono!" when none matches; then the italic
// mark-up. The empty text for an empty query (the search does nothing).
std::string ViewerSearchText(const TWordBase& base, std::string_view query);

// --- The viewer's state ----------------------------------------------------

// The text on show, its scrolling and the play-next key's place.
class TExampleViewer {
 public:
  // A new text: tokens made, scrolled to the top, the play-next sequence
  // started again; measured from the top to know how far it scrolls.
  void SetText(std::string_view text, const TViewerMeasure& measure);

  const std::vector<std::string>& Tokens() const { return tokens_; }
  int TopLine() const { return topLine_; }
  int LastTopLine() const { return lastTopLine_; }
  bool UpShown() const { return upShown_; }
  bool DownShown() const { return downShown_; }

  // The layout as it stands, scrolled.
  TViewerLayout Layout(const TViewerMeasure& measure) const;

  // One line up (-1) or down (+1) when the matching arrow is shown; false
  // otherwise. The play-next sequence starts again.
  bool Scroll(int delta);

  // The hotspot (an index into the layout's hotspots) the play-next key
  // plays now, -1 for none, and the sequence moves on: the recording hotspots
  // whose top is inside the box in reading order, round again after the
  // last; the first below the top edge every time when none is inside.
  int NextSound(const TViewerLayout& layout);
  // The sequence starts again at the first recording in view.
  void RestartSounds() { nextSound_ = 0; }

 private:
  std::vector<std::string> tokens_;
  int topLine_ = 0;
  int lastTopLine_ = 0;
  bool upShown_ = false;
  bool downShown_ = false;
  int nextSound_ = 0;
};

}  // namespace zv
