#include "dictionary/logic/dictionary_view.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "core/logic/program_paths.h"
#include "core/logic/word_base.h"

namespace zv {
namespace {

// 10 pixels a byte upright, 6 italic; the character set is recorded.
class FakeMeasure : public TListTextMeasure {
 public:
  int TextWidth(std::string_view text, int charset, bool italic) const override {
    charsets.push_back(charset);
    return static_cast<int>(text.size()) * (italic ? 6 : 10);
  }
  mutable std::vector<int> charsets;
};

void FillWords(TWordBase& base, const std::vector<std::pair<std::string, std::string>>& words) {
  for (size_t i = 0; i < words.size(); ++i) {
    base.WordForeign.Set(i + 1, words[i].first);
    base.WordMeaning.Set(i + 1, words[i].second);
    base.WordId[i + 1] = static_cast<int>(i + 1);
  }
  base.WordCount = base.WordSectionCount = static_cast<int>(words.size());
}

std::vector<int> FullList(int count) {
  std::vector<int> listed(static_cast<size_t>(count));
  std::iota(listed.begin(), listed.end(), 1);
  return listed;
}

TEST(DictionaryView, ScrollRange) {
  struct Case { int count, maximum; bool shown; } cases[] = {
      {0, 1, false}, {1, 1, false}, {10, 1, false}, {11, 2, true}, {15000, 14991, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(ListScrollMaximum(c.count), c.maximum) << c.count;
    EXPECT_EQ(ListScrollShown(c.count), c.shown) << c.count;
  }
  EXPECT_EQ(ClampListPosition(15, 20), 11);
  EXPECT_EQ(ClampListPosition(0, 20), 1);
  EXPECT_EQ(ClampListPosition(5, 3), 1);
}

TEST(DictionaryView, PositioningWhileTyping) {
  TWordBase base;
  FillWords(base, {{"apple", ""}, {"Apricot", ""}, {"banana", ""}, {"b", ""},
                   {"\xC4pfel", ""}, {"\xE4pfel", ""}, {"zebra crossing", ""}});
  base.WordForeign.Set(8, "zzz");  // a sentence entry: never positioned to
  base.WordCount = 8;
  TTypingPosition typing;
  struct Case { const char* typed; int entry; } cases[] = {
      {"a", 1}, {"AP", 1}, {"apr", 2}, {"APRICOT", 2}, {" b ", 3}, {"ba", 3},
      {"bananas", 0},                    // longer than every word it begins
      {"q", 0}, {"", 0}, {"   ", 0},
      {"\xE4", 6}, {"\xC4p", 5},         // letters beyond A-Z keep their case
      {"zebra c", 7},                    // the last word of the list
      {"zz", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(typing.Find(base, c.typed), c.entry) << c.typed;
  EXPECT_EQ(typing.Preparations(), 1);
  // Scrolling to the last word shows the last ten rows.
  EXPECT_EQ(ClampListPosition(typing.Find(base, "zebra"), 7), 1);
}

TEST(DictionaryView, GrammarMarkersByLanguage) {
  struct Case { const char* token; int language; bool marker; const char* label, *hint; } cases[] = {
      {"[1]", 1, true, "n", "noun (rzeczownik)"},
      {"[1]", 2, true, "s", "substantiv (rzeczownik)"},
      {"[1]", 3, false, "", ""},
      {"[2]", 2, true, "adj", "adjective (przymiotnik)"},
      {"[3]", 6, true, "v", ""},
      {"[4]", 1, true, "", ""},
      {"[5]", 1, false, "", ""},
      {"[6]", 1, true, "adv", "adverb (przys\xB3\xF3wek)"},
      {"[7]", 1, true, "pt", "past tense (czas przesz\xB3y)"},
      {"[7]", 2, true, "pt", ""},
      {"[8]", 1, true, "pp", "past participle (imies\xB3\xF3w przesz\xB3y)"},
      {"[9]", 3, true, "", ""},
      {"[1", 1, false, "", ""},
  };
  for (const Case& c : cases) {
    const TGrammarMarker m = GrammarMarkerOf(c.token, c.language);
    EXPECT_EQ(m.IsMarker, c.marker) << c.token << " " << c.language;
    EXPECT_EQ(m.Label, c.label) << c.token << " " << c.language;
    EXPECT_EQ(m.Hint, c.hint) << c.token << " " << c.language;
  }
  EXPECT_EQ(FirstToken("dom [1] wielki"), "dom");
  EXPECT_EQ(FirstToken("dom"), "dom");
  EXPECT_EQ(FirstToken(" dom"), "");
}

TEST(DictionaryView, ForeignWordShortenedToItsColumn) {
  FakeMeasure m;
  // 22 letters = 220 px: whole. 23 letters = 230 px: cut until text + "..." < 225.
  EXPECT_EQ(ShortenedForeign(std::string(22, 'a'), 238, m), std::string(22, 'a'));
  EXPECT_EQ(ShortenedForeign(std::string(30, 'a'), 238, m), std::string(19, 'a') + "...");
  // Exactly 225 pixels is drawn whole.
  struct Exact : TListTextMeasure {
    int TextWidth(std::string_view t, int, bool) const override {
      return t == "wide" ? 225 : static_cast<int>(t.size()) * 10;
    }
  } exact;
  EXPECT_EQ(ShortenedForeign("wide", 238, exact), "wide");
}

TEST(DictionaryView, RowsMarkersAndWrapping) {
  TWordBase base;
  // Meaning column: 565 - 225 = 340 px = 34 bytes per line with the fake measure.
  FillWords(base, {{"dog", "pies [1] ogon"},
                   {"long", "aaaaaaaaaa bbbbbbbbbb cccccccccc dddddddddd"},
                   {"cat", "kot"}});
  FakeMeasure m;
  TListPaint paint;
  LayoutListRows(base, FullList(3), 1, 1, m, paint);

  ASSERT_EQ(paint.RowSpots.size(), 10u);
  // Row 1 one line, row 2 two lines, row 3 one line; empty rows take no height.
  EXPECT_EQ(paint.RowSpots[0].Top, 0);
  EXPECT_EQ(paint.RowSpots[0].Bottom, 20);
  EXPECT_EQ(paint.RowSpots[0].Right, 600);
  EXPECT_EQ(paint.RowSpots[1].Top, 20);
  EXPECT_EQ(paint.RowSpots[1].Bottom, 60);
  EXPECT_EQ(paint.RowSpots[2].Top, 60);
  EXPECT_EQ(paint.RowSpots[2].Bottom, 80);
  for (int r = 3; r < 10; ++r) {
    EXPECT_EQ(paint.RowSpots[static_cast<size_t>(r)].Top, 80);
    EXPECT_EQ(paint.RowSpots[static_cast<size_t>(r)].Bottom, 80);
  }

  // "pies " at 225, the marker "n" grey italic at 275, "ogon " after 6 + 4 px.
  ASSERT_EQ(paint.HintSpots.size(), 1u);
  const THotSpot& hint = paint.HintSpots[0];
  EXPECT_EQ(hint.Left, 275);
  EXPECT_EQ(hint.Right, 275 + 20);  // width of "n "
  EXPECT_EQ(hint.Top, 0);
  EXPECT_EQ(hint.Bottom, 20);
  EXPECT_EQ(hint.Hint, "noun (rzeczownik)");
  ASSERT_NE(HintAt(paint, 280, 10), nullptr);
  EXPECT_EQ(HintAt(paint, 300, 10), nullptr);

  auto textAt = [&](int x, int y) -> const TListText* {
    for (const TListText& t : paint.Texts)
      if (t.X == x && t.Y == y) return &t;
    return nullptr;
  };
  ASSERT_NE(textAt(0, 0), nullptr);
  EXPECT_EQ(textAt(0, 0)->Text, "dog");
  ASSERT_NE(textAt(275, 0), nullptr);
  EXPECT_EQ(textAt(275, 0)->Text, "n");
  EXPECT_TRUE(textAt(275, 0)->Marker);
  ASSERT_NE(textAt(285, 0), nullptr);
  EXPECT_EQ(textAt(285, 0)->Text, "ogon ");
  // Three 11-byte tokens fill 330 of 340 px; the fourth wraps to the next line.
  ASSERT_NE(textAt(225, 40), nullptr);
  EXPECT_EQ(textAt(225, 40)->Text, "dddddddddd ");
  ASSERT_NE(textAt(0, 60), nullptr);
  EXPECT_EQ(textAt(0, 60)->Text, "cat");
}

TEST(DictionaryView, MarkerIsPlainTextInFrenchAndRussianCharset) {
  TWordBase base;
  FillWords(base, {{"chien", "pies [1]"}});
  FakeMeasure m;
  TListPaint paint;
  LayoutListRows(base, FullList(1), 1, 3, m, paint);
  EXPECT_TRUE(paint.HintSpots.empty());
  ASSERT_EQ(paint.Texts.size(), 3u);
  EXPECT_EQ(paint.Texts[2].Text, "[1] ");
  EXPECT_FALSE(paint.Texts[2].Marker);
  // French words are kept in Windows-1252 and painted in its character set.
  EXPECT_EQ(paint.Texts[0].Charset, kCharsetWestern);
  EXPECT_EQ(paint.Texts[1].Charset, kCharsetEastEurope);

  m.charsets.clear();
  LayoutListRows(base, FullList(1), 1, kRussianCourse, m, paint);
  EXPECT_EQ(paint.Texts[0].Charset, kCharsetRussian);
  EXPECT_EQ(m.charsets.front(), kCharsetRussian);
  EXPECT_EQ(paint.Texts[1].Charset, kCharsetEastEurope);
}

TEST(DictionaryView, EmptyLabelStillTakesRoom) {
  TWordBase base;
  FillWords(base, {{"x", "[4] a"}});
  FakeMeasure m;
  TListPaint paint;
  LayoutListRows(base, FullList(1), 1, 1, m, paint);
  ASSERT_EQ(paint.HintSpots.size(), 1u);
  EXPECT_EQ(paint.HintSpots[0].Right - paint.HintSpots[0].Left, 10);  // a blank
  ASSERT_EQ(paint.Texts.size(), 2u);  // no text drawn for the empty label
  EXPECT_EQ(paint.Texts[1].X, 225 + 4);
}

TEST(DictionaryView, AtMost150HintSpotsPerPaint) {
  TWordBase base;
  std::string meaning;
  for (int k = 0; k < 20; ++k) meaning += "[3] ";
  std::vector<std::pair<std::string, std::string>> words(10, {"w", meaning});
  FillWords(base, words);
  FakeMeasure m;
  TListPaint paint;
  LayoutListRows(base, FullList(10), 1, 1, m, paint);
  EXPECT_EQ(paint.HintSpots.size(), 150u);
  EXPECT_EQ(paint.MarkersWithoutHint, 50);
  // Every marker is still drawn.
  int labels = 0;
  for (const TListText& t : paint.Texts) labels += t.Marker ? 1 : 0;
  EXPECT_EQ(labels, 200);
}

TEST(DictionaryView, ClickMapping) {
  TWordBase base;
  std::vector<std::pair<std::string, std::string>> words(30, {"w", "m"});
  FillWords(base, words);
  FakeMeasure m;
  TListPaint paint;
  LayoutListRows(base, FullList(30), 5, 1, m, paint);
  struct Case { int y, position; } cases[] = {
      {0, 5}, {19, 5}, {20, 5},  // edges included: the first row spot wins
      {21, 6}, {200, 14},        // the last of the ten rows
      {201, 15}, {212, 15},      // below every row spot: the entry under the rows
  };
  for (const Case& c : cases) EXPECT_EQ(ClickedListPosition(paint, 5, 30, 100, c.y), c.position) << c.y;
  // Nothing under the rows at the end of the list.
  LayoutListRows(base, FullList(30), 21, 1, m, paint);
  EXPECT_EQ(ClickedListPosition(paint, 21, 30, 100, 205), 0);
  // A click on a row with no entry does nothing.
  LayoutListRows(base, FullList(3), 1, 1, m, paint);
  EXPECT_EQ(ClickedListPosition(paint, 1, 3, 100, 30), 2);
  EXPECT_EQ(ClickedListPosition(paint, 1, 3, 100, 70), 0);
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

// Origin 1 is a file of the program's own recordings folder; every other
// origin, 3 included, a numbered recording of the medium.
TEST(DictionaryView, RecordingPath) {
  Paths.ProgramDir = "/p/";
  Paths.SoundDir = "D:\\nagrania\\";
  TWordBase base;
  struct Case { int origin; const char* field; std::string path; } cases[] = {
      {1, " dom.wav ", "/p/Nagrania\\dom.wav"},
      {1, "", ""},
      {0, "12", "D:\\nagrania\\D_00\\dd_000\\00012.wav"},
      {3, "12345", "D:\\nagrania\\D_12\\dd_123\\12345.wav"},
      {2, "0", ""},
      {0, "12a", ""},  // no number: no recording
  };
  base.WordCount = 1;
  for (const Case& c : cases) {
    base.WordOrigin[1] = static_cast<unsigned char>(c.origin);
    base.WordSound.Set(1, c.field);
    EXPECT_EQ(DictionaryRecordingPath(base, 1), c.path) << c.origin << " " << c.field;
  }
  EXPECT_EQ(DictionaryRecordingPath(base, 2), "");  // beyond the table
}

}  // namespace
}  // namespace zv
