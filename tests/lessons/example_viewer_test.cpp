/*
 * Checks how marked-up example text is split into tokens, laid out as positioned words and
 * hotspots, then scrolled and played by a viewer object. Tests pass in their own width function,
 * so expected coordinates can be added up by hand. The viewer keeps its top line and its place in
 * the play order between calls, so the order of scrolling, laying out and asking for a sound
 * matters. The search tests fill a small word base and feed the text they get back through the
 * same tokenizer and layout.
 */
#include "lessons/logic/example_viewer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/logic/display_text.h"
#include "core/logic/word_base.h"

using namespace zv;

namespace {

using Tokens = std::vector<std::string>;

// One pixel per byte, one more per byte in bold: widths are easy to add up.
int Bytes(std::string_view text, const TViewerStyle& style) {
  return static_cast<int>(text.size()) * (style.bold ? 2 : 1);
}

// A word that takes `width` pixels once its blank is added.
std::string WordOf(int width) { return std::string(static_cast<size_t>(width - 1), 'w'); }

// Lines of one short word each, joined by line breaks.
std::string Lines(int count, std::string_view lastBreak = "") {
  std::string text;
  for (int i = 1; i <= count; ++i) text += (i > 1 ? " @ " : "") + std::string("w");
  return text + std::string(lastBreak);
}

}  // namespace

// --- Tokens ------------------------------------------------------------------

