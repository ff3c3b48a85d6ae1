/*
 * Turns marked-up example text into placed words and hotspot pictures, and handles searching,
 * clicking and scrolling. TokenizeViewerText cuts the text into tokens and LayoutViewerText places
 * them using the caller's measure function. TExampleViewer keeps the tokens and the top line, and
 * computes a new layout on each request. ViewerSearchText writes its results in the same markup,
 * so they can go through SetText like any other text. SetText has to come first, and NextSound
 * expects a layout made at the present scroll position.
 */
#include "lessons/logic/example_viewer.h"

#include <algorithm>
#include <array>

#include "core/logic/display_text.h"
#include "core/logic/text_helpers.h"
#include "core/logic/word_base.h"

namespace zv {

namespace {

// The tags in the order they are tried: "<br>" before "<b>", "</i>" and
// "</b>" after the opening ones (none of them begins another).
constexpr std::array<std::string_view, 7> kViewerTags{"<br>", "@", "<i>", "</i>", "<b>", "</b>", "^"};

// A quick filter before the table search. A ">" passes it but begins no tag, so TagAt returns
// empty and it stays in the word.
bool StartsTag(char c) { return c == '<' || c == '>' || c == '@' || c == '^'; }

// The tag the text at `at` begins with (letter case ignored), or empty.
std::string_view TagAt(std::string_view text, size_t at) {
  // `at` must not exceed the text's size, or the unsigned subtraction wraps. The result is the
  // table's own lower-case spelling, so "<BR>" comes back as "<br>" and the layout can compare
  // tokens exactly.
  for (std::string_view tag : kViewerTags) {
    if (text.size() - at < tag.size()) continue;
    if (LowerAscii(text.substr(at, tag.size())) == tag) return tag;
  }
  return {};
}

bool HotspotOfKind(std::string_view token, char kind) {
  // `kind` is passed as a capital; adding 'a' - 'A' also accepts the small letter, as in "#s=".
  return token.size() >= 3 && token[0] == '#' && (token[1] == kind || token[1] == kind + ('a' - 'A')) &&
         token[2] == '=';
}

// The entry index of a hotspot token: its characters 4 to 8.
int HotspotEntry(std::string_view token) {
  if (token.size() < 8) return 0;
  int entry = 0;
  // "#S=00042#" gives the five characters "00042", entry 42. Anything unreadable gives 0, for
  // which HotspotTranslationText returns an empty text.
  return TryToInt(token.substr(3, 5), entry) && entry > 0 ? entry : 0;
}

}  // namespace

// --- Tokens ----------------------------------------------------------------

std::vector<std::string> TokenizeViewerText(std::string_view whole) {
  const std::string text = Trim(whole);
  std::vector<std::string> tokens;
  std::string word;
  size_t at = 0;
  while (at < text.size()) {
    // "ab <b>cd</b>" becomes "ab", "<b>", "cd", "</b>": a tag ends the word before it even without
    // a blank.
    const std::string_view tag = StartsTag(text[at]) ? TagAt(text, at) : std::string_view();
    if (!tag.empty()) {
      if (!word.empty()) tokens.push_back(std::move(word));
      // A moved-from string has no specified content, so it is cleared before the next word is
      // collected.
      word.clear();
      tokens.emplace_back(tag);
      at += tag.size();
    } else {
      // Any other character, also a "<" or ">" that begins no tag, belongs
      // to the word.
      word += text[at];
      ++at;
    }
    if (at < text.size() && text[at] == ' ') {
      // The word is not tested for being empty: a blank right after a tag gives an empty token,
      // which the layout places as a single blank.
      tokens.push_back(std::move(word));
      word.clear();
      ++at;
    }
  }
  if (!word.empty()) tokens.push_back(std::move(word));
  return tokens;
}

// --- Layout ----------------------------------------------------------------

bool IsSoundHotspot(std::string_view token) { return HotspotOfKind(token, 'S'); }
bool IsTranslationHotspot(std::string_view token) { return HotspotOfKind(token, 'N'); }

TViewerLayout LayoutViewerText(const std::vector<std::string>& tokens, int topLine, const TViewerMeasure& measure) {
  TViewerLayout layout;
  TViewerStyle style;
  int x = 1;
  // Layout always runs from the first token; scrolling only shifts y, so lines above the view get
  // negative values and hotspot indexes do not change with the scroll position.
  int y = 1 - kViewerLineHeight * topLine;
  const auto newLine = [&] {
    y += kViewerLineHeight;
    x = 1;
  };
  for (const std::string& t : tokens) {
    if (t == "@" || t == "<br>") {
      newLine();
    } else if (t == "<b>") {
      style.bold = true;
    } else if (t == "</b>") {
      style.bold = false;
    } else if (t == "<i>" || t == "^") {
      // "^" only opens italics; "</i>" is what closes them. Styles carry on across line breaks.
      style.italic = true;
    } else if (t == "</i>") {
      style.italic = false;
    } else if (IsSoundHotspot(t) || IsTranslationHotspot(t)) {
      if (x + kSoundPictureWidth >= kViewerBoxWidth) newLine();
      const bool sound = IsSoundHotspot(t);
      layout.hotspots.push_back(TViewerHotspot{x, y, sound, HotspotEntry(t), t});
      if (sound) {
        if (y >= 0 && y < kViewerBoxHeight - 2) ++layout.visibleSounds;
        // An index into all hotspots, not only sounds. It may lie below the box, which gives
        // NextSound something to play when no sound is in view.
        if (y >= 0 && layout.firstSound < 0) layout.firstSound = static_cast<int>(layout.hotspots.size()) - 1;
      }
      x += kTranslationPictureWidth + 2;
    } else {
      std::string piece = t + " ";
      const int width = measure(piece, style);
      // The width includes the trailing blank. A word wider than the box is not split: it breaks
      // the line and is placed whole at x = 1.
      if (x + width > kViewerBoxWidth) newLine();
      layout.words.push_back(TViewerWord{std::move(piece), x, y, style});
      x += width;
    }
  }
  // The top of the last line, not its bottom; SetText works out the scroll range from it.
  layout.endY = y;
  return layout;
}

int HotspotAt(const TViewerLayout& layout, int x, int y) {
  for (size_t i = 0; i < layout.hotspots.size(); ++i) {
    const TViewerHotspot& h = layout.hotspots[i];
    // The borders themselves do not count as a hit, and the first match in text order wins.
    if (h.x < x && x < h.x + kSoundPictureWidth && h.y < y && y < h.y + kSoundPictureHeight)
      return static_cast<int>(i);
  }
  return -1;
}

std::string HotspotTranslationText(const TWordBase& base, int entry) {
  if (entry < 1 || entry > base.WordCount) return {};
  const ColumnText translation = base.WordSentenceTranslation.At(entry);
  if (!translation.empty()) return translation;
  // The literal is split after \xB3 because a hex escape takes in every hex digit that follows,
  // and the "e" of "ego" is one.
  return base.WordMeaning.At(entry) + " ->>> bedzie t\xB3umaczenie ca\xB3" "ego zdania";
}

// --- Search ----------------------------------------------------------------

std::string ViewerSearchText(const TWordBase& base, std::string_view query) {
  // Only the query is lowered here, so a capital ASCII letter in WordSearchText would never match.
  const std::string wanted = LowerAscii(TrimView(query));
  if (wanted.empty()) return {};
  std::string text;
  int found = 0;
  // Element 0 is not an entry. With an empty column this gives -1 and the loop does not run.
  const int last = std::min(base.WordCount, static_cast<int>(base.WordSearchText.size()) - 1);
  for (int i = std::max(base.WordSectionCount, 0) + 1; i <= last && found < kMaxViewerSearchResults; ++i) {
    const size_t s = static_cast<size_t>(i);
    if (base.WordId[s] == 0) continue;  // deleted
    if (base.WordSearchText[s].find(wanted) == std::string::npos) continue;
    ++found;
    const std::string index = ZeroPad(5, i);
    if (!GetWordSoundPath(base, i).empty()) text += "#S=" + index + "#";
    // Both branches add a blank, since a word joined to "#S=00042#" would be swallowed by the
    // hotspot token. An entry with both hotspots reads "#S=00042# #N=00042# word@".
    if (!base.WordSentenceTranslation[s].empty()) text += " #N=" + index + "# ";
    else text += " ";
    text += StripMarks(base.WordForeign[s]);
    text += "@";
  }
  if (found == 0) text = kViewerNothingFound;
  return MarksToItalic(text);
}

// --- The viewer's state ----------------------------------------------------

void TExampleViewer::SetText(std::string_view text, const TViewerMeasure& measure) {
  tokens_ = TokenizeViewerText(text);
  topLine_ = 0;
  upShown_ = false;
  nextSound_ = 0;
  const TViewerLayout fromTop = LayoutViewerText(tokens_, 0, measure);
  if (fromTop.endY > kViewerBoxHeight) {
    // The smallest top line that brings the last line's top above the lower edge. With a line
    // height of 20, a box of 300 and endY 341: 41 / 20 + 1 = 3, and the last line then starts at
    // 281.
    lastTopLine_ = (fromTop.endY - kViewerBoxHeight) / kViewerLineHeight + 1;
    downShown_ = true;
  } else {
    lastTopLine_ = 0;
    downShown_ = false;
  }
}

TViewerLayout TExampleViewer::Layout(const TViewerMeasure& measure) const {
  return LayoutViewerText(tokens_, topLine_, measure);
}

// Moves one line whatever the size of delta. The two shown flags also act as the limits, keeping
// topLine_ between 0 and lastTopLine_; true means the caller needs a new layout.
bool TExampleViewer::Scroll(int delta) {
  if (delta < 0) {
    if (!upShown_) return false;
    --topLine_;
    upShown_ = topLine_ > 0;
    downShown_ = true;
  } else if (delta > 0) {
    if (!downShown_) return false;
    ++topLine_;
    downShown_ = topLine_ < lastTopLine_;
    upShown_ = true;
  } else {
    return false;
  }
  // Other sounds may be in view now, so the round starts again from the topmost.
  nextSound_ = 0;
  return true;
}

int TExampleViewer::NextSound(const TViewerLayout& layout) {
  if (layout.firstSound < 0) return -1;
  std::vector<int> inView;
  for (size_t i = 0; i < layout.hotspots.size(); ++i) {
    const TViewerHotspot& h = layout.hotspots[i];
    // The same bounds as for visibleSounds in LayoutViewerText; change both together.
    if (h.sound && h.y >= 0 && h.y < kViewerBoxHeight - 2) inView.push_back(static_cast<int>(i));
  }
  if (inView.empty()) return layout.firstSound;
  // Goes round the sounds in view: with hotspots 2, 4 and 5, successive calls give 2, 4, 5, 2. The
  // test also covers a layout with fewer sounds than the last.
  if (nextSound_ >= static_cast<int>(inView.size())) nextSound_ = 0;
  return inView[static_cast<size_t>(nextSound_++)];
}

}  // namespace zv