TEST(ExampleViewerTokens, SplitsTheMarkUp) {
  struct Case {
    const char* name;
    std::string text;
    Tokens tokens;
  };
  const std::vector<Case> cases = {
      {"two blanks: the second begins the next word", "a  b", {"a", " b"}},
      {"a blank after a tag gives an empty token", "@ word", {"@", "", "word"}},
      {"tags end words without blanks", "a@b<br>c", {"a", "@", "b", "<br>", "c"}},
      {"tags in any letter case, given in lower case", "<B>Bold</B> <I>it</I>",
       {"<b>", "Bold", "</b>", "", "<i>", "it", "</i>"}},
      {"the italic mark-up of marked parts", "I ^go</i> home", {"I", "^", "go", "</i>", "", "home"}},
      {"a < or > that begins no tag is a letter", "x > a<c", {"x", ">", "a<c"}},
      {"a lone < at the end", "end <", {"end", "<"}},
      {"hotspots are words to the tokenizer", "#S=00012# #N=00012# I go home @#N=00013# No @Bare @",
       {"#S=00012#", "#N=00012#", "I", "go", "home", "@", "#N=00013#", "No", "@", "Bare", "@"}},
      {"trimmed first", "   padded  ", {"padded"}},
      {"nothing", "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(TokenizeViewerText(c.text), c.tokens) << c.name;
}

TEST(ExampleViewerTokens, NoFixedLimitOnTheirNumber) {
  std::string text;
  // Each round gives three tokens: the word, "@" and the empty token from the blank after it. With
  // the final blank trimmed the total is 8999, and the last word is second from the end, before
  // its "@".
  for (int i = 0; i < 3000; ++i) text += "w" + std::to_string(i) + " @ ";
  const Tokens tokens = TokenizeViewerText(text);
  ASSERT_EQ(tokens.size(), 3000u * 3 - 1);  // the trailing blank is trimmed
  EXPECT_EQ(tokens[tokens.size() - 2], "w2999");

  // And every hotspot is kept, however many.
  std::string hotspots;
  for (int i = 1; i <= 250; ++i) hotspots += "#S=00001# w @ ";
  const TViewerLayout layout = LayoutViewerText(TokenizeViewerText(hotspots), 0, Bytes);
  EXPECT_EQ(layout.hotspots.size(), 250u);
  EXPECT_EQ(layout.hotspots.back().y, 1 + 249 * kViewerLineHeight);
}

// --- Layout ------------------------------------------------------------------

TEST(ExampleViewerLayout, WordsWrapAtTheBoxWidth) {
  // 495 + 1: the second word no longer fits.
  const TViewerLayout a = LayoutViewerText({WordOf(300), WordOf(195), "x"}, 0, Bytes);
  ASSERT_EQ(a.words.size(), 3u);
  EXPECT_EQ(a.words[1].x, 301);
  EXPECT_EQ(a.words[1].y, 1);  // ends exactly at the edge: it fits
  // The second word ended at 301 + 195 = 496, so the two pixels of "x " have no room left and it
  // opens the next line, 20 lower.
  EXPECT_EQ(a.words[2].x, 1);
  EXPECT_EQ(a.words[2].y, 21);
  EXPECT_EQ(a.words[2].text, "x ");

  const TViewerLayout b = LayoutViewerText({WordOf(300), WordOf(196)}, 0, Bytes);
  EXPECT_EQ(b.words[1].x, 1);
  EXPECT_EQ(b.words[1].y, 21);
}

// Reaching 496 is enough to move a hotspot, though a word may end there. After 477 pixels it
// stands at 478 and ends at 495, so it stays; after 478 it would end at 479 + 17 = 496 and goes to
// x 1 on the next line.
TEST(ExampleViewerLayout, AHotspotStartsANewLineWhenItWouldTouchTheEdge) {
  struct Case {
    int before;  // width taken on the line before the hotspot
    int x, y;
    int afterX;  // of the word after it
  };
  // The loudspeaker is 17 wide: x + 17 >= 496 starts a new line.
  for (const Case& c : {Case{477, 478, 1, 1}, Case{478, 1, 21, 26}, Case{490, 1, 21, 26}}) {
    const TViewerLayout layout = LayoutViewerText({WordOf(c.before), "#S=00007#", "after"}, 0, Bytes);
    ASSERT_EQ(layout.hotspots.size(), 1u);
    EXPECT_EQ(layout.hotspots[0].x, c.x) << c.before;
    EXPECT_EQ(layout.hotspots[0].y, c.y) << c.before;
    EXPECT_EQ(layout.hotspots[0].entry, 7);
    // It takes the translation picture's width and 2 (the word after the
    // one at 478 no longer fits).
    EXPECT_EQ(layout.words.back().x, c.afterX) << c.before;
  }
}

TEST(ExampleViewerLayout, HotspotsBreaksAndStyles) {
  const Tokens tokens = TokenizeViewerText("#S=00012# #n=00012# <b>Big</b> ^it</i> @ #s=0001x# plain");
  const TViewerLayout layout = LayoutViewerText(tokens, 0, Bytes);
  ASSERT_EQ(layout.hotspots.size(), 3u);
  // The fields are x, y, whether it is a recording, the entry and the token as written. A number
  // that is not all digits gives entry 0, but the hotspot still takes its room.
  EXPECT_EQ(layout.hotspots[0], (TViewerHotspot{1, 1, true, 12, "#S=00012#"}));
  EXPECT_EQ(layout.hotspots[1], (TViewerHotspot{26, 1, false, 12, "#n=00012#"}));
  EXPECT_EQ(layout.hotspots[2], (TViewerHotspot{1 + 1, 21, true, 0, "#s=0001x#"}));  // after the empty token
  // On the first line "Big " takes 4 x 2 pixels in bold (51 to 59), the empty token one blank and
  // "it " three. On the second the blank is at 1, the hotspot at 2, and "plain " starts 25 further
  // on at 27.
  const std::vector<TViewerWord> expected = {
      {"Big ", 51, 1, {true, false}},  {" ", 59, 1, {false, false}},  {"it ", 60, 1, {false, true}},
      {" ", 63, 1, {false, false}},    {" ", 1, 21, {false, false}},  {"plain ", 27, 21, {false, false}},
  };
  EXPECT_EQ(layout.words, expected);
  EXPECT_EQ(layout.endY, 21);
}

TEST(ExampleViewerLayout, ScrollingAndWhatCountsAsInView) {
  // Line k (from 0) holds a recording; scrolled by one line.
  std::string text;
  for (int k = 0; k < 10; ++k) text += "#S=0000" + std::to_string(k) + "# line @ ";
  const Tokens tokens = TokenizeViewerText(text);
  const TViewerLayout top = LayoutViewerText(tokens, 0, Bytes);
  EXPECT_EQ(top.firstSound, 0);
  EXPECT_EQ(top.visibleSounds, 8);  // y 1..141; 161 is below the box
  const TViewerLayout scrolled = LayoutViewerText(tokens, 1, Bytes);
  EXPECT_EQ(scrolled.hotspots[0].y, -19);
  // This is an index into the hotspots. Index 0 is above the box now, 1 to 8 lie at y 1 to 141,
  // and 9 at y 161 is still outside, so eight remain in view.
  EXPECT_EQ(scrolled.firstSound, 1);
  EXPECT_EQ(scrolled.visibleSounds, 8);
}

TEST(ExampleViewerLayout, HowFarTheTextScrolls) {
  struct Case {
    const char* name;
    std::string text;
    int lastTopLine;
    bool down;
  };
  // The last line begins at 1 + 20 for each break. Twenty lines reach 381, and 221 / 20 is 11 in
  // whole numbers, plus 1 makes 12. Eight lines reach 141, still inside the box, so they need no
  // scrolling.
  const std::vector<Case> cases = {
      {"nine lines: the last starts at y 161", Lines(9), 1, true},
      {"eight lines and a closing break end at y 161 too", Lines(8, " @"), 1, true},
      {"eight lines fit", Lines(8), 0, false},
      {"twenty lines", Lines(20), (381 - 160) / 20 + 1, true},
      {"nothing", "", 0, false},
  };
  for (const Case& c : cases) {
    TExampleViewer viewer;
    viewer.SetText(c.text, Bytes);
    EXPECT_EQ(viewer.LastTopLine(), c.lastTopLine) << c.name;
    EXPECT_EQ(viewer.DownShown(), c.down) << c.name;
    EXPECT_FALSE(viewer.UpShown()) << c.name;
    EXPECT_EQ(viewer.TopLine(), 0) << c.name;
  }
}

TEST(ExampleViewerLayout, ScrollButtonsFollowTheTopLine) {
  TExampleViewer viewer;
  viewer.SetText(Lines(10), Bytes);  // scrolls two lines
  ASSERT_EQ(viewer.LastTopLine(), 2);
  EXPECT_FALSE(viewer.Scroll(-1));  // the up arrow is hidden
  EXPECT_TRUE(viewer.Scroll(1));
  EXPECT_EQ(viewer.TopLine(), 1);
  EXPECT_TRUE(viewer.UpShown() && viewer.DownShown());
  EXPECT_TRUE(viewer.Scroll(1));
  EXPECT_EQ(viewer.TopLine(), 2);
  EXPECT_FALSE(viewer.DownShown());
  EXPECT_FALSE(viewer.Scroll(1));
  EXPECT_EQ(viewer.TopLine(), 2);
  // Scrolling shifts the y of the layout itself: two lines of 20 put the first word at -39, above
  // the box but still in the list.
  EXPECT_EQ(viewer.Layout(Bytes).words.front().y, 1 - 40);
  EXPECT_TRUE(viewer.Scroll(-1));
  EXPECT_TRUE(viewer.Scroll(-1));
  EXPECT_EQ(viewer.TopLine(), 0);
  EXPECT_FALSE(viewer.UpShown());
  EXPECT_TRUE(viewer.DownShown());

  // A new text starts at the top again.
  viewer.Scroll(1);
  viewer.SetText(Lines(3), Bytes);
  EXPECT_EQ(viewer.TopLine(), 0);
  EXPECT_FALSE(viewer.UpShown() || viewer.DownShown());
}

TEST(ExampleViewerLayout, TheHotspotUnderThePointer) {
  // The hotspots stand at x 1 and 26, so hits run from x 2 to 17 and 27 to 42, with y 2 to 20.
  // Each moves the line on by 25 pixels, more than the 17 that react, which leaves a gap between
  // them.
  const TViewerLayout layout = LayoutViewerText(TokenizeViewerText("#S=00001# #N=00001# text"), 0, Bytes);
  struct Case {
    int x, y, hotspot;
  };
  // Strictly inside; both kinds take the loudspeaker's 17 x 20.
  for (const Case& c : {Case{5, 5, 0}, Case{1, 5, -1}, Case{17, 20, 0}, Case{18, 5, -1}, Case{5, 21, -1},
                        Case{27, 20, 1}, Case{42, 20, 1}, Case{43, 5, -1}, Case{60, 5, -1}})
    EXPECT_EQ(HotspotAt(layout, c.x, c.y), c.hotspot) << c.x << "," << c.y;
}

// --- Play order ----------------------------------------------------------------

TEST(ExampleViewerPlayOrder, PlaysEachRecordingInViewOnceThenAgain) {
  struct Case {
    const char* name;
    std::string text;
    int scroll;                // lines scrolled down first
    std::vector<int> entries;  // the entries played by successive presses (0: nothing)
  };
  std::string longText = Lines(9);  // nine lines of text, then a recording below the box
  longText += " @ #S=00042# deep @ #S=00043# deeper";
  std::string scrolled;
  for (int k = 1; k <= 9; ++k) scrolled += "#S=0000" + std::to_string(k) + "# w @ ";
  const std::vector<Case> cases = {
      {"both kinds: each recording once, translations skipped",
       "#S=00011# #N=00011# one @#N=00012# two @#S=00013# #N=00013# three @", 0, {11, 13, 11, 13, 11}},
      {"no recording at all", "#N=00001# only a translation @", 0, {0, 0}},
      {"none inside the box: the first below the top, every time", longText, 0, {42, 42, 42}},
      {"scrolled: from the first in view, without the one off the top", scrolled, 1, {2, 3, 4, 5, 6, 7, 8, 9, 2}},
  };
  for (const Case& c : cases) {
    TExampleViewer viewer;
    viewer.SetText(c.text, Bytes);
    // Scrolling must come before Layout: the layout is fixed for the top line of that moment, and
    // NextSound picks from it.
    for (int i = 0; i < c.scroll; ++i) ASSERT_TRUE(viewer.Scroll(1)) << c.name;
    const TViewerLayout layout = viewer.Layout(Bytes);
    std::vector<int> played;
    for (size_t press = 0; press < c.entries.size(); ++press) {
      // The viewer moves its place on with each press while the layout stays the same. The result
      // is an index into the hotspots, or negative with nothing to play, which is noted here as
      // entry 0.
      const int h = viewer.NextSound(layout);
      played.push_back(h < 0 ? 0 : layout.hotspots[static_cast<size_t>(h)].entry);
      if (h >= 0) {
        EXPECT_TRUE(layout.hotspots[static_cast<size_t>(h)].sound) << c.name;
      }
    }
    EXPECT_EQ(played, c.entries) << c.name;
  }
}

TEST(ExampleViewerPlayOrder, StartsAgainAfterScrollingAndANewText) {
  std::string text;
  for (int k = 1; k <= 9; ++k) text += "#S=0000" + std::to_string(k) + "# w @ ";
  TExampleViewer viewer;
  viewer.SetText(text, Bytes);
  // Lays out afresh for each press, because the top line may have changed. The text must hold a
  // recording, or the index would be negative.
  const auto play = [&viewer] {
    const TViewerLayout layout = viewer.Layout(Bytes);
    return layout.hotspots[static_cast<size_t>(viewer.NextSound(layout))].entry;
  };
  EXPECT_EQ(play(), 1);
  EXPECT_EQ(play(), 2);
  // Entries 1 and 2 have been played, so going on would give 3; hearing 2 again shows that the
  // scroll reset the place.
  viewer.Scroll(1);
  EXPECT_EQ(play(), 2);  // the first in view now
  EXPECT_EQ(play(), 3);
  viewer.Scroll(-1);
  EXPECT_EQ(play(), 1);
  viewer.SetText(text, Bytes);
  EXPECT_EQ(play(), 1);
  EXPECT_EQ(play(), 2);
  viewer.RestartSounds();
  EXPECT_EQ(play(), 1);
}

// --- Search and translations ---------------------------------------------------

// Slots 1..3 are words, 4..8 sentences.
class ExampleViewerSearch : public ::testing::Test {
 protected:
  // Slots count from 1, so foreign[0] is a filler. The search text is built last, once the foreign
  // texts it is made from are set.
  ExampleViewerSearch() {
    base_.WordCount = 8;
    base_.WordSectionCount = 3;
    const char* const foreign[] = {"", "home", "house", "HOME word", "I go <home>", "Home, sweet home",
                                   "Nothing here", "At home", "Homework"};
    for (int slot = 1; slot <= 8; ++slot) {
      base_.WordId[static_cast<size_t>(slot)] = 100 + slot;
      base_.WordForeign.Set(static_cast<size_t>(slot), foreign[slot]);
      base_.WordMeaning.Set(static_cast<size_t>(slot), "znaczenie " + std::to_string(slot));
    }
    base_.WordSearchText.Set(3, "home word");  // a word: never searched
    base_.WordSound.Set(4, "1234");
    base_.WordSentenceTranslation.Set(4, "Id\xEA do domu");
    base_.WordSound.Set(5, "0");  // no recording
    base_.WordSentenceTranslation.Set(7, "W domu");
    base_.WordSound.Set(7, "77");
    BuildSentenceSearchText(base_);
  }
  TWordBase base_;
};

TEST_F(ExampleViewerSearch, TextOfTheMatchingSentences) {
  struct Case {
    const char* name;
    std::string query;
    std::string text;
  };
  // Results come in slot order, each closed by "@". A recording gives a #S= hotspot and a
  // translation a #N= one, both numbered by slot, not by Id (4, not 104). The blank before a
  // sentence without hotspots is lost at the very front: "Homework@" alone, " Homework@" after
  // others.
  const std::vector<Case> cases = {
      {"trimmed and lower-cased; marks dropped", "  HOME ",
       "#S=00004# #N=00004# I go home@ Home, sweet home@#S=00007# #N=00007# At home@ Homework@"},
      {"a part of a word", "ewo", "Homework@"},
      {"only sentences are searched", "wor", "Homework@"},
      {"no match", "zebra", "Nie znaleziono!"},
      {"an empty query does nothing", "   ", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ViewerSearchText(base_, c.query), c.text) << c.name;
}

TEST_F(ExampleViewerSearch, AtMostAHundredResultsAndNoDeletedEntries) {
  // The search text of slot 6 was built before its Id was cleared and still matches, so the search
  // has to look at the Id too.
  base_.WordId[6] = 0;  // deleted
  EXPECT_EQ(ViewerSearchText(base_, "nothing"), "Nie znaleziono!");

  // Slots 4 to 153 now hold 150 matching sentences. With a limit of 100 the results are slots 4 to
  // 103, which the two lookups at the end pin from both sides.
  base_.WordCount = 3 + 150;
  for (int slot = 4; slot <= base_.WordCount; ++slot) {
    // This also gives slot 6 an Id again; were it still deleted, the hundredth result would be
    // slot 104.
    base_.WordId[static_cast<size_t>(slot)] = 100 + slot;
    base_.WordForeign.Set(static_cast<size_t>(slot), "same " + std::to_string(slot));
    base_.WordSound.Clear(static_cast<size_t>(slot));
    base_.WordSentenceTranslation.Clear(static_cast<size_t>(slot));
  }
  BuildSentenceSearchText(base_);
  const std::string text = ViewerSearchText(base_, "same");
  EXPECT_EQ(std::count(text.begin(), text.end(), '@'), kMaxViewerSearchResults);
  EXPECT_NE(text.find("same 103@"), std::string::npos);
  EXPECT_EQ(text.find("same 104@"), std::string::npos);
}

TEST_F(ExampleViewerSearch, TheSearchTextIsTheViewersMarkUp) {
  base_.WordForeign.Set(8, "Homework");
  const Tokens tokens = TokenizeViewerText(ViewerSearchText(base_, "home"));
  const TViewerLayout layout = LayoutViewerText(tokens, 0, Bytes);
  ASSERT_EQ(layout.hotspots.size(), 4u);
  EXPECT_EQ(layout.hotspots[0].entry, 4);
  EXPECT_TRUE(layout.hotspots[0].sound);
  EXPECT_EQ(layout.hotspots[3].entry, 7);
  EXPECT_FALSE(layout.hotspots[3].sound);
  // Four results mean four breaks, so the text ends on an empty fifth line at y 81.
  EXPECT_EQ(layout.endY, 1 + 4 * kViewerLineHeight);
}

TEST_F(ExampleViewerSearch, TranslationOfAHotspot) {
  // A stored sentence translation is returned as it is. Slot 5 has none, so its meaning is given
  // with a fixed note behind it.
  EXPECT_EQ(HotspotTranslationText(base_, 4), "Id\xEA do domu");
  // The literal is split after \xB3 because a hex escape swallows all hex digits that follow, and
  // the "e" of "ego" is one.
  EXPECT_EQ(HotspotTranslationText(base_, 5), "znaczenie 5 ->>> bedzie t\xB3umaczenie ca\xB3" "ego zdania");
  // Numbers outside 1 to WordCount, which is 8 here, give an empty text instead of reading another
  // slot.
  EXPECT_EQ(HotspotTranslationText(base_, 0), "");
  EXPECT_EQ(HotspotTranslationText(base_, 9), "");
  EXPECT_EQ(HotspotTranslationText(base_, 99999), "");
}
